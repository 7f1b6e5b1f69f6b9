#pragma once

/// The three looping pieces of music. Starting one stops the menu's and the flight's. A piece takes the music step as
/// it is when it starts, and at step 0 it does not start.
namespace skyhook::MUSIC {

// These two play on across scene loads, and are not restarted while they play.
void MainmenuPlay();
void PlayingPlay();

/// Ends with the active scene.
void MissionCompletePlay();

void MainmenuStop();
void PlayingStop();

/// Stops the menu's and the flight's music.
void StopAll();

}  // namespace skyhook::MUSIC

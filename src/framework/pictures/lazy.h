/*
 * Names the shared pictures as global objects that hold a path and load nothing until they are
 * called. Being inline, each is one object for the whole program, so every user shares its kept
 * reference. That reference is weak: whoever needs a picture to stay loaded has to hold the Asset
 * that the call returns. The constexpr constructor has them ready before other globals are
 * initialised.
 */
#pragma once

#include <array>

#include "engine/graphics/material.h"
#include "framework/pictures/lazy_resource.h"

/// The pictures that the screens of all modes share. Each is asked for by a call: `LAZY::t2d_star()`.
namespace skyhook::LAZY {

// The on-screen flight controls.
inline const LazyTexture t2d_button{"Textures/uibuttons/20130208_directional_blank"};
// The object stores a string_view and not a copy, so the path has to be a literal or something
// else that lives as long.
inline const LazyTexture t2d_rollover_arrow{"Textures/uibuttons/20141017_rollover_arrow_large"};
inline const LazyTexture t2d_straight_arrow{"Textures/uibuttons/20150810_dual_arrow_up"};
inline const LazyTexture t2d_combat_bomb{"Textures/uibuttons/20160131_bomb_icon"};
inline const LazyTexture t2d_combat_bullet{"Textures/uibuttons/20130416_bullet"};
inline const LazyTexture t2d_slider{"Textures/uibuttons/makeslidestrip_gray_gradient"};
inline const LazyTexture t2d_powerbar{"Textures/uibuttons/power_indicator_bar_gradient"};
inline const LazyTexture t2d_asteroids_power{"Textures/uibuttons/20151122_diagonal_hashes"};
inline const LazyTexture t2d_asteroids_power_indicator{"Textures/uibuttons/20190119_asteroids_power_indicator"};
inline const LazyTexture t2d_attitude_indicator{"Textures/uibuttons/attitude_indicator"};

// Fills, menus and panels.
inline const LazyTexture t2d_white32x32{"Textures/uibuttons/white32x32"};
// A resource of its own: GUIDimmer and SlidingMessage stretch and tint t2d_white32x32 instead.
inline const LazyTexture t2d_white32x32_border{"Textures/uibuttons/white32x32_border"};
inline const LazyTexture t2d_pause_icon{"Textures/uibuttons/20140317_pause_icon"};
inline const LazyTexture t2d_back_arrow{"Textures/uibuttons/20141107_back_arrow"};
// The path alone finds the picture, so a variable's name need not match it, but a renamed resource
// needs its string changed here.
inline const LazyTexture t2d_up_arrow{"Textures/uibuttons/20130208_arrow_mirrored_shrunken"};
// Separate from t2d_cm_locked, so replacing one picture leaves the other as it was.
inline const LazyTexture t2d_locked_diagonal{"Textures/uibuttons/20150630_locked_diagonal"};
inline const LazyTexture t2d_tarnlogo{"Textures/tarnlogo/tarn_trimmed"};
inline const LazyTexture t2d_facebook{"Textures/uibuttons/facebook_256"};
inline const LazyTexture t2d_twitter{"Textures/uibuttons/twitter_256"};
inline const LazyTexture t2d_gamecenter{"Textures/uibuttons/20130829_game_center"};
inline const LazyTexture t2d_finger1{"Textures/Fingers/finger1"};
inline const LazyTexture t2d_crew_alive{"Textures/Statistics/crew_alive"};
inline const LazyTexture t2d_crew_death{"Textures/Statistics/crew_death"};
inline const LazyTexture t2d_missing{"Textures/missing"};

// Critical Mass's awards and level marks.
inline const LazyTexture t2d_star{"Textures/uibuttons/20151220_star_5_256x256"};
// The path is passed on exactly as spelled, so the space and the +3 belong to the resource's name.
inline const LazyTexture t2d_cm_completed_basic{"Textures/gameicons/Game_Flag_Half 1+3"};
inline const LazyTexture t2d_cm_completed_player{"Textures/gameicons/completed_player_icon"};
inline const LazyTexture t2d_cm_completed_payload{"Textures/gameicons/completed_payload_icon"};
inline const LazyTexture t2d_cm_new{"Textures/gameicons/new_cropped+3"};
inline const LazyTexture t2d_cm_locked{"Textures/LevelIcons/locked"};
inline const LazyTexture t2d_crossout{"Textures/crossout+3"};

// Lander2D's pads and radar.
inline const LazyTexture t2d_arrow_left_right{"Textures/Buttons/arrow_left_right"};
inline const LazyTexture t2d_arrow_up_down{"Textures/Buttons/arrow_up_down"};
inline const LazyTexture t2d_arrow_four_way{"Textures/Buttons/arrow_four_way"};
inline const LazyTexture t2d_radar_blip{"Textures/Buttons/tiny_radar_blip"};

// A material and not a texture, hence the full template in place of the LazyTexture alias; a call
// returns an Asset<Material>.
inline const LazyResource<Material> SmokePuff1_3_mtl{"Textures/Smokepuff/SmokePuff1_3_mtl"};

/// The speaker at each volume step, from silent to loud.
std::array<Asset<Texture>, 4> t2d_speakers();

}  // namespace skyhook::LAZY

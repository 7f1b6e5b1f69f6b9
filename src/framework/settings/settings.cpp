/*
 * Keeps each option as one preference key with a default, and puts the rules that span several
 * keys on top of the plain getters and setters. Nothing is cached, so a setter's effect shows in
 * the next read, and functions that write and then read back depend on that order. Unlocking ties
 * the parts together: the engine count and difficulty last selected decide which of the two unlock
 * counters grows, and progress with two engines opens the one-engine ship.
 */
#include "framework/settings/settings.h"

#include <algorithm>
#include <array>
#include <limits>

#include "cubby/cbm.h"
#include "framework/product/configure.h"
#include "framework/product/product_configuration.h"
#include "framework/scenes/state.h"
#include "framework/settings/stored.h"

namespace skyhook::SETTINGS {
namespace {

// The string is the name a value is saved under. Changing it leaves a player's saved value behind,
// and the default is read instead.
constexpr Stored kShipType{"ShipType", STATE::SHIPTYPE::TWIN_ENGINE_FIXED_ROTATION_FREE};
constexpr Stored kShipGimbalNumber{"ShipGimbalNumber", 0};
constexpr Stored kShipFixedNumber{"ShipFixedNumber", 0};
constexpr Stored kLevelType{"LevelType", STATE::LEVELTYPE::PREDEFINED};
constexpr Stored kLevelNumber{"LevelNumber", 0};
constexpr Stored kEngineCount{"EngineCount", 2};
constexpr Stored kDifficulty{"SkyhookDifficulty", SkyhookDifficultyType::NORMAL};
// Zero means that no one-engine difficulty is open yet.
constexpr Stored kSingleEngineDifficulties{"AvailableSingleEngineDifficulties4", 0};
// Besides being the default, this 2 is the threshold that the two-engine count must pass before
// the one-engine ship is offered.
constexpr Stored kDoubleEngineDifficulties{"AvailableDoubleEngineDifficulties4", 2};
// The default lies below the range of the getter, so an untouched profile reads 0.1.
constexpr Stored kThrottleResponsiveness{"EngineThrottleResponsiveness", 0.0f};
constexpr Stored kSwapBottomSlider{"SwapControlsBottomSlider", false};
constexpr Stored kSwapDualButtons{"SwapControlsDualButtons", true};
constexpr Stored kPogoBrake{"PogoBrakeEnabled2", false};
constexpr Stored kCenterButton{"EnableCenterButton", true};
constexpr Stored kCameraAnchor{"EnableCameraAnchor", true};
constexpr Stored kSfxStep{"SFXValue", 2};
constexpr Stored kBgmStep{"BGMValue", 1};

// The last index of both volume tables, which are sized from it. Raising it calls for a further
// entry in each, or the new step would be silent.
constexpr int kLoudestStep = 3;
constexpr std::array<float, kLoudestStep + 1> SFXVolumes{0, 0.08f, 0.2f, 0.8f};
constexpr std::array<float, kLoudestStep + 1> BGMVolumes{0, 0.01f, 0.05f, 0.1f};

// The clamp keeps the result a valid index into the volume tables, whatever number is stored.
int ReadStep(const Stored<int>& stored) { return std::clamp(stored.Get(), 0, kLoudestStep); }
// Step 4 is stored as 0, which lets a button cycle by passing the current step plus one. A
// negative step is stored unchanged and reads as 0.
void WriteStep(const Stored<int>& stored, int step) { stored.Set(step > kLoudestStep ? 0 : step); }

// Leaves the level number, the difficulty and the ship numbers as they were; the callers reset the
// number that belongs to their ship type.
void SelectRescueShip(int engines, STATE::SHIPTYPE type) {
  SetEngineCount(engines);
  SetLevelType(STATE::LEVELTYPE::GENERATED_SPACE_TAXI);
  SetShipType(type);
}

/// The one-engine ship is earned by getting beyond the difficulties that two engines start with.
void OfferSingleEngineIfEarned() {
  // With the default of 2, the third two-engine difficulty earns the ship. The test for 0 keeps
  // one-engine progress already made from being set back to 1.
  const bool earned = AvailableDoubleEngineDifficulties() > kDoubleEngineDifficulties.fallback;
  if (earned && AvailableSingleEngineDifficulties() == 0) SetAvailableSingleEngineDifficulties(1);
}

}  // namespace

STATE::SHIPTYPE ShipType() { return kShipType.Get(); }
void SetShipType(STATE::SHIPTYPE type) { kShipType.Set(type); }
int ShipGimbalNumber() { return kShipGimbalNumber.Get(); }
void SetShipGimbalNumber(int number) { kShipGimbalNumber.Set(number); }
int ShipFixedNumber() { return kShipFixedNumber.Get(); }
void SetShipFixedNumber(int number) { kShipFixedNumber.Set(number); }
STATE::LEVELTYPE LevelType() { return kLevelType.Get(); }
void SetLevelType(STATE::LEVELTYPE type) { kLevelType.Set(type); }
int LevelNumber() { return kLevelNumber.Get(); }
void SetLevelNumber(int number) { kLevelNumber.Set(number); }
int EngineCount() { return kEngineCount.Get(); }
void SetEngineCount(int count) { kEngineCount.Set(count); }

void Select1Engine() {
  SelectRescueShip(1, STATE::SHIPTYPE::SINGLE_ENGINE_GIMBALLED);
  SetShipGimbalNumber(0);
}

void Select2Engine() {
  SelectRescueShip(2, STATE::SHIPTYPE::TWIN_ENGINE_FIXED_ROTATION_FREE);
  SetShipFixedNumber(0);
}

// Any count other than 2 gives the one-engine text.
std::string EngineDescription(int count) { return count == 2 ? "Double Engine" : "Single Engine"; }

SkyhookDifficultyType SkyhookDifficulty() { return kDifficulty.Get(); }
void SetSkyhookDifficulty(SkyhookDifficultyType difficulty) { kDifficulty.Set(difficulty); }

int AvailableSingleEngineDifficulties() {
  return ProductConfiguration::EnableEverything() ? kDifficultyCount : kSingleEngineDifficulties.Get();
}

int AvailableDoubleEngineDifficulties() {
  // The lower bound of 1 applies to the reading only, so there is a two-engine difficulty to fly
  // even if 0 or less is stored.
  return ProductConfiguration::EnableEverything() ? kDifficultyCount : std::max(kDoubleEngineDifficulties.Get(), 1);
}

void SetAvailableSingleEngineDifficulties(int count) { kSingleEngineDifficulties.Set(count); }
void SetAvailableDoubleEngineDifficulties(int count) { kDoubleEngineDifficulties.Set(count); }

// Any engine count other than 2 is answered with the one-engine number.
int MaxDifficultyAvailable(int engines) {
  return engines == 2 ? AvailableDoubleEngineDifficulties() : AvailableSingleEngineDifficulties();
}

bool OnlyOnePossibility() {
  return AvailableDoubleEngineDifficulties() == 1 && AvailableSingleEngineDifficulties() == 0;
}

// Example with two engines and 2 difficulties open: a win at difficulty value 1 gives 1 + 1 >= 2,
// so 3 is stored, and since 3 > 2 a one-engine count of 0 becomes 1. A win at value 0 gives 1 >=
// 2, which fails, and nothing changes.
void UnlockAppropriateNextDifficulty() {
  const int engines = EngineCount();
  const int available = MaxDifficultyAvailable(engines);
  // The sum is made in 64 bits because the difficulty is a stored int that is not range-checked,
  // and adding 1 to the largest int would overflow.
  const bool flownAtHighest = static_cast<int64_t>(SkyhookDifficulty()) + 1 >= available;
  // At the largest int the counter stays where it is, as available + 1 below would overflow.
  if (!flownAtHighest || available == std::numeric_limits<int>::max()) return;
  if (engines == 1) {
    SetAvailableSingleEngineDifficulties(available + 1);
  } else if (engines == 2) {
    SetAvailableDoubleEngineDifficulties(available + 1);
    OfferSingleEngineIfEarned();
  } else {
    // Any other engine count has no counter of its own, so nothing is unlocked or announced.
    return;
  }
  // The number is read again after the write, so the announcement carries the new count and not
  // the one in available.
  STATE::AnnounceNewUnlock(EngineDescription(engines), MaxDifficultyAvailable(engines));
}

float EngineThrottleResponsiveness() { return Clamp(kThrottleResponsiveness.Get(), 0.1f, 1); }
void SetEngineThrottleResponsiveness(float responsiveness) { kThrottleResponsiveness.Set(responsiveness); }
bool SwapControlsBottomSlider() { return kSwapBottomSlider.Get(); }
void SetSwapControlsBottomSlider(bool swapped) { kSwapBottomSlider.Set(swapped); }
bool SwapControlsDualButtons() { return configure::hasTouch() ? kSwapDualButtons.Get() : !configure::TV(); }
void SetSwapControlsDualButtons(bool swapped) { kSwapDualButtons.Set(swapped); }
bool PogoBrakeEnabled() { return kPogoBrake.Get(); }
void SetPogoBrakeEnabled(bool enabled) { kPogoBrake.Set(enabled); }
bool EnableCenterButton() { return kCenterButton.Get(); }
void SetEnableCenterButton(bool enabled) { kCenterButton.Set(enabled); }
bool EnableCameraAnchor() { return !ProductConfiguration::CameraSpinningAvailable() || kCameraAnchor.Get(); }
void SetEnableCameraAnchor(bool enabled) { kCameraAnchor.Set(enabled); }

int SFXValue() { return ReadStep(kSfxStep); }

// The step is stored first because SFXVolume reads it back. Passing 3 hands 0.8 to the lander's
// volume; passing 4 wraps to step 0 and hands it 0.
void SetSFXValue(int step) {
  WriteStep(kSfxStep, step);
  CBM::Lander2D::VolumeSFX().SetfValue(SFXVolume());
}

int BGMValue() { return ReadStep(kBgmStep); }
void SetBGMValue(int step) { WriteStep(kBgmStep, step); }

float SFXVolume() { return SFXVolumes[SFXValue()]; }
float BGMVolume() { return BGMVolumes[BGMValue()]; }

}  // namespace skyhook::SETTINGS

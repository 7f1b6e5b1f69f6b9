/*
 * Saves numbered PNG screenshots of a run in the editor. PossiblyAttach creates one carrier object
 * that outlives scene loads; its OnFrame waits for the key, and from then on calls Shoot by timer
 * as well. The age doubles as the switch: 0 means that the timer has not started, and anything
 * above 0 that it is running.
 */
#include "framework/behaviours/editor_screenshot_taker.h"

#include <chrono>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/graphics/display.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"

namespace skyhook {
namespace {

constexpr float kSecondsBetweenPictures = 1;
// Must be above 0, because OnFrame takes an age of 0 to mean that no picture has been taken yet.
constexpr float kJustStarted = 0.001f;

/// Steps of 100 nanoseconds since the first day of 1601.
int64_t FileTime(const DateTime& utc) {
  using namespace std::chrono;
  using Steps = duration<int64_t, std::ratio<1, 10'000'000>>;
  const auto date = sys_days(year(utc.year) / utc.month / utc.day) - sys_days(1601y / 1 / 1);
  return Steps(date + hours(utc.hour) + minutes(utc.minute) + seconds(utc.second)).count();
}

}  // namespace

void EditorScreenshotTaker::PossiblyAttach(std::string appName) {
  // When an instance already exists, the call ends here and its appName is dropped.
  if (!Application::IsEditor() || FindComponent<EditorScreenshotTaker>()) return;
  SceneObject& carrier = SceneObject::Create("EditorScreenshotTaker().PossiblyAttach();");
  carrier.AddComponent<EditorScreenshotTaker>().appName = std::move(appName);
  Scenes::KeepAcrossLoads(carrier);
}

void EditorScreenshotTaker::OnFrame() {
  if (age_ > 0) age_ += Clock::DeltaTime();
  if (age_ >= kSecondsBetweenPictures || Input::KeyDown(Key::BackQuote)) Shoot();
}

void EditorScreenshotTaker::Shoot() {
  // A key press while the timer runs restarts the wait too: pressed at 0.6 seconds, it puts the
  // next automatic picture about a second later.
  age_ = kJustStarted;
  // The calendar counts whole seconds, and a second picture within one must not overwrite the first.
  lastStamp_ = std::max(FileTime(Clock::UtcNow()), lastStamp_ + 1);
  const std::string file = Format("{0}Screenshot-{1}-{2}.png", prefix, appName, lastStamp_);
  Log::Info("{}", file);
  Display::Screenshot().WritePng(file);
}

}  // namespace skyhook

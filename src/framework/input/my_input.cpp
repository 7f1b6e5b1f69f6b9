/*
 * Reads the raw axes at each call and turns them into directions, buttons and triggers by
 * comparing them with thresholds. Edges compare such a fresh reading with prev_, the snapshot that
 * OnLateFrame replaces. The four buttons also depend on configure::CTRLR, and the first one on the
 * input mode as well.
 */
#include "framework/input/my_input.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "framework/product/configure.h"

namespace skyhook {
namespace {

constexpr std::string_view kMenuAcceptAxis = "Fire1OFF";
constexpr float kTriggerThreshold = 0.2f;
constexpr float kEngineThreshold = 0.1f;

bool Deflected(std::string_view axis, float threshold) { return std::abs(Input::AxisRaw(axis)) > threshold; }

// Either direction of the axis counts as a press.
bool ButtonPressed(float value) { return std::abs(value) > MyInput::Threshold && configure::CTRLR(); }

}  // namespace

// The sign survives the comparison: -0.8 against 0.5 gives -0.8.
float MyInput::AbsolutelyLarger(float a, float b) { return std::abs(a) > std::abs(b) ? a : b; }

float MyInput::AxisX1() const { return AbsolutelyLarger(Input::AxisRaw(s_AxisX1), DPADX()); }
float MyInput::AxisY1() const { return AbsolutelyLarger(Input::AxisRaw(s_AxisY1), DPADY()); }
float MyInput::AxisX2() const { return Input::AxisRaw(s_AxisX2); }
float MyInput::AxisY2() const { return Input::AxisRaw(s_AxisY2); }
// The raw axis is negated so that right comes out positive, as AxisX1 needs in order to mix it
// with the stick.
float MyInput::DPADX() const { return -Input::AxisRaw(s_DPADX); }
float MyInput::DPADY() const { return Input::AxisRaw(s_DPADY); }

float MyInput::ReadFire1Axis() const {
  const bool firstBindingOnly = mode_ != InputGameMode::IN_THE_MENUS && configure::CTRLR();
  // The bindings are summed, so 0.3 from each gives 0.6 and already passes Button1's threshold of
  // 0.5.
  return Input::AxisRaw(s_FaultAck) + (firstBindingOnly ? 0 : Input::AxisRaw(kMenuAcceptAxis));
}

bool MyInput::Button1() const { return ButtonPressed(ReadFire1Axis()); }
bool MyInput::Button2() const { return ButtonPressed(Input::AxisRaw(s_Button2)); }
bool MyInput::Button3() const { return ButtonPressed(Input::AxisRaw(s_Button3)); }
bool MyInput::Button4() const { return ButtonPressed(Input::AxisRaw(s_Button4)); }

bool MyInput::AcceptButtonDown() const { return Input::KeyDown(Key::Return) || Button1Down(); }
bool MyInput::EscapeButtonDown() const { return Input::KeyDown(Key::Escape) || Button4Down(); }

bool MyInput::LTrigger() const { return Deflected(s_TriggerLeft, kTriggerThreshold); }
bool MyInput::RTrigger() const { return Deflected(s_TriggerRight, kTriggerThreshold); }

bool MyInput::EngineLeft() const {
  // The shoulders and the trigger count in either direction, but each stick only in one. The first
  // stick is read raw here, so the d-pad that AxisY1 mixes in does not fire an engine.
  return Deflected(s_ShoulderRight2, kEngineThreshold) || Deflected(s_ShoulderRight3, kEngineThreshold) ||
         Deflected(s_TriggerRight, kEngineThreshold) || Input::AxisRaw(s_AxisY1) > kEngineThreshold ||
         AxisY2() < -kEngineThreshold;
}

bool MyInput::EngineRight() const {
  return Deflected(s_ShoulderLeft2, kEngineThreshold) || Deflected(s_ShoulderLeft3, kEngineThreshold) ||
         Deflected(s_TriggerLeft, kEngineThreshold) || Input::AxisRaw(s_AxisY1) < -kEngineThreshold ||
         AxisY2() > kEngineThreshold;
}

// Unlike Button1, this ignores the second binding and works on every flavour, from a deflection of
// 0.1.
bool MyInput::FaultAck() const { return Deflected(s_FaultAck, kEngineThreshold); }

void MyInput::OnCreate() {
  // Kept apart from prev_, which stays zeroed until OnStart or OnLateFrame replaces it, so a
  // button held at creation reads as an edge at first.
  atCreation_ = TakeSnapshot();
  createdInFrame_ = Clock::FrameCount();
}

void MyInput::OnStart() {
  // Made in the middle of a frame, it missed that frame's end, and would report the same edges a second time.
  if (Clock::FrameCount() > createdInFrame_) prev_ = atCreation_;
}

MyInput::Snapshot MyInput::TakeSnapshot() const {
  // Buttons are stored after thresholding, so the input mode of this moment decides what button1
  // holds.
  return {AxisX1(), AxisY1(), Button1(), Button2(), Button3(), Button4(), LTrigger(), RTrigger()};
}

}  // namespace skyhook

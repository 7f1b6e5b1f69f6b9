#pragma once

#include "framework/scenes/scene_singleton.h"

namespace skyhook {

/// The one place where menus and flight read the keyboard's arrows and the game controller. An edge (`...Down`,
/// `...Go...`) holds for every caller throughout one frame's `OnFrame`.
class MyInput : public SceneSingleton<MyInput> {
 public:
  enum class InputGameMode { IN_THE_MENUS, PLAYING_CRITICAL_MASS, PLAYING_EMPLOYEE_RESCUE, PLAYING_COMBAT_MODE };

  static constexpr std::string_view s_AxisX1 = "Horizontal";
  static constexpr std::string_view s_AxisY1 = "Vertical";
  static constexpr std::string_view s_AxisX2 = "Joy3";
  static constexpr std::string_view s_AxisY2 = "Joy4";
  static constexpr std::string_view s_DPADX = "Joy5";
  static constexpr std::string_view s_DPADY = "Joy6";
  static constexpr std::string_view s_FaultAck = "Fire1";
  static constexpr std::string_view s_Button2 = "Fire2";
  static constexpr std::string_view s_Button3 = "Fire3";
  static constexpr std::string_view s_Button4 = "Jump";
  static constexpr std::string_view s_TriggerLeft = "Joy7";
  static constexpr std::string_view s_TriggerRight = "Joy8";
  static constexpr std::string_view s_ShoulderLeft2 = "Fire5";
  static constexpr std::string_view s_ShoulderRight2 = "Fire6";
  static constexpr std::string_view s_ShoulderLeft3 = "Fire7";
  static constexpr std::string_view s_ShoulderRight3 = "Fire8";

  /// Beyond this an axis counts as a pressed button or as a direction.
  static constexpr float Threshold = 0.5f;

  /// The one of larger magnitude; `b` in a tie.
  static float AbsolutelyLarger(float a, float b);
  static constexpr bool MixDPADWithAxis1() { return true; }

  InputGameMode CurrentInputGameMode() const { return mode_; }
  void SetInputGameMode(InputGameMode mode) { mode_ = mode; }
  void SetInputGameModeToMenus() { mode_ = InputGameMode::IN_THE_MENUS; }

  // Axes, with right and up positive. The first pair is the arrows, the first stick or the d-pad.
  float AxisX1() const;
  float AxisY1() const;
  float AxisX2() const;
  float AxisY2() const;
  float DPADX() const;
  float DPADY() const;

  bool AxisX1Left() const { return AxisX1() < -Threshold; }
  bool AxisX1Right() const { return AxisX1() > Threshold; }
  bool AxisY1Up() const { return AxisY1() > Threshold; }
  bool AxisY1Down() const { return AxisY1() < -Threshold; }

  bool AxisX1GoLeft() const { return AxisX1Left() && prev_.x1 >= -Threshold; }
  bool AxisX1GoRight() const { return AxisX1Right() && prev_.x1 <= Threshold; }
  bool AxisY1GoUp() const { return AxisY1Up() && prev_.y1 <= Threshold; }
  bool AxisY1GoDown() const { return AxisY1Down() && prev_.y1 >= -Threshold; }

  /// The first button together with its second binding, which does not count in flight on the controller flavour.
  float ReadFire1Axis() const;

  // The four buttons exist on the controller flavour only.
  bool Button1() const;
  bool Button2() const;
  bool Button3() const;
  bool Button4() const;

  bool Button1Down() const { return Button1() && !prev_.button1; }
  bool Button2Down() const { return Button2() && !prev_.button2; }
  bool Button3Down() const { return Button3() && !prev_.button3; }
  bool Button4Down() const { return Button4() && !prev_.button4; }

  /// Return or the first button.
  bool AcceptButtonDown() const;

  /// Escape or the fourth button.
  bool EscapeButtonDown() const;

  bool LTrigger() const;
  bool RTrigger() const;
  bool LTriggerDown() const { return LTrigger() && !prev_.lTrigger; }
  bool RTriggerDown() const { return RTrigger() && !prev_.rTrigger; }

  /// The left engine turns the ship to the right, so it answers the right hand, and the other way round.
  bool EngineLeft() const;
  bool EngineRight() const;

  bool FaultAck() const;

 private:
  /// What the edges are measured against.
  struct Snapshot {
    float x1 = 0;
    float y1 = 0;
    bool button1 = false;
    bool button2 = false;
    bool button3 = false;
    bool button4 = false;
    bool lTrigger = false;
    bool rTrigger = false;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override { prev_ = TakeSnapshot(); }

  Snapshot TakeSnapshot() const;

  InputGameMode mode_ = InputGameMode::IN_THE_MENUS;
  Snapshot prev_;  ///< at the end of the last frame
  Snapshot atCreation_;
  int64_t createdInFrame_ = 0;
};

}  // namespace skyhook

#pragma once

#include <functional>
#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace skyhook {

/// The panel between waves, in a scene of its own: a header, a text and one button.
class Lander2DInterstitial : public Component {
 public:
  static constexpr const char* s_SceneName = "Lander2DInterstitial_";

  static void Describe(Fields<Lander2DInterstitial>& fields);

  static void Load();
  static void Unload();

  /// What the button does.
  static void SetCallback(std::function<void()> callback) { callback_ = std::move(callback); }

  // The texts of the next panel to open.
  static inline std::string Header;
  static inline std::string Body;
  static inline std::string Next;

  Ref<Text> TextHeader;
  Ref<Text> TextBody;
  Ref<Text> TextNext;
  Ref<Button> ButtonNext;

  /// Hidden during a pause, whose buttons take its place on the screen.
  Ref<SceneObject> panel;

 private:
  void OnStart() override;
  void OnFrame() override;

  static inline std::function<void()> callback_;
};

}  // namespace skyhook

#pragma once

#include <string_view>

#include "engine/base/rect.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Shows the score of a completed level, and after a moment offers the same level again or the next.
class combat_afteractionreport : public Component {
 public:
  /// The seconds before the choices show, so that a finger still on the throttle does not make one.
  static constexpr float Debounce = 1;

  void DoRetry();
  void DoProceed();

 private:
  enum Choice { kRetry, kProceed };

  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

  void ReadController();
  void OfferRetry(const Rect& rect);
  void OfferProceed(const Rect& rect);
  bool ChoiceButton(const Rect& rect, Choice choice, std::string_view caption) const;

  float age_ = 0;
  Choice cursor_ = kProceed;
};

}  // namespace skyhook

#pragma once

#include "cubby/bindings/text_bindings.h"
#include "lander2d/settings/lander2d_control_types.h"
#include "lander2d/settings/lander2d_settings_tables.h"

// The bindings that name a setting in the settings layer.
namespace skyhook {

/// Shows the name of the cell's value, or without a format the bare number.
template <NamedEnum Enum>
class DisplayEnum : public TextBinding {
  FormatArgument Shown() const override {
    if (FormatString.empty()) return cubby->iValue();
    return static_cast<Enum>(cubby->iValue());
  }
};

/// Names the control scheme.
class DisplayControlType : public DisplayEnum<Lander2DControlType> {};

/// Names the feedback type.
class DisplayFeedbackType : public DisplayEnum<Lander2DFeedbackType> {};

/// Names the control margin at the cell's index.
class DisplayControlMargin : public TextBinding {
  FormatArgument Shown() const override {
    return Lander2DControlMargin::GetAvailableControlMargins(cubby->iValue())->Description;
  }
};

/// Names the tilt dynamics at the cell's index.
class DisplayTiltDynamics : public TextBinding {
  FormatArgument Shown() const override {
    return Lander2DTiltDynamics::GetAvailableTiltDynamics(cubby->iValue())->Description;
  }
};

}  // namespace skyhook

#pragma once

#include <string>
#include <vector>

#include "cubby/bindings/cubby_binding.h"
#include "cubby/bindings/widget_adapters.h"
#include "engine/base/format.h"

namespace skyhook {

/// The base of a binding that shows its cell in a text widget, as the `{0}` of `FormatString` if there is one.
class TextBinding : public CubbyBinding {
 public:
  static void Describe(Fields<TextBinding>& fields);

  std::string FormatString;
  Ref<CBTextAbstraction> textAbstraction;  ///< that of its own object unless set

 protected:
  TextBinding() : CubbyBinding(Initially::WhenEnabled) {}

  void Apply() final;

 private:
  virtual FormatArgument Shown() const = 0;
  virtual const std::string& FormatText() const { return FormatString; }
};

/// Shows the float view.
class CBTextDisplayFloat : public TextBinding {
 private:
  FormatArgument Shown() const override { return cubby->fValue(); }
};

/// Shows the int view.
class CBTextDisplayInt : public TextBinding {
 private:
  FormatArgument Shown() const override { return cubby->iValue(); }
};

/// Shows the cell's text.
class CBTextDisplayString : public TextBinding {
 private:
  FormatArgument Shown() const override { return cubby->Value(); }
};

/// Shows one element of the array view.
class CBTextDisplayStringArray : public TextBinding {
 public:
  static void Describe(Fields<CBTextDisplayStringArray>& fields);

  int index = 0;

 private:
  FormatArgument Shown() const override { return cubby->GetArrayValue(index); }
};

/// Shows the cell's text in the format that another cell holds.
class CBTextDisplayStringFormatted : public TextBinding {
 public:
  static void Describe(Fields<CBTextDisplayStringFormatted>& fields);

  CubbyRef formattingCubby;

 private:
  void Prepare() override;
  FormatArgument Shown() const override { return cubby->Value(); }
  const std::string& FormatText() const override { return formattingCubby->Value(); }
};

/// Shows the entry of `TextTable` at the int view, and nothing outside the table.
class CBTextSelectInt : public TextBinding {
 public:
  static void Describe(Fields<CBTextSelectInt>& fields);

  std::vector<std::string> TextTable{"Option 0", "Option 1"};

 private:
  FormatArgument Shown() const override;
};

}  // namespace skyhook

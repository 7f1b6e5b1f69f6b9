/*
 * Formats a cell's value and shows it in a text widget. The base class does the work in `Apply`;
 * the derived ones only supply the value through `Shown` and, where it comes from a second cell,
 * the format through `FormatText`.
 */
#include "cubby/bindings/text_bindings.h"

namespace skyhook {

void TextBinding::Describe(Fields<TextBinding>& fields) {
  fields.Include<CubbyBinding>();
  fields.Add("FormatString", &TextBinding::FormatString);
  fields.Add("textAbstraction", &TextBinding::textAbstraction);
}

void TextBinding::Apply() {
  if (!textAbstraction) textAbstraction = CBTextAbstraction::Attach(*this);
  // "Score {0}" with a value of 7 shows "Score 7". An empty format stands for the bare value.
  textAbstraction->SetText(FormatList(FormatText().empty() ? "{0}" : FormatText(), {Shown()}));
}

void CBTextDisplayStringArray::Describe(Fields<CBTextDisplayStringArray>& fields) {
  fields.Include<TextBinding>();
  fields.Add("index", &CBTextDisplayStringArray::index);
}

// Includes the fields of `CubbyBinding` and not those of `TextBinding`, which leaves out
// `FormatString`: the format comes from `formattingCubby` instead.
void CBTextDisplayStringFormatted::Describe(Fields<CBTextDisplayStringFormatted>& fields) {
  fields.Include<CubbyBinding>();
  fields.Add("formattingCubby", &CBTextDisplayStringFormatted::formattingCubby);
  fields.Add("textAbstraction", &TextBinding::textAbstraction);
}

void CBTextDisplayStringFormatted::Prepare() {
  // The base class connects to `cubby` itself, so a change to either cell redraws the text. This
  // connection too is dropped at disable, and so is made again at each enable.
  Listen(*formattingCubby, [this] { Apply(); });
}

void CBTextSelectInt::Describe(Fields<CBTextSelectInt>& fields) {
  fields.Include<TextBinding>();
  fields.Add("TextTable", &CBTextSelectInt::TextTable);
}

FormatArgument CBTextSelectInt::Shown() const {
  const std::string* entry = EntryAt(TextTable, cubby->iValue());
  // Only the value is blank outside the table; text in the format around it still shows.
  return entry ? *entry : "";
}

}  // namespace skyhook

/*
 * Copies a run of the source's lines into its own text each frame, with the slider's value as the
 * fraction of the way down.
 */
#include "testscenes/staging/text_window.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace skyhook {

void TextWindow::Describe(Fields<TextWindow>& fields) {
  fields.Add("source", &TextWindow::source);
  fields.Add("slider", &TextWindow::slider);
  fields.Add("lines", &TextWindow::lines);
}

void TextWindow::OnFrame() {
  const std::vector<std::string> all = Split(source->text, '\n');
  const int count = static_cast<int>(all.size());
  // Keeps the window within the text: of 50 lines with 20 shown, a slider at 0.5 starts at index
  // 15, and a shorter text is shown whole.
  const int shown = std::clamp(lines, 0, count);
  const auto first = all.begin() + std::lround(Lerp(0, count - shown, slider->Value()));
  RequireComponent<Text>().text = Join({first, first + shown}, "\n");
}

}  // namespace skyhook

/*
 * Works on the texts in the draw list: lists them, waits for one, or clicks the centre of one.
 */
#include "drive/commands.h"
#include "engine/gui/draw_list.h"

namespace skyhook {
namespace {

Json Texts(Driver&, Arguments&) {
  Json texts = Json::array();
  for (const DrawnText& drawn : DrawList::Texts()) texts.push_back(drawn.text);
  return texts;
}

Json UntilText(Driver& driver, Arguments& arguments) {
  const std::string part = arguments.Text();
  // Returns without running a frame if the text is already there.
  driver.RunUntil([&] { return DrawList::FindText(part).has_value(); }, "the text");
  return true;
}

Json Press(Driver& driver, Arguments& arguments) {
  const std::optional<DrawnText> drawn = DrawList::FindText(arguments.Text());
  // Does not wait for the text, so "until text" has to come first if it may appear later.
  if (!drawn) throw std::runtime_error("no such text was drawn");
  ClickAt(driver, drawn->bounds.Center());
  return true;
}

}  // namespace

Commands TextCommands() { return {{"texts", Texts}, {"until text", UntilText}, {"press", Press}}; }

}  // namespace skyhook

/*
 * Reads and writes CBM cells by name. Both commands check the name first, and an unknown one reads
 * as null but cannot be set.
 */
#include "cubby/cbm.h"
#include "drive/commands.h"

namespace skyhook {
namespace {

Json Cell(Driver&, Arguments& arguments) {
  const std::string name = arguments.Word();
  return CBM::Knows(name) ? Json(CBM::Cell(name).Value()) : Json(nullptr);
}

Json Set(Driver&, Arguments& arguments) {
  const std::string name = arguments.Word();
  if (!CBM::Knows(name)) throw std::runtime_error("there is no such cell");
  // A name with nothing after it sets the cell to an empty string.
  CBM::Cell(name).SetValue(arguments.AtEnd() ? "" : arguments.Text());
  return true;
}

}  // namespace

Commands CellCommands() { return {{"cell", Cell}, {"set", Set}}; }

}  // namespace skyhook

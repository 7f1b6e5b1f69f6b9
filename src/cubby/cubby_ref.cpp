/*
 * Resolves a cell by its name each time the reference is used, and checks that name when a data
 * file is read.
 */
#include "cubby/cubby_ref.h"

#include <fmt/core.h>

#include <stdexcept>

namespace skyhook {

Cubby& CubbyRef::operator*() const {
  if (fullName_.empty()) throw std::runtime_error("no cell has been assigned");
  return CBM::Cell(fullName_);
}

void ReadField(const FieldSource& source, CubbyRef& cubby) {
  // Cleared first, so a null node leaves no old name behind.
  cubby = {};
  if (source.node.IsNull()) return;
  const std::string& fullName = source.node.Text();
  if (!CBM::Knows(fullName)) source.node.Fail(fmt::format("there is no cell \"{}\"", fullName));
  cubby = CubbyRef(fullName);
}

}  // namespace skyhook

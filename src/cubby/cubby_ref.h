#pragma once

#include <string>
#include <string_view>

#include "cubby/cbm.h"

namespace skyhook {

/// A component's field that names a cell. A data file writes the cell's full name.
class CubbyRef {
 public:
  CubbyRef() = default;
  explicit CubbyRef(std::string_view fullName) : fullName_(fullName) {}
  CubbyRef(const Cubby& cubby) : fullName_(cubby.FullName) {}

  explicit operator bool() const { return !fullName_.empty(); }

  /// Throws when no cell has been assigned.
  Cubby& operator*() const;
  Cubby* operator->() const { return &**this; }

  Cubby& OrUserIntent() const { return *this ? **this : CBM::UserIntent(); }

 private:
  std::string fullName_;
};

void ReadField(const FieldSource& source, CubbyRef& cubby);

}  // namespace skyhook

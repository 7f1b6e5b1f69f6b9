#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/files.h"
#include "engine/preferences/preference_text.h"

namespace skyhook {

/// The preference file of one profile, with the previous good one beside it. Whenever the program is stopped, one of
/// the two is whole; a damaged file is set aside and never overwritten.
class PreferenceFile {
 public:
  /// Takes the profile for this process, and throws when another one has it.
  explicit PreferenceFile(const std::filesystem::path& profile);

  PreferenceValues Load() const;

  /// Throws a `std::system_error` when it fails, and then leaves what was saved before as it was.
  void Save(const PreferenceValues& values) const;

 private:
  std::filesystem::path profile_;
  std::filesystem::path current_;
  std::filesystem::path previous_;
  std::optional<OpenFile> lock_;
};

}  // namespace skyhook

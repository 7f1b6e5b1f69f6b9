/*
 * Loads and saves one profile's values through two generations of a file. `Load` tries the current
 * file, then the previous one, and gives empty values when neither can be read. `Save` writes a
 * new file beside them and moves the names along by renaming. The constructor locks the profile's
 * folder, and the lock is held until the object goes.
 */
#include "engine/preferences/preference_file.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "engine/base/log.h"

namespace skyhook {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& file) {
  std::error_code unreachable;
  return fs::exists(file, unreachable);
}

std::optional<PreferenceValues> ReadValues(const fs::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  return text ? ReadPreferenceText(*text) : std::nullopt;
}

fs::path UnusedNameForDamaged(const fs::path& file) {
  for (int number = 1;; ++number) {
    const fs::path name = fmt::format("{}.damaged-{}", file.string(), number);
    if (!Exists(name)) return name;
  }
}

/// The file's values; a damaged file is moved out of the way, as far as the disk allows.
std::optional<PreferenceValues> ReadOrSetAside(const fs::path& file, std::string_view consequence) {
  if (!Exists(file)) return std::nullopt;
  if (std::optional<PreferenceValues> values = ReadValues(file)) return values;
  const fs::path aside = UnusedNameForDamaged(file);
  std::error_code failure;
  fs::rename(file, aside, failure);
  // When the rename fails, the file still has its old name, and the warning gives that one.
  Log::Warning("{} is damaged; it is kept as {}, and {}", file.string(), (failure ? file : aside).filename().string(),
               consequence);
  return std::nullopt;
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& profile)
    : profile_(profile), current_(profile / "preferences"), previous_(profile / "preferences.previous") {
  // A profile that cannot be made or locked cannot be written either, and the first save reports that.
  std::error_code ignored;
  fs::create_directories(profile, ignored);
  lock_.emplace(profile, O_RDONLY | O_DIRECTORY);
  // `LOCK_NB` makes a second copy fail at once instead of waiting. Only `EWOULDBLOCK` means that
  // another holds the lock; other failures let the game go on.
  if (lock_->IsOpen() && flock(lock_->Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error(fmt::format("another copy of the game is using the profile {}", profile.string()));
  }
}

PreferenceValues PreferenceFile::Load() const {
  constexpr std::string_view kStartAfresh = "the game starts afresh";
  if (auto values = ReadOrSetAside(current_, Exists(previous_) ? "the save before it is used" : kStartAfresh)) {
    return *values;
  }
  return ReadOrSetAside(previous_, kStartAfresh).value_or(PreferenceValues{});
}

void PreferenceFile::Save(const PreferenceValues& values) const {
  fs::create_directories(profile_);
  const fs::path fresh = profile_ / "preferences.new";
  WriteFile(fresh, WritePreferenceText(values));
  // A damaged current file gets a name of its own, so it cannot replace a good previous one.
  if (Exists(current_)) fs::rename(current_, ReadValues(current_) ? previous_ : UnusedNameForDamaged(current_));
  // A stop just before this rename leaves no current file, and `Load` then takes the previous one
  // without a warning.
  fs::rename(fresh, current_);
  SyncFolder(profile_);
}

}  // namespace skyhook

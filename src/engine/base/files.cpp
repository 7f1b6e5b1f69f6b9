/*
 * Reads and writes whole files through POSIX descriptors, which `OpenFile` closes on every way
 * out, exceptions included. Reading reports failure by an empty result, writing by an exception
 * made from `errno`.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace skyhook {
namespace {

// Call it straight after the call that failed, before anything else can overwrite `errno`.
[[noreturn]] void ThrowLastError(const std::filesystem::path& file) {
  throw std::system_error(errno, std::generic_category(), file);
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  const OpenFile input(file, O_RDONLY);
  if (!input.IsOpen()) return std::nullopt;
  std::string bytes;
  // Room for the whole at once, or a song would be copied over each time it outgrew the room.
  if (struct stat facts{}; fstat(input.Descriptor(), &facts) == 0 && facts.st_size > 0) bytes.reserve(facts.st_size);
  std::array<char, 1 << 16> chunk;
  while (const ssize_t count = read(input.Descriptor(), chunk.data(), chunk.size())) {
    // A read interrupted by a signal is tried again. Another error discards what was read so far,
    // so a caller never gets part of a file as if it were whole.
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(chunk.data(), count);
  }
  return bytes;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  const OpenFile output(file, O_WRONLY | O_CREAT | O_TRUNC);
  if (!output.IsOpen()) ThrowLastError(file);
  while (!bytes.empty()) {
    const ssize_t count = write(output.Descriptor(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) ThrowLastError(file);
    // `write` may take fewer bytes than it was offered; the rest goes in the next round.
    if (count > 0) bytes.remove_prefix(count);
  }
  // A pipe or a terminal cannot be synced, and need not be.
  if (fsync(output.Descriptor()) != 0 && errno != EINVAL) ThrowLastError(file);
}

void SyncFolder(const std::filesystem::path& folder) {
  const OpenFile directory(folder, O_RDONLY | O_DIRECTORY);
  if (directory.IsOpen()) fsync(directory.Descriptor());
}

// The link names the running executable, so the working folder does not matter.
std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "skyhook-XXXXXX";
  // `mkdtemp` replaces the X's in place, so `pattern` holds the real path only afterwards.
  if (!mkdtemp(pattern.data())) ThrowLastError(pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // Taking an error code keeps `remove_all` from throwing a file system error out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

OpenFile::OpenFile(const std::filesystem::path& file, int flags)
    : descriptor_(open(file.c_str(), flags | O_CLOEXEC, 0666)) {}

OpenFile::~OpenFile() {
  if (IsOpen()) close(descriptor_);
}

}  // namespace skyhook

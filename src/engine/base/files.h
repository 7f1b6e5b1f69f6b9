#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace skyhook {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Returns once the bytes are on the disk, and throws a `std::system_error` when they cannot be put there.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Makes the renames in a folder survive a power cut, where the file system allows.
void SyncFolder(const std::filesystem::path& folder);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// A new, empty folder that is removed, with all in it, when this ends.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// An open file descriptor that closes itself.
class OpenFile {
 public:
  OpenFile(const std::filesystem::path& file, int flags);
  OpenFile(const OpenFile&) = delete;
  ~OpenFile();

  bool IsOpen() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace skyhook

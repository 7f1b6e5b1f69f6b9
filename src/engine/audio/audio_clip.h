#pragma once

#include <filesystem>
#include <string_view>

#include "engine/resources/resources.h"

namespace skyhook {

/// A sound or a piece of music. It stays compressed in its file and is decoded from there while it plays, so loading
/// one takes no time to speak of and a clip takes no room in memory. A missing or broken clip loads as null, which
/// every player takes as silence.
class AudioClip : public Resource {
 public:
  static constexpr std::string_view kEnding = ".ogg";
  static constexpr bool kForgettable = true;
  static Asset<AudioClip> FromFile(const ResourceFile& file);

  /// In seconds, at pitch 1.
  float Length() const { return length_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  float length_ = 0;
};

struct FieldSource;

/// A sound's path. One that is missing or damaged is logged and is silent, so that its scene still opens.
void ReadField(const FieldSource& source, Asset<AudioClip>& clip);

}  // namespace skyhook

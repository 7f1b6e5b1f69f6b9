#pragma once

#include <string>
#include <string_view>

#include "engine/resources/resources.h"

namespace skyhook {

/// A sound or a piece of music. It stays compressed and is decoded while it plays, so loading one takes no time to
/// speak of. A missing or broken clip loads as null, which every player takes as silence.
class AudioClip : public Resource {
 public:
  static constexpr std::string_view kEnding = ".ogg";
  static Asset<AudioClip> FromFile(const ResourceFile& file);

  /// In seconds, at pitch 1.
  float Length() const { return length_; }
  std::string_view OggBytes() const { return oggBytes_; }

 private:
  std::string oggBytes_;
  float length_ = 0;
};

struct FieldSource;

/// A sound's path. One that is missing or damaged is logged and is silent, so that its scene still opens.
void ReadField(const FieldSource& source, Asset<AudioClip>& clip);

}  // namespace skyhook

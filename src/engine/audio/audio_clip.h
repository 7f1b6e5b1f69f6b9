#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/resources/resources.h"

namespace skyhook {

struct DecodedSound;

/// A sound or a piece of music. It stays compressed in its file and is decoded from there while it plays, so loading
/// one takes no time to speak of and a clip takes no room in memory; but a short one is decoded whole the first time it
/// plays, and held. A missing or broken clip loads as null, which every player takes as silence.
class AudioClip : public Resource {
 public:
  static constexpr std::string_view kEnding = ".ogg";
  static constexpr bool kForgettable = true;
  /// Setting a decoder up takes a few million instructions, which a gun that fires again and again would otherwise
  /// spend on every shot; a second of a mono sound takes 86 KB held whole.
  static constexpr float kHeldWholeBelowSeconds = 1;

  static Asset<AudioClip> FromFile(const ResourceFile& file);

  /// In seconds, at pitch 1.
  float Length() const { return length_; }
  const std::filesystem::path& File() const { return file_; }

  /// The whole sound of a clip shorter than `kHeldWholeBelowSeconds`, decoded when it is first asked for and held for
  /// as long as the clip is. Null for a longer clip, or for one that cannot be decoded. Ask on the game's thread.
  const std::shared_ptr<const DecodedSound>& Whole() const;

 private:
  std::filesystem::path file_;
  float length_ = 0;
  mutable std::optional<std::shared_ptr<const DecodedSound>> whole_;
};

struct FieldSource;

/// A sound's path. One that is missing or damaged is logged and is silent, so that its scene still opens.
void ReadField(const FieldSource& source, Asset<AudioClip>& clip);

}  // namespace skyhook

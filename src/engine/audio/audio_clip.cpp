#include "engine/audio/audio_clip.h"

#include "engine/audio/ogg_decoder.h"
#include "engine/base/log.h"
#include "engine/resources/fields.h"

namespace skyhook {

Asset<AudioClip> AudioClip::FromFile(const ResourceFile& file) {
  Asset<AudioClip> clip = std::make_shared<AudioClip>();
  clip->file_ = file.location;
  // Setting a decoder up only to learn the length took most of a clip's loading, and a level loads several.
  const std::optional<float> length = OggVorbisSeconds(file.ReadBytes());
  if (!length) throw DataError(file.path + ": not an Ogg Vorbis sound");
  clip->length_ = *length;
  return clip;
}

const std::shared_ptr<const DecodedSound>& AudioClip::Whole() const {
  if (!whole_) whole_ = length_ < kHeldWholeBelowSeconds ? DecodeWhole(file_) : nullptr;
  return *whole_;
}

void ReadField(const FieldSource& source, Asset<AudioClip>& clip) {
  try {
    ReadField<AudioClip>(source, clip);
  } catch (const DataError& failure) {
    Log::Error("{}", failure.what());
  }
}

}  // namespace skyhook

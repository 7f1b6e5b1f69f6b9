#include "engine/audio/audio_clip.h"

#include "engine/audio/ogg_decoder.h"
#include "engine/base/log.h"
#include "engine/resources/fields.h"

namespace skyhook {

Asset<AudioClip> AudioClip::FromFile(const ResourceFile& file) {
  Asset<AudioClip> clip = std::make_shared<AudioClip>();
  clip->file_ = file.location;
  if (const OggDecoder decoder(clip->file_); decoder.IsOpen()) clip->length_ = decoder.Seconds();
  if (!(clip->length_ > 0)) throw DataError(file.path + ": not an Ogg Vorbis sound");
  return clip;
}

void ReadField(const FieldSource& source, Asset<AudioClip>& clip) {
  try {
    ReadField<AudioClip>(source, clip);
  } catch (const DataError& failure) {
    Log::Error("{}", failure.what());
  }
}

}  // namespace skyhook

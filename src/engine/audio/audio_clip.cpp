#include "engine/audio/audio_clip.h"

#include "engine/audio/ogg_decoder.h"

namespace skyhook {

Asset<AudioClip> AudioClip::FromFile(const ResourceFile& file) {
  Asset<AudioClip> clip = std::make_shared<AudioClip>();
  clip->oggBytes_ = file.ReadBytes();
  if (const OggDecoder decoder(clip->oggBytes_); decoder.IsOpen()) clip->length_ = decoder.Seconds();
  if (!(clip->length_ > 0)) throw DataError(file.path + ": not an Ogg Vorbis sound");
  return clip;
}

}  // namespace skyhook

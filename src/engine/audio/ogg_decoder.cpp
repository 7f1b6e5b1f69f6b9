#include "engine/audio/ogg_decoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace skyhook {

OggDecoder::OggDecoder(const std::filesystem::path& file)
    : stream_(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close),
      mono_(stream_ && stb_vorbis_get_info(stream_.get()).channels == 1) {}

int OggDecoder::SampleRate() const { return static_cast<int>(stb_vorbis_get_info(stream_.get()).sample_rate); }

float OggDecoder::Seconds() const { return stb_vorbis_stream_length_in_seconds(stream_.get()); }

std::optional<Vec2> OggDecoder::Next() {
  if (nextFrame_ == framesInBlock_) {
    framesInBlock_ = stb_vorbis_get_samples_float_interleaved(stream_.get(), 2, block_.data(), 2 * kBlockFrames);
    nextFrame_ = 0;
    if (framesInBlock_ == 0) return std::nullopt;
  }
  const float* frame = &block_[2 * nextFrame_++];
  return Vec2(frame[0], mono_ ? frame[0] : frame[1]);
}

void OggDecoder::Rewind() {
  stb_vorbis_seek_start(stream_.get());
  framesInBlock_ = nextFrame_ = 0;
}

}  // namespace skyhook

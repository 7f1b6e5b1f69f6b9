/*
 * Reads Ogg Vorbis sound in three ways: its length from the header bytes alone, a whole file at
 * once into 16-bit samples, or a stream decoded block by block into floats. The stream reader
 * hands out frames from its current block and decodes another when its two counters meet.
 */
#include "engine/audio/ogg_decoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cstdlib>

namespace skyhook {
namespace {

// The parts of the Ogg and Vorbis headers that tell a stream's length.
constexpr std::string_view kPageStart = "OggS";
constexpr size_t kGranuleAt = 6;
constexpr size_t kSegmentCountAt = 26;
constexpr size_t kPageHeaderSize = 27;
constexpr std::string_view kIdentification = "\x01vorbis";
constexpr size_t kRateAfterIdentification = 5;

/// Little-endian, as Ogg and Vorbis store numbers.
uint64_t ReadNumber(std::string_view bytes, size_t at, size_t size) {
  uint64_t number = 0;
  for (size_t i = size; i-- > 0;) number = number << 8 | static_cast<uint8_t>(bytes[at + i]);
  return number;
}

}  // namespace

std::optional<float> OggVorbisSeconds(std::string_view bytes) {
  if (bytes.size() < kPageHeaderSize || !bytes.starts_with(kPageStart)) return std::nullopt;
  // The segment table, one byte per segment, stands between the page header and the packet. With 1
  // segment the packet starts at 27 + 1 = 28, and the rate at 28 + 7 + 5 = 40.
  const size_t identification = kPageHeaderSize + static_cast<uint8_t>(bytes[kSegmentCountAt]);
  const size_t rateAt = identification + kIdentification.size() + kRateAfterIdentification;
  if (rateAt + 4 > bytes.size() || bytes.substr(identification, kIdentification.size()) != kIdentification) {
    return std::nullopt;
  }
  const uint64_t rate = ReadNumber(bytes, rateAt, 4);
  // Starting where a whole page header still fits keeps the granule read inside the bytes. The
  // match at 0, checked above, means that something is always found.
  const size_t lastPage = bytes.rfind(kPageStart, bytes.size() - kPageHeaderSize);
  // Signed, because Ogg marks a page on which no packet ends with -1, which the next line refuses.
  const auto frames = static_cast<int64_t>(ReadNumber(bytes, lastPage + kGranuleAt, 8));
  if (rate == 0 || frames <= 0) return std::nullopt;
  return static_cast<float>(static_cast<double>(frames) / static_cast<double>(rate));
}

std::shared_ptr<const DecodedSound> DecodeWhole(const std::filesystem::path& file) {
  auto sound = std::make_shared<DecodedSound>();
  short* samples = nullptr;
  const int frames = stb_vorbis_decode_filename(file.c_str(), &sound->channels, &sound->sampleRate, &samples);
  const std::unique_ptr<short, void (*)(void*)> owned(samples, std::free);
  if (frames < 0 || sound->channels < 1) return nullptr;
  // `frames` counts per channel, so 1000 stereo frames make 2000 samples.
  sound->samples.assign(samples, samples + static_cast<size_t>(frames) * sound->channels);
  return sound;
}

OggDecoder::OggDecoder(const std::filesystem::path& file)
    : stream_(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close),
      mono_(stream_ && stb_vorbis_get_info(stream_.get()).channels == 1) {}

int OggDecoder::SampleRate() const { return static_cast<int>(stb_vorbis_get_info(stream_.get()).sample_rate); }

std::optional<Vec2> OggDecoder::Next() {
  if (nextFrame_ == framesInBlock_) {
    framesInBlock_ = stb_vorbis_get_samples_float_interleaved(stream_.get(), 2, block_.data(), 2 * kBlockFrames);
    nextFrame_ = 0;
    if (framesInBlock_ == 0) return std::nullopt;
  }
  const float* frame = &block_[2 * nextFrame_++];
  // stb_vorbis fills the channel that a mono stream lacks with zeros, so the left sample is used
  // twice.
  return Vec2(frame[0], mono_ ? frame[0] : frame[1]);
}

void OggDecoder::Rewind() {
  stb_vorbis_seek_start(stream_.get());
  // Without this the rest of the old block would be heard before the start.
  framesInBlock_ = nextFrame_ = 0;
}

}  // namespace skyhook

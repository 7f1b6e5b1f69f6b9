#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

struct stb_vorbis;

namespace skyhook {

/// The length of Ogg Vorbis bytes, read from the frame count of the last page and the rate of the first, without
/// the setting up that decoding needs. Null when the bytes do not look like Ogg Vorbis or hold no sound.
std::optional<float> OggVorbisSeconds(std::string_view bytes);

/// A sound decoded whole: 16-bit samples, the two channels' interleaved where it has two.
struct DecodedSound {
  int sampleRate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;
};

/// Null when the file cannot be read or is not Ogg Vorbis.
std::shared_ptr<const DecodedSound> DecodeWhole(const std::filesystem::path& file);

/// Reads an Ogg Vorbis file, frame by frame.
class OggDecoder {
 public:
  explicit OggDecoder(const std::filesystem::path& file);

  /// False when the file cannot be read or is not Ogg Vorbis; nothing else may be called then.
  bool IsOpen() const { return stream_ != nullptr; }

  int SampleRate() const;

  /// The next left and right samples, which are alike in a mono stream; nothing at the end.
  std::optional<Vec2> Next();
  void Rewind();

 private:
  static constexpr int kBlockFrames = 512;

  std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> stream_;
  bool mono_ = false;
  std::array<float, 2 * kBlockFrames> block_{};
  int framesInBlock_ = 0;
  int nextFrame_ = 0;
};

}  // namespace skyhook

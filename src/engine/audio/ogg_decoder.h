#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/base/maths.h"

struct stb_vorbis;

namespace skyhook {

/// Reads an Ogg Vorbis file, frame by frame.
class OggDecoder {
 public:
  explicit OggDecoder(const std::filesystem::path& file);

  /// False when the file cannot be read or is not Ogg Vorbis; nothing else may be called then.
  bool IsOpen() const { return stream_ != nullptr; }

  int SampleRate() const;
  float Seconds() const;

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

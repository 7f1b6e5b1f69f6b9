#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/maths.h"
#include "engine/resources/resources.h"

namespace skyhook {

struct FieldSource;

/// A colour as a texture stores it; alpha is not multiplied in.
struct Pixel {
  static Pixel From(Color color);
  Color ToColor() const;
  bool operator==(const Pixel&) const = default;

  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// A rectangle of pixels: `corner` is its bottom left.
struct PixelBlock {
  glm::ivec2 corner{0};
  glm::ivec2 size{0};
};

/// A picture in memory, loaded from a PNG or made at run time. Row 0 is the bottom row, as v = 0 is the bottom edge.
/// A PNG stays packed in its file until its pixels are asked for, so most pictures take up room on the graphics card
/// alone.
class Texture : public Resource {
 public:
  static constexpr std::string_view kEnding = ".png";
  static constexpr bool kForgettable = true;
  static Asset<Texture> FromFile(const ResourceFile& file);
  /// The missing-texture picture.
  static Asset<Texture> Fallback();

  Texture(int width, int height, Pixel fill = {});
  /// Throws when the file cannot be read or does not begin as a PNG does. Damage further in is logged when it is come
  /// upon.
  explicit Texture(std::filesystem::path png);

  /// Throws when the file cannot be written.
  void WritePng(const std::filesystem::path& file) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return {width_, height_}; }

  /// Coordinates outside the picture read its nearest edge.
  Color GetPixel(int x, int y) const;
  /// The filtered colour at a texture coordinate; the picture repeats.
  Color GetPixelBilinear(float u, float v) const;
  std::span<const Pixel> Pixels() const { return Unpacked(); }
  /// Leaves a packed picture packed.
  std::vector<Pixel> CopyOfPixels() const;

  /// Replaces the block whose bottom left is (x, y) by `block`, `width` pixels to a row, bottom row first.
  void SetPixels(int x, int y, int width, std::span<const Pixel> block);
  /// Counts the changes, so that a copy on the graphics card can tell that it is stale.
  unsigned Revision() const { return revision_; }
  /// The smallest block that holds all that changed after `revision`, so that a copy need not be replaced whole. None
  /// when that is no longer known.
  std::optional<PixelBlock> ChangedSince(unsigned revision) const;

  /// Switch off for a picture that is only drawn at its own size, such as a glyph atlas.
  bool mipMapped = true;

 private:
  std::vector<Pixel>& Unpacked() const;

  int width_ = 0;
  int height_ = 0;
  /// The PNG of a picture that was loaded: it is read again whenever the picture is unpacked, so that a packed picture
  /// takes no room in memory.
  std::filesystem::path png_;
  /// Empty while the picture is packed.
  mutable std::vector<Pixel> pixels_;
  unsigned revision_ = 0;
  /// The blocks of the latest revisions, the newest last.
  std::deque<PixelBlock> recentChanges_;
};

/// A picture's path. One that is missing or damaged is logged and shows the fallback, so that its scene still opens.
void ReadField(const FieldSource& source, Asset<Texture>& texture);

}  // namespace skyhook

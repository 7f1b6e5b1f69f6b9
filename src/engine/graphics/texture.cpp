/*
 * Holds a picture as rows of pixels, bottom row first, either filled in memory or backed by a
 * file. One from a file reads only its size at first; its pixels are decoded when wanted, and kept
 * once `Unpacked` has asked for them. Each block written through `SetPixels` raises the revision
 * and is noted, so that `ChangedSince` can tell the holder of an older copy which area to take
 * again.
 */
#include "engine/graphics/texture.h"

#include <fmt/core.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/resources/fields.h"

namespace skyhook {
namespace {

constexpr int kChannels = sizeof(Pixel);
/// A glyph page takes a few glyphs a frame, and a copy on the graphics card catches up every frame.
constexpr size_t kRecentChangesKept = 64;
constexpr float kFullByte = 255;

// Adding a half rounds to the nearest byte: 0.5 gives 127.5, and so 128.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * kFullByte + 0.5f); }

// A remainder takes the sign of the index in C++, so -1 of 4 is -1 at first, and adding the count
// makes it 3.
int Wrapped(int index, int count) { return (index % count + count) % count; }

/// Bottom row first; none when the picture is damaged or is no longer of the `size` that it was.
std::vector<Pixel> Decode(const std::filesystem::path& png, glm::ivec2 size) {
  int width = 0;
  int height = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
      stbi_load(png.c_str(), &width, &height, nullptr, kChannels), &stbi_image_free);
  if (!bytes || glm::ivec2(width, height) != size) return {};

  const size_t count = static_cast<size_t>(width) * height;
  const auto* topRow = reinterpret_cast<const Pixel*>(bytes.get());
  std::vector<Pixel> pixels;
  pixels.reserve(count);
  // The decoder puts the top row first, so whole rows are taken from the end backwards.
  for (const Pixel* end = topRow + count; end != topRow; end -= width) pixels.insert(pixels.end(), end - width, end);
  return pixels;
}

}  // namespace

Pixel Pixel::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Color Pixel::ToColor() const { return {r / kFullByte, g / kFullByte, b / kFullByte, a / kFullByte}; }

Texture::Texture(int width, int height, Pixel fill) : width_(width), height_(height) {
  if (width < 1 || height < 1) throw std::invalid_argument(fmt::format("a texture cannot be {}x{}", width, height));
  pixels_.assign(static_cast<size_t>(width) * height, fill);
}

Texture::Texture(std::filesystem::path png) : png_(std::move(png)) {
  if (!stbi_info(png_.c_str(), &width_, &height_, nullptr)) {
    throw std::invalid_argument("not a readable picture");
  }
}

Asset<Texture> Texture::FromFile(const ResourceFile& file) { return std::make_shared<Texture>(file.location); }

Asset<Texture> Texture::Fallback() {
  if (Asset<Texture> picture = Resources::Find<Texture>("Textures/missing")) return picture;
  return std::make_shared<Texture>(1, 1, Pixel::From(kMagenta));
}

void Texture::WritePng(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  const auto write = [](void* stream, void* data, int size) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
  };
  // The encoder wants the top row first, so it starts at the last row here and steps back by a
  // negative stride.
  const Pixel* topRow = Pixels().last(width_).data();
  const bool encoded = stbi_write_png_to_func(write, &out, width_, height_, kChannels, topRow, -width_ * kChannels);
  // Closing flushes what is still buffered, so that a full disk shows in `out` before the check.
  out.close();
  if (!encoded || !out) throw std::runtime_error(fmt::format("cannot write the picture {}", file.string()));
}

Color Texture::GetPixel(int x, int y) const {
  return Pixels()[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)].ToColor();
}

Color Texture::GetPixelBilinear(float u, float v) const {
  // Pixel centres lie half a pixel in. At u = 0 and a width of 4 the point is -0.5, which mixes
  // pixels 3 and 0 evenly, as a repeating texture does.
  const Vec2 point = glm::fract(Vec2(u, v)) * Size() - 0.5f;
  const glm::ivec2 first(glm::floor(point));
  const Vec2 share = glm::fract(point);
  const auto at = [&](int right, int up) {
    return GetPixel(Wrapped(first.x + right, width_), Wrapped(first.y + up, height_));
  };
  return Lerp(Lerp(at(0, 0), at(1, 0), share.x), Lerp(at(0, 1), at(1, 1), share.x), share.y);
}

std::vector<Pixel> Texture::CopyOfPixels() const {
  if (!pixels_.empty()) return pixels_;
  if (std::vector<Pixel> pixels = Decode(png_, {width_, height_}); !pixels.empty()) return pixels;
  Log::Error("The picture {} is damaged", Name());
  return std::vector(static_cast<size_t>(width_) * height_, Pixel::From(kMagenta));
}

void Texture::SetPixels(int x, int y, int width, std::span<const Pixel> block) {
  if (block.empty()) return;
  const int count = static_cast<int>(block.size());
  if (x < 0 || y < 0 || width < 1 || count % width != 0 || x + width > width_ || y + count / width > height_) {
    throw std::out_of_range("a block of pixels does not fit its texture");
  }
  for (int row = 0; row < count / width; ++row) {
    std::copy_n(block.begin() + row * width, width, Unpacked().begin() + (y + row) * width_ + x);
  }
  ++revision_;
  recentChanges_.push_back({{x, y}, {width, count / width}});
  if (recentChanges_.size() > kRecentChangesKept) recentChanges_.pop_front();
}

std::optional<PixelBlock> Texture::ChangedSince(unsigned revision) const {
  // At revision 10, a copy from revision 7 lacks the last 3 changes. The result is none when the
  // list no longer reaches back that far, and then only the whole texture will do.
  const unsigned changes = revision_ - revision;
  if (revision > revision_ || changes > recentChanges_.size()) return std::nullopt;
  glm::ivec2 low(width_, height_);
  glm::ivec2 high(0);
  for (auto change = recentChanges_.end() - changes; change != recentChanges_.end(); ++change) {
    low = glm::min(low, change->corner);
    high = glm::max(high, change->corner + change->size);
  }
  // Without changes `low` is still the full size and `high` zero, so the difference is held at 0
  // to give an empty block.
  return PixelBlock{low, glm::max(high - low, 0)};
}

std::vector<Pixel>& Texture::Unpacked() const {
  // Empty means a picture not yet unpacked from its file, since a filled texture has at least one
  // pixel.
  if (pixels_.empty()) pixels_ = CopyOfPixels();
  return pixels_;
}

void ReadField(const FieldSource& source, Asset<Texture>& texture) {
  try {
    // The template argument matters: a plain call would pick this overload again and never end.
    ReadField<Texture>(source, texture);
  } catch (const DataError& failure) {
    Log::Error("{}", failure.what());
    texture = Texture::Fallback();
  }
}

}  // namespace skyhook

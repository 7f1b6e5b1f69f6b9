/*
 * Keeps meshes, textures and drawing targets on the graphics card, each owned by an object that
 * deletes its GL names when it goes. Geometry is uploaded once for a mesh, or anew at each draw
 * for loose quads. A texture is brought up to date as it is bound: Bind compares revisions, then
 * sends nothing, a changed block or the whole picture, with alpha multiplied in. Targets are drawn
 * into and then copied to another framebuffer. All of it needs the GL context to be current, and
 * calls leave their bindings changed.
 */
#include "engine/graphics/gl/gl_objects.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace skyhook {
namespace {

/// Indices that fit in two bytes are stored in two: all but the largest meshes take half the room for them.
constexpr int kLargestShortIndex = std::numeric_limits<std::uint16_t>::max();

/// With alpha multiplied in, the colour of clear pixels cannot bleed into an edge when the picture is filtered.
std::vector<Pixel> Premultiplied(std::vector<Pixel> pixels) {
  for (Pixel& pixel : pixels) {
    if (pixel.a == 255) continue;
    // Most of a glyph page is clear, and without the sums there its first upload is twenty times as quick.
    if (pixel.a == 0) {
      pixel = {};
      continue;
    }
    // Adding 127 rounds to the nearest value: a channel of 200 at alpha 128 gives 25727 / 255,
    // which is 100.
    const auto dimmed = [alpha = pixel.a](int channel) {
      return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    };
    pixel = {dimmed(pixel.r), dimmed(pixel.g), dimmed(pixel.b), pixel.a};
  }
  return pixels;
}

// Adding 2 rounds to the nearest value, with halves going up. A plain mean is right only because
// alpha has already been multiplied in.
Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
  const auto mean = [&](std::uint8_t Pixel::*channel) {
    return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
  };
  return {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
}

/// Writes the next smaller level over the start of `pixels`, and returns its size. `glGenerateMipmap` would have a
/// software renderer compile code for a tenth of a second.
glm::ivec2 Halve(std::span<Pixel> pixels, glm::ivec2 size) {
  const glm::ivec2 half = glm::max(size / 2, 1);
  // A side of one pixel has no neighbour, so the same pixel is counted twice instead of reading
  // past the end.
  const int right = size.x > 1 ? 1 : 0;
  const int up = size.y > 1 ? size.x : 0;
  for (int y = 0; y < half.y; ++y) {
    // Working in place is possible because every pixel still to be read lies beyond the one being
    // written. With an odd side the last row or column is left out: a width of 5 gives 2 pixels,
    // from columns 0 and 1 and columns 2 and 3.
    const Pixel* row = &pixels[y * size.y / half.y * size.x];
    for (int x = 0; x < half.x; ++x) {
      const Pixel* corner = row + x * size.x / half.x;
      pixels[y * half.x + x] = Mean(corner[0], corner[right], corner[up], corner[up + right]);
    }
  }
  return half;
}

/// The `i`th entry of one of a mesh's lists, which may be empty.
template <class T>
T EntryOr(const std::vector<T>& list, size_t i, const std::type_identity_t<T>& fallback) {
  // Only an empty list gets the fallback; one that is merely too short makes `at` throw.
  return list.empty() ? fallback : list.at(i);
}

}  // namespace

GlGeometry::GlGeometry(void (*describeVertices)()) {
  glGenVertexArrays(1, &array_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  // The array records the index buffer and the vertex layout that are set while it is bound, so it
  // is bound first and the layout described last.
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  describeVertices();
}

GlGeometry::GlGeometry(const Mesh& mesh) : GlGeometry(Shader::DescribePackedVertices) {
  const Vertex plain;
  const std::vector<Vec3> normals = mesh.Normals();
  std::vector<PackedVertex> vertices;
  vertices.reserve(mesh.positions.size());
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    vertices.emplace_back(Vertex{mesh.positions[i], EntryOr(mesh.uvs, i, plain.uv),
                                 EntryOr(mesh.colors, i, plain.color), normals.at(i),
                                 EntryOr(mesh.glows, i, plain.glow)});
  }
  SetVertices(std::as_bytes(std::span(vertices)), GL_STATIC_DRAW);
  SetIndices(mesh.indices);
}

GlGeometry::~GlGeometry() {
  glDeleteVertexArrays(1, &array_);
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
}

void GlGeometry::DrawTriangles(int firstIndex, int indexCount) const {
  glBindVertexArray(array_);
  // GL takes the start as an offset in bytes: index 6 is at byte 12 with short indices and at byte
  // 24 with long ones.
  const size_t indexBytes = shortIndices_ ? sizeof(std::uint16_t) : sizeof(int);
  glDrawElements(GL_TRIANGLES, indexCount, shortIndices_ ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(firstIndex * indexBytes));
}

void GlGeometry::DrawQuads(std::span<const Vertex> corners) {
  const int count = static_cast<int>(corners.size());
  // The indices follow the same pattern whatever the corners are, so they are rebuilt only when
  // there are too few. Doubling the room keeps that rare: 8 corners make indices for 16, of which
  // this draw uses 12.
  if (count > indexedCorners_) {
    indexedCorners_ = 2 * count;
    std::vector<int> indices;
    for (int i = 0; i < indexedCorners_; i += 4) indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    SetIndices(indices);
  }
  SetVertices(std::as_bytes(corners), GL_STREAM_DRAW);
  DrawTriangles(0, count / 4 * 6);
}

void GlGeometry::SetVertices(std::span<const std::byte> vertices, GLenum usage) {
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
}

void GlGeometry::SetIndices(std::span<const int> indices) {
  // The index buffer's binding belongs to the bound array, so without this the upload would go
  // into the indices of whichever geometry was bound last.
  glBindVertexArray(array_);
  shortIndices_ = std::ranges::all_of(indices, [](int index) { return index <= kLargestShortIndex; });
  const auto upload = [](std::span<const std::byte> bytes) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
  };
  if (shortIndices_) {
    const std::vector<std::uint16_t> shortened(indices.begin(), indices.end());
    upload(std::as_bytes(std::span(shortened)));
  } else {
    upload(std::as_bytes(indices));
  }
}

void GlTexture::Bind(const Texture& texture, TextureWrap wrap, TextureFilter filter, std::optional<int> level) {
  // The card holds no copy finer than the batches have asked for: most of the GUI's pictures are baked at twice the
  // size they are shown at, and the picture itself is three quarters of a mipmapped picture's room. One that is only
  // ever shown enlarged holds no smaller copies either.
  const int finest = level.value_or(0);
  const bool smallerCopies = texture.mipMapped && filter != TextureFilter::Enlarged;
  // The room on the card is fixed once made, so a finer copy than it holds, or smaller copies it
  // lacks, means starting over. Forget clears the revision, which forces a full upload below.
  if (revision_ && (finest < leftOut_ || (smallerCopies && !smallerCopies_))) Forget();
  glBindTexture(GL_TEXTURE_2D, texture_);
  if (revision_ != texture.Revision()) {
    // Mipmaps would all have to be made anew; a glyph page has none, and takes a few glyphs at a time.
    const std::optional<PixelBlock> changed = revision_ ? texture.ChangedSince(*revision_) : std::nullopt;
    if (changed && !texture.mipMapped) {
      UploadBlock(texture, *changed);
    } else {
      // Room that already exists is filled again in the layout it was made with; only new room
      // takes the layout asked for now.
      Upload(texture, revision_ ? leftOut_ : finest, revision_ ? smallerCopies_ : smallerCopies);
    }
  }
  const GLint edge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  const GLint enlarged = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  const GLint topLevel = levels_ - 1;
  // GL counts levels from the finest copy kept: with one left out, level 3 of the texture is level
  // 2 on the card. A level beyond the smallest copy becomes the smallest.
  const GLint onlyLevel = std::min(finest - leftOut_, topLevel);
  SetSampling({edge, enlarged, level ? onlyLevel : 0, level ? onlyLevel : topLevel,
               level ? enlarged : GL_LINEAR_MIPMAP_LINEAR});
}

// GL keeps these settings with the texture, which must be bound here. That is why they can be
// skipped when unchanged, and why Forget drops the record of them.
void GlTexture::SetSampling(const Sampling& sampling) {
  if (sampling == sampling_) return;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, sampling.edge);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, sampling.edge);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling.enlarged);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, sampling.baseLevel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, sampling.maxLevel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.reduced);
  sampling_ = sampling;
}

void GlTexture::Forget() {
  glDeleteTextures(1, &texture_);
  glGenTextures(1, &texture_);
  revision_.reset();
  sampling_.reset();
}

void GlTexture::Upload(const Texture& texture, int leaveOut, bool smallerCopies) {
  std::vector<Pixel> pixels = Premultiplied(texture.CopyOfPixels());
  glm::ivec2 size(texture.Width(), texture.Height());
  // Counts the halvings down to a single pixel: 256x64 has 9 levels. Leaving out 2 of them stores
  // 7, from 64x16 down.
  const int allLevels = smallerCopies ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
  // At least one copy always remains to be stored.
  leaveOut = std::clamp(leaveOut, 0, allLevels - 1);
  for (int level = 0; level < leaveOut; ++level) size = Halve(pixels, size);
  if (!revision_) {
    smallerCopies_ = smallerCopies;
    leftOut_ = leaveOut;
    levels_ = allLevels - leaveOut;
    glTexStorage2D(GL_TEXTURE_2D, levels_, GL_RGBA8, size.x, size.y);
  }
  // Set only after the test above, which takes an empty revision to mean that there is no room
  // yet.
  revision_ = texture.Revision();
  for (int level = 0; level < levels_; ++level) {
    if (level > 0) size = Halve(pixels, size);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
}

void GlTexture::UploadBlock(const Texture& texture, const PixelBlock& block) {
  // Noted even when the block is empty, or the same revision would be looked into again at each
  // bind.
  revision_ = texture.Revision();
  if (block.size.x == 0 || block.size.y == 0) return;
  const std::span<const Pixel> all = texture.Pixels();
  std::vector<Pixel> pixels;
  pixels.reserve(static_cast<size_t>(block.size.x) * block.size.y);
  // The block's rows lie a whole texture width apart, so they are gathered into one tight run, as
  // GL reads them here.
  for (int y = block.corner.y; y < block.corner.y + block.size.y; ++y) {
    const auto row = all.begin() + y * texture.Width() + block.corner.x;
    pixels.insert(pixels.end(), row, row + block.size.x);
  }
  pixels = Premultiplied(std::move(pixels));
  // Level 0 is the full-sized texture here, since Bind sends blocks only for textures without
  // mipmaps, and those never leave a copy out.
  glTexSubImage2D(GL_TEXTURE_2D, 0, block.corner.x, block.corner.y, block.size.x, block.size.y, GL_RGBA,
                  GL_UNSIGNED_BYTE, pixels.data());
}

GlTarget::GlTarget(glm::ivec2 size, int samples) : size_(size) {
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  const auto attach = [&](GLuint& buffer, GLenum format, GLenum attachment) {
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(buffers_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(buffers_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("The graphics card cannot draw a picture of {}x{}", size.x, size.y));
  }
}

GlTarget::~GlTarget() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
}

void GlTarget::CopyTo(GLuint framebuffer) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // Copies colour only, not depth. Between equal sizes nothing is scaled, and a target with
  // several samples has them averaged into one on the way.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace skyhook

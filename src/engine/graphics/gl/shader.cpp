/*
 * Builds GL programs from one pair of GLSL texts, with preprocessor switches deciding whether
 * texturing and nearby lights are compiled in, and feeds them their inputs. Sun and ambient light
 * are worked out per vertex, lamps and blobs per pixel. A build must be in use before its uniforms
 * are set, since GL writes them to the current program. Pass and material values stay in the
 * program and are sent again only for a different object or after `Forget`; batch values are sent
 * every time.
 */
#include "engine/graphics/gl/shader.h"

#include <fmt/core.h>

#include <array>
#include <cstddef>
#include <glm/gtc/packing.hpp>
#include <stdexcept>
#include <string>

namespace skyhook {
namespace {

// Colours leave the shader with their alpha multiplied in, and textures come into it that way.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
layout(location = 4) in float glow;

uniform mat4 viewProjection, toWorld;
uniform mat3 normalToWorld;
uniform vec3 towardsSun, sunlight, ambient;
uniform vec4 tint, uvTransform;
uniform float worldTile, materialGlow;
uniform bool vertexColors;

out vec4 shaded;
out vec2 texel;
out vec3 albedo, place, facing;

// Warm where the sun falls, and a cool fill that wraps all the way round, so that the far side keeps its shape.
// A face that looks straight at a sun of intensity 1 comes out a little brighter than its own colour.
vec3 Daylight(vec3 n) {
  const vec3 kDirect = vec3(0.63, 0.60, 0.53);
  const vec3 kFill = vec3(0.31, 0.33, 0.39);
  const float kWrap = 0.4;
  float sunward = dot(n, towardsSun);
  return ambient + sunlight * (kDirect * max(sunward, 0.0) + kFill * (1.0 + kWrap * sunward));
}

// Faces that look along z share one sheet. Any other is tiled along its slope, so that no slope stretches the texture.
vec2 WorldCoordinate(vec3 p, vec3 n) {
  if (abs(n.z) > 0.7) return p.xy;
  float along = dot(p.xy, normalize(vec2(n.y, -n.x)));
  return abs(n.y) > 0.3 ? vec2(along, p.z) : vec2(p.z, -along * sign(n.x));
}

void main() {
  vec4 world = toWorld * vec4(position, 1.0);
  gl_Position = viewProjection * world;
  place = world.xyz;
  facing = normalToWorld * normal;
  facing /= max(length(facing), 1e-20);

  vec4 own = vertexColors ? tint * color : tint;
  float alpha = clamp(own.a, 0.0, 1.0);
  float shine = clamp(max(glow, materialGlow), 0.0, 1.0);
  albedo = own.rgb * alpha * (1.0 - shine);
  shaded = vec4(albedo * Daylight(facing) + own.rgb * alpha * shine, alpha);
  texel = (worldTile > 0.0 ? WorldCoordinate(place, facing) / worldTile : uv) * uvTransform.xy + uvTransform.zw;
}
)";

// Blobs come first and darken all of `shaded`, its glow included; lamps are added afterwards, so
// no blob dims them. A lamp's light ends at its range: straight in front of a face at half the
// range, `squared` is 0.25 and 0.75 / (1 + 16 * 0.25) = 0.15 of it arrives. A blob shades only
// what lies below it and faces upwards. The texture multiplies last, alpha included, which keeps
// the colour premultiplied.
constexpr std::string_view kFragmentShader = R"(
in vec4 shaded;
out vec4 pixel;

#if TEXTURED
in vec2 texel;
uniform sampler2D picture;
#endif

#if NEARBY_LIGHTS
in vec3 albedo, place, facing;
uniform int lampCount, blobCount;
uniform vec4 lampPlaces[MAX_NEARBY];  // position, 1 / range
uniform vec3 lampLights[MAX_NEARBY];
uniform vec4 blobPlaces[MAX_NEARBY];  // position, 1 / radius
uniform vec2 blobFades[MAX_NEARBY];   // strength, 1 / range

vec3 LampLight(int i) {
  const float kFalloff = 16.0;
  const float kWrap = 0.25;
  vec3 way = (lampPlaces[i].xyz - place) * lampPlaces[i].w;
  float squared = dot(way, way) + 1e-6;
  float lampward = mix(max(dot(facing, way), 0.0) * inversesqrt(squared), 1.0, kWrap);
  return lampLights[i] * (lampward * max(1.0 - squared, 0.0) / (1.0 + kFalloff * squared));
}

float BlobShade(int i) {
  vec3 way = blobPlaces[i].xyz - place;
  vec2 aside = way.xz * blobPlaces[i].w;
  float disc = 1.0 - smoothstep(0.1, 1.0, dot(aside, aside));
  float below = step(0.0, way.y) * max(1.0 - way.y * blobFades[i].y, 0.0);
  return blobFades[i].x * disc * below * clamp(2.0 * facing.y, 0.0, 1.0);
}
#endif

void main() {
  pixel = shaded;
#if NEARBY_LIGHTS
  for (int i = 0; i < blobCount; ++i) pixel.rgb *= 1.0 - BlobShade(i);
  for (int i = 0; i < lampCount; ++i) pixel.rgb += albedo * LampLight(i);
#endif
#if TEXTURED
  pixel *= texture(picture, texel);
#endif
}
)";

// Compile errors are not checked stage by stage: a stage that failed to compile makes the link
// fail, and that one check throws.
GLuint Link(bool textured, bool nearbyLights) {
  const GLuint program = glCreateProgram();
  std::array<char, 1024> log{};
  for (const auto& [stage, body] :
       {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
    // `#version` has to open the source, so the switches follow it. `{:d}` prints a bool as 1 or
    // 0, which `#if` can test; plain `{}` would print true or false.
    const std::string source = fmt::format(
        "#version 300 es\n#define TEXTURED {:d}\n#define NEARBY_LIGHTS {:d}\n#define MAX_NEARBY {}\n"
        "precision highp float;\n{}",
        textured, nearbyLights, RenderBatch::kMaxNearby, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // `log` starts zeroed, so an empty first character means nothing is noted yet. The first
    // message is kept, as a later one from the linker may only repeat that a stage is bad.
    if (!log.front()) glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked here; GL frees it together with the program.
    glDeleteShader(shader);
  }
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  if (!log.front()) glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("The graphics driver refuses the game's shader: {}", log.data()));
}

/// The inverse transpose but for its length, which needs no division and so copes with a scale of zero.
glm::mat3 ForNormals(const glm::mat3& m) {
  // Cofactors are the inverse transpose times the determinant. A scale of (2, 1, 1) gives (1, 2,
  // 2), the same direction as (0.5, 1, 1); the vertex shader evens out the length. In a mirrored
  // matrix the determinant is negative and would turn the normals inside out, hence the change of
  // sign.
  const glm::mat3 cofactors(Cross(m[1], m[2]), Cross(m[2], m[0]), Cross(m[0], m[1]));
  return glm::determinant(m) < 0 ? -cofactors : cofactors;
}

/// Where one input of the vertex shader lies in a record, and how it is stored.
struct Attribute {
  GLint components;
  GLenum type;
  bool normalized;
  size_t offset;
};

/// The attributes in the order of their locations.
template <class Record>
void DescribeAttributes(std::initializer_list<Attribute> attributes) {
  // Locations are counted up from 0, so the lists below must keep the order of the
  // `layout(location = ...)` lines in the vertex shader.
  GLuint location = 0;
  for (const auto& [components, type, normalized, offset] : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, components, type, normalized, sizeof(Record), reinterpret_cast<void*>(offset));
  }
}

}  // namespace

// `program_` is declared before the uniform locations, so it is linked by the time their
// initialisers look them up. A uniform that this build leaves out gets -1, which GL ignores when
// it is set.
Shader::Shader(bool textured, bool nearbyLights) : program_(Link(textured, nearbyLights)) {}

// Half floats keep colour values above 1. The normal's components are clamped to -1 to 1 and
// stored in steps of 1/511, so it should come in at unit length.
PackedVertex::PackedVertex(const Vertex& vertex)
    : position(vertex.position),
      uv(vertex.uv),
      color(glm::packHalf4x16({vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a})),
      normal(glm::packSnorm3x10_1x2(Vec4(vertex.normal, 0))),
      glow(vertex.glow) {}

void Shader::DescribeVertices() {
  DescribeAttributes<Vertex>({{3, GL_FLOAT, false, offsetof(Vertex, position)},
                              {2, GL_FLOAT, false, offsetof(Vertex, uv)},
                              {4, GL_FLOAT, false, offsetof(Vertex, color)},
                              {3, GL_FLOAT, false, offsetof(Vertex, normal)},
                              {1, GL_FLOAT, false, offsetof(Vertex, glow)}});
}

void Shader::DescribePackedVertices() {
  // GL takes the 2_10_10_10 format only with four components; the shader's `vec3` drops the
  // fourth. Being normalized, the integers arrive as -1 to 1.
  DescribeAttributes<PackedVertex>({{3, GL_FLOAT, false, offsetof(PackedVertex, position)},
                                    {2, GL_FLOAT, false, offsetof(PackedVertex, uv)},
                                    {4, GL_HALF_FLOAT, false, offsetof(PackedVertex, color)},
                                    {4, GL_INT_2_10_10_10_REV, true, offsetof(PackedVertex, normal)},
                                    {1, GL_FLOAT, false, offsetof(PackedVertex, glow)}});
}

void Shader::SetUniforms(const Picture& picture, const RenderPass& pass, const RenderBatch& batch) const {
  // The comparison is by address, so a pass or material changed in place goes unnoticed until
  // `Forget`. The same holds for a new picture whose passes happen to lie where the old ones did.
  if (&pass != pass_) {
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &pass.viewProjection[0].x);
    glUniform3fv(towardsSun_, 1, &picture.towardsSun.x);
    glUniform3fv(sunlight_, 1, &picture.sunlight.r);
    glUniform3fv(ambient_, 1, &picture.ambient.r);
    pass_ = &pass;
  }
  const Material& material = *batch.material;
  if (&material != material_) {
    glUniform4fv(tint_, 1, &material.color.r);
    glUniform4f(uvTransform_, material.textureScale.x, material.textureScale.y, material.textureOffset.x,
                material.textureOffset.y);
    glUniform1f(worldTile_, material.worldTile);
    // Any shading but `Lit` sends a full glow, which makes `shine` 1 and `albedo` black in the
    // shader, so neither sun nor lamps change the colour.
    glUniform1f(materialGlow_, material.shading == Shading::Lit ? material.glow : 1);
    glUniform1i(vertexColors_, material.vertexColors);
    material_ = &material;
  }
  const glm::mat3 normalToWorld = ForNormals(batch.matrix);
  glUniformMatrix4fv(toWorld_, 1, GL_FALSE, &batch.matrix[0].x);
  glUniformMatrix3fv(normalToWorld_, 1, GL_FALSE, &normalToWorld[0].x);
  // The location is -1 in builds without nearby lights, which have no use for these arrays.
  if (lampCount_ >= 0) SetNearby(batch);
}

void Shader::SetNearby(const RenderBatch& batch) const {
  // The shader's arrays have this same length, and `at` throws if a batch brings more lamps or
  // blobs than fit.
  constexpr size_t kCount = RenderBatch::kMaxNearby;
  std::array<Vec4, kCount> places{};

  std::array<Vec3, kCount> lights{};
  for (size_t i = 0; i < batch.lamps.size(); ++i) {
    const auto& [position, range, light] = batch.lamps[i];
    // The reciprocal lets the shader measure distance as a share of the range: with a range of 10,
    // a lamp 5 units away is at 0.5.
    places.at(i) = {position, 1 / range};
    lights.at(i) = {light.r, light.g, light.b};
  }
  glUniform1i(lampCount_, static_cast<GLint>(batch.lamps.size()));
  glUniform4fv(lampPlaces_, kCount, &places[0].x);
  glUniform3fv(lampLights_, kCount, &lights[0].x);

  std::array<Vec2, kCount> fades{};
  for (size_t i = 0; i < batch.blobs.size(); ++i) {
    const auto& [position, radius, range, strength] = batch.blobs[i];
    // `places` is used again, so lamps may remain behind the last blob; the shader reads no
    // further than `blobCount`.
    places.at(i) = {position, 1 / radius};
    fades.at(i) = {strength, 1 / range};
  }
  glUniform1i(blobCount_, static_cast<GLint>(batch.blobs.size()));
  glUniform4fv(blobPlaces_, kCount, &places[0].x);
  glUniform2fv(blobFades_, kCount, &fades[0].x);
}

}  // namespace skyhook

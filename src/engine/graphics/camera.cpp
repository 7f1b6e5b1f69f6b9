/*
 * Maps points between the world and the screen and builds the matrix for drawing. PixelRect and
 * HalfExtent are the common ground: both directions of the mapping and the projection take the
 * viewport's pixels and the half size of the view from them, so a change there keeps all three in
 * agreement.
 */
#include "engine/graphics/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"

namespace skyhook {
namespace {

// A cell may drive these to anything; the limits keep the projection finite.
constexpr float kNarrowestDegrees = 0.01f;
constexpr float kWidestDegrees = 179;
constexpr float kLeastDistance = 1e-4f;

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
  fields.Add("fieldOfView", &Camera::fieldOfView);
  fields.Add("orthographic", &Camera::orthographic);
  fields.Add("orthographicSize", &Camera::orthographicSize);
  fields.Add("nearClip", &Camera::nearClip);
  fields.Add("farClip", &Camera::farClip);
  fields.Add("viewport", &Camera::viewport);
  fields.Add("depth", &Camera::depth);
  fields.Add("clearMode", &Camera::clearMode);
  fields.Add("backgroundColor", &Camera::backgroundColor);
  fields.Add("cullingMask", &Camera::cullingMask);
}

// A running camera with the tag wins; failing that, the first running one in the order of All().
// Null when none is running.
Camera* Camera::Main() {
  Camera* oldest = nullptr;
  for (Camera* camera : All()) {
    if (!camera->IsRunning()) continue;
    if (camera->Object().Tag() == "MainCamera") return camera;
    if (!oldest) oldest = camera;
  }
  return oldest;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec3 seen = glm::inverse(Object().Rotation()) * (point - Object().Position());
  // Keeps the division below away from zero. Points behind the camera keep their negative distance
  // and come out mirrored, so callers should look at the sign of the returned z.
  const float distance = std::abs(seen.z) < kLeastDistance ? kLeastDistance : seen.z;
  const Rect pixels = PixelRect();
  // With a field of view of 90 on a full 1280 by 720 screen, a point 1 up and 2 ahead gives 1 / 1
  // / 2 = 0.5, so y is 360 + 0.5 * 360 = 540.
  const Vec2 fromCenter = Vec2(seen) / HalfExtent(pixels) / (orthographic ? 1 : distance);
  return {pixels.Center() + fromCenter * pixels.Size() / 2.0f, seen.z};
}

Camera::Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Rect pixels = PixelRect();
  const Vec2 sideways = (point - pixels.Center()) * 2.0f / glm::max(pixels.Size(), 1.0f) * HalfExtent(pixels);
  const Vec3 start(orthographic ? sideways : sideways * nearClip, nearClip);
  const Vec3 direction = orthographic ? kForward : Normalized(Vec3(sideways, 1));
  return {Object().Position() + Object().Rotation() * start, Object().Rotation() * direction};
}

Rect Camera::PixelRect() const {
  // Rounding the edges, not the size, lets neighbouring viewports meet: halves of 1281 pixels
  // become 0 to 641 and 641 to 1281.
  const Vec2 low = glm::round(viewport.Position() * Screen::Size());
  const Vec2 high = glm::round((viewport.Position() + viewport.Size()) * Screen::Size());
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Mat4 Camera::ViewProjection() const {
  const Vec2 half = HalfExtent(PixelRect());
  // For perspective, half.y is the tangent of half the angle, so the arctangent recovers the
  // clamped field of view.
  const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                       : glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y,
                                                               std::max(nearClip, kLeastDistance), farClip);
  return glm::translate(projection * glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

// Half the view's size in world units, taken at distance 1 for perspective. The height is set and
// the width follows the pixels: an orthographic size of 5 at 1280 by 720 gives about 8.89 by 5.
Vec2 Camera::HalfExtent(const Rect& pixels) const {
  const float height = orthographic ? std::max(orthographicSize, kLeastDistance)
                                    : std::tan(Radians(Clamp(fieldOfView, kNarrowestDegrees, kWidestDegrees)) / 2);
  const Vec2 size = glm::max(pixels.Size(), 1.0f);
  return {height * size.x / size.y, height};
}

}  // namespace skyhook

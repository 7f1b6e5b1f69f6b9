/*
 * Supplies the scalar, angle, vector and quaternion helpers that are too long for the header, none
 * of which keeps state. Degenerate input such as an empty range or a zero vector mostly gives a
 * neutral result, so that NaN does not spread into poses. Angle helpers wrap through Repeat, and
 * direction helpers leave it to UnitOrZero to decide when a vector is too short.
 */
#include "engine/base/maths.h"

#include <cmath>

namespace skyhook {
namespace {

constexpr float kShortestDirection = 1e-5f;

/// Beyond this sine of the pitch, yaw and roll turn about the same axis.
constexpr float kGimbalLockSine = 0.999999f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
  const float length = glm::length(vector);
  return length > kShortestDirection ? vector / length : Vector(0);
}

float WrappedDegrees(float radians) {
  // Rounding noise just below zero must read as 0, not as 360.
  constexpr float kNoiseDegrees = 1e-4f;
  const float degrees = Degrees(radians);
  return std::abs(degrees) < kNoiseDegrees ? 0 : Repeat(degrees, 360);
}

}  // namespace

Quat Lerp(Quat from, Quat to, float fraction) { return glm::normalize(glm::slerp(from, to, Clamp01(fraction))); }

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float value, float target, float maxStep) {
  return std::abs(target - value) <= maxStep ? target : value + std::copysign(maxStep, target - value);
}

// Floor, unlike fmod, wraps negative values upwards: Repeat(-30, 360) is -30 + 360 = 330. The
// clamp catches rounding at either end. A length of 0 would divide by zero.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }

float PingPong(float value, float length) {
  return length > 0 ? length - std::abs(Repeat(value, 2 * length) - length) : 0;
}

// From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
// -20.
float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float from, float to, float fraction) { return from + DeltaAngle(from, to) * Clamp01(fraction); }

Vec2 Normalized(Vec2 vector) { return UnitOrZero(vector); }
Vec3 Normalized(Vec3 vector) { return UnitOrZero(vector); }

bool IsFinite(Vec3 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z); }

// Animations ask for thousands of these in a frame, most of them about one axis or two, and these axes are whole.
Quat Euler(float x, float y, float z) {
  const auto about = [](float degrees, Vec3 axis) {
    return degrees == 0 ? kNoRotation : glm::angleAxis(Radians(degrees), axis);
  };
  return about(y, kUp) * about(x, kRight) * about(z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // The turned forward axis has minus the sine of the pitch as its y. Rounding can push that past
  // 1, where asin gives NaN.
  const float pitchSine = Clamp(-axes[2].y, -1, 1);
  if (std::abs(pitchSine) > kGimbalLockSine) {
    return {pitchSine > 0 ? 90 : 270, WrappedDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  }
  return {WrappedDegrees(std::asin(pitchSine)), WrappedDegrees(std::atan2(axes[2].x, axes[2].z)),
          WrappedDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unitAxis = Normalized(axis);
  return unitAxis == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), unitAxis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  Vec3 x = Normalized(Cross(up, z));
  // `up` is zero or parallel to z, so another axis stands in: kBack when z is nearer to vertical,
  // otherwise kUp.
  if (x == kZero) x = Normalized(Cross(std::abs(z.z) < std::abs(z.y) ? kBack : kUp, z));
  return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

}  // namespace skyhook

#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

namespace skyhook {

// x is right, y is up and z points away from the camera. Angles are in degrees unless a name says otherwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

constexpr float Clamp(float value, float low, float high) { return value < low ? low : (value > high ? high : value); }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// The value `fraction` of the way from `from` to `to`. The fraction is clamped to 0..1.
constexpr float Lerp(float from, float to, float fraction) { return from + (to - from) * Clamp01(fraction); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float fraction) { return from + (to - from) * Clamp01(fraction); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float fraction) { return from + (to - from) * Clamp01(fraction); }
Quat Lerp(Quat from, Quat to, float fraction);

/// How far `value` lies from `from` towards `to`, clamped to 0..1.
float InverseLerp(float from, float to, float value);

/// Moves `value` towards `target` by at most `maxStep`.
float MoveTowards(float value, float target, float maxStep);

/// Wraps `value` into 0..length.
float Repeat(float value, float length);

/// Runs from 0 up to `length` and back down as `value` grows.
float PingPong(float value, float length);

/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float fraction);

inline float Length(Vec2 vector) { return glm::length(vector); }
inline float Length(Vec3 vector) { return glm::length(vector); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

/// The vector at length 1, or zero when it is too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

bool IsFinite(Vec3 vector);

/// Turns about z, then x, then y. A positive turn about z is counter-clockwise on screen.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }

/// The inverse of `Euler`, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation that points z along `forward` and y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace skyhook

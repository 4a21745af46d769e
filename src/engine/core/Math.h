#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace fern {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Red, green, blue and alpha in 0..1, as seen on screen (not linear light).
using Color = glm::vec4;

inline constexpr float Pi = 3.14159265358979F;

namespace axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace axis

namespace colors {
inline const Color White{1, 1, 1, 1};
inline const Color Black{0, 0, 0, 1};
inline const Color Clear{0, 0, 0, 0};
inline const Color Red{1, 0, 0, 1};
inline const Color Green{0, 1, 0, 1};
}  // namespace colors

// Rgb(0xFFB020) is amber.
inline Color Rgb(unsigned hex, float alpha = 1) {
  return {Vec3((hex >> 16) & 255, (hex >> 8) & 255, hex & 255) / 255.0F, alpha};
}

inline float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

// The blend stops at its ends.
inline float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return glm::mix(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return glm::mix(from, to, Clamp01(t)); }
inline Vec4 Lerp(Vec4 from, Vec4 to, float t) { return glm::mix(from, to, Clamp01(t)); }
Quat Slerp(Quat from, Quat to, float t);

// Where `value` lies between the two, in 0..1.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
inline float SmoothStep(float from, float to, float value) {
  const float t = InverseLerp(from, to, value);
  return t * t * (3 - 2 * t);
}

inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// The zero vector for anything 1e-5 long or less.
inline Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > 1e-5F ? v / length : Vec3(0);
}

// A step of at most `maxStep` that never passes the target.
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// Critically damped approach; `velocity` is the caller's state between frames.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float delta);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float delta);

// Into 0..length.
inline float Repeat(float value, float length) {
  return std::clamp(value - std::floor(value / length) * length, 0.0F, length);
}

// The shortest turn between two angles, in -180..180.
inline float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

// Applied z, then x, then y. Positive pitch looks down, positive yaw turns right.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
// Each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 about);
// The identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);
inline float Heading(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// Scale, then rotation, then position.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

struct Ray {
  Vec3 origin;
  Vec3 direction;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace fern

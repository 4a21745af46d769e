/*
 * Turns, blends and damped steps on top of glm. Angles come in and go out as degrees, while glm
 * works in radians. The two SmoothDamp functions share one template.
 */
#include "engine/core/Math.h"

namespace fern {
namespace {

// Solves the critically damped spring exactly for the time step, so with a fixed target two half
// steps end where one whole step does. From 0 to 1 at rest, with smoothTime 1 and delta 0.5, decay
// is 0.368; it returns 0.264 and leaves velocity at 0.736.
template <class T>
T Damp(T from, T to, T& velocity, float smoothTime, float delta) {
  const float omega = 2 / std::max(smoothTime, 1e-4F);
  const float decay = std::exp(-omega * delta);
  const T offset = from - to;
  const T push = (velocity + offset * omega) * delta;
  velocity = (velocity - push * omega) * decay;
  return to + (offset + push) * decay;
}

// Rounding noise just under zero would otherwise read as a full turn.
float PositiveDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  // -90 becomes 270, but -0.0005 becomes 0.
  return degrees < -1e-3F ? degrees + 360 : std::max(degrees, 0.0F);
}

}  // namespace

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0F, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  // The zero test matters for a negative maxStep, which would otherwise divide by zero here.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float delta) {
  return Damp(from, to, velocity, smoothTime, delta);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float delta) {
  return Damp(from, to, velocity, smoothTime, delta);
}

Quat AngleAxis(float degrees, Vec3 about) {
  return glm::angleAxis(glm::radians(degrees), Normalized(about));
}

Quat Euler(float pitch, float yaw, float roll) {
  return AngleAxis(yaw, axis::Up) * AngleAxis(pitch, axis::Right) * AngleAxis(roll, axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // m[2] is where the rotation takes the forward axis. This is its horizontal length, which
  // vanishes when it points straight up or down.
  const float level = std::hypot(m[2].x, m[2].z);
  const float pitch = PositiveDegrees(std::atan2(-m[2].y, level));
  // Straight up or down, yaw and roll are the same turn; it is all given to the yaw.
  if (level < 1e-4F) return {pitch, PositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {pitch, PositiveDegrees(std::atan2(m[2].x, m[2].z)),
          PositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` was zero or parallel to `forward`, so another axis stands in. The 0.9 test keeps that one
  // from being parallel as well: looking straight up, z.z is 0 and Forward is used.
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9F ? axis::Forward : axis::Up, z));
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace fern

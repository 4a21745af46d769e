/*
 * Picks the main camera and takes world points to pixels, through camera space, where z is ahead,
 * and clip space.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace fern {

Ref<Camera> Camera::Main() {
  for (Component* camera : ComponentsOf(typeid(Camera))) {
    if (camera->IsLive() && camera->object.tag == "MainCamera") return static_cast<Camera*>(camera);
  }
  return {};
}

glm::ivec2 Camera::PixelSize() const { return target ? target.Size() : screen::Size(); }

Mat4 Camera::ViewMatrix() const {
  // The point is moved first and then turned back; the conjugate of a unit quaternion is its
  // inverse.
  return glm::translate(glm::mat4_cast(glm::conjugate(object.Rotation())), -object.Position());
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 size = PixelSize();
  const float aspect = size.x / size.y;
  const float halfWidth = orthographicSize * aspect;
  const Mat4 centered =
      orthographic ? glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize,
                                     nearClip, farClip)
                   : glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 0.1F, 179.0F)),
                                           aspect, nearClip, farClip);
  // Applied after the projection, the shift survives the division by w: 0.25 becomes 0.5, and 0.5
  // * 0.5 + 0.5 is 0.75 of the width.
  return glm::translate(Mat4(1), Vec3(lensShift * 2.0F, 0)) * centered;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec4 seen = ViewMatrix() * Vec4(point, 1);
  const Vec4 clip = ProjectionMatrix() * seen;
  // Keeps a point level with the camera from dividing by zero.
  const float w = std::abs(clip.w) > 1e-6F ? clip.w : 1e-6F;
  return {(Vec2(clip) / w * 0.5F + 0.5F) * Vec2(PixelSize()), seen.z};
}

}  // namespace fern

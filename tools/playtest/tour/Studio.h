#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "playtest/tour/Tour.h"

namespace fern::playtest {

// A sunny, bare floor on which to show figures.
void AddStudioFloor();

// Takes pictures of one subject at a time.
class Studio {
 public:
  Studio(Tour& tour, glm::ivec2 size, const std::function<void()>& furnish = AddStudioFloor);

  // An empty object in place of the last subject.
  Object& NewSubject(Vec3 position = {}, Quat rotation = {});
  // From where the camera stands.
  Picture Capture(float fieldOfView);
  // Through a long lens. A yaw of 270 sees the right side, one of 180 the front; `height` is what
  // the picture spans.
  Picture Shoot(Vec3 focus, float height, float yaw);

  Session& session;
  Camera& camera;
  Ref<Object> subject;
};

}  // namespace fern::playtest

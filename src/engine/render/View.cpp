/*
 * Gathers from a camera and the live scene what a picture is drawn with: matrices, eye, layers,
 * nearest lamps and air. The lamps are bare pointers, so a View must not outlive them.
 */
#include "engine/render/View.h"

namespace fern {
namespace {

std::vector<const Light*> NearestLamps(Vec3 eye) {
  std::vector<const Light*> lamps;
  ForEachLive<Light>([&](const Light& lamp) {
    if (lamp.intensity > 0 && lamp.range > 0) lamps.push_back(&lamp);
  });
  std::ranges::sort(lamps, {},
                    [&](const Light* lamp) { return Distance(lamp->object.Position(), eye); });
  // With fewer lamps than the limit the list keeps its length; growing it would add null pointers.
  lamps.resize(std::min(lamps.size(), View::MostLamps));
  return lamps;
}

}  // namespace

View View::Of(const Camera& camera) {
  View view{.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix(),
            .eye = camera.object.Position(),
            .rotation = camera.object.Rotation(),
            .size = camera.PixelSize(),
            .layers = camera.cullingMask,
            // A scope sees so little of the scene that it can afford the detail.
            .distanceScale = camera.orthographic ? 1 : Clamp01(camera.fieldOfView / 55),
            .lamps = NearestLamps(camera.object.Position()),
            .time = time::SinceSceneLoad()};
  ForEachLive<Environment>([&](const Environment& environment) { view.air = environment; });
  view.air.towardsSun = Normalized(view.air.towardsSun);
  return view;
}

float View::PixelsPerMetreAt(float distance) const {
  // glm stores columns, so the transpose yields rows. Without perspective, a second row of length
  // 0.2 in a picture 720 high gives 0.2 * 720 / 2 = 72 pixels a metre.
  const Mat4 rows = glm::transpose(viewProjection);
  const float across = Length(Vec3(rows[1])) * static_cast<float>(size.y) / 2;
  // Only through a perspective does w grow with the distance.
  return Length(Vec3(rows[3])) > 0 ? across / distance : across;
}

}  // namespace fern

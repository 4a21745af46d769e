#include "engine/physics/ColliderSet.h"
#include "engine/physics/Physics.h"

namespace fern::physics {
namespace {

// The capsule counts as standing on what is this near.
constexpr float Skin = 0.02F;
constexpr float Tolerance = 1e-3F;
constexpr int MostPushes = 6;
constexpr int MostStrides = 64;

// Walks in strides too short to cross anything, and after each pushes the capsule out again.
class Walk {
 public:
  Walk(Collider::Capsule capsule, Vec3 center, const CastFilter& filter, float slopeLimit)
      : shape(capsule.radius, std::max(capsule.height - 2 * capsule.radius, 0.0F)),
        filter(filter),
        flatEnough(std::cos(glm::radians(slopeLimit))),
        slide{center} {}

  void Stride(Vec3 motion) {
    const Vec3 start = slide.center;
    slide.center += motion;
    slide.grounded = false;
    for (int push = 0; push < MostPushes; ++push) {
      const std::optional<ContactPoint> touch = Deepest();
      if (!touch || touch->gap > -Tolerance) return;
      slide.center += WayOut(*touch);
    }
    if (!IsWedged(start)) return;
    slide.center = start;
    slide.grounded |= motion.y < 0;
  }

  const Slide& Result() const { return slide; }

 private:
  std::optional<ContactPoint> Deepest() {
    const Probe probe{shape, ToBullet(slide.center, {})};
    std::optional<ContactPoint> deepest;
    for (const Proxy* proxy : ColliderSet::Get().Near(shape, probe.pose, Skin)) {
      const auto touch = filter.Admits(proxy->collider) ? proxy->Meet(probe, Skin) : std::nullopt;
      if (!touch) continue;
      slide.grounded |= touch->normal.y >= flatEnough;
      slide.hitCeiling |= touch->normal.y <= -flatEnough;
      if (!deepest || touch->gap < deepest->gap) deepest = touch;
    }
    return deepest;
  }

  // Straight up from a floor, so that it does not slip; level from a steep slope, so that it does
  // not climb.
  Vec3 WayOut(const ContactPoint& touch) const {
    Vec3 way = touch.normal;
    if (way.y > 0) way = way.y >= flatEnough ? axis::Up : Normalized(Flat(way));
    return way * -touch.gap / glm::dot(way, touch.normal);
  }

  // Whether the stride led deeper into something than it started, as between two steep faces.
  bool IsWedged(Vec3 start) {
    const float gap = Deepest().value_or(ContactPoint{}).gap;
    const Vec3 end = std::exchange(slide.center, start);
    const float gapAtStart = Deepest().value_or(ContactPoint{}).gap;
    slide.center = end;
    return gap < std::min(gapAtStart, -Skin);
  }

  btCapsuleShape shape;
  const CastFilter& filter;
  float flatEnough;
  Slide slide;
};

}  // namespace

Slide MoveAndSlide(Collider::Capsule capsule, Vec3 center, Vec3 motion, CastFilter filter,
                   float slopeLimit) {
  Walk walk(capsule, center, filter, slopeLimit);
  const float strides =
      std::clamp<float>(std::ceil(2 * Length(motion) / capsule.radius), 1, MostStrides);
  for (int i = 0; i < static_cast<int>(strides); ++i) walk.Stride(motion / strides);
  return walk.Result();
}

}  // namespace fern::physics

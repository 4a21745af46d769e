/*
 * Answers the game's casts and overlaps from the colliders as they are placed in the collider set.
 * The three casts share one routine: it gathers the admitted proxies along the path, sorts them by
 * when their bounds are reached, and shortens the motion at each hit so that a later one can only
 * be nearer. An overlap has no order to keep and tests each admitted candidate exactly.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ColliderSet.h"

namespace fern {

CastFilter CastFilter::Solids(LayerMask layers, Ref<Object> except) {
  CastFilter filter(layers);
  filter.triggers = false;
  filter.except = except;
  return filter;
}

bool CastFilter::Admits(const Collider& collider) const {
  return (layers & LayerBit(collider.object.layer)) && (triggers || !collider.trigger) &&
         !(except && collider.object.IsWithin(*except));
}

namespace physics {
namespace {

// Beyond any scene; an endless range would leave no precision.
constexpr float LongestCast = 2000;

// How far a cast goes before it reaches the bounds of a proxy that it passes, at the most.
float WayTo(const Proxy& proxy, Vec3 origin, Vec3 motion, float radius) {
  const btBroadphaseProxy& bounds = *proxy.placed.getBroadphaseHandle();
  const Vec3 low = FromBullet(bounds.m_aabbMin) - radius;
  const Vec3 high = FromBullet(bounds.m_aabbMax) + radius;
  float enters = 0;
  for (int i = 0; i < 3; ++i) {
    if (motion[i] == 0) continue;
    // The ball must be within the bounds on all three axes, so the latest entry counts. From x = 0
    // with a motion of 10 and radius 1, bounds that begin at x = 5 give 4 / 10, a way of 4. It is
    // negative where the side already lies behind.
    const float near = (motion[i] > 0 ? low[i] : high[i]) - origin[i];
    enters = std::max(enters, near / motion[i]);
  }
  return enters * Length(motion);
}

// A ray is a cast of radius 0.
std::optional<RayHit> Cast(Vec3 origin, float radius, Vec3 direction, float range,
                           const CastFilter& filter) {
  Vec3 motion = Normalized(direction) * std::clamp(range, 0.0F, LongestCast);
  if (motion == Vec3(0)) return {};
  std::vector<std::pair<float, const Proxy*>> ahead;
  for (const Proxy* proxy : ColliderSet::Get().Along(origin, motion, radius)) {
    if (filter.Admits(proxy->collider)) {
      ahead.emplace_back(WayTo(*proxy, origin, motion, radius), proxy);
    }
  }
  // The nearest bounds first: once a hit is closer than the next bounds, nothing beats it.
  std::ranges::stable_sort(ahead, {}, &std::pair<float, const Proxy*>::first);
  const btSphereShape ball(radius);
  const Probe start{ball, ToBullet(origin, {})};
  std::optional<RayHit> nearest;
  for (const auto& [way, proxy] : ahead) {
    // `motion` ends at the nearest hit so far, and the list is sorted, so the rest can be left out
    // too.
    if (way >= Length(motion)) break;
    const auto touch = radius > 0 ? proxy->Sweep(start, motion) : proxy->Pierce(origin, motion);
    // A collider around the start is passed over without shortening the motion, so what lies
    // behind it can still be hit. The overlap is tested only after a hit.
    if (!touch || proxy->Touches(start)) continue;
    // Later fractions count from the shortened motion: 10 with a fraction of 0.5 leaves 5, and
    // then 0.8 gives a distance of 4.
    motion *= touch->fraction;
    nearest = {proxy->collider, proxy->body,   proxy->collider.BodyObject(),
               touch->point,    touch->normal, Length(motion)};
  }
  return nearest;
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float range, CastFilter filter) {
  return Cast(origin, 0, direction, range, filter);
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, CastFilter filter) {
  return Cast(from, 0, to - from, Distance(from, to), filter);
}

std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float range,
                                 CastFilter filter) {
  return Cast(origin, radius, direction, range, filter);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, CastFilter filter) {
  const btSphereShape ball(radius);
  const Probe probe{ball, ToBullet(center, {})};
  std::vector<Ref<Collider>> found;
  for (const Proxy* proxy : ColliderSet::Get().Near(ball, probe.pose)) {
    if (filter.Admits(proxy->collider) && proxy->Touches(probe)) {
      found.emplace_back(proxy->collider);
    }
  }
  return found;
}

void SetLayersMeet(int first, int second, bool meet) {
  ColliderSet::Get().SetLayersMeet(first, second, meet);
}

void IgnoreCollision(Collider& first, Collider& second) { ColliderSet::Ignore(first, second); }

}  // namespace physics
}  // namespace fern

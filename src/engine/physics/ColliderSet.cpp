/*
 * Keeps a proxy in Bullet's world for each enabled collider and finds those near a shape or along
 * a path. Changes only put a proxy on a list; CatchUp then refreshes its shape, bounds, rigid body
 * and place among the heard. Near and Along catch up by themselves, while Heard and PartsOf return
 * what the last CatchUp left.
 */
#include "engine/physics/ColliderSet.h"

namespace fern {
namespace {

// Bullet's tree also holds the bodies' compounds, which have no proxy.
struct Gather : btBroadphaseRayCallback {
  // Room for the parts of a creature, which are mostly found together.
  Gather() { found.reserve(32); }

  bool process(const btBroadphaseProxy* entry) override {
    void* proxy = static_cast<btCollisionObject*>(entry->m_clientObject)->getUserPointer();
    if (proxy) found.push_back(static_cast<Proxy*>(proxy));
    return true;
  }
  std::vector<Proxy*> Sorted() {
    // Ids rise in the order of adding, so the result does not depend on how Bullet's tree is laid
    // out.
    std::ranges::sort(found, {}, &Proxy::id);
    // Moves the list out, so a Gather serves one search.
    return std::move(found);
  }

  std::vector<Proxy*> found;
};

bool HearsContacts(const Object& object) {
  return object.Hears(News::Triggers) || object.Hears(News::Collisions);
}

}  // namespace

// Only the few loose bodies need Bullet's own contacts, and a full pool overflows to the heap.
btDefaultCollisionConstructionInfo ColliderSet::SmallPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return pools;
}

ColliderSet::ColliderSet() {
  // Bullet then leaves the bounds of resting objects alone during a step; Update refreshes those
  // that moved.
  world.setForceUpdateAllAabbs(false);
  world.getDispatchInfo().m_deterministicOverlappingPairs = true;
  // Hit boxes ride on bones and move every frame. Pairs are found once, at the step that needs
  // them, rather than each time one of them moves.
  broadphase.m_deferedcollide = true;
}

void ColliderSet::Add(Collider& collider) {
  ++lastId;
  // A map never moves its entries, so the pointers held in `changed`, `heard` and `parts` stay
  // valid while others come and go.
  collider.proxy = &proxies.try_emplace(lastId, collider, lastId).first->second;
  NoteChange(*collider.proxy);
}

void ColliderSet::Remove(Collider& collider) {
  Proxy& proxy = *std::exchange(collider.proxy, nullptr);
  // A proxy that was removed before its first Update is not in the world yet.
  if (proxy.placed.getBroadphaseHandle()) world.removeCollisionObject(&proxy.placed);
  if (proxy.moved) std::erase(changed, &proxy);
  SetBody(proxy, {});
  heard.erase(proxy.id);
  // Last, as it destroys the proxy. The key is copied because `proxy.id` lies inside the entry
  // being erased.
  proxies.erase(uint64_t{proxy.id});
}

void ColliderSet::NoteChange(Proxy& proxy) {
  // However often it moves between two CatchUps, a proxy is listed once.
  if (!std::exchange(proxy.moved, true)) changed.push_back(&proxy);
}

void ColliderSet::NoteChangeOfBody(Object& object) {
  for (const Ref<Collider> collider : object.GetAllInChildren<Collider>()) collider->OnMoved();
}

void ColliderSet::Release(const RigidBody& body) {
  // Clears the proxies directly: SetBody would erase from the very map that this loop walks.
  for (const auto& [id, part] : PartsOf(body)) part->body = {};
  parts.erase(&body);
}

void ColliderSet::CatchUp() {
  for (Proxy* proxy : changed) Guarded([&] { Update(*proxy); }, &proxy->collider);
  changed.clear();
}

void ColliderSet::Update(Proxy& proxy) {
  proxy.moved = false;
  const btCollisionShape* before = proxy.shape.get();
  proxy.Follow();
  // Removal also clears the broadphase handle, so the branch below adds the object again with its
  // new shape.
  if (before && before != proxy.shape.get()) world.removeCollisionObject(&proxy.placed);
  if (proxy.placed.getBroadphaseHandle()) {
    world.updateSingleAabb(&proxy.placed);
  } else {
    // Colliders meet only Bodies here, so Bullet makes no pairs of two colliders.
    world.addCollisionObject(&proxy.placed, Colliders, Bodies);
  }
  SetBody(proxy, proxy.collider.Body());
  // Entries leave only through Remove, so Contacts checks again who listens.
  if (HearsContacts(proxy.collider.object) || (proxy.body && HearsContacts(proxy.body->object))) {
    heard.emplace(proxy.id, &proxy);
  }
}

void ColliderSet::SetBody(Proxy& proxy, Ref<RigidBody> body) {
  if (proxy.body == body) return;
  if (proxy.body) {
    Proxies& siblings = parts[proxy.body.Get()];
    siblings.erase(proxy.id);
    // Dropping the empty set keeps no key for a body without parts.
    if (siblings.empty()) parts.erase(proxy.body.Get());
  }
  proxy.body = body;
  if (body) parts[body.Get()].emplace(proxy.id, &proxy);
}

std::vector<Proxy*> ColliderSet::Near(const btCollisionShape& shape, const btTransform& pose,
                                      float margin, Vec3 motion) {
  CatchUp();
  btVector3 low;
  btVector3 high;
  shape.getAabb(pose, low, high);
  Gather gather;
  // The box is stretched along the motion. A motion of (2, -1, 0) with a margin of 0.1 adds (-0.1,
  // -1.1, -0.1) to the low corner and (2.1, 0.1, 0.1) to the high one.
  broadphase.aabbTest(low + ToBullet(glm::min(motion, 0.0F) - margin),
                      high + ToBullet(glm::max(motion, 0.0F) + margin), gather);
  return gather.Sorted();
}

std::vector<Proxy*> ColliderSet::Along(Vec3 from, Vec3 motion, float radius) {
  CatchUp();
  Gather gather;
  const Vec3 direction = Normalized(motion);
  for (int i = 0; i < 3; ++i) {
    // An axis without motion gets a huge number in place of a division by zero.
    gather.m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
    gather.m_signs[i] = direction[i] < 0;
  }
  gather.m_lambda_max = Length(motion);
  const btVector3 reach(radius, radius, radius);
  // The reach is a box around the sphere, so some of those found may lie just out of its way.
  broadphase.rayTest(ToBullet(from), ToBullet(from + motion), gather, -reach, reach);
  return gather.Sorted();
}

const ColliderSet::Proxies& ColliderSet::PartsOf(const RigidBody& body) const {
  static const Proxies none;
  const auto found = parts.find(&body);
  return found == parts.end() ? none : found->second;
}

bool ColliderSet::MayTouch(const Proxy& first, const Proxy& second) const {
  // Two colliders without a body are not parts of one, hence the test for a body before the
  // comparison.
  if (&first == &second || (first.body && first.body == second.body)) return false;
  // One row is enough, because SetLayersMeet writes both.
  if (layersApart.at(first.collider.object.layer) & LayerBit(second.collider.object.layer)) {
    return false;
  }
  return std::ranges::count(first.ignored, second.id) +
             std::ranges::count(second.ignored, first.id) ==
         0;
}

void ColliderSet::SetLayersMeet(int first, int second, bool meet) {
  for (const auto& [row, column] : {std::pair(first, second), std::pair(second, first)}) {
    LayerMask& apart = layersApart.at(row);
    apart = meet ? apart & ~LayerBit(column) : apart | LayerBit(column);
  }
}

void ColliderSet::Ignore(Collider& first, Collider& second) {
  if (!first.proxy || !second.proxy) return;
  // On the newer of the two, so that the list of one that lives long does not grow.
  const auto [older, newer] = std::ranges::minmax({first.proxy, second.proxy}, {}, &Proxy::id);
  // Ids are not used twice, so an entry left by a removed collider matches nobody.
  newer->ignored.push_back(older->id);
}

}  // namespace fern

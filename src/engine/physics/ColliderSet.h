#pragma once

#include <array>
#include <functional>
#include <map>

#include "engine/core/Current.h"
#include "engine/physics/Proxy.h"
#include "engine/scene/Object.h"

namespace fern {

// Every enabled collider, in Bullet's world. Moves are only noted, and caught up with when somebody
// asks.
class ColliderSet : public Current<ColliderSet> {
 public:
  using Proxies = std::map<uint64_t, Proxy*>;
  // Bullet's filter groups: a body's compound meets the others and the colliders, and no more.
  enum Group { Colliders = 1, Bodies = 2 };

  ColliderSet();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void NoteChange(Proxy& proxy);
  // The colliders on and below the object may have another rigid body now.
  void NoteChangeOfBody(Object& object);
  void Release(const RigidBody& body);
  void CatchUp();

  // By their bounds, in the order of their ids.
  std::vector<Proxy*> Near(const btCollisionShape& shape, const btTransform& pose, float margin = 0,
                           Vec3 motion = {});
  // By their bounds, for a sphere that travels.
  std::vector<Proxy*> Along(Vec3 from, Vec3 motion, float radius);
  // Those on whose object or rigid body somebody hears contacts.
  const Proxies& Heard() const { return heard; }
  const Proxies& PartsOf(const RigidBody& body) const;

  bool MayTouch(const Proxy& first, const Proxy& second) const;
  void SetLayersMeet(int first, int second, bool meet);
  static void Ignore(Collider& first, Collider& second);

  btDiscreteDynamicsWorld& BulletWorld() { return world; }

 private:
  static btDefaultCollisionConstructionInfo SmallPools();
  void Update(Proxy& proxy);
  void SetBody(Proxy& proxy, Ref<RigidBody> body);

  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  std::map<uint64_t, Proxy> proxies;
  std::vector<Proxy*> changed;
  Proxies heard;
  std::map<const RigidBody*, Proxies> parts;
  std::array<LayerMask, 32> layersApart{};
  uint64_t lastId = 0;
};

}  // namespace fern

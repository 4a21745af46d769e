#pragma once

#include "engine/physics/Proxy.h"

namespace fern {

// Bullet's side of a rigid body while it is not kinematic.
class MovingBody {
 public:
  explicit MovingBody(RigidBody& owner);
  ~MovingBody();

  // Takes over what others did to the object, and puts it where the last step left it.
  void Rewind();
  void BeginStep(Vec3 force, Vec3 torque);
  void EndStep();
  // Shows the object `blend` of the way through the last step.
  void Place(float blend);

  // Its solid colliders. Valid during a step.
  const std::vector<Proxy*>& Solids() const { return solids; }
  static const MovingBody* Of(const btCollisionObject& object);

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };
  struct Body : btRigidBody {
    explicit Body(MovingBody& self) : btRigidBody(1, nullptr, &self.compound), self(self) {}
    MovingBody& self;
  };

  void AdoptMoves();
  void Show(Pose pose);
  void GatherSolids();
  void Rebuild();
  void CopySettings();
  Vec3 HalfStepOfFall() const;
  float FreeShareOf(Vec3 motion) const;

  RigidBody& owner;
  std::vector<Proxy*> solids;
  std::vector<std::shared_ptr<btCollisionShape>> shapes;
  btCompoundShape compound{false};
  Body body{*this};
  // From the object's origin, along its axes.
  Vec3 centerOfMass;
  Pose previous;
  Pose current;
  Pose shown;
};

}  // namespace fern

#pragma once

#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "game/combat/creatures/AttackingAI.h"
#include "game/combat/creatures/FlameAI.h"
#include "game/combat/creatures/VelociraptorAI.h"
#include "game/shared/Layers.h"
#include "game/shared/Tags.h"

namespace fern {

// A dinosaur of two boxes whose mind is switched off, standing `distance` along z with the box of
// that tag in the player's line of fire. The level's shares are 0.1 for the body, 0.3 for the head.
template <class Mind>
Mind& AddDummy(float distance, std::string_view facing = tags::AttackBody) {
  Ref<Mind> mind;
  Build([&] {
    Object& root = NewObject("Dummy", {0, 0, distance});
    root.layer = layers::Creature;
    root.tag = tags::AttackBody;
    root.Add<RigidBody>().kinematic = true;
    root.Add<Collider>(Collider::Box{{3, 3, 1}}, Vec3(0, 1.5F, 0));
    Object& head = root.AddChild("Head", {0, 1.7F, facing == tags::AttackHead ? -1.5F : 1.5F});
    head.tag = tags::AttackHead;
    head.Add<Collider>(Collider::Box{});
    auto& animator = root.Add<Animator>();
    for (const char* state : {"Idle", "Death"}) animator.AddState(state, Asset<Clip>(Clip{}));

    mind = root.Add<Mind>();
    mind->SetEnabled(false);
    mind->agent = root.Add<NavAgent>();
    mind->agent->SetEnabled(false);
    if constexpr (std::is_same_v<Mind, FlameAI>) {
      mind->anim = animator;
    } else {
      mind->rig.Anim = animator;
      mind->Audio = root.Add<AudioSource>();
    }
    if constexpr (!std::is_same_v<Mind, VelociraptorAI>) {
      mind->HealthBar = ui::Node(root.AddChild("Display"), "Bar").template Add<Image>();
      mind->hitDamageBody = 0.1F;
      mind->hitDamageHead = 0.3F;
    }
  });
  return *mind;
}

}  // namespace fern

/*
 * Spawns each creature template and checks that it offers what its component relies on: named
 * clips, a handler for the lunge event, and tagged hit boxes that a shot can reach. AllNeeds pairs
 * every recipe with those demands, AnimationOf finds the animation player by the route the
 * component takes, and Shoot tells which tag a ray meets first. The creatures are spawned into one
 * stage in turn, so each is switched off before the next is tested.
 */
#include "content/art/creatures/Creature.h"
#include "content/templates/Animals.h"
#include "content/templates/Dinosaurs.h"
#include "engine/physics/Physics.h"
#include "game/combat/creatures/AttackingAI.h"
#include "game/shared/CreatureRoster.h"
#include "game/shared/Layers.h"
#include "game/shared/Tags.h"
#include "support/Stage.h"

namespace fern::content {
namespace {

// What a template's component takes for granted.
struct Needs {
  Template recipe;
  std::vector<std::string_view> clips;
  std::string_view bodyTag;
  // Empty for none.
  std::string_view headTag;
};

// Lists three animal templates and then each dinosaur once per arena, so a new creature index is
// covered without a change here.
std::vector<Needs> AllNeeds() {
  const std::vector<std::string_view> fighter{"Walk", "Run", "Idle1", "Idle2", "Attack", "Death"};
  std::vector<Needs> all{
      {Beast(), fighter, tags::AttackBodyBeast, tags::AttackHeadBeast},
      {Prey(), {"Walk", "Run", "Idle1", "Death"}, tags::Body, tags::Head},
      {HarmlessAnimal(), {"walk", "run", "idle1", "death"}, tags::OtherAnimal, ""}};
  for (const Arena arena : {Arena::Hunting, Arena::Survival}) {
    for (int i = 0; i < CreatureCount; ++i) {
      all.push_back({Dinosaur(i, arena), fighter, tags::AttackBody, tags::AttackHead});
    }
  }
  return all;
}

// As the creature's component finds it.
Ref<AnimationPlayer> AnimationOf(Object& creature) {
  // Without an AttackingAI the player is a ClipPlayer on the creature itself. Otherwise the rig
  // looks it up, and Anim is preferred to AnimLegacy when both are set.
  if (!creature.Get<AttackingAI>()) return creature.Get<ClipPlayer>();
  CreatureRig rig;
  rig.Find(creature);
  return rig.Anim ? Ref<AnimationPlayer>(rig.Anim) : Ref<AnimationPlayer>(rig.AnimLegacy);
}

// The tag that a shot at the box meets first. It must report the creature itself.
std::string Shoot(const Object& creature, const Collider& box, Vec3 from) {
  // The ray runs through the box's centre, but a nearer box may stop it first, and then that box's
  // tag is returned. A miss, or a hit on another object, gives an empty string.
  const auto hit = physics::Raycast(from, box.Center() - from, 100, layers::Shootable);
  return hit && hit->object.Get() == &creature ? hit->collider->object.tag : "";
}

TEST(CreatureTemplates, HaveTheClipsEventsAndHitBoxesThatTheirComponentsAskFor) {
  Stage stage;
  for (const Needs& needs : AllNeeds()) {
    SCOPED_TRACE(needs.recipe.name);
    Object& creature = Spawn(needs.recipe);
    const Ref<AnimationPlayer> animation = AnimationOf(creature);
    ASSERT_TRUE(animation);
    for (const std::string_view clip : needs.clips) EXPECT_TRUE(animation->Has(clip)) << clip;
    if (creature.Get<AttackingAI>()) {
      EXPECT_TRUE(animation->Handles(art::creature_events::Lunge));
    }

    EXPECT_EQ(creature.tag, needs.bodyTag);
    EXPECT_EQ(Shoot(creature, *creature.Get<Collider>(), {30, 1.7F, 0}), needs.bodyTag);
    const auto boxes = creature.GetAllInChildren<Collider>();
    // One head box that is struck first from the front is enough. For a creature with no head tag
    // the result must be false, which an untagged box with an empty shot result would upset.
    const bool headCanBeHit = std::ranges::any_of(boxes, [&](Ref<Collider> box) {
      return box->object.tag == needs.headTag &&
             Shoot(creature, *box, {0, 1.7F, 30}) == needs.headTag;
    });
    EXPECT_EQ(headCanBeHit, !needs.headTag.empty());
    // An active creature would stand in the way of the shots at the next one.
    creature.SetActive(false);
  }
}

}  // namespace
}  // namespace fern::content

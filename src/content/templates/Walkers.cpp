/*
 * Turns a table of walking enemies into the entries of a wave. An entry carries a template that
 * builds the walker when it is spawned, with its animator, hit boxes and health bar, and two
 * portraits posed from the same model. The walker in turn holds templates for its fallen body and
 * its ice pieces. Sizes and speeds pass through the kind's scale, so a change to it reaches the
 * clips, the health bar and the remains as well.
 */
#include "content/templates/Walkers.h"

#include "content/art/effects/Effects.h"
#include "content/art/interface/Widgets.h"
#include "content/sounds/LevelSounds.h"
#include "content/templates/Archer.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Portrait.h"
#include "game/archery/legacy/ArrowHits.h"
#include "game/archery/legacy/Dressing.h"
#include "game/archery/legacy/Enemy.h"
#include "game/shared/Layers.h"

namespace fern::content {
namespace {

using art::WalkerKind;

// In seconds, for the fallen body and the ice pieces alike.
constexpr float BodyLifetime = 5;

struct Kind {
  WalkerKind look;
  std::string name;
  std::string description;
  // Larger than life, to be seen from the tower.
  float scale;
  // The description speaks of these numbers, so change the two together: the Goblin's one arrow in
  // the chest is a chestDamage of 2 against a startLives of 2.
  EnemyStats stats;

  // The clips play inside a root that is scaled up, which lengthens the strides too. The Goblin's
  // run of 3.5 becomes 3.5 / 1.5, about 2.33, in his own space, and the scale brings it back to
  // 3.5 in the world.
  art::WalkerPace Pace() const { return {stats.walkSpeed / scale, stats.runSpeed / scale}; }
};

// In the order of WalkerKind.
const Kind Kinds[] = {
    // clang-format off
    {WalkerKind::Runner, "Goblin",
     "Quick on his feet, and not much else. One arrow in the head or the chest will do.", 1.5F,
     {.runSpeed = 3.5F, .walkSpeed = 2, .startLives = 2, .headDamage = 3, .chestDamage = 2,
      .legDamage = 1, .freezeDamage = 1, .coins = 10}},
    {WalkerKind::Grunt, "Orc",
     "An arrow in the chest slows him to a walk, and one in the leg stops him for a moment.", 1.3F,
     {.runSpeed = 2.8F, .walkSpeed = 1.6F, .startLives = 4, .headDamage = 4, .chestDamage = 2,
      .legDamage = 1, .freezeDamage = 0.7F, .coins = 20}},
    {WalkerKind::Brute, "Ogre",
     "He shrugs off plain arrows. Freeze him to win time, or bring him down with fire.", 1.2F,
     {.runSpeed = 2.2F, .walkSpeed = 1.4F, .startLives = 10, .headDamage = 4, .chestDamage = 2,
      .legDamage = 1, .freezeDamage = 1, .coins = 50}},
    // clang-format on
};

void AddStates(Object& root, const art::WalkerClips& clips) {
  auto& animator = root.Add<Animator>();
  animator.AddState("Run", clips.run);
  animator.AddState("Walk", clips.walk);
  animator.AddState("Idle", clips.idle);
  animator.AddState("Leg hit", clips.legHit);
  animator.AddState("Headshot", clips.headShot);
  animator.AddTransition(Animator::AnyState, "Idle").When("Idle");
  for (const std::string_view state : {"Run", "Walk", "Headshot"}) {
    animator.AddTransition(state, "Leg hit").When("Leg Hit").Fade(0.1F);
  }
  for (const std::string_view state : {"Run", "Walk"}) {
    animator.AddTransition(state, "Headshot").When("Headshot").Fade(0.05F);
  }
  // Walk has no way straight back to Run. Both hit states return to Run, and from there this takes
  // a walker whose Walking is still set back to his walk.
  animator.AddTransition("Run", "Walk").When("Walking");
  animator.AddTransition("Leg hit", "Run").When("Leg Hit", false);
  animator.AddTransition("Headshot", "Run");
}

// The same for every kind, whatever its scale.
void AddHealthBar(Enemy& walker, float height, float scale) {
  // The canvas grows with the walker, so its pixels to the metre grow too: 96 / (42 * 1.5) * 1.5
  // and 96 / (42 * 1.2) * 1.2 both come to about 2.3 m. The gap above the head is not evened out,
  // and 0.5 becomes 0.75 on the Goblin.
  Object& bar = ui::NewWorldCanvas(walker.object, "Health bar", axis::Up * (height + 0.5F),
                                   {96, 18}, 42 * scale);
  bar.Add<BillBoard>();
  walker.healthBar = bar;
  walker.healthBarFill = ui::Gauge(bar, "Lives", ui::Stretch(), 1, theme::Red).fill;
}

void AddHitBoxes(Object& root, const art::Walker& body) {
  // Kinematic, so that his own movement carries him rather than gravity or a push.
  root.Add<RigidBody>().kinematic = true;
  for (const art::BodyPart& part : {body.legs, body.chest, body.head}) {
    part.object->layer = layers::Character;
    part.object->Add<Collider>(Collider::Box{part.size}).trigger = true;
  }
  // The legs get a box above but are not handed over here; BuildWalker gives them to Enemy.
  auto& hits = root.Add<WalkerHits>();
  hits.chest = body.chest.object;
  hits.head = body.head.object;
  hits.hitEffect = Fleeting(art::Blood(), 0.7F);
  hits.hitSound = sounds::FleshHit();
}

// For water to notice, and gone once he lies, or he would splash again. Arrows and their arc pass
// through its layer.
void AddBulk(const art::Walker& body) {
  Object& bulk = body.chest.object->AddChild("Bulk");
  bulk.layer = layers::Trigger;
  bulk.Add<Collider>(Collider::Sphere{body.height / 4});
  Destroy(bulk, 2);
}

Template Fallen(const Kind& kind) {
  return {kind.name + " ragdoll", [&kind](Object& root) {
            const art::Walker body = art::AddFallingWalker(root, kind.look);
            root.SetLocalScale(kind.scale);
            AddBulk(body);
            auto& ragdoll = root.Add<Ragdoll>();
            ragdoll.legs = body.legs.object;
            ragdoll.chest = body.chest.object;
            ragdoll.head = body.head.object;
            ragdoll.randomRotation = 3;
            ragdoll.lifetime = BodyLifetime;
          }};
}

Template Shattered(const Kind& kind) {
  return {kind.name + " ice", [&kind](Object& root) {
            art::AddIcePieces(root, kind.look);
            root.SetLocalScale(kind.scale);
            root.layer = layers::Trigger;
            root.Add<Collider>(Collider::Sphere{0.1F}).trigger = true;
            root.Add<PlaceOnGround>();
            AddSound(root, sounds::Ice()).playOnEnable = true;
            // The count starts as the pieces are built, so they need nobody to clear them away.
            Destroy(root, BodyLifetime);
          }};
}

void BuildWalker(Object& root, const Kind& kind) {
  const art::Walker body = art::AddWalker(root, kind.look, kind.Pace());
  root.SetLocalScale(kind.scale);
  AddStates(root, body.clips);
  AddHitBoxes(root, body);
  auto& walker = root.Add<Enemy>(kind.stats);
  walker.attackingDistance = WalkerReach;
  walker.leg = body.legs.object;
  walker.legHitWaitTime = 1.2F;
  walker.ragdoll = Fallen(kind);
  walker.iceFractured = Shattered(kind);
  walker.coinEffect = Fleeting(Sounding(art::CoinBurst(), sounds::Coins()), 1.6F);
  AddHealthBar(walker, body.height, kind.scale);
}

// The picture is taken round the origin, so the head goes there, a metre high.
Sprite PortraitOf(const Kind& kind, const PortraitView& view) {
  const Template model{kind.name + " portrait", [&kind](Object& root) {
                         Object& figure = root.AddChild("Figure");
                         const art::Walker body = art::AddWalker(figure, kind.look, kind.Pace());
                         StrikePose(figure, *body.clips.walk, 0.1F);
                         // The scale comes after the pose and before the move, since the head's
                         // position depends on both. A head 0.25 high gives a scale of 4, and one
                         // that was 1.6 up is then 6.4 up, which is how far the figure is lowered.
                         // The kind's own scale plays no part, so the heads come out equally high.
                         figure.SetLocalScale(1 / body.head.size.y);
                         figure.SetPosition(figure.Position() - body.head.object->Position());
                       }};
  return Sprite::Of(Portrait(model, view), view.radius > 0 ? Sprite::Round : 0);
}

}  // namespace

enemy WaveEntry(WalkerKind look, int lane, float delay) {
  // Looked up by position, so a new WalkerKind needs its entry at the same place in Kinds. The
  // templates keep a reference to the entry and use it when they spawn, which works because Kinds
  // lasts as long as the program; a local copy would be gone by then.
  const Kind& kind = Kinds[static_cast<int>(look)];
  return {.spawnPointIndex = lane,
          .enemyPrefab = {kind.name, [&kind](Object& root) { BuildWalker(root, kind); }},
          .delay = delay,
          .bigImage = PortraitOf(kind, {.size = {384, 480}, .yaw = 205}),
          .smallImage = PortraitOf(kind, {.size = {128, 128}, .yaw = 200, .radius = 0.85F}),
          .name = kind.name,
          .description = kind.description};
}

void PrepareWalkers() {
  // The look and pace must stay the ones that BuildWalker passes, or what is prepared here is not
  // what it asks for.
  for (const Kind& kind : Kinds) art::PrepareWalker(kind.look, kind.Pace());
}

}  // namespace fern::content

#include "content/templates/Raptors.h"

#include "content/templates/CreatureParts.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/creatures/CreatureActions.h"
#include "game/shared/Layers.h"

namespace fern::content {
namespace {

using art::Species;
using Variant = VelociraptorAI::DinoMovement;
using enum Variant;
namespace events = art::creature_events;

constexpr std::string_view Leap = VelociraptorAI::LeapState;
// The animator's count of take-offs. It keeps a raptor that crosses a trigger box again from
// repeating its leaps.
constexpr std::string_view Leaps = "leaps";
// The fade out of a leap into a stand.
constexpr float HandOver = 0.1F;

struct Breed {
  Variant variant;
  std::string_view name;
  Species species;
  float scale;
  // What its rule moves it at, and how far from the player that leaves it, along the ground.
  float runSpeed;
  float biteDistance;
};

constexpr Breed Breeds[] = {
    {doubleJump, "Velociraptor_Leaper", Species::Velociraptor, 1.05F, 7, 2.6F},
    {doubleJumpRunAway, "Velociraptor_Raider", Species::Velociraptor, 0.95F, 10, 2.6F},
    {scaredDino, "Velociraptor_Sprinter", Species::Velociraptor, 0.95F, 10, 3},
    {singleJumpWalk, "Velociraptor_Springer", Species::Velociraptor, 1.05F, 5, 2.4F},
    {normalAttack, "Velociraptor_Lurker", Species::Velociraptor, 0.95F, 8, 2.4F},
    {runAndJump, "Velociraptor_Stalker", Species::Velociraptor, 1.05F, 5, 4.6F},
    {whirlPoolDino, "Raptor_Prowler", Species::Raptor, 1.1F, 5, 4.6F},
    {fastMovingJump, creature::SmallVelociraptor, Species::SmallRaptor, 1.15F, 10, 2.4F},
};

const Breed& BreedOf(Variant variant) {
  const auto* breed = std::ranges::find(Breeds, variant, &Breed::variant);
  if (breed == std::end(Breeds)) throw std::invalid_argument("that raptor variant never moves");
  return *breed;
}

art::CreatureOptions OptionsOf(const Breed& breed) {
  return {.scale = breed.scale,
          .runSpeed = breed.runSpeed,
          .biteDistance = breed.biteDistance,
          .biteGap = EyeBiteGap,
          .bitesCamera = true};
}

float CueAt(const Clip& clip, std::string_view event) {
  return std::ranges::find(clip.events, event, &Clip::Cue::name)->time;
}

// It springs from a stand or out of a charge, whichever it is doing, and out of a charge at the
// point that its stride has reached, so that the feet it pushes off with stay put; and from the
// touch-down it stands, or runs on in its stride at whatever pace its rule then moves it, so that
// the feet it lands on stay put too. Nor does it turn on them where it stands.
class LeapFooting : public Component {
 public:
  // The small one's rule carries it at its run's speed from the moment it springs.
  LeapFooting(Footwork& footwork, const art::CreatureClips& clips, bool carriedAtOnce)
      : footwork(footwork),
        clips(clips),
        carriedAtOnce(carriedAtOnce),
        takeOff(CueAt(*clips.leap, events::TakeOff) / clips.leap->length),
        touchDown(CueAt(*clips.leap, events::TouchDown) / clips.leap->length) {}

  void OnStart() override { pace = footwork->animator->State(Leap).speed; }

  // Once the animator has moved on, for the next frame.
  void OnLateFrame() override {
    Animator& animator = *footwork->animator;
    ClipState& leap = animator.State(Leap);
    const bool moving = animator.GetBool(Footwork::Moving);
    if (!animator.IsIn(Leap)) {
      leap.speed = pace;
      // Not while its landing still shows, fading out into what it does next: the feet would
      // jump to those of another clip.
      if (leap.Weight() == 0) leap.clip = SpringingClip(animator, moving);
      landed = false;
      return;
    }
    const float into = leap.NormalizedTime();
    if (!moving && (into < takeOff || into >= touchDown)) footwork->HoldStill(HandOver);
    if (into < touchDown) return;
    // They are all alike from here on.
    if (!std::exchange(landed, true) && moving == (leap.clip == clips.leap)) {
      leap.clip = moving ? clips.runningLeap : clips.leap;
    }
    if (moving && leap.clip != clips.leap) leap.speed = animator.State("Run").speed;
  }

 private:
  Asset<Clip> SpringingClip(Animator& animator, bool moving) const {
    if (!moving && !carriedAtOnce) return clips.leap;
    if (!animator.IsIn("Run")) return clips.runningLeap;
    // Where its stride will be by the next frame.
    const ClipState& run = animator.State("Run");
    const float stride = Repeat(run.NormalizedTime() + run.speed * time::Delta() / run.Length(), 1);
    const auto count = clips.leapsOutOfRun.size();
    return clips.leapsOutOfRun[std::lround(stride * static_cast<float>(count)) % count];
  }

  Ref<Footwork> footwork;
  art::CreatureClips clips;
  bool carriedAtOnce;
  float takeOff;
  float touchDown;
  float pace = 1;
  bool landed = false;
};

Animator& AddAnimator(Object& root, const art::CreatureClips& clips) {
  auto& animator = root.Add<Animator>();
  animator.AddState("Idle1", clips.idle1);
  animator.AddState("Idle2", clips.idle2);
  animator.AddState("Alert", clips.alert);
  animator.AddState("Ready", clips.crouch);
  animator.AddState("Walk", clips.walk);
  animator.AddState("Run", clips.run);
  animator.AddState("Attack", clips.attack);
  animator.AddState("JumpAttack", clips.pounce);
  animator.AddState(Leap, clips.leap);
  animator.AddState("Death", clips.death);
  return animator;
}

void AddLeaps(Animator& animator, Variant variant) {
  // Quickly: a foot that swings in the run would slide as it fades into one planted for the leap.
  const auto leapOn = [&](std::string_view parameter, int earlier) {
    for (const char* from : {"Idle1", "Ready", "Run"}) {
      animator.AddTransition(from, Leap).When(parameter).When(Leaps, earlier).Fade(0.04F);
    }
  };
  if (variant == fastMovingJump) leapOn("jumpAttack", 0);
  if (variant == scaredDino) leapOn("jump", 0);
  if (variant == doubleJump || variant == doubleJumpRunAway) {
    leapOn("jump", 0);
    leapOn("doubleJump", 1);
  }
  if (variant == singleJumpWalk) {
    // It crouches first, as a warning, and its rule eases it across, which takes longer.
    animator.AddTransition("Idle1", "Ready").When("jump");
    const float warning = 1.8F / animator.State("Ready").Length();
    animator.AddTransition("Ready", Leap).When("jump").When(Leaps, 0).After(warning).Fade(0.08F);
    animator.State(Leap).speed = 0.65F;
  }
  // Down on the spot, it stands as its prey's distance has it, straight from the landing.
  animator.AddTransition(Leap, "Idle1")
      .When(Footwork::Moving, false)
      .When("idle")
      .When("jump", false)
      .After(1)
      .Fade(HandOver);
  animator.AddTransition(Leap, "Ready").When(Footwork::Moving, false).After(1).Fade(HandOver);
  // Its running landing ends as the run begins.
  animator.AddTransition(Leap, "Run").Fade(0);
}

void AddBites(Animator& animator) {
  for (const auto& [state, parameter] :
       {std::pair{"Attack", "attack"}, {"JumpAttack", "jumpAttack"}}) {
    for (const char* from : {"Idle1", "Alert", "Ready", "Run"}) {
      animator.AddTransition(from, state).When(parameter).When(Footwork::Moving, false);
    }
    animator.AddTransition(state, "Run").When(Footwork::Moving);
    animator.AddTransition(state, "Ready");
  }
}

// It runs whenever it covers ground; standing, it shows how near its prey is.
void AddStances(Animator& animator) {
  for (const char* from : {"Idle1", "Alert", "Ready"}) {
    animator.AddTransition(from, "Run").When(Footwork::Moving).Fade(0.12F);
  }
  animator.AddTransition("Run", "Ready").When(Footwork::Moving, false);
  for (const char* from : {"Idle1", "Ready"}) animator.AddTransition(from, "Alert").When("alert");
  for (const char* from : {"Idle1", "Alert"}) {
    animator.AddTransition(from, "Ready")
        .When("readyForAttack")
        .When("alert", false)
        .When("idle", false);
  }
  for (const char* from : {"Alert", "Ready"}) {
    animator.AddTransition(from, "Idle1").When("idle").When("jump", false);
  }
}

float SecondsAloft(const Clip& leap) {
  return CueAt(leap, events::TouchDown) - CueAt(leap, events::TakeOff);
}

// The second leap goes for the player at the leap's speed and the charge's together, and its
// flight lasts until it is there, so that it lands at the player's feet rather than short of them.
void TimeLeapAtPlayer(Animator& animator, const VelociraptorAI& ai, float chargeSpeed) {
  ClipState& leap = animator.State(Leap);
  const float seconds =
      (ai.PlayerDistance - VelociraptorAI::LeapEnd) / (ai.jumpSpeed + chargeSpeed);
  leap.speed = std::clamp(SecondsAloft(*leap.clip) / seconds, 0.5F, 1.5F);
}

// The first leap follows the path, and the second goes for the player.
void BindLeaps(Animator& animator, VelociraptorAI& ai, float chargeSpeed) {
  animator.On(events::TakeOff, [animator = Ref(animator), ai = Ref(ai), chargeSpeed] {
    const int earlier = animator->GetInteger(Leaps);
    animator->SetInteger(Leaps, earlier + 1);
    if (earlier == 0) {
      ai->Start(ai->JumpAgentStopStart());
    } else {
      ai->SmallJumpStart();
      TimeLeapAtPlayer(*animator, *ai, chargeSpeed);
    }
  });
  animator.On(events::TakeOff, Bind(Ref(ai), &VelociraptorAI::RoarSound));
  if (ai.dinoBehaviour != fastMovingJump) return;
  animator.On(events::TouchDown, Bind(Ref(ai), &VelociraptorAI::Takedamage));
}

void BuildRaptor(Object& root, const Breed& breed) {
  const art::Creature creature = AddDinosaurBody(root, breed.species, OptionsOf(breed));
  // The rules hand it to physics for a leap, but the clip makes the arc.
  root.Get<RigidBody>()->useGravity = false;
  root.Get<RigidBody>()->freezePosition = glm::bvec3(true);
  auto& ai = root.Add<VelociraptorAI>();
  ai.dinoBehaviour = breed.variant;
  ai.bodyHitCounter = 3;
  ai.HeadCollider = creature.heads.front().object->Get<Collider>();
  // The small one's 5 m take as long as the clip.
  if (breed.variant == fastMovingJump) ai.jumpSpeed = breed.runSpeed;

  Animator& animator = AddAnimator(root, creature.clips);
  AddLeaps(animator, breed.variant);
  if (breed.variant != fastMovingJump) AddBites(animator);
  AddStances(animator);
  AddDinosaurLife(ai, creature, animator);
  BindLeaps(animator, ai, breed.runSpeed);
  Footwork& footwork = AddFootwork(animator, creature, "Run", breed.runSpeed);
  footwork.pulses = {"attack", "jumpAttack"};
  root.Add<LeapFooting>(footwork, creature.clips, breed.variant == fastMovingJump);
  // The standing body's box would stop the shots at whatever is behind the fallen one.
  animator.On(events::Fall, Bind(root.Get<Collider>(), &Collider::SetEnabled, false));
}

// A line across the path, wide enough for a raptor that the player has drawn off its course.
Object& AddGate(Object& path, std::string_view name, Vec3 at, Quat facing) {
  Object& gate = path.AddChild(name, at, facing);
  gate.layer = layers::Trigger;
  gate.Add<Collider>(Collider::Box{{14, 8, 1.5F}}, Vec3(0, 3, 1)).trigger = true;
  return gate;
}

}  // namespace

Template Raptor(Variant variant) {
  const Breed& breed = BreedOf(variant);
  return {std::string(breed.name), [&breed](Object& root) { BuildRaptor(root, breed); }};
}

void PrepareRaptor(Variant variant) {
  art::PrepareCreature(BreedOf(variant).species, OptionsOf(BreedOf(variant)));
}

void AddRaptorPath(VelociraptorAI& raptor, const Object& playerStart) {
  const Vec3 start = raptor.object.Position();
  const Vec3 goal = playerStart.Position();
  const Quat facing = LookRotation(Flat(goal - start));
  // Leaps cross the player's view, since one that comes straight at the eye hardly shows.
  const float side = playerStart.InverseTransformPoint(start).x > 0 ? 1 : -1;
  const auto before = [&](float distance, float aside) {
    return goal + facing * Vec3(aside * side, 0, -distance);
  };
  const auto addPath = [&]() -> Object& { return raptor.object.Parent()->AddChild("Path"); };
  switch (raptor.dinoBehaviour) {
    case doubleJump:
    case doubleJumpRunAway:
    case scaredDino: {
      // A scared one only jumps on the spot, so it must be charging by then.
      const float takeOff = raptor.dinoBehaviour == scaredDino ? 20 : 29;
      raptor.specialPath = addPath();
      AddGate(*raptor.specialPath, creature::EndPoint, before(takeOff, -2), facing);
      AddGate(*raptor.specialPath, creature::StartPoint, before(takeOff - 10, 5), facing);
      return;
    }
    case singleJumpWalk: {
      // It eases towards child 1 and is less than halfway there when it lands.
      const Vec3 across = before(7, 11);
      raptor.specialPath = addPath();
      raptor.specialPath->AddChild("TakeOff", start);
      raptor.specialPath->AddChild("Across", across);
      AddGate(*raptor.specialPath, creature::StartPoint, Lerp(start, across, 0.4F), facing);
      return;
    }
    case normalAttack:
      raptor.NormalAttackWaypoints = addPath();
      raptor.NormalAttackWaypoints->AddChild("Lair", start);
      raptor.NormalAttackWaypoints->AddChild("Release", start);
      return;
    default:
      return;
  }
}

}  // namespace fern::content

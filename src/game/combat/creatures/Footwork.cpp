#include "game/combat/creatures/Footwork.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/combat/creatures/Pace.h"
#include "game/shared/Layers.h"
#include "game/shared/Tags.h"

namespace fern {
namespace {

// Slower than this, in metres a second, counts as standing.
constexpr float Crawl = 1;
// Degrees a second.
constexpr float TurnRate = 540;

// In leg lengths: how near its standing height a ball counts as down, how far a planted foot can
// be from where the clip has it before it steps there, or, when the body swings round faster than
// it can step, hops there with the other, and how high it lifts.
constexpr float Touch = 0.05F;
constexpr float StepAfter = 0.22F;
constexpr float HopAfter = 0.3F;
constexpr float StepHeight = 0.12F;
constexpr float StepSeconds = 0.2F;
// How far through a step it has chosen where to set the foot down.
constexpr float SetDown = 0.7F;
// How soon a foot that the clip lifts catches up with it.
constexpr float SlipFade = 0.05F;

using Leg = std::array<Ref<Object>, 4>;

// Bends the leg so that its foot comes `shift` away from where the clip has it, in the plane that
// the knee bends in, with the foot tilted as the clip has it.
void Reach(const Leg& leg, Vec3 shift) {
  Object& hip = *leg[0];
  Object& knee = *leg[1];
  Object& ankle = *leg[2];
  const Quat tilt = ankle.Rotation();
  const Vec3 top = hip.Position();
  const Vec3 joint = knee.Position();
  const Vec3 target = ankle.Position() + shift;
  const float upper = Distance(top, joint);
  const float lower = Distance(joint, ankle.Position());
  const Vec3 hinge = glm::cross(ankle.Position() - joint, joint - top);
  const Vec3 line = Normalized(target - top);
  const float span =
      std::clamp(Distance(top, target), std::abs(upper - lower) + 1e-3F, upper + lower - 1e-4F);
  const float along = (upper * upper - lower * lower + span * span) / (2 * span);
  const Vec3 bent = top + line * along +
                    Normalized(glm::cross(hinge, line)) *
                        std::sqrt(std::max(upper * upper - along * along, 0.0F));
  const auto swing = [](Object& bone, Vec3 from, Vec3 to) {
    const Vec3 pivot = bone.Position();
    bone.SetRotation(Quat(Normalized(from - pivot), Normalized(to - pivot)) * bone.Rotation());
  };
  swing(hip, joint, bent);
  swing(knee, ankle.Position(), top + line * span);
  ankle.SetRotation(tilt);
}

}  // namespace

void Footwork::HoldStill(float seconds) { stillUntil = time::Now() + seconds; }

void Footwork::OnStart() {
  player = FindWithTag(tags::Player);
  lastPosition = object.Position();
  heading = Heading(object.Forward());
  for (const Leg& leg : legs) {
    footings.push_back({.sole = leg[3]->Position().y - object.Position().y});
  }
  if (!legs.empty()) legLength = Distance(legs[0][0]->Position(), legs[0][3]->Position());
}

void Footwork::OnFrame() {
  if (time::Delta() <= 0 || animator->IsIn("Death")) return;
  if (object.Position() != lastPosition) object.SetPosition(Foothold(object.Position()));
  const Vec3 step = Flat(object.Position() - std::exchange(lastPosition, object.Position()));
  const float speed = Length(step) / time::Delta();
  const bool moving = speed > Crawl;
  animator->SetBool(Moving, moving);
  // Stopped dead, its stride stops with it as it fades into whatever it does next.
  animator->State(gait).speed = PaceOf(step, heading) / gaitSpeed;
  if (time::Now() < stillUntil) {
    // It keeps its heading.
  } else if (moving) {
    Follow(step);
  } else {
    TurnTowards(player->Position() - object.Position(), TurnRate * time::Delta());
  }
  object.SetRotation(Euler(0, heading, 0));
}

void Footwork::OnLateFrame() {
  for (const std::string& pulse : pulses) animator->SetBool(pulse, false);
  PlantFeet();
}

Vec3 Footwork::Foothold(Vec3 wanted) const {
  const Vec3 fromPlayer = Flat(wanted - player->Position());
  if (Length(fromPlayer) < standOff) wanted += Normalized(fromPlayer) * standOff - fromPlayer;
  const auto ground = physics::Raycast(wanted + axis::Up, -axis::Up, 4, layers::Solid);
  return ground ? ground->point : wanted;
}

void Footwork::PlantFeet() {
  if (time::Delta() <= 0) return;
  const float ground = object.Position().y;
  const bool standing = !animator->IsIn("Death");
  // A foot steps off once any other has set its own down, or is halfway.
  bool stepping =
      std::ranges::any_of(footings, [](const Footing& foot) { return foot.step < 0.5F; });
  for (size_t each = 0; each < legs.size(); ++each) {
    const Leg& leg = legs[each];
    Footing& foot = footings[each];
    for (size_t bone = 0; bone < 3; ++bone) {
      if (leg[bone]->LocalRotation() == foot.drawnTurns[bone]) {
        leg[bone]->SetLocalRotation(foot.clipTurns[bone]);
      }
      foot.clipTurns[bone] = leg[bone]->LocalRotation();
    }
    const Vec3 clip = leg[3]->Position();
    const bool down = standing && clip.y < ground + foot.sole + Touch * legLength;
    Place(foot, clip, down, !stepping);
    stepping = stepping || foot.step < 0.5F;
    if (Length(foot.slip) > 1e-4F) Reach(leg, foot.slip);
    for (size_t bone = 0; bone < 3; ++bone) foot.drawnTurns[bone] = leg[bone]->LocalRotation();
  }
}

void Footwork::Place(Footing& foot, Vec3 clip, bool down, bool mayStep) const {
  if (!down) {
    // The clip lifts it, and it goes where the clip has it.
    foot.planted.reset();
    foot.step = 1;
    foot.slip *= std::exp(-time::Delta() / SlipFade);
    return;
  }
  if (foot.step < 1) {
    foot.step = std::min(foot.step + time::Delta() / StepSeconds, 1.0F);
    const float lift = StepHeight * legLength * std::sin(Pi * foot.step);
    // It comes down on to a spot, not after the clip's foot.
    if (foot.step < SetDown) foot.to = Flat(clip);
    foot.slip =
        Lerp(foot.from, foot.to, SmoothStep(0, 1, foot.step)) + axis::Up * lift - Flat(clip);
    if (foot.step == 1) foot.planted = foot.to;
    return;
  }
  // It comes down on to the spot that it is over, at the clip's height.
  if (!foot.planted) foot.planted = Flat(clip + foot.slip);
  foot.slip = *foot.planted - Flat(clip);
  // Once the leg strains, it steps to where the clip has it, one foot after another, unless it has
  // to hop.
  const float strain = Length(Flat(foot.slip)) / legLength;
  if ((mayStep && strain > StepAfter) || strain > HopAfter) {
    foot.step = 0;
    foot.from = *foot.planted;
  }
}

void Footwork::Follow(Vec3 step) {
  // The farther the way it goes is from the way it faces, the faster it swings round, up to a
  // right angle.
  const float across = std::min(std::abs(DeltaAngle(heading, Heading(step))), 90.0F);
  const float swing = feetBehind > 0
                          ? glm::degrees(Length(step) * std::sin(glm::radians(across)) / feetBehind)
                          : INFINITY;
  TurnTowards(step, std::min(swing, TurnRate * time::Delta()));
}

void Footwork::TurnTowards(Vec3 direction, float mostDegrees) {
  heading += MoveTowards(0.0F, DeltaAngle(heading, Heading(direction)), mostDegrees);
}

}  // namespace fern

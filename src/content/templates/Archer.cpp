/*
 * Puts together the tower-defence archers, their arrows and the bursts that arrows leave, and
 * gathers them in the one MainGameData that ArcheryData returns. Nearly everything is a Template,
 * a name with a build function, so making the data only stores recipes and objects appear when a
 * recipe is run. An archer points back to the shared data, which holds the recipes for the archers
 * and for the plain and special arrows. An arrow in turn carries the recipes for its bursts.
 */
#include "content/templates/Archer.h"

#include "content/art/effects/Effects.h"
#include "content/art/interface/Icons.h"
#include "content/art/interface/Theme.h"
#include "content/sounds/LevelSounds.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/archery/Arrow.h"
#include "game/archery/Goblins.h"
#include "game/archery/PlayerArcher.h"
#include "game/archery/legacy/Explosion.h"
#include "game/archery/legacy/FreezeArea.h"
#include "game/combat/creatures/Effects.h"
#include "game/shared/Layers.h"

namespace fern::content {
namespace {

// Sizes both the look and the reach of the fire and ice bursts, so that what is seen agrees with
// what is hit.
constexpr float BurstRadius = 3.5F;
// Longer than the highest shot takes to come down.
constexpr float ArrowLifetime = 6;

// What differs between arrows. The trail colour also serves a special arrow's button and aiming
// line.
struct ArrowKind {
  std::string_view name;
  arrowTypes type;
  unsigned trail;
};
// In the order of art::ArrowLook.
constexpr ArrowKind ArrowKinds[] = {{"Arrow", arrowTypes::Normal, 0xFFF2D0},
                                    {"FireArrow", arrowTypes::Explode, 0xFF7A1A},
                                    {"IceArrow", arrowTypes::Freeze, 0x6FD0FF}};

// Frost lies on the ground, however high up the arrow struck.
class DropToGround : public Component {
  void OnCreate() override {
    // Looks 10 m down at most. With nothing solid in that reach, the frost stays where the arrow
    // struck.
    const auto ground = physics::Raycast(object.Position(), -axis::Up, 10, layers::Solid);
    if (ground) object.SetPosition(ground->point);
  }
};

// Builds the look straight onto the burst object, so look, trigger and sound go together when it
// is destroyed.
void AddBurst(Object& burst, const Template& look, AudioClip sound, float radius) {
  look.build(burst);
  burst.layer = layers::Trigger;
  burst.Add<Collider>(Collider::Sphere{radius}).trigger = true;
  AddSound(burst, std::move(sound)).playOnEnable = true;
}

Template FireBurst() {
  return Fleeting({"Explosion", [](Object& burst) {
                     // The trigger is only 0.5 m wide each way, as the reach of the fire is given
                     // by killRange instead.
                     AddBurst(burst, art::Explosion(BurstRadius), sounds::Explosion(), 0.5F);
                     burst.Add<Explosion>().killRange = BurstRadius;
                   }});
}

Template IceBurst() {
  return {"FreezeArea", [](Object& burst) {
            burst.Add<DropToGround>();
            // Here the trigger itself has the full radius, unlike that of the fire burst.
            AddBurst(burst, art::FreezeArea(BurstRadius), sounds::Ice(), BurstRadius);
            // The frost ends by its own lifetime, so it is not wrapped in Fleeting.
            burst.Add<FreezeArea>().lifetime = 3;
          }};
}

// Larger than life, or it would be lost from sight halfway.
void AddFlyingModel(Object& arrow, art::ArrowLook look) {
  constexpr float Scale = 1.6F;
  Object& model = art::AddArrow(arrow, look);
  // Set back by its scaled length, so a new Scale keeps the model in line with the collider at the
  // arrow's origin.
  model.SetLocalPosition({0, 0, -PlayerArcher::ArrowLength * Scale});
  model.SetLocalRotation(Euler(-90, 0, 0));
  model.SetLocalScale(Scale);
  model.Add<ArrowRotate>();
}

void AddStreak(Object& arrow, Color color) {
  auto& streak = arrow.Add<TrailRenderer>();
  streak.startWidth = 0.2F;
  streak.lifetime = 0.22F;
  streak.material.color = color;
  art::AddArrowTrail(arrow, color).object.SetLocalScale(1.8F);
}

// The states form a ring: Idle, Aim, Reloading and back to Idle. There is no way from Reloading
// straight to Aim, so an archer who aims again at once still passes through Idle.
Animator& AddArcherStates(Object& root, const art::Archer& body) {
  auto& animator = root.Add<Animator>();
  animator.AddState("Idle", body.idle);
  animator.AddState("Aim", body.aim);
  animator.AddState("Reloading", body.reload);
  // The blend lasts as long as the draw of the bow.
  animator.AddTransition("Idle", "Aim").When("Aiming").Fade(art::DrawSeconds);
  animator.AddTransition("Aim", "Reloading").When("Aiming", false).Fade(0.05F);
  // Has no condition, so the archer needs no signal to return to Idle.
  animator.AddTransition("Reloading", "Idle").Fade(0.1F);
  return animator;
}

void AddArc(Object& root) {
  auto& line = root.Add<LineRenderer>();
  line.startWidth = 0.07F;
  line.endWidth = 0.3F;
  line.startColor.a = 0.7F;
  line.material.haze = 0;
}

void BuildArcher(Object& root, art::Outfit outfit, float shootingForce) {
  const art::Archer body = art::AddArcher(root, outfit);
  root.AddChild("Arrow pointer");
  AddArc(root);
  auto& archer = root.Add<PlayerArcher>();
  // ArcheryData makes the archers' recipes while it sets up its static data. This function must
  // not run during that time, or it would enter the same initialisation again, which is undefined.
  archer.data = &ArcheryData();
  archer.shootingForce = shootingForce;
  archer.bow = body.bow;
  archer.idleArrow = body.idleArrow;
  archer.spine = body.spine;
  archer.chest = body.chest;
  archer.animator = AddArcherStates(root, body);
  archer.bowPullAudio = AddSound(root, sounds::BowPull());
  archer.bowShootAudio = AddSound(root, sounds::BowShot());
  // The arrow's point lies one length down its own axis. Both effects hang from this object and so
  // follow the arrow as the bow is drawn.
  Object& head = body.idleArrow->AddChild("Head", -axis::Up * PlayerArcher::ArrowLength);
  head.SetLocalScale(3);
  archer.prepareParticles = {art::AddDrawSparkles(head)};
  archer.aimParticles = {art::AddAimGlint(head)};
  archer.timeToShoot = 0.4F;
  archer.circleParticlePrefab = Fleeting(art::BowRelease(), 3);
  art::LeanIntoHighAims(root, body);
}

Template FallenArcher(art::Outfit outfit) {
  const Template body = art::ArcherRagdoll(outfit);
  // Copies the build function out, since body is gone by the time the ragdoll is made.
  return {body.name, [build = body.build](Object& root) {
            root.SetLocalScale(ArcherScale);
            build(root);
          }};
}

Character Bowman(art::Outfit outfit, float shootingForce, std::string name, int price,
                 std::string description) {
  return {{name, [=](Object& root) { BuildArcher(root, outfit, shootingForce); }},
          FallenArcher(outfit),
          name,
          price,
          std::move(description)};
}

// A dearer archer shoots with more force: 36, 44, then 54.
std::vector<Character> Bowmen() {
  return {Bowman(art::Outfit::Ranger, 36, "Ranger", 0,
                 "He has kept this tower since he could string a bow. His arrows fly in a high "
                 "arc, so aim well ahead of a runner."),
          Bowman(art::Outfit::Ember, 44, "Ember", 100,
                 "A hunter from the ash fields, with a stiffer bow. The arrows fly faster and "
                 "flatter, and need less of a lead."),
          Bowman(art::Outfit::Warden, 54, "Warden", 300,
                 "Nobody else can bend the old captain's war bow. What he aims at has hardly a "
                 "step left to take.")};
}

specialArrow Special(art::ArrowLook look, char32_t icon, float secondsToCharge) {
  const Color color = Rgb(ArrowKinds[static_cast<int>(look)].trail);
  return {.arrow = ArrowTemplate(look),
          .image = {.icon = icon, .top = color, .bottom = color},
          .delay = secondsToCharge,
          .lineColor = color};
}

}  // namespace

Template Fleeting(Template effect, float scale) {
  return {effect.name, [build = effect.build, scale](Object& root) {
            // The scale is set before the effect is built, and the remover is added last, when the
            // effect's particles are in place.
            root.SetLocalScale(scale);
            build(root);
            root.Add<DestroyParticleAfterTime>();
          }};
}

Template ArrowTemplate(art::ArrowLook look) {
  const ArrowKind& kind = ArrowKinds[static_cast<int>(look)];
  // Holding kind by reference is sound because ArrowKinds lives as long as the program. The look
  // is a parameter and has to be copied.
  return {std::string(kind.name), [look, &kind](Object& root) {
            root.layer = layers::Projectile;
            AddFlyingModel(root, look);
            AddStreak(root, Rgb(kind.trail));
            // As a trigger it reports what it meets without bouncing off. The radius comes from
            // PlayerArcher, so archer and arrow share one size.
            root.Add<Collider>(Collider::Sphere{PlayerArcher::ArcRadius}).trigger = true;
            root.Add<RigidBody>();
            AddSound(root);
            root.Add<DestroyAfterTime>(ArrowLifetime);
            auto& arrow = root.Add<Arrow>();
            arrow.arrowType = kind.type;
            // Every arrow carries both bursts, whatever its kind, and arrowType tells the kinds
            // apart.
            arrow.explosion = FireBurst();
            arrow.freezeArea = IceBurst();
            arrow.HeadShot = sounds::HeadShotSting();
            arrow.GreatShot = sounds::GreatShotSting();
          }};
}

// Bursts lie on the Trigger layer, so a new arrow flies through the frost of an earlier one. The
// setting belongs to the layers and not to single arrows, so one call covers them all.
void SetArrowLayers() {
  for (const int layer : {layers::Projectile, layers::Trigger, layers::Boundary}) {
    physics::SetLayersMeet(layers::Projectile, layer, false);
  }
}

// Built on the first call and kept until the program ends, so pointers to it stay valid from scene
// to scene.
MainGameData& ArcheryData() {
  static MainGameData data{
      .defaultArrow = ArrowTemplate(art::ArrowLook::Plain),
      .sensitivity = 1.6F,
      .maxAimRotation = 50,
      .maxPredictionLineSteps = 90,
      .characters = Bowmen(),
      // Brighter than white, since it multiplies the colours of skin and cloth.
      .iceColor = {1, 1.7F, 3, 1},
      .camRotationSpeed = 4,
      .fadeDelay = 2,
      .fadeSpeed = 1.2F,
      .killCamTimescale = 0.35F,
      .killCamDuration = 2.5F,
      .killCamChance = 4,
      .buttonLoadingColor = theme::Muted,
      .buttonReadyColor = theme::Green,
      .buttonOutlineColor = colors::Clear,
      .selectedButtonOutlineColor = theme::Amber,
      .specialArrows = {Special(art::ArrowLook::Fire, icons::Fire, 20),
                        Special(art::ArrowLook::Ice, icons::Ice, 10)}};
  // Not a copy: a change made through this reference reaches every archer that holds a pointer to
  // the data.
  return data;
}

}  // namespace fern::content

// A few targets for the first-person bow, at the foot of where the tower stands in other scenes.
#include "content/art/effects/Effects.h"
#include "content/art/places/Places.h"
#include "content/scenes/Legacy.h"
#include "content/screens/legacy/LegacyScreens.h"
#include "content/screens/menu/Presenters.h"
#include "content/sounds/LevelSounds.h"
#include "content/templates/Archer.h"
#include "content/templates/StrawTarget.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/archery/PlayerArcher.h"
#include "game/archery/legacy/BowScript.h"
#include "game/shared/Layers.h"
#include "game/shared/Tags.h"

namespace fern::content {
namespace {

// Towards the waterfall.
const places::Lookout Stand{{}, 62};
// How far ahead, and to the right.
const Vec2 Targets[] = {{15, 0}, {10, -4.5F}, {22, 6}, {28, -5}};

// Turns its object with the finger, as far as the targets go.
class DragToAim : public Component {
  void OnFrame() override {
    if (!input::PointerHeld()) return;
    constexpr float DegreesAcrossHeight = 50;
    const Vec2 drag = input::Touches().front().delta / static_cast<float>(screen::Size().y);
    aim = glm::clamp(aim + drag * DegreesAcrossHeight, Vec2(-40, -25), Vec2(40, 20));
    object.SetRotation(Euler(aim.y, Stand.yaw + aim.x, 0));
  }

  Vec2 aim;
};

void BuildArrow(Object& root) {
  root.layer = layers::Projectile;
  Object& model = art::AddArrow(root, art::ArrowLook::Plain);
  model.SetLocalPosition({0, 0, -PlayerArcher::ArrowLength});
  model.SetLocalRotation(Euler(-90, 0, 0));
  root.Add<Collider>(Collider::Sphere{0.05F});
  root.Add<RigidBody>().freezeRotation = true;
  auto& arrow = root.Add<ArrowScript>();
  arrow.trailParticle = art::AddArrowTrail(root, theme::Cream);
  arrow.trailParticle->object.SetLocalScale(0.4F);
  arrow.hitParticle = Fleeting(Sounding(art::ArrowHit(), sounds::GroundHit()), 1.5F);
  Destroy(root, 6);
}

Object& AddEye() {
  Object& player = NewObject("Player", axis::Up * 1.7F, Euler(0, Stand.yaw, 0));
  player.Add<DragToAim>();
  Object& eye = player.AddChild("Main Camera");
  eye.tag = tags::MainCamera;
  auto& camera = eye.Add<Camera>();
  camera.cullingMask = layers::WorldView;
  camera.fieldOfView = 55;
  return eye;
}

void AddDrawEffects(BowScript& bow) {
  Object& head = bow.bowModel->AddChild("Arrow head", art::ArrowRest + axis::Forward * 0.5F);
  bow.prepareParticles = {art::AddDrawSparkles(head)};
  bow.aimParticles = {art::AddAimGlint(head)};
  bow.circleParticlePrefab = Fleeting(Sounding(art::BowRelease(), sounds::BowShot()));
  const Ref creak = AddSound(bow.object, sounds::BowPull());
  bow.object.Add<Watcher>([drawn = Ref(bow)] { return drawn->isAiming; },
                          [creak](bool aiming) { aiming ? creak->Play() : creak->Stop(); });
}

BowScript& AddBow(Object& eye) {
  Object& hands = eye.AddChild("Hands");
  const art::FirstPersonBow held = art::AddFirstPersonBow(hands);
  // Lowered and canted at the side, with the nocked arrow pointing at the middle target.
  held.model->SetLocalPosition({0.2F, -0.32F, 1.0F});
  held.model->SetLocalRotation(Euler(-0.2F, -0.85F, -34));
  auto& bow = hands.Add<BowScript>();
  bow.bowModel = held.model;
  bow.arrowModel = held.arrow;
  bow.drawLength = art::DrawLength - art::BraceHeight;
  // Drawn, the bow stands just right of the sights, canted a little, and the arrow lies on the very
  // line the shot leaves along: from the string below the eye to its point just under the sights.
  // The nock stays well ahead of the eye, so that the fletching stays small.
  bow.bowZoomTransform =
      hands.AddChild("Aiming pose", {0.098F, -0.183F, 1.403F}, Euler(-1.46F, 0, -12));
  bow.arrowSpawnOrigin = hands.AddChild("Arrow origin", {0.06F, -0.06F, 1.9F});
  bow.arrowPrefab = {"Arrow", BuildArrow};
  // The lift brings it back to the line of sight at about the middle target.
  bow.arrowImpulse = {0, 1.4F, 55};
  bow.timeToShoot = 0.6F;
  bow.shootWait = 0.5F;
  bow.zoomInDuration = 0.3F;
  bow.zoomOutDuration = 0.35F;
  bow.camZoomFov = 40;
  bow.camZoomOffset = {0, 0, 0.15F};
  AddDrawEffects(bow);
  return bow;
}

void Build() {
  const places::Place& valley = places::TowerValley();
  valley.Build();
  SetArrowLayers();
  AddPlainMusic(sounds::Place::Tower);
  for (const Vec2& spot : Targets) AddStrawTarget(valley.OnGround(Stand.Ahead(spot.x, spot.y)));
  AddBowRangeScreen(AddBow(AddEye()));
}

void Prepare() {
  places::TowerValley().Prepare();
  art::PrepareBows();
}

}  // namespace

SceneDefinition BowRangeScene() { return {"Bow range", Build, Prepare}; }

}  // namespace fern::content

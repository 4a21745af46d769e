#include "content/templates/KillCamera.h"

#include "content/art/effects/Effects.h"
#include "content/art/guns/Guns.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/combat/killcam/ActionCamMovement.h"
#include "game/combat/weapons/CreatureHits.h"
#include "game/shared/Layers.h"

namespace fern::content {
namespace {

Object& AddViewpoint(Object& bullet, std::string_view name, Vec3 position, Vec3 lookAt) {
  return bullet.AddChild(name, position, LookRotation(lookAt - position));
}

Object& AddBulletCamera(Object& bullet) {
  Object& eye = AddViewpoint(bullet, "Bullet Camera", {0.2F, 0.07F, -0.24F}, {0, 0, 0.4F});
  auto& camera = eye.Add<Camera>();
  camera.depth = 10;
  camera.fieldOfView = 68;
  camera.nearClip = 0.04F;
  camera.cullingMask = layers::WorldView;
  return eye;
}

// The air that the bullet tears open: faint, so that it does not hide the bullet.
Object& AddWake(Object& bullet) {
  Object& wake = bullet.AddChild("Wake", {0, 0, -0.045F});
  auto& trail = wake.Add<TrailRenderer>();
  trail.lifetime = 0.1F;
  trail.startWidth = 0.016F;
  trail.endWidth = 0.05F;
  trail.startColor = {1, 0.97F, 0.9F, 0.32F};
  return wake;
}

// A burst of blood where the bullet strikes, for the camera that stays behind to watch.
class Wound : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    if (struck || !IsDinosaurBox(other.object)) return;
    struck = true;
    Object& burst = NewObject("Impact", object.Position(), object.Rotation());
    burst.SetLocalScale(1.4F);
    art::Blood().build(burst);
    Destroy(burst, 2);
  }

 private:
  bool struck = false;
};

void BuildBullet(Object& bullet, bool sniper) {
  bullet.layer = layers::Projectile;
  bullet.Add<Collider>(Collider::Sphere{0.1F}).trigger = true;
  bullet.Add<RigidBody>().kinematic = true;
  auto& flight = bullet.Add<ActionCamMovement>();
  flight.isSniperBullet = sniper;
  flight.Bullet = bullet.AddChild("Bullet");
  flight.Bullet->Add<BulletRotate>();
  art::AddBullet(*flight.Bullet, sniper);
  flight.Bullet1 = AddWake(bullet);
  flight.Bullet1->SetActive(sniper);
  flight.Camera = AddBulletCamera(bullet);
  // From the side, and then from above and behind, with the target and the ground ahead in view.
  flight.RotatePoint = AddViewpoint(bullet, "Side", {0.34F, 0.03F, -0.02F}, {0, 0, 0.02F});
  flight.RotatePoint1 = AddViewpoint(bullet, "Behind", {0.15F, 0.2F, -0.6F}, {0, 0, 8});
  bullet.Add<Wound>();
  flight.audioSource = bullet.Add<AudioSource>();
  flight.audioSource->clip = sounds::BulletFlight();
}

}  // namespace

FireBullet& AddKillCamera() {
  Object& object = NewObject("KillCamera");
  auto& launcher = object.Add<FireBullet>();
  launcher.sniperBullet = {"SniperBullet", [](Object& bullet) { BuildBullet(bullet, true); }};
  launcher.arBullet = {"RifleBullet", [](Object& bullet) { BuildBullet(bullet, false); }};
  // No flash at the muzzle: the bullet's cameras leave the gun out, and it would hang in the air.
  launcher.TimeManager = object.Add<TimeManagerGame>();
  auto& blast = object.Add<ActionCam>();
  blast.AcExplosion = object.AddChild("Explosion");
  blast.AcExplosion->SetActive(false);
  art::Explosion().build(*blast.AcExplosion);
  // Made now, so that the slow motion does not start with a hitch.
  sounds::BulletFlight();
  return launcher;
}

}  // namespace fern::content

/*
 * Assembles the first-person player as one object at the feet, with a view child at eye height
 * that holds the cameras, which in turn hold the guns. The helpers run in a fixed order and pass
 * their results on through the fields of the shared FPSPlayer, so each may use what an earlier one
 * has set. The finished handles go back to the caller in one struct.
 */
#include "content/templates/Player.h"

#include "content/art/guns/Guns.h"
#include "content/sounds/Sounds.h"
#include "content/templates/KillCamera.h"
#include "content/templates/WeaponSlots.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/store/Store.h"
#include "game/combat/weapons/WeaponClips.h"
#include "game/shared/Keys.h"
#include "game/shared/Layers.h"
#include "game/shared/Tags.h"
#include "kit/Ironsights.h"
#include "kit/ObjectPool.h"
#include "kit/Tracers.h"
#include "kit/ViewBob.h"
#include "kit/Walker.h"
#include "kit/WeaponSway.h"

namespace fern::content {
namespace {

// The head dips towards the gun and comes back.
struct CameraMotion {
  std::string_view name;
  float length;
  // The turn at the peak of the dip, as Euler angles.
  Vec3 angles;
};

const CameraMotion CameraMotions[] = {
    {clips::CameraReloadMP5, 1.5F, {1.2F, 0.4F, 1.2F}},
    {clips::CameraReloadAK47, 1.9F, {1.5F, 0.5F, -1.4F}},
    {clips::CameraReloadSingle, 0.4F, {0.4F, 0, 0.4F}},
};

// The clips play on a child of the player, and the camera control receives the player component
// that holds them.
ClipPlayer& AddCameraMotions(Object& player) {
  auto& motions = player.AddChild("Camera Motions").Add<ClipPlayer>();
  for (const CameraMotion& motion : CameraMotions) {
    const auto make = [motion] {
      const float end = motion.length;
      // Starts and ends at no turn, so the view is left level, and peaks at 40% of the length: the
      // 1.9 s reload peaks at 0.76 s.
      return Clip{end}.Turn("", {{0, {}}, {end * 0.4F, motion.angles}, {end, {}}});
    };
    motions.Add(motion.name, {motion.name, make});
  }
  return motions;
}

void BuildTracer(Object& tracer) {
  tracer.layer = layers::Projectile;
  auto& line = tracer.Add<LineRenderer>();
  line.material.blend = Blend::Additive;
  line.startWidth = 0.008F;
  line.endWidth = 0.04F;
  line.startColor = Rgb(0xFF9A30, 0);
  line.endColor = Rgb(0xFFE2A0);
  // A new tracer stays hidden until its line is enabled.
  line.SetEnabled(false);
}

void AddBody(FPSPlayer& player, Object& view) {
  Object& body = player.object;
  body.Add<RigidBody>().kinematic = true;
  // The capsule is raised by half its height so that its bottom rests on the object's origin, the
  // feet.
  player.capsule = body.Add<Collider>(Walker::Body, axis::Up * (Walker::Body.height / 2));
  player.controls = body.Add<InputControl>();
  player.walker = body.Add<Walker>();
  // The controls must be added before this, since the walker takes its handle from the player.
  player.walker->controls = player.controls;
  player.walker->view = view;
  player.walker->ground = layers::Walkable;
  player.voice = body.Add<AudioSource>();
  player.hurtSound = sounds::PlayerHurt();
}

void AddSteps(FPSPlayer& player) {
  player.bob = player.object.Add<ViewBob>();
  // Relies on AddBody having set the walker.
  player.bob->walker = player.walker;
  player.bob->footsteps = player.object.Add<AudioSource>();
  // A function rather than a number, so that a changed sound setting is picked up whenever the
  // volume is asked for.
  player.bob->volume = [] { return store::GetFloat(keys::Sound); };
  for (int i = 0; i < sounds::StepVariants; ++i) player.bob->stepSounds.push_back(sounds::Step(i));
}

// Two cameras share one eye. The first draws the world, and the second draws only the weapon layer
// over it. `on` switches both, so they start in the same state.
Camera& AddCameras(FPSPlayer& player, Object& view, bool on) {
  Object& eye = view.AddChild("Main Camera");
  eye.tag = tags::MainCamera;
  auto& camera = eye.Add<Camera>();
  camera.cullingMask = layers::WorldView;
  camera.SetEnabled(on);
  auto& gunCamera = eye.AddChild("Weapon Camera").Add<Camera>();
  gunCamera.depth = 1;
  // Clearing depth but not colour keeps the world picture while letting the gun cover it, so a
  // nearby wall cannot cut into the gun.
  gunCamera.clear = Camera::Clear::Depth;
  gunCamera.cullingMask = LayerBit(layers::Weapon);
  gunCamera.fieldOfView = art::HeldGun::FieldOfView;
  gunCamera.nearClip = 0.01F;
  gunCamera.farClip = 10;
  gunCamera.SetEnabled(on);
  player.cameraControl = eye.Add<CameraControl>();
  player.cameraControl->player = player;
  player.cameraControl->motions = AddCameraMotions(player.object);
  return camera;
}

// Returns the holder for the guns. It hangs from the main camera's object, so the guns follow
// every turn of the view.
Object& AddHands(FPSPlayer& player, Camera& camera) {
  player.ironsights = player.object.Add<Ironsights>();
  player.ironsights->player = player;
  player.ironsights->camera = camera;
  player.pool = player.object.Add<ObjectPool>();
  player.tracers = player.object.Add<Tracers>();
  player.tracers->streak = {"Tracer", BuildTracer};
  player.tracers->obstacles = layers::Shootable;
  Object& holder = camera.object.AddChild("Weapons");
  player.sway = holder.Add<WeaponSway>();
  player.sway->player = player;
  return holder;
}

}  // namespace

// The order of the parts is the order of a frame: walk, look, zoom, shoot, kill camera.
Player AddPlayer(PlayerMode mode, Vec3 position, float yaw) {
  // Decides both whether the cameras start switched on and how the weapon slots are filled.
  const bool survival = mode == PlayerMode::Survival;
  Player made;
  Build([&] {
    made.object = NewObject("Player", position, Euler(0, yaw, 0));
    made.object->tag = tags::Player;
    made.object->layer = layers::Player;
    FPSPlayer& player = made.object->Add<FPSPlayer>();
    made.fpsPlayer = player;
    Object& view = made.object->AddChild("View", axis::Up * Walker::EyeHeight);
    AddBody(player, view);
    AddSteps(player);
    made.placement = made.object->Add<CameraPlacement>();
    made.look = view.Add<SmoothMouseLook>();
    // The callback outlives this function, so it keeps its own copy of the `look` handle instead
    // of a reference to the local `made`.
    made.placement->placed.Add([look = made.look](float y, float pitch) { look->Face(y, pitch); });
    made.camera = AddCameras(player, view, survival);
    // AddHands runs first, as its result is an argument, and it needs the camera made on the line
    // before.
    made.weapons = AddWeaponSlots(AddHands(player, *made.camera), player, survival);
    made.killCamera = AddKillCamera();
  });
  return made;
}

}  // namespace fern::content

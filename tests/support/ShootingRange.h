#pragma once

#include "content/templates/Player.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/store/Store.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "game/shared/Keys.h"
#include "game/shared/Scenes.h"
#include "kit/DamageReceiver.h"
#include "kit/Ironsights.h"
#include "kit/Walker.h"
#include "support/Stage.h"

namespace fern {

// The player alone on level ground, facing along z with the gun of that number, past the first
// seconds in which nothing reloads. `adjust` changes the gun before it starts.
class ShootingRange : public Stage {
 public:
  explicit ShootingRange(int gun = 2, const std::function<void(WeaponBehavior&)>& adjust = {})
      : Stage({.buildList =
                   std::vector<SceneDefinition>(scenes::SurvivalIndex + 1, {"Range", [] {}})}) {
    // The damage rules tell the modes apart by their place in the build list.
    scene::Load(scenes::SurvivalIndex);
    Frames();
    store::SetInt(keys::G, gun);
    store::SetFloat(keys::Sensitivity, 1);
    AddBlock({0, -0.5F, 0}, {400, 1, 400});
    player = content::AddPlayer(content::PlayerMode::Hunting);
    if (adjust) adjust(player.weapons->Gun(gun));
    Pass(2.1);
  }

  static Object& AddBlock(Vec3 center, Vec3 size, int layer = 0) {
    Object& block = NewObject("Block", center);
    block.layer = layer;
    block.Add<Collider>(Collider::Box{size});
    return block;
  }

  // A wall across the line of fire, which notes in `hits` the damage of all that strikes it.
  Object& AddTarget(float distance) {
    Object& wall = AddBlock({0, 2, distance + 0.1F}, {30, 30, 0.2F});
    wall.Add<DamageReceiver>(DamageReceiver::Kind::Breakable)
        .damaged.Add([this](const Damage& hit) { hits.push_back(hit.amount); });
    return wall;
  }

  WeaponBehavior& Gun() const { return player.weapons->CurrentGun(); }
  bool Reloading() const { return player.fpsPlayer->ironsights->reloading; }

  void Set(Action action, bool down) const { player.fpsPlayer->controls->Set(action, down); }
  void Hold(Action action, double seconds) {
    Set(action, true);
    Pass(seconds);
    Set(action, false);
    Frames();
  }
  void Tap(Action action) { Hold(action, 1.0 / 60); }

  content::Player player;
  std::vector<float> hits;
};

}  // namespace fern

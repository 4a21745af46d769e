#pragma once

#include "engine/physics/Physics.h"
#include "engine/store/Store.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/archery/MainGameData.h"
#include "game/archery/PlayerArcher.h"
#include "game/archery/TDDinoAI.h"
#include "game/archery/TDDinoSpawner.h"
#include "game/archery/TDManager.h"
#include "game/shared/Keys.h"
#include "game/shared/Tags.h"
#include "playtest/bot/ArcheryBot.h"
#include "support/PlayedLevel.h"
#include "support/Stage.h"

namespace fern {

// The real archery scene, at the start of a level.
class Siege : public PlayedLevel {
 public:
  // Places in the spawner's list.
  enum Kind { Velociraptor, Carnotaurus, Triceratops = 4, Apatosaurus };

  explicit Siege(int number, bool tutorial = false) { Begin(number, tutorial); }

  void Begin(int number, bool tutorial = false) { LoadArcheryLevel(*this, number, tutorial); }
  static TDManager& Level() { return *TDManager::instance; }

  // The oldest living creature, once there is one.
  TDDinoAI& Creature() {
    Ref<TDDinoAI> found;
    WaitUntil([&] {
      ForEachLive<TDDinoAI>([&](TDDinoAI& dino) { found = found || dino.Die ? found : Ref(dino); });
      return static_cast<bool>(found);
    });
    return *found;
  }

  // In place of the creature that is there.
  TDDinoAI& Bring(int kind, int path = 2) {
    Destroy(Creature().object);
    Level().dinoSpawner->DinoNum = kind;
    Level().dinoSpawner->SpawnDinoOnPath(path);
    Frames();
    return Creature();
  }

  // Drops an arrow on the creature's head, or on its rump, and waits for the hit to count.
  void Hit(TDDinoAI& dino, std::string_view tag,
           TDManager::ArrowIndex arrow = TDManager::NormalIndex) {
    for (const Ref<Collider> box : dino.object.GetAllInChildren<Collider>()) {
      if (box->object.tag != tag) continue;
      const Vec3 way = tag == tags::AttackHead ? -dino.object.Forward() : -axis::Up;
      return Drop(arrow, box->Center(), way);
    }
  }

  void Drop(TDManager::ArrowIndex kind, Vec3 point, Vec3 way = -axis::Up) {
    const Ref<Object> arrow = Spawn(Level().AllArrows[kind], point - way * 8.0F);
    arrow->Get<RigidBody>()->velocity = way * 120.0F;
    EXPECT_TRUE(WaitUntil([&] { return !arrow; }, 1));
  }

  void Kill(TDDinoAI& dino) {
    while (!dino.Die) Hit(dino, tags::AttackHead);
  }
};

}  // namespace fern

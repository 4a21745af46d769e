#pragma once

#include "content/templates/Walkers.h"
#include "engine/store/Store.h"
#include "engine/ui/Ui.h"
#include "game/archery/MainGameData.h"
#include "game/archery/legacy/Enemy.h"
#include "game/archery/legacy/Manager.h"
#include "game/shared/Keys.h"
#include "playtest/bot/LegacyBot.h"
#include "support/Stage.h"

namespace fern {

// The older tower-defence loop, before the first frame of its menu.
class LegacyGame : public playtest::Session {
 public:
  LegacyGame() : Session({.buildList = content::LegacyBuildList()}) {}
  ~LegacyGame() { EXPECT_EQ(failures::Count(), 0); }

  static Manager& Level() { return *FindFirst<Manager>(); }
  static Spawner& Rig() { return *FindFirst<Spawner>(); }
  static std::string TextOf(std::string_view name) { return Find(name)->Get<Text>()->Plain(); }

  void Enter(std::string_view card) {
    playtest::OpenLegacyLevels();
    EnterLegacyLevel(*this, card);
  }

  // A level whose wave never comes, so that it neither ends nor turns the archer by itself.
  void EnterQuiet(std::string_view card = "Level 1") {
    Enter(card);
    Rig().StopRoutines();
    Level().data->killCamChance = 0;
  }

  // As the wave's entry `index`.
  Ref<Enemy> Bring(art::WalkerKind kind, float distance, int index = 0, int lane = 0) {
    Rig().enemies.at(index) = content::WaveEntry(kind, lane, 0);
    Enemy& walker = Rig().Spawn(index);
    walker.object.SetPosition(-walker.object.Forward() * distance);
    Frames();
    return walker;
  }

  // By touch; waits until the arrow has told.
  void Shoot(Ref<Enemy> walker, std::string_view part) {
    const float lives = walker->lives;
    bot.Snipe(walker, part);
    EXPECT_TRUE(WaitUntil([&] { return !walker || walker->lives < lives; }, 2));
  }

  bool Leaves(std::string_view button, int sceneIndex) {
    const int loads = scene::LoadCount();
    return Tap(button) && WaitUntil([&] { return scene::LoadCount() > loads; }, 2) &&
           scene::ActiveIndex() == sceneIndex;
  }

  playtest::LegacyBot bot{*this};
};

}  // namespace fern

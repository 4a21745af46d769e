#include "engine/audio/AudioSource.h"
#include "engine/store/Store.h"
#include "engine/ui/Ui.h"
#include "game/combat/killcam/FireBullet.h"
#include "game/combat/weapons/SmoothMouseLook.h"
#include "game/levelflow/GameManager.h"
#include "game/menu/VolumeControl.h"
#include "game/shared/Keys.h"
#include "game/shared/Scenes.h"
#include "playtest/Session.h"
#include "support/Dummies.h"
#include "support/Stage.h"

namespace fern {
namespace {

// The first hunting level, whose only target is the last, with a sniper's shot at a creature of
// that kind, `distance` straight ahead.
struct FirstHunt : playtest::Session {
  FirstHunt(std::string_view kind, float distance) {
    store::SetInt(keys::G, 5);
    store::SetString(keys::Animal, "Boar");
    Load(scenes::Jungle);
    FindFirst<AttackingAI>()->object.SetActive(false);
    level = GameManager::instant;
    level->GameStartFunc();
    Frames();
    dino = AddDummy<AttackingAI>(0);
    dino->myDinoName = kind;
    dino->object.SetPosition(
        FindFirst<SmoothMouseLook>()->object.TransformPoint({0, -1.5F, distance}));
    Wait(1);
    TapAt(ui::TapPoint(*Find("Fire")->Get<PointerArea>()).value());
  }
  ~FirstHunt() { EXPECT_EQ(failures::Count(), 0); }

  Ref<GameManager> level;
  Ref<AttackingAI> dino;
};

// The muzzle is about a metre ahead of the eye.
TEST(HuntingKillCamera, NeedsTheChosenKindMoreThan25MetresFromTheMuzzle) {
  for (const auto& [kind, distance] : {std::pair("Boar", 25.5F), std::pair("Bear", 30.0F)}) {
    const FirstHunt hunt(kind, distance);
    EXPECT_FALSE(FireBullet::ActionBullet);
    EXPECT_LT(hunt.dino->HealthBar->FillAmount(), 1);
  }
}

TEST(HuntingKillCamera, TakesTheControlsAndTheMusicAwayAndGivesThemBackEvenAfterAMiss) {
  FirstHunt hunt("Boar", 27);
  const FadingGroup& controls = *hunt.level->panels.CF2Panel->Get<FadingGroup>();
  const AudioSource& music = *hunt.level->object.Get<VolumeControl>()->Source;
  ASSERT_TRUE(FireBullet::ActionBullet);
  EXPECT_FALSE(controls.interactable);
  EXPECT_FALSE(music.IsPlaying());

  Destroy(hunt.dino->object);
  ASSERT_TRUE(hunt.WaitUntil([] { return !FireBullet::ActionBullet; }));
  EXPECT_TRUE(controls.interactable);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(GameManager::AnimalKilled, 0);
}

}  // namespace
}  // namespace fern

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "engine/ui/Ui.h"
#include "game/combat/killcam/ActionCamMovement.h"
#include "game/combat/killcam/FireBullet.h"
#include "game/combat/weapons/SmoothMouseLook.h"
#include "game/levelflow/GameManager.h"
#include "game/menu/VolumeControl.h"
#include "game/shared/Keys.h"
#include "game/shared/Scenes.h"
#include "playtest/Session.h"
#include "support/Dummies.h"
#include "support/Hunt.h"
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

// Shot from ahead, a creature rears as it dies and then falls: its whole head stays in the picture
// from the moment that the camera is left behind until it is gone, however long its neck.
TEST(HuntingKillCamera, KeepsTheWholeHeadInThePictureAsTheTargetRearsAndFalls) {
  for (const char* kind : {"Stag", "Bear", "Zebra"}) {
    SCOPED_TRACE(kind);
    Hunt hunt({.creature = kind, .gun = 5});
    const Ref<AttackingAI> target = Hunt::Living().at(0);
    SmoothMouseLook& look = *FindFirst<SmoothMouseLook>();
    const Vec3 line = MiddleOf(target->object) - look.object.Position();
    look.Face(Heading(line), glm::degrees(std::asin(Normalized(line).y)));
    hunt.Frames(2);
    hunt.TapAt(ui::TapPoint(*Find("Fire")->Get<PointerArea>()).value());
    ASSERT_TRUE(FireBullet::ActionBullet);
    std::vector<Ref<Collider>> heads = target->object.GetAllInChildren<Collider>();
    std::erase_if(heads, [](Ref<Collider> box) { return box->object.tag != tags::AttackHead; });
    ASSERT_FALSE(heads.empty());
    // How far inside the picture the corners of its head boxes kept, as a share of its width or
    // height: below 0 is outside it, or behind the camera.
    float worst = 0.5F;
    bool watched = false;
    hunt.afterFrame = [&] {
      const Ref<Object> eye = Find("Bullet Camera");
      if (!eye || eye->Parent()) return;
      watched = true;
      const Camera& camera = *eye->Get<Camera>();
      const Vec2 size = camera.PixelSize();
      for (const Ref<Collider>& head : heads) {
        const Vec3 half =
            std::get<Collider::Box>(head->GetShape()).size * head->object.Scale() / 2.0F;
        for (const float x : {-1, 1}) {
          for (const float y : {-1, 1}) {
            for (const float z : {-1, 1}) {
              const Vec3 corner = head->Center() + head->Rotation() * (half * Vec3(x, y, z));
              const Vec3 seen = camera.WorldToScreen(corner);
              const Vec2 across = Vec2(seen) / size;
              const float inside =
                  seen.z > 0 ? std::min({across.x, across.y, 1 - across.x, 1 - across.y}) : -1;
              worst = std::min(worst, inside);
            }
          }
        }
      }
    };
    ASSERT_TRUE(hunt.WaitUntil([] { return !FireBullet::ActionBullet; }));
    hunt.afterFrame = {};
    EXPECT_TRUE(watched);
    EXPECT_GT(worst, 0);
  }
}

}  // namespace
}  // namespace fern

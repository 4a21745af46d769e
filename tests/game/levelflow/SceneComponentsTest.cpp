/*
 * Play-tests for components that react to the player inside a running level. Each test builds a
 * Hunt, moves the player or enters again, lets game time pass and then reads what is enabled.
 */
#include <set>

#include "content/art/places/Places.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/combat/weapons/SmoothMouseLook.h"
#include "game/levelflow/SceneComponents.h"
#include "support/Hunt.h"

namespace fern {
namespace {

TEST(SafeRegion, ShowsItsNoticeWhileThePlayerStandsAtTheEdgeOfTheJungle) {
  Hunt hunt;
  const Text& notice = *FindFirst<SafeRegion>()->SafeRegionText;
  hunt.level->ground.Player->SetPosition(places::Jungle().OnGround({0, -103}));
  // Standing at the edge is not enough: the notice comes only while W is held in this direction,
  // and goes once the view turns round with W still down.
  FindFirst<SmoothMouseLook>()->Face(180, 0);
  hunt.Wait(0.2);
  EXPECT_FALSE(notice.Enabled());
  input::Push(events::KeyDown{Key::W});
  hunt.Wait(3);
  EXPECT_TRUE(notice.Enabled());
  FindFirst<SmoothMouseLook>()->Face(0, 0);
  hunt.Wait(1);
  EXPECT_FALSE(notice.Enabled());
}

TEST(FadeScreen, PutsThePlayerOnTheStartPointAndThenLifts) {
  Hunt hunt({.started = false});
  Object& player = *hunt.level->ground.Player;
  const Vec3 start = player.Position();
  player.SetPosition(hunt.Ahead(10));
  hunt.Wait(1);
  EXPECT_LT(Distance(player.Position(), start), 0.2F);
  EXPECT_FALSE(FindFirst<FadeScreen>()->object.Get<Image>()->Enabled());
}

TEST(TreeDirection, ShowsTheTurnedTreeInTheFourthStartAreaOnly) {
  Hunt hunt({.started = false});
  std::set<int> areas;
  // An entry may repeat an area, so up to 40 are made; the set drops duplicates and ends the loop
  // at four.
  for (int tries = 0; tries < 40 && areas.size() < 4; ++tries) {
    hunt.Enter({.started = false});
    hunt.Frames();
    const int area = hunt.level->ground.j;
    areas.insert(area);
    EXPECT_EQ(Find("LeaningTree")->Get<MeshRenderer>()->Enabled(), area != 3);
    EXPECT_EQ(static_cast<bool>(FindFirst<TreeDirection>()), area == 3);
  }
  EXPECT_EQ(areas.size(), 4U);
}

}  // namespace
}  // namespace fern

#include "engine/physics/Collider.h"
#include "game/levelflow/SceneComponents.h"
#include "game/shared/Layers.h"
#include "support/Hunt.h"

namespace fern {
namespace {

TEST(SafeRegion, ShowsItsNoticeWhileThePlayerTouchesIt) {
  Hunt hunt;
  Ref<Text> notice;
  const Vec3 start = hunt.Ahead(0);
  const Vec3 inside = hunt.Ahead(10);
  Build([&] {
    notice = ui::Node(hunt.level->panels.GamePanel, "Notice").Add<Text>("Safe");
    Object& region = NewObject("Region", inside);
    region.layer = layers::Trigger;
    region.Add<Collider>(Collider::Box{Vec3(4)});
    region.Add<SafeRegion>().SafeRegionText = notice;
  });
  for (const Vec3& place : {start, inside, start}) {
    hunt.level->ground.Player->SetPosition(place);
    hunt.Wait(0.2);
    EXPECT_EQ(notice->Enabled(), place == inside);
  }
}

TEST(FadeScreen, PutsThePlayerBackOnTheStartPoint) {
  Hunt hunt({.started = false});
  Object& player = *hunt.level->ground.Player;
  const Vec3 start = player.Position();
  auto& fade = NewObject("Fade").Add<FadeScreen>();
  player.SetPosition(hunt.Ahead(10));
  hunt.Frames();
  fade.FadeScreenInit();
  EXPECT_LT(Distance(player.Position(), start), 0.2F);
}

}  // namespace
}  // namespace fern

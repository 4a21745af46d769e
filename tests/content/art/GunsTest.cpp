#include "content/art/guns/Guns.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include "content/art/guns/GunMotions.h"
#include "content/art/shapes/MeshEdit.h"
#include "engine/animation/ClipPlayer.h"
#include "game/combat/weapons/WeaponClips.h"
#include "game/shared/GunRoster.h"
#include "support/Stage.h"

namespace fern {
namespace {

using namespace art::guns;

class Guns : public testing::Test {
 protected:
  void ForEach(const std::function<void(int)>& check) {
    for (int gun = 1; gun <= GunCount; ++gun) {
      SCOPED_TRACE(GunByNumber(gun).displayName);
      Build([&] { held = art::AddHeldGun(NewObject("Slot"), gun); });
      check(gun);
    }
  }

  Vec3 PlaceOf(std::string_view part, std::string_view clip, float phase) const {
    StrikePose(*held.model, *held.model->Get<ClipPlayer>()->State(clip).clip, phase);
    return held.model->FindDescendant(part)->Position();
  }

  Stage stage;
  art::HeldGun held;
};

bool Blocks(const Mesh& mesh, Vec3 eye) {
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
    Vec2 within;
    float distance = 0;
    if (glm::intersectRayTriangle(eye, axis::Forward, corner(0), corner(1), corner(2), within,
                                  distance)) {
      return true;
    }
  }
  return false;
}

TEST_F(Guns, KeepToTheirTrianglesAndLeaveTheTargetInView) {
  ForEach([&](int gun) {
    int triangles = 0;
    for (const auto& arm : held.rig->GetAllInChildren<MeshRenderer>()) {
      triangles += shapes::TriangleCount(*arm->mesh);
    }
    Mesh whole;
    for (const auto& surface : held.rig->GetAllInChildren<SkinnedMeshRenderer>()) {
      shapes::Append(whole, *surface->mesh);
    }
    EXPECT_LE(triangles + shapes::TriangleCount(whole), 7000);
    if (HasScope(gun)) return;
    // The sight's dot or blade is on the eye's line, and just above it is open air.
    EXPECT_TRUE(Blocks(whole, Vec3(0, -0.0003F, 0) - held.aimPosition));
    EXPECT_FALSE(Blocks(whole, Vec3(0, 0.002F, 0) - held.aimPosition));
  });
}

TEST_F(Guns, ReloadWithTheLeftHandAndEndEveryClipAtRest) {
  ForEach([&](int) {
    const Vec3 carried = PlaceOf(MagazineName, clips::Reload, 0.45F);
    EXPECT_GT(Distance(carried, PlaceOf(MagazineName, clips::Neutral, 0)), 0.05F);
    EXPECT_TRUE(Near(PlaceOf(LeftArm.hand, clips::Reload, 0.45F), carried, 0.03F));
    for (const std::string_view part : {MagazineName, ActionName, LeftArm.hand, RightArm.hand}) {
      for (const std::string_view clip : {clips::Fire, clips::Ready, clips::Reload}) {
        EXPECT_TRUE(Near(PlaceOf(part, clip, 1), PlaceOf(part, clips::Neutral, 0))) << clip;
      }
    }
  });
}

TEST_F(Guns, AreMadeWhenFirstDrawnAndKeepASkinPutOnBefore) {
  Object& slot = NewObject("Slot");
  slot.SetActive(false);
  Build([&] { held = art::AddHeldGun(slot, Mp5Number); });
  const auto body = held.body->object.Get<SkinnedMeshRenderer>();
  EXPECT_FALSE(body->mesh);
  body->material.texture = art::GunSkin(Mp5Number, art::RewardSkin);
  slot.SetActive(true);
  EXPECT_TRUE(body->mesh);
  EXPECT_EQ(body->material.texture, art::GunSkin(Mp5Number, art::RewardSkin));
}

}  // namespace
}  // namespace fern

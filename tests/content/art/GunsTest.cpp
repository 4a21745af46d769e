/*
 * Builds guns into a slot on a stage and measures them by geometry rather than by stored values. A
 * check strikes a pose from one of the gun's clips, then reads where its parts, hands and
 * triangles have come to. The pose stays on the model until the next one is struck, so anything
 * measured belongs to the latest pose. Depth of contact comes from signed distances to the
 * triangles of a single bone, and the view through the sights from a ray cast along the eye's
 * line.
 */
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

  // Leaves the model in the pose it strikes. The position comes back by value, so results from two
  // poses can be compared.
  Vec3 PlaceOf(std::string_view part, std::string_view clip, float phase) const {
    StrikePose(*held.model, *held.model->Get<ClipPlayer>()->State(clip).clip, phase);
    return held.model->FindDescendant(part)->Position();
  }

  // Declared before the gun, so it is built first and destroyed last.
  Stage stage;
  art::HeldGun held;
};

// The eye must be given in the mesh's own space, since no transform is applied to the corners.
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

// Finds which region of the triangle the point projects to: corners first, then edges, and the
// interior when all of those are ruled out.
Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 ab = b - a, ac = c - a;
  const float d1 = glm::dot(ab, p - a), d2 = glm::dot(ac, p - a);
  const float d3 = glm::dot(ab, p - b), d4 = glm::dot(ac, p - b);
  const float d5 = glm::dot(ab, p - c), d6 = glm::dot(ac, p - c);
  const float va = d3 * d6 - d5 * d4, vb = d5 * d2 - d1 * d6, vc = d1 * d4 - d3 * d2;
  if (d1 <= 0 && d2 <= 0) return a;
  if (d3 >= 0 && d4 <= d3) return b;
  if (d6 >= 0 && d5 <= d6) return c;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  if (va <= 0 && d4 >= d3 && d5 >= d6) return b + (c - b) * ((d4 - d3) / (d4 - d3 + d5 - d6));
  // The three products are barycentric weights. For a = (0,0,0), b = (1,0,0), c = (0,1,0) and p =
  // (0.25,0.25,1) they are 0.5, 0.25 and 0.25, giving (0.25,0.25,0).
  return a + (ab * vb + ac * vc) / (va + vb + vc);
}

// The gun's triangles that one bone moves, where it has moved them, in the rig's space.
struct Solid {
  // Takes a snapshot, so the pose must be struck first. Taking away the rest position makes each
  // vertex relative to the part, whose present transform then carries it. Corners are stored
  // unindexed, three to a triangle.
  Solid(const art::HeldGun& held, Bone bone, const Object& part, Vec3 rest) {
    for (const auto& surface : held.rig->GetAllInChildren<SkinnedMeshRenderer>()) {
      const Mesh& mesh = *surface->mesh;
      for (const uint32_t index : mesh.indices) {
        const Vec3 at = mesh.vertices[index].position;
        corners.push_back(held.rig->InverseTransformPoint(part.TransformPoint(at - rest)));
        moved.push_back(mesh.skin[index].bones[0] == static_cast<int>(bone));
      }
    }
  }

  // How far the point lies from the nearest surface, negative inside: behind each nearest face.
  float Gap(Vec3 point) const {
    // Stays at the maximum if no triangle belongs to the bone, which reads as far outside.
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
      // Triangles that stretch between two bones are left out.
      if (!moved[i] || !moved[i + 1] || !moved[i + 2]) continue;
      const Vec3 a = corners[i], b = corners[i + 1], c = corners[i + 2];
      const Vec3 on = ClosestOnTriangle(point, a, b, c);
      const float gap = Distance(point, on);
      if (gap > nearest + 1e-5F) continue;
      const bool behind = glm::dot(point - on, glm::cross(b - a, c - a)) < 0;
      // On a shared edge or corner several faces tie, and the point is inside only if it is behind
      // them all. Two faces 4 mm away, one with the point behind it and one not, give +4 mm.
      inside = gap < nearest - 1e-5F ? behind : inside && behind;
      nearest = std::min(nearest, gap);
    }
    return inside ? -nearest : nearest;
  }

  std::vector<Vec3> corners;
  std::vector<bool> moved;
};

// A glove presses a little into what it holds; any deeper and the part shows through it.
TEST_F(Guns, HandsHoldTheGunAndTheMagazineWithoutSinkingIntoThem) {
  constexpr float Pressed = 8.5F * Millimetre;
  ForEach([&](int gun) {
    const GunDesign& design = DesignOf(gun);
    for (const float phase : {0.0F, 0.2F, 0.27F, 0.36F, 0.72F}) {
      SCOPED_TRACE(phase);
      StrikePose(*held.model, *held.model->Get<ClipPlayer>()->State(clips::Reload).clip, phase);
      // With the rig as the part and no rest offset, the corners keep their places.
      const Solid frame(held, Bone::Frame, *held.rig, {});
      const Solid magazine(held, Bone::Magazine, *held.model->FindDescendant(MagazineName),
                           design.MagazineHold() * Millimetre);
      for (const Arm* arm : {&LeftArm, &RightArm}) {
        const Object& hand = *held.model->FindDescendant(arm->hand);
        // Starting from zero, a hand wholly outside the frame counts as no depth.
        float deepest = 0, touch = std::numeric_limits<float>::max();
        for (const Vertex& vertex : hand.Get<MeshRenderer>()->mesh->vertices) {
          const Vec3 at = held.rig->InverseTransformPoint(hand.TransformPoint(vertex.position));
          deepest = std::max(deepest, -frame.Gap(at));
          // Either side of the surface counts as touching, so 0.5 mm in and 0.5 mm out are equal.
          if (arm == &LeftArm) touch = std::min(touch, std::abs(magazine.Gap(at)));
        }
        EXPECT_LT(deepest, Pressed) << arm->hand;
        const bool carrying = phase > 0 && !design.TakesShells();
        if (arm == &LeftArm && carrying) {
          EXPECT_LT(touch, Millimetre) << "the magazine is not held";
        }
      }
    }
  });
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
    // Leaves only this gun's check; the triangle limit has been applied to it already.
    if (HasScope(gun)) return;
    // The sight's dot or blade is on the eye's line, and just above it is open air.
    EXPECT_TRUE(Blocks(whole, Vec3(0, -0.0003F, 0) - held.aimPosition));
    EXPECT_FALSE(Blocks(whole, Vec3(0, 0.002F, 0) - held.aimPosition));
  });
}

TEST_F(Guns, ReloadWithTheLeftHandAndEndEveryClipAtRest) {
  ForEach([&](int) {
    const Vec3 carried = PlaceOf(MagazineName, clips::Reload, 0.45F);
    // Shows that the magazine has really moved, so the hand is met away from the resting place.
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
  // Must come before the gun is added, as the mesh is expected only once the slot is active.
  slot.SetActive(false);
  Build([&] { held = art::AddHeldGun(slot, Mp5Number); });
  const auto body = held.body->object.Get<SkinnedMeshRenderer>();
  EXPECT_FALSE(body->mesh);
  // Set while there is no mesh, so that activation has a chance to overwrite it.
  body->material.texture = art::GunSkin(Mp5Number, art::RewardSkin);
  slot.SetActive(true);
  EXPECT_TRUE(body->mesh);
  EXPECT_EQ(body->material.texture, art::GunSkin(Mp5Number, art::RewardSkin));
}

}  // namespace
}  // namespace fern

#include "content/art/guns/GunDesign.h"
#include "content/art/guns/Guns.h"
#include "content/art/shapes/MeshEdit.h"

namespace fern::art {
namespace {

using namespace guns;

// Redder than the brass of a case, so that the bullet is not taken for one.
constexpr Stuff Copper{Finish::Metal, 0xE07A44};

// clang-format off
void Hulls(Workbench& b) { AddShotShell(b, {0, 0, -32}); }

void Case(Workbench& b) {
  b.Turned(Brass, {{-20, 0}, {-20, 5}, {-18.5F, 5}, {-18, 4}, {-16, 5}, {9, 4.7F}, {13, 3.3F},
                   {20, 3.3F}, {20, 0}}, {}, 8);
}

// The rifling has scored its flanks, which shows it spinning.
void Scored(Workbench& b, Span z, float radius) {
  for (float angle = 0; angle < 6; angle += Pi / 3) {
    const auto at = [&](float turn, float along) {
      return Vec3(radius * std::cos(angle + turn), radius * std::sin(angle + turn), along);
    };
    b.Wire({Finish::Metal, 0x84502C}, {at(0, z.from), at(0.2F, (z.from + z.to) / 2), at(0.4F, z.to)}, 1.1F, 4);
  }
}

// Flying bullets are drawn several times too large, for the kill camera's close-up. Each is the
// projectile alone, its case left in the gun: a small base on a tapered tail, a crimping groove
// and a long pointed nose. From behind it is round, not an open tube.
void RifleBullet(Workbench& b) {
  b.Turned(Copper, {{-40, 0}, {-40, 9}, {-38, 12}, {-34, 14.5F}, {-28, 17.5F}, {-6, 17.5F},
                    {-5, 16.2F}, {-1, 16.2F}, {0, 17.5F}, {10, 17.3F}, {24, 15.5F}, {38, 12},
                    {50, 7.5F}, {59, 3.5F}, {64, 1}, {65, 0}}, {}, 24);
  Scored(b, {-27, -7}, 17.7F);
}

// A long match bullet with a red plastic tip.
void SniperBullet(Workbench& b) {
  b.Turned(Copper, {{-56, 0}, {-56, 8}, {-54, 10.5F}, {-50, 12.8F}, {-38, 15.5F}, {-10, 15.5F},
                    {-9, 14.2F}, {-5, 14.2F}, {-4, 15.5F}, {12, 15.2F}, {32, 13}, {52, 9},
                    {68, 4.6F}}, {}, 24);
  b.Turned(Hull, {{68, 4.6F}, {76, 2.6F}, {82, 0.6F}, {83, 0}}, {}, 24);
  Scored(b, {-36, -12}, 15.7F);
}
// clang-format on

Asset<Mesh> Round(std::string_view key, void (*build)(Workbench&)) {
  return {key, [build] {
            Workbench bench;
            build(bench);
            Mesh whole;
            for (const Mesh& part : bench.meshes) shapes::Append(whole, part);
            whole.skin.clear();
            return whole;
          }};
}

Asset<Mesh> CaseMesh(bool shotgun) {
  return shotgun ? Round("shot shell", Hulls) : Round("shell case", Case);
}

Asset<Mesh> BulletMesh(bool sniper) {
  return sniper ? Round("sniper bullet", SniperBullet) : Round("bullet", RifleBullet);
}

}  // namespace

void AddShellCase(Object& object, bool shotgun) {
  object.Add<MeshRenderer>(CaseMesh(shotgun), Material{.gloss = 1, .metal = shotgun ? 0.0F : 1.0F});
}

void AddBullet(Object& object, bool sniper) {
  object.Add<MeshRenderer>(BulletMesh(sniper), Material{.gloss = 1, .metal = 1});
}

void PrepareAmmunition() {
  for (const bool special : {false, true}) {
    CaseMesh(special);
    BulletMesh(special);
  }
}

}  // namespace fern::art

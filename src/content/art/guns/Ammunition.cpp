#include "content/art/guns/GunDesign.h"
#include "content/art/guns/Guns.h"
#include "content/art/shapes/MeshEdit.h"

namespace fern::art {
namespace {

using namespace guns;

constexpr Stuff Copper{Finish::Metal, 0xFFB048};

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

void RifleBullet(Workbench& b) {
  b.Turned(Steel, {{-57, 0}, {-60, 14}}, {}, 24);
  b.Turned(Copper, {{-60, 14}, {-56, 18}, {-46, 19}, {-8, 19}, {-7, 17.5F}, {-3, 17.5F}, {-2, 19},
                    {14, 18}, {32, 15}, {48, 10.5F}, {60, 5.5F}, {66, 2}, {67, 0}}, {}, 24);
  Scored(b, {-46, -10}, 18.5F);
}

void SniperBullet(Workbench& b) {
  b.Turned(Brass, {{-78, 0}, {-80, 11}, {-56, 17}, {-14, 17}, {-13, 15.5F}, {-9, 15.5F}, {-8, 17},
                   {14, 16}, {38, 12.5F}, {62, 7}}, {}, 24);
  b.Turned(Hull, {{62, 7}, {76, 3.4F}, {86, 0}}, {}, 24);
  Scored(b, {-54, -16}, 16.5F);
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

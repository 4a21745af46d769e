#include "content/art/guns/GunDesign.h"
#include "content/art/guns/Guns.h"
#include "content/art/shapes/MeshEdit.h"

namespace fern::art {
namespace {

using namespace guns;

// Redder than the brass of a case, so that the bullet is not taken for one, and pale enough
// that its sheen still shows against grass.
constexpr Stuff Copper{Finish::Metal, 0xF59A5E};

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
    b.Wire({Finish::Metal, 0xB86A40}, {at(0, z.from), at(0.2F, (z.from + z.to) / 2), at(0.4F, z.to)}, 1.1F, 4);
  }
}

// Flying bullets are drawn several times too large, for the kill camera's close-up. Each is the
// projectile alone, its case left in the gun: a small base on a tapered tail, a crimping groove
// and a long pointed nose. From behind it is round, not an open tube.
void RifleBullet(Workbench& b) {
  b.Turned(Copper, {{-40, 0}, {-40, 7}, {-38, 9.5F}, {-34, 11.5F}, {-28, 13}, {-6, 13},
                    {-5, 12}, {-1, 12}, {0, 13}, {10, 12.8F}, {26, 11.2F}, {42, 8}, {56, 4.4F},
                    {66, 1.6F}, {72, 0.3F}, {73, 0}}, {}, 24);
  Scored(b, {-27, -7}, 13.2F);
}

// A long match bullet with a red plastic tip.
void SniperBullet(Workbench& b) {
  b.Turned(Copper, {{-56, 0}, {-56, 6.5F}, {-54, 8.5F}, {-50, 10.2F}, {-38, 11.8F}, {-10, 11.8F},
                    {-9, 10.8F}, {-5, 10.8F}, {-4, 11.8F}, {12, 11.6F}, {32, 10}, {52, 7},
                    {68, 3.6F}}, {}, 24);
  b.Turned(Hull, {{68, 3.6F}, {78, 1.6F}, {86, 0.3F}, {87, 0}}, {}, 24);
  Scored(b, {-36, -12}, 12);
}
// clang-format on

Mesh Built(void (*build)(Workbench&)) {
  Workbench bench;
  build(bench);
  Mesh whole;
  for (const Mesh& part : bench.meshes) shapes::Append(whole, part);
  whole.skin.clear();
  return whole;
}

Asset<Mesh> Round(std::string_view key, void (*build)(Workbench&)) {
  return {key, [build] { return Built(build); }};
}

// Seen small and fast against grass, a bullet reads as metal only by hard bands of light and
// dark along it, as if mirroring the sky and the ground, and by the light that the curve of its
// nose catches. The bands turn with the spin, which shows it.
Asset<Mesh> Polished(std::string_view key, void (*build)(Workbench&)) {
  return {key, [build] {
            Mesh bullet = Built(build);
            shapes::Paint(bullet, [](const Vertex& vertex) {
              const Vec3 facing = vertex.normal;
              const float round = std::abs(facing.y) / std::max(glm::length(Vec2(facing)), 0.01F);
              const float ahead = facing.z;
              const float streak = SmoothStep(0.9F, 0.99F, round);
              const float shine = SmoothStep(0.08F, 0.2F, ahead) * SmoothStep(0.5F, 0.3F, ahead);
              const Color body =
                  shapes::Shade(vertex.color, 0.6F + 0.5F * SmoothStep(0.3F, 0.8F, round) +
                                                  0.3F * SmoothStep(0, 0.3F, ahead) -
                                                  0.3F * SmoothStep(0, -0.3F, ahead));
              return Lerp(body, Color(1, 0.96F, 0.86F, vertex.color.a),
                          std::max(shine, streak) * 0.9F);
            });
            return bullet;
          }};
}

Asset<Mesh> CaseMesh(bool shotgun) {
  return shotgun ? Round("shot shell", Hulls) : Round("shell case", Case);
}

Asset<Mesh> BulletMesh(bool sniper) {
  return sniper ? Polished("sniper bullet", SniperBullet) : Polished("bullet", RifleBullet);
}

}  // namespace

void AddShellCase(Object& object, bool shotgun) {
  object.Add<MeshRenderer>(CaseMesh(shotgun), Material{.gloss = 1, .metal = shotgun ? 0.0F : 1.0F});
}

void AddBullet(Object& object, bool sniper) {
  // A little glow keeps the jacket bright in the shade of the trees.
  object.Add<MeshRenderer>(BulletMesh(sniper),
                           Material{.gloss = 1, .metal = 1, .emissive = Rgb(0x301808)});
}

void PrepareAmmunition() {
  for (const bool special : {false, true}) {
    CaseMesh(special);
    BulletMesh(special);
  }
}

}  // namespace fern::art

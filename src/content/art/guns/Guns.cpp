#include "content/art/guns/Guns.h"

#include "content/art/effects/Effects.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Shapes.h"
#include "content/tables/GunTable.h"
#include "game/combat/weapons/WeaponClips.h"

namespace fern::art {
namespace {

using shapes::Append;

constexpr float SightHeight = 0.06F;
const Color Steel = Rgb(0x3A3D42);
const Color Brass = Rgb(0xD9A441);

float MuzzleDistance(int gun) {
  using enum sounds::GunClass;
  const auto kind = content::GunSpecOf(gun).kind;
  return kind == Smg ? 0.36F : kind == Sniper ? 0.75F : 0.56F;
}

Mesh MakeGun(int gun) {
  const float muzzle = MuzzleDistance(gun);
  Mesh mesh;
  Append(mesh, shapes::Box({0.045F, 0.07F, 0.3F}, 0.008F), Vec3(0, 0, 0.05F));
  Append(mesh, shapes::Box({0.04F, 0.05F, muzzle * 0.4F}, 0.01F),
         Vec3(0, -0.005F, 0.2F + muzzle * 0.15F));
  Append(mesh, shapes::Extrude({{-0.1F, 0.02F}, {-0.34F, 0}, {-0.34F, -0.11F}, {-0.1F, -0.03F}},
                               0.035F, 0.006F));
  Append(mesh, shapes::Box({0.03F, 0.11F, 0.045F}, 0.008F), Vec3(0, -0.085F, -0.04F), Steel);
  Append(mesh, shapes::Box({0.025F, 0.15F, 0.06F}, 0.004F), Vec3(0, -0.1F, 0.11F), Steel);
  Append(mesh, shapes::Cylinder({0, 0, 0.2F}, {0, 0, muzzle}, 0.011F), Steel);
  Append(mesh, shapes::Box({0.004F, SightHeight, 0.006F}), Vec3(0, SightHeight / 2, muzzle - 0.04F),
         Steel);
  return mesh;
}

MeshRenderer& AddBody(Object& object, int gun, int skin) {
  const Asset<Mesh> mesh(fmt::format("gun {}", gun), [gun] { return MakeGun(gun); });
  return object.Add<MeshRenderer>(mesh, Material{.texture = GunSkin(gun, skin), .gloss = 0.4F});
}

// The whole rig goes to a pose and comes back; a `peak` of 0 starts there.
void AddClip(ClipPlayer& player, std::string_view name, float peak, Vec3 offset, Vec3 angles) {
  const auto keys = [peak](Vec3 pose) {
    std::vector<Clip::Key<Vec3>> list{{peak, pose}, {1, {}}};
    if (peak > 0) list.insert(list.begin(), {0, {}});
    return list;
  };
  player.Add(name, {fmt::format("gun {}", name),
                    [=] { return Clip{1}.Move("Rig", keys(offset)).Turn("Rig", keys(angles)); }});
}

}  // namespace

Texture GunSkin(int /*gun*/, int skin) {
  static constexpr std::array<unsigned, GunSkinCount> paints{0x5B6068, 0x5C7042, 0xB89B6A, 0x9E2F28,
                                                             0xE8B83A};
  const glm::u8vec4 paint(Rgb(paints.at(skin)) * 255.0F);
  return Asset<Picture>(fmt::format("gun skin {}", skin), [paint] {
    return Picture{1, 1, {paint}};
  });
}

Template DisplayGun(int gun, int skin) {
  return {fmt::format("Gun {} skin {}", gun, skin), [=](Object& object) {
            const float length = MuzzleDistance(gun) + 0.34F;
            Object& model = object.AddChild("Model", Vec3(0, 0.05F, 0.34F - length / 2) / length);
            model.SetLocalScale(1 / length);
            AddBody(model, gun, skin);
          }};
}

HeldGun AddHeldGun(Object& parent, int gun) {
  Object& model = parent.AddChild("Model");
  Object& rig = model.AddChild("Rig");
  Object& muzzle = rig.AddChild("Muzzle", {0, 0, MuzzleDistance(gun)});
  auto& player = model.Add<ClipPlayer>();
  AddClip(player, clips::Fire, 0.15F, {0, 0, -0.015F}, {-1.5F, 0, 0});
  AddClip(player, clips::Ready, 0, {0, -0.25F, -0.1F}, {35, -20, 0});
  AddClip(player, clips::Reload, 0.4F, {0, -0.04F, 0}, {-12, -18, -25});
  AddClip(player, clips::Neutral, 0, {}, {});
  return {.model = model,
          .rig = rig,
          .body = AddBody(rig, gun, 0),
          .muzzle = muzzle,
          .ejectionPort = rig.AddChild("Port", {0.025F, 0.015F, 0.08F}),
          .muzzleFlash = AddMuzzleFlash(muzzle),
          .hipPosition = {0.15F, -0.14F, 0.4F},
          .aimPosition = {0, -SightHeight, 0.24F}};
}

void AddShellCase(Object& object, bool shotgun) {
  const Asset<Mesh> mesh("shell case", [] { return shapes::Cylinder({}, {0, 0, 0.04F}, 0.006F); });
  object.Add<MeshRenderer>(mesh, Material{.color = shotgun ? Rgb(0xB3261E) : Brass, .gloss = 0.7F});
}

void AddBullet(Object& object, bool sniper) {
  const Asset<Mesh> mesh("bullet", [] {
    const Mesh upright = shapes::Lathe({{0, -0.07F},
                                        {0.014F, -0.07F},
                                        {0.019F, -0.05F},
                                        {0.019F, 0},
                                        {0.016F, 0.03F},
                                        {0.009F, 0.06F},
                                        {0, 0.08F}},
                                       20);
    return shapes::Transformed(upright, Compose({}, Euler(90, 0, 0)));
  });
  object.Add<MeshRenderer>(
      mesh, Material{.color = sniper ? Brass : Rgb(0xD07B45), .gloss = 0.8F, .metal = 1});
}

}  // namespace fern::art

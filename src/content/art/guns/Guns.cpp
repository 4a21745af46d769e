#include "content/art/guns/Guns.h"

#include "content/art/effects/Effects.h"
#include "content/art/guns/GunMotions.h"
#include "engine/animation/ClipPlayer.h"
#include "game/combat/weapons/WeaponClips.h"

namespace fern::art {
namespace {

using namespace guns;

// In the order of Finish.
const std::array<Material, FinishCount> Finishes{{
    {.gloss = 0.36F, .metal = 0.45F},
    {.gloss = 0.62F, .metal = 0.8F},
    {.gloss = 0.2F},
    {.unlit = true},
}};

using Surfaces = std::array<Ref<SkinnedMeshRenderer>, FinishCount>;

// The gun's bones, and a renderer for each finish that has no mesh yet.
Surfaces AddSurfaces(Object& rig, const GunDesign& design) {
  const std::vector<Ref<Object>> bones{
      rig, rig.AddChild(MagazineName, design.MagazineHold() * Millimetre),
      rig.AddChild(ActionName)};
  Surfaces surfaces;
  for (int finish = 0; finish < FinishCount; ++finish) {
    surfaces[finish] = rig.AddChild("Surface").Add<SkinnedMeshRenderer>();
    surfaces[finish]->material = Finishes[finish];
    surfaces[finish]->shadow = Shadow::None;
    surfaces[finish]->Bind(bones);
  }
  return surfaces;
}

// A skin that has been put on already stays.
void Dress(const Surfaces& surfaces, int gun, int skin) {
  for (int finish = 0; finish < FinishCount; ++finish) {
    // A gun is quick to build, so each mesh builds its own rather than keep a shared copy alive.
    surfaces[finish]->mesh = {fmt::format("gun {} finish {}", gun, finish),
                              [=] { return DesignOf(gun).Build()[finish]; }};
  }
  Texture& texture = surfaces.front()->material.texture;
  if (!texture) texture = GunSkin(gun, skin);
}

// The player carries all eighteen, so a gun's meshes are made only when it is first drawn.
class Holster : public Component {
 public:
  Holster(Surfaces surfaces, int gun) : surfaces(surfaces), gun(gun) {}

  void OnEnable() override { Dress(surfaces, gun, 0); }

 private:
  Surfaces surfaces;
  int gun;
};

void AddArm(Object& rig, const Arm& arm) {
  const Material cloth{.detail = Detail::Rock, .detailSize = 0.012F, .detailStrength = 0.35F};
  // Smooth leather: a grain as coarse as the sleeve's would read as mottled skin.
  const Material leather{.gloss = 0.3F};
  rig.AddChild(arm.hand).Add<MeshRenderer>(Asset<Mesh>(arm.hand, arm.makeGlove), leather);
  rig.AddChild(arm.forearm).Add<MeshRenderer>(Asset<Mesh>("sleeve", MakeSleeve), cloth);
}

void AddClips(Object& model, int gun) {
  auto& player = model.Add<ClipPlayer>();
  const auto add = [&](std::string_view name, Clip (*make)(const GunDesign&)) -> ClipState& {
    return player.Add(name,
                      {fmt::format("gun {} {}", gun, name), [=] { return make(DesignOf(gun)); }});
  };
  add(clips::Fire, FireClip);
  add(clips::Ready, ReadyClip);
  add(clips::Reload, ReloadClip);
  StrikePose(model, *add(clips::Neutral, NeutralClip).clip, 0);
}

}  // namespace

Template DisplayGun(int gun, int skin) {
  return {fmt::format("Gun {} skin {}", gun, skin), [=](Object& object) {
            const GunDesign& design = DesignOf(gun);
            const float length = design.MuzzleTip() - design.stock.butt;
            const Vec3 middle{0, -50, design.stock.butt + length / 2};
            Object& model = object.AddChild("Model", -middle / length);
            model.SetLocalScale(1 / (length * Millimetre));
            Dress(AddSurfaces(model, design), gun, skin);
          }};
}

HeldGun AddHeldGun(Object& parent, int gun) {
  const GunDesign& design = DesignOf(gun);
  Object& model = parent.AddChild("Model");
  Object& rig = model.AddChild(RigName);
  const Surfaces surfaces = AddSurfaces(rig, design);
  rig.Add<Holster>(surfaces, gun);
  AddArm(rig, LeftArm);
  AddArm(rig, RightArm);
  AddClips(model, gun);
  Object& muzzle = rig.AddChild("Muzzle", {0, 0, design.MuzzleTip() * Millimetre});
  const float sightLine = design.SightLine() * Millimetre;
  return {.model = model,
          .rig = rig,
          .body = *surfaces.front(),
          .muzzle = muzzle,
          .ejectionPort = rig.AddChild("Port", {0.025F, 0.005F, 0.08F}),
          .muzzleFlash = AddMuzzleFlash(muzzle),
          .hipPosition = {0.14F, -0.08F - sightLine * 0.5F, 0.42F},
          .aimPosition = {0, -sightLine, 0.24F}};
}

}  // namespace fern::art

// The guns on their turntables, drawn before a boarded wall by a camera of their own.
#include "content/art/guns/Guns.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Noise.h"
#include "content/screens/menu/MenuScreens.h"
#include "content/screens/menu/Presenters.h"
#include "engine/store/Store.h"
#include "game/menu/Decorations.h"
#include "game/shared/Keys.h"
#include "game/shared/Layers.h"

namespace fern::content {
namespace {

// The zoom moves the guns down and back in the world. Seen from this far below, that is mostly
// towards the camera.
constexpr float Tilt = -27;
// Counted in the stage's own frame, where the camera is added without an offset: 12 ahead of it,
// and 5 in front of the wall at 17.
const Vec3 GunPlace{-0.42F, 0.2F, 12};
constexpr float GunLength = 6.6F;

// Positions are in the stage's frame, so the lamps tilt along with the guns. Both lamps used here
// sit about 11 from GunPlace, well within the range of 40.
void AddLamp(Object& stage, Vec3 position, Color color, float intensity) {
  auto& lamp = stage.AddChild("Lamp", position).Add<Light>();
  lamp.color = color;
  lamp.intensity = intensity;
  lamp.range = 40;
}

// Four painted boards, which repeat both ways.
Picture PaintBoards() {
  constexpr int Width = 512;
  constexpr int Height = 384;
  Picture boards{Width, Height};
  for (int i = 0; i < Width * Height; ++i) {
    // Each board takes 96 of the 384 rows. Row 120 gives down = 1.25, so it lies on board 1, a
    // quarter of the way across it.
    const int row = i / Width;
    const float down = 4.0F * static_cast<float>(row) / Height;
    const float board = std::floor(down);
    // The shift of 0.37 per board staggers the end joints. Noise is read from this wrapped
    // coordinate, so its break falls on the joint, which is dark anyway, and the picture's left
    // and right edges meet without a seam.
    const float along = Repeat(static_cast<float>(i % Width) / Width + board * 0.37F, 1);
    const float knots = shapes::Noise(Vec2(along * 4 + board * 9, down * 2.5F));
    const float grain = shapes::Fractal(Vec2(along * 3 + board * 17, down * 13 + knots * 1.6F), 3);
    // Falls to 0 at the long edges and at the joint, where the shade drops to 35 percent, and is 1
    // across the rest of the board.
    const float face = SmoothStep(0, 0.045F, down - board) * SmoothStep(1, 0.97F, down - board) *
                       SmoothStep(0, 0.007F, along);
    const float shade =
        (0.82F + 0.05F * std::sin(board * 2.4F) + 0.17F * grain) * Lerp(0.35F, 1, face);
    boards.pixels.emplace_back(shapes::Shade(colors::White, Clamp01(shade)) * 255.0F);
  }
  return boards;
}

// Lit behind the gun, so that black steel stands out, and dark towards the edges.
Mesh MakeWall() {
  constexpr int Side = 33;
  Mesh wall;
  for (int i = 0; i < Side * Side; ++i) {
    // The whole-number division gives the column and the remainder gives the row. Point 0 lands at
    // (-28, -16), point 544 in the middle and point 1088 at (28, 16).
    const Vec2 at = (Vec2(i / Side, i % Side) / (Side - 1.0F) - 0.5F) * Vec2(56, 32);
    const float out = glm::length(at / Vec2(12, 6.5F));
    const Color lit = Lerp(Rgb(0x2C7068), Rgb(0x9CD0A8), SmoothStep(0.6F, 0, out));
    wall.vertices.push_back({.position = Vec3(at, 0),
                             .color = Lerp(Rgb(0x0E2426), lit, SmoothStep(1.15F, 0.25F, out)),
                             .uv = at / Vec2(11, 5.6F)});
  }
  shapes::JoinGrid(wall, 0, Side, Side);
  return wall;
}

void AddWall(Object& stage) {
  // Unlit, so the lamps leave the wall alone and the light painted into its vertex colours is what
  // shows.
  const Material look{.texture = Asset<Picture>("shop boards", PaintBoards),
                      .unlit = true,
                      .twoSided = true,
                      .haze = 0};
  stage.AddChild("Wall", {-0.5F, 0, 17})
      .Add<MeshRenderer>(Asset<Mesh>("shop wall", MakeWall), look);
}

// The gun wears the skin that is chosen for it, or tries on the one that is on offer.
void AddDressedGun(Ref<GunSelection> shop, Object& turntable, int gun) {
  Object& holder = turntable.AddChild("Gun", {}, Euler(0, 78, 0));
  holder.SetLocalScale(GunLength);
  // An offered skin goes before the saved one. The clamp keeps a stale or odd number from reaching
  // DisplayGun.
  const auto chosenSkin = [shop, key = keys::GunTextureSelected(gun)] {
    return std::clamp(shop->OfferedTexture().value_or(store::GetInt(key)), 0,
                      art::GunSkinCount - 1);
  };
  holder.Add<Watcher>(chosenSkin, [gun, holder = Ref(holder)](int skin) {
    // The old model goes before the new one is spawned, or the two would stand in the same place.
    // The new tree is put on the Weapon layer because the stage's camera draws no other.
    for (Object* worn : holder->Children()) Destroy(worn);
    Spawn(art::DisplayGun(gun, skin), *holder).SetLayerOfTree(layers::Weapon);
  });
}

Object& AddTurntable(GunSelection& shop, Object& parent, int gun) {
  Object& turntable =
      parent.AddChild(GunByNumber(gun).slotName, {}, Euler(0, CameraRotate::RestingYaw, 0));
  turntable.SetActive(false);
  turntable.Add<CameraRotate>().rotSpeed = 260;
  AddDressedGun(shop, turntable, gun);
  return turntable;
}

}  // namespace

void AddGunStage(const MenuRoot& menu) {
  Object& stage = NewObject("GunModels", {0, 200, 0}, Euler(Tilt, 0, 0));
  stage.SetActive(false);
  stage.layer = layers::Weapon;
  auto& camera = stage.AddChild("GunCamera").Add<Camera>();
  camera.depth = 1;
  // Clearing depth alone lets the guns draw over what is already on the screen without being
  // hidden by it.
  camera.clear = Camera::Clear::Depth;
  camera.cullingMask = LayerBit(layers::Weapon);
  camera.object.Add<KeepWidth>(40);
  AddWall(stage);
  AddLamp(stage, {-3, 5, 2}, Rgb(0xFFF0D8), 1.7F);
  AddLamp(stage, {6, -1, 3}, Rgb(0xC8E4FF), 0.8F);

  Object& guns = stage.AddChild("Guns", GunPlace);
  // Guns are numbered from 1 and the list from 0, so gun 1 sits in slot 0.
  for (int gun = 1; gun <= GunCount; ++gun) {
    menu.shop.gunsModelInSeq[gun - 1] = AddTurntable(menu.shop, guns, gun);
    menu.manager.Stage.emplace_back(menu.shop.gunsModelInSeq[gun - 1]);
  }
  // Must follow the loop above, since the offers pick their models out of the list it fills.
  for (const GunSelection::Offer& offer : GunSelection::Offers) {
    menu.shop.*offer.model = menu.shop.gunsModelInSeq[offer.number - 1];
  }
  menu.ui.gunModelsParent = menu.manager.GunsModel = stage;
  menu.ui.allGunsParent = guns;
  menu.manager.MovingCam = camera.object;
  menu.profile.Maincamera = camera;
}

}  // namespace fern::content

// The guns on their turntables, drawn over the dimmed landscape by a camera of their own.
#include "content/art/guns/Guns.h"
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
const Vec3 GunPlace{-0.42F, 0.2F, 12};
constexpr float GunLength = 6.6F;

void AddLamp(Object& stage, Vec3 position, Color color, float intensity) {
  auto& lamp = stage.AddChild("Lamp", position).Add<Light>();
  lamp.color = color;
  lamp.intensity = intensity;
  lamp.range = 40;
}

// Pale behind the gun, so that black steel stands out, and dark towards the edges.
Picture PaintVeil() {
  constexpr int Size = 128;
  Picture veil{Size, Size};
  for (int i = 0; i < Size * Size; ++i) {
    const Vec2 offset = (Vec2(i % Size, i / Size) + 0.5F) / (Size / 2.0F) - 1.0F;
    const float glow = 1 - SmoothStep(0, 0.42F, glm::length(offset * Vec2(1, 1.15F)));
    veil.pixels.emplace_back(Lerp(Rgb(0x061414, 0.8F), Rgb(0x7FB0A4, 0.9F), glow) * 255.0F);
  }
  return veil;
}

Mesh MakeSheet() {
  Mesh sheet{.indices = {0, 2, 1, 1, 2, 3}};
  for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    sheet.vertices.push_back({.position = Vec3((uv - 0.5F) * Vec2(56, 32), 0), .uv = uv});
  }
  return sheet;
}

void AddVeil(Object& stage) {
  Material look{.texture = Asset<Picture>("shop veil", PaintVeil),
                .blend = Blend::Transparent,
                .unlit = true};
  look.haze = 0;
  stage.AddChild("Veil", {-0.5F, 0, 17})
      .Add<MeshRenderer>(Asset<Mesh>("shop veil", MakeSheet), look);
}

// The gun wears the skin that is chosen for it, or tries on the one that is on offer.
void AddDressedGun(Ref<GunSelection> shop, Object& turntable, int gun) {
  Object& holder = turntable.AddChild("Gun", {}, Euler(0, 78, 0));
  holder.SetLocalScale(GunLength);
  const auto chosenSkin = [shop, key = keys::GunTextureSelected(gun)] {
    return std::clamp(shop->OfferedTexture().value_or(store::GetInt(key)), 0,
                      art::GunSkinCount - 1);
  };
  holder.Add<Watcher>(chosenSkin, [gun, holder = Ref(holder)](int skin) {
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
  camera.clear = Camera::Clear::Depth;
  camera.cullingMask = LayerBit(layers::Weapon);
  camera.object.Add<KeepWidth>(40);
  AddVeil(stage);
  AddLamp(stage, {-3, 5, 2}, Rgb(0xFFF0D8), 1.7F);
  AddLamp(stage, {6, -1, 3}, Rgb(0xC8E4FF), 0.8F);

  Object& guns = stage.AddChild("Guns", GunPlace);
  for (int gun = 1; gun <= GunCount; ++gun)
    menu.shop.gunsModelInSeq[gun - 1] = AddTurntable(menu.shop, guns, gun);
  for (const GunSelection::Offer& offer : GunSelection::Offers) {
    menu.shop.*offer.model = menu.shop.gunsModelInSeq[offer.number - 1];
  }
  menu.ui.gunModelsParent = menu.manager.GunsModel = stage;
  menu.ui.allGunsParent = guns;
  menu.manager.MovingCam = camera.object;
  menu.profile.Maincamera = camera;
}

}  // namespace fern::content

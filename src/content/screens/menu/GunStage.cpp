// The guns on their turntables, drawn over the dimmed landscape by a camera of their own.
#include "content/art/guns/Guns.h"
#include "content/art/shapes/Shapes.h"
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
const Vec3 GunPlace{-0.3F, 0.35F, 12};
constexpr float GunLength = 7.2F;

void AddLamp(Object& stage, Vec3 position, Color color, float intensity) {
  auto& lamp = stage.AddChild("Lamp", position).Add<Light>();
  lamp.color = color;
  lamp.intensity = intensity;
  lamp.range = 40;
}

void AddVeil(Object& stage) {
  const Asset<Mesh> sheet("shop veil", [] { return shapes::Box({200, 200, 0.01F}); });
  stage.AddChild("Veil", {0, 0, 17})
      .Add<MeshRenderer>(
          sheet,
          Material{.color = Rgb(0x0E2626, 0.66F), .blend = Blend::Transparent, .unlit = true});
}

// The gun wears the skin that is chosen for it.
void AddDressedGun(Object& turntable, int gun) {
  Object& holder = turntable.AddChild("Gun", {}, Euler(0, 78, 0));
  holder.SetLocalScale(GunLength);
  const auto chosenSkin = [key = keys::GunTextureSelected(gun)] {
    return std::clamp(store::GetInt(key), 0, art::GunSkinCount - 1);
  };
  holder.Add<Watcher>(chosenSkin, [gun, holder = Ref(holder)](int skin) {
    for (Object* worn : holder->Children()) Destroy(worn);
    Spawn(art::DisplayGun(gun, skin), *holder).SetLayerOfTree(layers::Weapon);
  });
}

Object& AddTurntable(Object& parent, int gun) {
  Object& turntable =
      parent.AddChild(GunByNumber(gun).slotName, {}, Euler(0, CameraRotate::RestingYaw, 0));
  turntable.SetActive(false);
  turntable.Add<CameraRotate>().rotSpeed = 260;
  AddDressedGun(turntable, gun);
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
    menu.shop.gunsModelInSeq[gun - 1] = AddTurntable(guns, gun);
  for (const GunSelection::Offer& offer : GunSelection::Offers) {
    menu.shop.*offer.model = menu.shop.gunsModelInSeq[offer.number - 1];
  }
  menu.ui.gunModelsParent = menu.manager.GunsModel = stage;
  menu.ui.allGunsParent = guns;
  menu.manager.MovingCam = camera.object;
  menu.profile.Maincamera = camera;
}

}  // namespace fern::content

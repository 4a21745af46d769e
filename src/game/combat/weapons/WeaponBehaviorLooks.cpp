/*
 * Handles what the player sees of a gun besides its pose: muzzle flash, shade, flashlight,
 * ammunition display and skin. MuzzFlash lights the flash and FadeFlash dims it frame by frame,
 * while Shade blends the model's colour towards shadow or back to white. The flashlight's state
 * outlives a switch, since InitializeWeapon shows it again.
 */
#include "engine/render/Renderer.h"
#include "game/combat/weapons/PlayerWeapons.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "kit/AmmoText.h"
#include "kit/FPSPlayer.h"
#include "kit/Walker.h"

namespace fern {

void WeaponBehavior::ResetFlashFade(bool singleShots) {
  // Opacity lost per second. A flash that starts at 0.5 lasts 0.25 s for several pellets, about
  // 0.14 s for single shots and about 0.08 s otherwise.
  muzzleFlashReduction = projectileCount >= 2 ? 2 : singleShots ? 3.5F : 6.5F;
}

void WeaponBehavior::MuzzFlash() {
  if (!muzzleFlash) return;
  // A player holding their breath gets no light, and the flash takes the water colour.
  if (muzzleLightObj && !walker->holdingBreath) {
    muzzleLightObj->SetEnabled(true);
    muzzleLightObj->intensity = 8;
  }
  muzzleFlashColor = walker->holdingBreath ? slots->waterMuzzleFlashColor : colors::White;
  muzzleFlashColor.a = Random().Range(0.4F, 0.5F);
  muzzleFlash->material.color = muzzleFlashColor;
  // A random turn keeps one flash picture from looking the same at each shot.
  muzzleFlash->object.SetLocalRotation(AngleAxis(Random().Range(0, 360), axis::Forward));
  muzzleFlash->SetEnabled(true);
}

void WeaponBehavior::FadeFlash() {
  if (!muzzleFlash) return;
  if (muzzleFlash->Enabled()) {
    muzzleFlashColor.a = MoveTowards(muzzleFlashColor.a, 0, muzzleFlashReduction * time::Delta());
    muzzleFlash->material.color = muzzleFlashColor;
    muzzleFlash->SetEnabled(muzzleFlashColor.a > 0 && !InThirdPerson());
  }
  // The light keeps its full strength for `muzzleLightDelay` after the shot and only then dims.
  if (muzzleLightObj && muzzleLightObj->Enabled() && Since(shootStartTime) > muzzleLightDelay) {
    Light& light = *muzzleLightObj;
    light.intensity = MoveTowards(light.intensity, 0, muzzleLightReduction * time::Delta());
    light.SetEnabled(light.intensity > 0);
  }
}

void WeaponBehavior::Shade() {
  const bool shades = shadeWeapon && slots->sunLight;
  // A gun that no longer shades still goes on until its colour is back to white.
  if (!weaponMesh || (!shades && shade == colors::White)) return;
  // The line to the sun is cast at most four times a second. In manual mode `shaded` is left as it
  // is set.
  if (shades && !manualShadingMode && Since(shadeCheckTime) >= 0.25F) {
    shadeCheckTime = time::Now();
    const Vec3 lit = camera->Position() - camera->Up() * 0.25F;
    shaded = physics::Linecast(lit, slots->sunLight->Position(), bulletMask).has_value();
  }
  shade =
      Lerp(shade, shades && shaded ? slots->shadeColor : colors::White, 5 * time::SmoothDelta());
  // The parts keep their own colours in their vertices and textures.
  for (const Ref<Renderer>& part : weaponMesh->GetAllInChildren<Renderer>()) {
    // The flash is left out because FadeFlash controls its colour and opacity.
    if (part != ignoreMeshShading && part != muzzleFlash) part->material.color = shade;
  }
}

void WeaponBehavior::UpdateFlashlight() {
  if (!useLight) return;
  if (spot && lightBaseObj) {
    // The beam follows its mount even while switched off, turned half round for a mount that faces
    // backwards.
    spot->object.SetRotation(lightBaseObj->Rotation() * Euler(0, flipLightFacing ? 180 : 0, 0));
  }
  if (controls->Pressed(Action::Flashlight) || (useZoomSwitch && controls->Pressed(Action::Zoom))) {
    Click();
    lightOn = !lightOn;
    ShowFlashlight();
  }
}

void WeaponBehavior::ShowFlashlight() {
  if (lightConeMesh) lightConeMesh->SetEnabled(lightOn);
  if (spot) spot->SetEnabled(lightOn);
  if (point) point->SetEnabled(lightOn);
}

void WeaponBehavior::ShowAmmo() {
  if (!player->ammoText) return;
  AmmoText& text = *player->ammoText;
  text.magazine = bulletsLeft;
  text.reserve = ammo;
  text.showMags = doReload;
  text.offset = Vec2(IsMeleeWeapon() || unarmed ? 5 : 0);
}

void WeaponBehavior::ApplySkin() {
  log::Debug("in skin function");
  // `MaterialNumber` picks one of the body's renderers, not a material within one, and throws if
  // there are too few.
  if (Body && Skin) Body->object.GetAll<Renderer>().at(MaterialNumber)->material.texture = Skin;
}

}  // namespace fern

/*
 * Swaps the material on a creature's skinned meshes as the weapon's static aim state changes, and
 * walks through the meshes only when the wanted look differs from the last one.
 */
#include "game/combat/creatures/AimOutline.h"

#include "game/combat/weapons/WeaponBehavior.h"

namespace fern {

void AimOutline::Follow(Object& creature) {
  if (!WeaponBehavior::outlineShaderBool) {
    Show(creature, false);
  } else if (WeaponBehavior::enemyTransform == Ref(creature)) {
    Show(creature, true);
  }
}

void AimOutline::Show(Object& creature, bool outlined) {
  if (outlined == std::exchange(shown, outlined)) return;
  for (const auto& skin : creature.GetAllInChildren<SkinnedMeshRenderer>(Hidden::Include)) {
    skin->material = outlined ? outlinedMat : normalMat;
  }
}

}  // namespace fern

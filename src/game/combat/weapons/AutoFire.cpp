/*
 * Carries the stored automatic-fire setting over to the toggle and the fire button, at the start
 * and on each change.
 */
#include "game/combat/weapons/AutoFire.h"

#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "game/shared/Keys.h"

namespace fern {

void AutoFire::OnStart() {
  // `FirstTime` is stored as 1 here, so later starts keep the player's choice.
  if (store::GetInt(keys::FirstTime) != 1) {
    store::SetInt(keys::AutoFire, 0);
    store::SetInt(keys::FirstTime, 1);
  }
  const bool on = store::GetInt(keys::AutoFire) == 1;
  object.Get<Toggle>()->SetOn(on);
  Fire1->SetActive(!on);
}

void AutoFire::ChangeAutoFire(Ref<Toggle> Autofire) {
  store::SetInt(keys::AutoFire, Autofire->IsOn() ? 1 : 0);
  Fire1->SetActive(!Autofire->IsOn());
}

}  // namespace fern

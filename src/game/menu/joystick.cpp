/*
 * Switches its object off at start if a FirebaseManager exists and has DisableJoyStick set.
 */
#include "game/menu/joystick.h"

#include "engine/scene/Object.h"
#include "game/services/online/FirebaseManager.h"

namespace fern {

void joystick::OnStart() {
  if (FirebaseManager::Instance && FirebaseManager::Instance->DisableJoyStick) {
    object.SetActive(false);
  }
}

}  // namespace fern

#pragma once

#include "engine/scene/Scene.h"

namespace fern {

class Toggle;

// On the automatic-fire toggle. Keeps the setting, and hides the fire button while it is on.
class AutoFire : public Component {
 public:
  Ref<Object> Fire1;
  Ref<Object> Fire2;

  void ChangeAutoFire(Ref<Toggle> Autofire);

  void OnStart() override;
};

}  // namespace fern

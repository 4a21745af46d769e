#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "game/archery/legacy/Enemy.h"

namespace fern {

// On the button that introduces a new kind of walker. The Spawner fills it in.
class NewEnemyPopup : public Component {
 public:
  Sprite bigImage;
  std::string enemyName;
  std::string description;
  EnemyStats enemy;
  Ref<Animator> popupAnimator;

  void openPopup() { Start(startPopup()); }

 private:
  Routine startPopup();
  void FillIn() const;
};

}  // namespace fern

#include "game/archery/legacy/NewEnemyPopup.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace fern {

Routine NewEnemyPopup::startPopup() {
  popupAnimator->SetBool("visible", true);
  FillIn();
  co_await Seconds(1);
  // If it has been closed already, nothing on screen would start the clock again.
  if (popupAnimator->GetBool("visible")) time::SetScale(0);
  Destroy(object);
}

void NewEnemyPopup::FillIn() const {
  Find("big image")->Get<Image>()->sprite = bigImage;
  Find("name")->Get<Text>()->text = enemyName;
  Find("description")->Get<Text>()->text = description;
  Find("stats")->Get<Text>()->text =
      fmt::format("- Lives: {}\n\n- Run Speed: {}\n\n- Walk Speed: {}\n\n- Coins: {}",
                  enemy.startLives, enemy.runSpeed, enemy.walkSpeed, enemy.coins);
}

}  // namespace fern

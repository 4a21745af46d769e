/*
 * Small components that react to scene start, collisions or animation events, mostly by switching
 * something on or off.
 */
#include "game/levelflow/SceneComponents.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/levelflow/GameManager.h"
#include "game/shared/Tags.h"

namespace fern {

void FadeScreen::OnStart() { _gameManager = Find("GameManager")->Get<GameManager>(); }

void FadeScreen::FadeScreenInit() { _gameManager->AssignPlayerPoint(); }

void SafeRegion::OnStart() { SafeRegionText->SetEnabled(false); }

void SafeRegion::OnCollisionEnter(const Collision& collision) {
  if (collision.object.tag == tags::Player) SafeRegionText->SetEnabled(true);
}

void SafeRegion::OnCollisionExit(const Collision& collision) {
  if (collision.object.tag == tags::Player) SafeRegionText->SetEnabled(false);
}

void TutorialPause::OnStart() { time::SetScale(0); }

void TreeDirection::OnStart() {
  // Index 3 is the fourth area. DrawStartArea writes this static value, so it has to run before
  // this component starts.
  if (treeRotationIndex == 3) {
    // The parent's mesh goes and this object stays; otherwise it is the reverse.
    object.Parent()->Get<MeshRenderer>()->SetEnabled(false);
  } else {
    object.SetActive(false);
  }
}

}  // namespace fern

/*
 * Keeps the fire and ice quivers in step with the store and puts the chosen arrow in the archer's
 * hands. A Quiver names the keys, counters and widgets of one kind, so a single Update() and a
 * single Choose() serve both. A strike arrives through the store: the arrow sets its hit key, and
 * Update() clears the key and lowers the count. Button choices and the fallback from an empty
 * quiver both end in Nock().
 */
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/archery/MainGameData.h"
#include "game/archery/PlayerArcher.h"
#include "game/archery/TDManager.h"
#include "game/shared/Keys.h"

namespace fern {

// Where the controller keeps one kind of special arrow.
struct TDManager::Quiver {
  ArrowIndex index;
  // The store holds 1 under this key once the kind is unlocked.
  std::string_view openKey;
  // Set by the arrow when it strikes.
  std::string_view hitKey;
  // These are pointers to members because the two quivers are static; they are applied to the
  // manager at hand with this->*.
  int TDManager::*left;
  bool TDManager::*fellBack;
  Ref<Button> TDManager::*button;
  Ref<Image> TDManager::*filled;
  Ref<Object> TDManager::*lock;
  Ref<Text> TDManager::*count;
};

const TDManager::Quiver TDManager::FireQuiver{FireIndex,
                                              keys::OpenFire,
                                              keys::FireHit,
                                              &TDManager::FireArrowsLeft,
                                              &TDManager::FireOnce,
                                              &TDManager::FireArrowButton,
                                              &TDManager::FireArrowFilledIage,
                                              &TDManager::LockImageOnFireArrow,
                                              &TDManager::FireArrowsLeftText};

const TDManager::Quiver TDManager::IceQuiver{IceIndex,
                                             keys::OpenIce,
                                             keys::FreezHit,
                                             &TDManager::FreezArrowsLeft,
                                             &TDManager::FreezOnce,
                                             &TDManager::IceArrowButton,
                                             &TDManager::IceArrowFilledImage,
                                             &TDManager::LockImageOnIceArrow,
                                             &TDManager::FreezArrowsLeftText};

// Level 2 opens both kinds, level 3 fire and level 5 ice. At level 4 neither line matches, and
// keys set earlier stay as they are.
void TDManager::OpenSpecialArrows() const {
  if (PlayerXPLevel == 2 || PlayerXPLevel == 3) store::SetInt(keys::OpenFire, 1);
  if (PlayerXPLevel == 2 || PlayerXPLevel == 5) store::SetInt(keys::OpenIce, 1);
}

void TDManager::ClearArrowButtons() {
  for (const Quiver* quiver : {&FireQuiver, &IceQuiver}) {
    (this->*quiver->lock)->SetActive(false);
    (this->*quiver->filled)->SetEnabled(false);
  }
}

void TDManager::UpdateQuivers() {
  Update(FireQuiver);
  Update(IceQuiver);
}

void TDManager::Update(const Quiver& quiver) {
  const bool open = store::GetInt(quiver.openKey) == 1;
  // A reference, so that the subtraction below reaches the manager's own counter.
  int& left = this->*quiver.left;
  if (!open || left > 0) {
    (this->*quiver.button)->interactable = open;
    (this->*quiver.lock)->SetActive(!open);
    (this->*quiver.filled)->SetEnabled(!open);
  }
  // Also with the quiver empty: an arrow shot while the last one flew would otherwise leave the key
  // set, and make special arrows of all the normal ones after it.
  if (store::GetInt(quiver.hitKey) == 1) {
    store::SetInt(quiver.hitKey, 0);
    left = std::max(left - 1, 0);
  }
  // A locked quiver has had its hit key cleared by now, but it shows no count and never forces the
  // normal arrow.
  if (!open) return;
  (this->*quiver.count)->text = std::to_string(left);
  // Falls back once only. When the last fire arrow strikes, left goes from 1 to 0, the flag turns
  // true and the normal arrow is nocked. Without the flag each later update would nock it again
  // and undo a choice of ice.
  if (left == 0 && !std::exchange(this->*quiver.fellBack, true)) Nock(NormalIndex);
}

void TDManager::Nock(ArrowIndex index) {
  data->defaultArrow = AllArrows.at(index);
  // The shared default is already written, so the choice is recorded even while there is no
  // archer.
  if (!playerArcher) return;
  playerArcher->arrow = data->defaultArrow;
  // For the normal arrow both comparisons are false, which turns both children off.
  playerArcher->idleArrow->Child(0).SetActive(index == FireIndex);
  playerArcher->idleArrow->Child(1).SetActive(index == IceIndex);
}

void TDManager::Choose(const Quiver& quiver) {
  // A refusal returns before Nock(), so the arrow in hand stays.
  if (store::GetInt(quiver.openKey) != 1 || this->*quiver.left <= 0) {
    NotEnoughArrow->SetActive(true);
    After(2, &TDManager::NotEnoughArrowDisable);
    return;
  }
  FireArrowFilledIage->SetEnabled(quiver.index == FireIndex);
  IceArrowFilledImage->SetEnabled(quiver.index == IceIndex);
  Nock(quiver.index);
}

void TDManager::FireArrowButtonFn() { Choose(FireQuiver); }

void TDManager::IceArrowButtonFn() { Choose(IceQuiver); }

// Needs no quiver, so it can't be refused.
void TDManager::NormalArrowButtonFn() {
  FireArrowFilledIage->SetEnabled(false);
  IceArrowFilledImage->SetEnabled(false);
  Nock(NormalIndex);
}

}  // namespace fern

/*
 * Pays the reward on the first share, remembers that in the store, and opens the share on every
 * call.
 */
#include "game/menu/Share.h"

#include "engine/os/Os.h"
#include "engine/store/Store.h"
#include "game/shared/Keys.h"

namespace fern {

bool Share::IsRewarded() { return store::GetInt(keys::ShareClikced) == 1; }

void Share::shareText() {
  if (!IsRewarded()) {
    store::AddInt(keys::TotalCash, Reward);
    store::SetInt(keys::ShareClikced, 1);
  }
  os::Share(subject, body);
}

}  // namespace fern

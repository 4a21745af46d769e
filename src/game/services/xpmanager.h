#pragma once

#include <vector>

#include "game/services/Singleton.h"

namespace fern {

class xpmanager : public Component {
 public:
  static inline Ref<xpmanager> instance;

  // Ascending totals of experience: entry k is where the player reaches level k + 2.
  std::vector<int> xpLevels;

 private:
  void OnStart() override { RegisterSingleton(instance, *this, Lifetime::App); }
};

}  // namespace fern

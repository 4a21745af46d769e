#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace fern {

// Shares a text about the game, and pays for the first time.
class Share : public Component {
 public:
  static constexpr int Reward = 400;

  std::string subject = "QUIBBLETON";
  std::string body = "GAME LINK HERE + DESCRIPTION";

  static bool IsRewarded();
  void shareText();
};

}  // namespace fern

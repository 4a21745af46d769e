#pragma once

#include <optional>

#include "playtest/Session.h"
#include "playtest/bot/MenuWalker.h"

namespace fern::playtest {

struct CampaignPlan {
  // Without one, every mode, or every creature, in turn.
  std::optional<Mode> mode;
  std::optional<int> creature;
  int levels = 20;
};

struct CampaignReport {
  int won = 0;
  int lost = 0;
  int tries = 0;
  int failures = 0;
  // Game seconds a second.
  double speed = 0;
};

// By Mode.
inline const std::vector<std::string> ModeNames = {"hunting", "survival", "archery"};

// The bot plays the levels in order through the real menus, and prints a line for each. A level
// that it loses three times ends that series, since the next stays locked.
CampaignReport RunCampaign(const SessionOptions& options, const CampaignPlan& plan);

}  // namespace fern::playtest

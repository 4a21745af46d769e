#pragma once

#include "playtest/Session.h"

namespace fern::playtest {

struct MonkeyReport {
  int failures = 0;
  // How often no input led anywhere for a long time.
  int stuck = 0;
  int scenes = 0;
  uint64_t hash = 0;
};

// Random touches, keys, network drops and focus changes, weighted to the visible buttons.
MonkeyReport RunMonkey(const SessionOptions& options, double minutes);

}  // namespace fern::playtest

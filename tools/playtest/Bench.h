#pragma once

#include "playtest/Session.h"

namespace fern::playtest {

// The bot plays the busiest level of each mode for up to `seconds`, and every frame is drawn.
// Prints a line a mode and then the worst of each figure. Returns whether there was no failure.
// With a `mode`, only that one is played, so that its peak memory is its own.
bool RunBench(SessionOptions options, double seconds, std::string_view mode = {});

}  // namespace fern::playtest

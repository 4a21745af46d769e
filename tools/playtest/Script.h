#pragma once

#include <istream>

#include "playtest/Session.h"

namespace fern::playtest {

// Answers each line of `commands` with a line of JSON. Returns whether all of them went as asked.
bool RunScript(const SessionOptions& options, std::istream& commands);

}  // namespace fern::playtest

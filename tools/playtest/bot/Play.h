#pragma once

#include <string_view>

#include "playtest/Session.h"

namespace fern::playtest {

enum class Outcome { Won, Lost, Stuck };

// "won", "lost" or "stuck".
std::string_view NameOf(Outcome outcome);

// The bot of the loaded scene's mode plays until an end panel shows. Throws outside a level.
Outcome Play(Session& session);
// As Play, but it breaks off after the frame in which `enough` comes true.
void PlayAWhile(Session& session, const std::function<bool()>& enough);

}  // namespace fern::playtest

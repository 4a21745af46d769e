/*
 * Hands the loaded level to the bot that can play it, and lets a caller cut such a game short. The
 * choice rests on what the scene holds and on which scene is active, so a level must be loaded
 * first.
 */
#include "playtest/bot/Play.h"

#include "engine/core/Log.h"
#include "game/archery/legacy/Spawner.h"
#include "game/shared/Scenes.h"
#include "playtest/bot/ArcheryBot.h"
#include "playtest/bot/LegacyBot.h"
#include "playtest/bot/ShootingBot.h"

namespace fern::playtest {

std::string_view NameOf(Outcome outcome) {
  // Indexed by the enum's value, so the order must stay that of Outcome.
  constexpr std::string_view Names[] = {"won", "lost", "stuck"};
  return Names[static_cast<int>(outcome)];
}

Outcome Play(Session& session) {
  // First, since the older loop gives the build indices another meaning.
  if (FindFirst<Spawner>()) return PlayLegacyLevel(session);
  if (scenes::InHunting() || scenes::InSurvival()) return PlayShootingLevel(session);
  if (scene::ActiveIndex() == scenes::ArcheryIndex) return PlayArcheryLevel(session);
  throw std::runtime_error("no level is loaded");
}

void PlayAWhile(Session& session, const std::function<bool()>& enough) {
  // A type local to this call, so that the catch below takes only this break and lets real errors
  // through.
  struct BreakOff {};
  session.afterFrame = [&] {
    if (enough()) throw BreakOff();
  };
  try {
    Play(session);
  } catch (const BreakOff&) {
    log::Debug("The bot broke off");
  }
  session.afterFrame = nullptr;
}

}  // namespace fern::playtest

/*
 * Drives the real hunting levels and saves their panels, their action and a portrait of each
 * creature. LoadHuntingLevel starts a hunt and PressStart sets it going. After that either the bot
 * plays up to a chosen moment, or the player stands idle until he is hurt or killed. The visits
 * read progress from the game's own state, such as kills, hit points and visible buttons, and use
 * fixed waits mostly to let a panel or movement settle.
 */
#include "engine/os/Os.h"
#include "engine/ui/Ui.h"
#include "game/combat/creatures/AttackingAI.h"
#include "game/combat/killcam/FireBullet.h"
#include "game/levelflow/GameManager.h"
#include "game/shared/CreatureRoster.h"
#include "game/shared/GunRoster.h"
#include "kit/FPSPlayer.h"
#include "playtest/bot/ShootingBot.h"
#include "playtest/tour/Stops.h"

namespace fern::playtest {
namespace {

constexpr int RifleNumber = 4;

void Enter(Session& game, int creature, int level, int gun = Mp5Number) {
  LoadHuntingLevel(game, CreatureRoster.at(creature).key, level, gun);
}

// With the remote flags fetched and the ads loaded.
Session& StartGame(Tour& tour) {
  Session& game = tour.Game();
  game.Wait(2);
  return game;
}

void PressStart(Session& game) {
  // Tap reports whether it hit the button, so waiting on it both waits for START and presses it,
  // once.
  if (!game.WaitUntil([&] { return game.Tap("START"); })) throw std::runtime_error("no START");
}

// The bot plays until the condition holds.
void PlayUntil(Session& game, const std::function<bool()>& condition) {
  ShootingBot bot;
  // Returning true before the bot's step keeps it from firing again after the wanted moment. If
  // that moment does not come within the limit of 300, the visit stops here instead of saving a
  // wrong picture.
  const auto step = [&] {
    if (condition()) return true;
    bot.Step();
    return false;
  };
  if (!game.WaitUntil(step, 300)) throw std::runtime_error("the hunt took another turn");
}

// Looks without tapping, so the panel stays up for its picture. The label alone is not enough: the
// button must also have a point where a tap would reach it.
bool Shows(std::string_view label) {
  return std::ranges::any_of(ui::VisibleButtons(), [&](const ui::VisibleButton& shown) {
    return shown.label == label && ui::TapPoint(*shown.button);
  });
}

bool IsAnyWithin(float distance) {
  return std::ranges::any_of(FindAll<AttackingAI>(), [&](Ref<AttackingAI> ai) {
    // The test above zero leaves out creatures whose distance reads 0, which would otherwise pass
    // for the nearest of all.
    return ai->bodyDeathBool && ai->PlayerDistance > 0 && ai->PlayerDistance < distance;
  });
}

void VisitWin(Tour& tour, Session& game) {
  Enter(game, 3, 3);
  tour.SaveAfter(1.2, "hunting-skin-offer");
  tour.Tap("Close");
  // The long wait gives the mission's line time to be typed out.
  tour.SaveAfter(4.5, "hunting-mission");
  PressStart(game);
  tour.SaveAfter(0.6, "hunting-display");
  tour.Tap("Pause");
  tour.SaveAfter(0.6, "hunting-pause");
  Play(game);
  tour.SaveAfter(0.6, "hunting-complete");
  tour.Tap("NO ADS");
  tour.SaveAfter(0.6, "hunting-ad-free-offer");
}

void VisitLoss(Tour& tour, Session& game) {
  Enter(game, 2, 1);
  PressStart(game);
  // The player is left undefended, and the wait ends with his death.
  game.WaitUntil([] { return GameManager::PlayerDeath; }, 100);
  tour.SaveAfter(0.6, "hunting-game-over");
  // Goes offline only for the connection panel. The flag belongs to the shared Os object and would
  // outlast this visit if it were not set back before RESTART.
  Os::Get().online = false;
  game.Wait(1);
  tour.Tap("SKIP LEVEL");
  tour.SaveAfter(0.6, "hunting-no-connection");
  tour.Tap("OK");
  Os::Get().online = true;
  tour.Tap("RESTART");
  tour.SaveAfter(1.5, "hunting-loading");
}

}  // namespace

void VisitHuntingPanels(Tour& tour) {
  Session& game = StartGame(tour);
  VisitWin(tour, game);
  // Uses the same game: the Enter inside loads a fresh level over the offer that the win left
  // open.
  VisitLoss(tour, game);
}

void VisitHuntingAction(Tour& tour) {
  Session& game = StartGame(tour);
  Enter(game, 4, 19);
  PressStart(game);
  PlayUntil(game, [] { return IsAnyWithin(16); });
  tour.Save("hunting-charge");
  PlayUntil(game, [] { return GameManager::AnimalKilled == 4; });
  tour.SaveAfter(0.3, "hunting-kill");
  Enter(game, 6, 10, RifleNumber);
  PressStart(game);
  tour.SaveAfter(0.6, "hunting-crows");
  PlayUntil(game, [] { return FireBullet::ActionBullet; });
  tour.SaveAfter(1.6, "hunting-kill-camera");
}

// Each creature as the mission shows it, and as it bites.
void VisitHuntedCreatures(Tour& tour) {
  Session& game = StartGame(tour);
  ContactSheet missions(4, 2);
  ContactSheet bites(4, 2);
  for (int creature = 0; creature < CreatureCount; ++creature) {
    Enter(game, creature, 2);
    // The mission's line is typed out first, and its START button follows.
    if (!game.WaitUntil([] { return Shows("START"); })) throw std::runtime_error("no START");
    // START can be tapped by now, and the short extra wait lets it settle before the picture.
    game.Wait(0.4);
    missions.Add(game.Capture());
    Enter(game, creature, 1);
    PressStart(game);
    // Nobody shoots, so the creature comes close and its first bite takes the hit points below
    // 100.
    game.WaitUntil([] { return GameManager::instant->_FPSPlayer->hitPoints < 100; }, 60);
    bites.Add(game.Capture());
  }
  tour.Save("hunting-missions", missions);
  tour.Save("hunting-bites", bites);
}

}  // namespace fern::playtest

/*
 * Plays hunting levels in the real game and saves pictures of the panels, the action and each
 * creature. A hunt starts with Enter, which stores the choice of creature, gun and level and loads
 * the scene, and goes on with PressStart. From there a bot plays until some condition holds, or
 * nobody plays and the creatures are left to attack. A missing START button or a bot that runs out
 * of time ends the visit with an exception.
 */
#include "engine/os/Os.h"
#include "engine/store/Store.h"
#include "game/combat/creatures/AttackingAI.h"
#include "game/combat/killcam/FireBullet.h"
#include "game/levelflow/GameManager.h"
#include "game/selection/LevelSelection.h"
#include "game/shared/CreatureRoster.h"
#include "game/shared/GunRoster.h"
#include "game/shared/Keys.h"
#include "kit/FPSPlayer.h"
#include "playtest/bot/ShootingBot.h"
#include "playtest/tour/Tour.h"

namespace fern::playtest {
namespace {

constexpr int RifleNumber = 4;

// The choices must be in place before the load, so that the new scene starts with them.
void Enter(Session& game, int creature, int level, int gun = Mp5Number) {
  store::SetString(keys::Animal, CreatureRoster.at(creature).key);
  store::SetInt(keys::G, gun);
  LevelSelection::Levelno = level;
  game.Load(scenes::Jungle);
}

// With the remote flags fetched and the ads loaded.
Session& StartGame(Tour& tour) {
  Session& game = tour.Game();
  game.Wait(2);
  return game;
}

void PressStart(Session& game) {
  // The tap is itself the condition: it is tried again until it lands, so the button may appear
  // late.
  if (!game.WaitUntil([&] { return game.Tap("START"); })) throw std::runtime_error("no START");
}

// The bot plays until the condition holds.
void PlayUntil(Session& game, const std::function<bool()>& condition) {
  ShootingBot bot;
  // The condition is tested before each step, so the bot does nothing more once it holds and the
  // picture shows that very moment.
  const auto step = [&] {
    if (condition()) return true;
    bot.Step();
    return false;
  };
  if (!game.WaitUntil(step, 300)) throw std::runtime_error("the hunt took another turn");
}

void Show(Tour& tour, Session& game, const std::string& name, double after = 0.6) {
  game.Wait(after);
  tour.Save(name);
}

bool IsAnyWithin(float distance) {
  return std::ranges::any_of(FindAll<AttackingAI>(), [&](Ref<AttackingAI> ai) {
    // A distance of zero does not count as near, and the limit itself is outside: at 16, a
    // creature at 15.9 counts and one at 16 does not.
    return ai->bodyDeathBool && ai->PlayerDistance > 0 && ai->PlayerDistance < distance;
  });
}

void VisitWin(Tour& tour, Session& game) {
  Enter(game, 3, 3);
  Show(tour, game, "hunting-skin-offer", 1.2);
  tour.Tap("Close");
  Show(tour, game, "hunting-mission", 4.5);
  PressStart(game);
  Show(tour, game, "hunting-display");
  tour.Tap("Pause");
  Show(tour, game, "hunting-pause");
  Play(game);
  Show(tour, game, "hunting-complete");
  tour.Tap("NO ADS");
  Show(tour, game, "hunting-ad-free-offer");
}

void VisitLoss(Tour& tour, Session& game) {
  Enter(game, 2, 1);
  PressStart(game);
  // No bot plays here, so the creatures are free to reach the player and kill him.
  game.WaitUntil([] { return GameManager::PlayerDeath; }, 100);
  Show(tour, game, "hunting-game-over");
  // Being offline is what makes SKIP LEVEL bring up the connection panel. The flag sits on the
  // shared Os object, so it must be set back before the tour goes on.
  Os::Get().online = false;
  game.Wait(1);
  tour.Tap("SKIP LEVEL");
  Show(tour, game, "hunting-no-connection");
  tour.Tap("OK");
  Os::Get().online = true;
  tour.Tap("RESTART");
  Show(tour, game, "hunting-loading", 1.5);
}

}  // namespace

void VisitHuntingPanels(Tour& tour) {
  Session& game = StartGame(tour);
  VisitWin(tour, game);
  VisitLoss(tour, game);
}

void VisitHuntingAction(Tour& tour) {
  Session& game = StartGame(tour);
  Enter(game, 4, 19);
  PressStart(game);
  PlayUntil(game, [] { return IsAnyWithin(16); });
  tour.Save("hunting-charge");
  PlayUntil(game, [] { return GameManager::AnimalKilled == 4; });
  Show(tour, game, "hunting-kill", 0.3);
  Enter(game, 6, 10, RifleNumber);
  PressStart(game);
  Show(tour, game, "hunting-crows");
  // ActionBullet marks the start of the kill camera, and the 1.6 seconds after it let the shot get
  // under way.
  PlayUntil(game, [] { return FireBullet::ActionBullet; });
  Show(tour, game, "hunting-kill-camera", 1.6);
}

// Each creature as the mission shows it, and as it bites.
void VisitHuntedCreatures(Tour& tour) {
  Session& game = StartGame(tour);
  ContactSheet missions(4, 2);
  ContactSheet bites(4, 2);
  for (int creature = 0; creature < CreatureCount; ++creature) {
    Enter(game, creature, 2);
    game.Wait(1.5);
    missions.Add(game.Capture());
    // The level is loaded a second time for the bite. Both sheets are filled in roster order, so a
    // creature has the same place in each.
    Enter(game, creature, 1);
    PressStart(game);
    // Any loss from 100 hit points counts as the first bite.
    game.WaitUntil([] { return GameManager::instant->_FPSPlayer->hitPoints < 100; }, 60);
    bites.Add(game.Capture());
  }
  tour.Save("hunting-missions", missions);
  tour.Save("hunting-bites", bites);
}

}  // namespace fern::playtest

// The older tower-defence loop.
#include "engine/ui/Canvas.h"
#include "game/archery/MainGameData.h"
#include "game/archery/legacy/Enemy.h"
#include "game/archery/legacy/Manager.h"
#include "game/archery/legacy/Spawner.h"
#include "playtest/bot/LegacyBot.h"
#include "playtest/tour/Stops.h"

namespace fern::playtest {
namespace {

Session& Enter(Tour& tour, std::string_view card) {
  Session& session = tour.Game(content::LegacyBuildList());
  // Must come before EnterLegacyLevel, which picks a card that could still be locked.
  OpenLegacyLevels();
  EnterLegacyLevel(session, card);
  return session;
}

// The one that the archer faces, once it is that near.
Ref<Enemy> AwaitWalker(Session& session, float distance) {
  // Refers to the spawner's field instead of copying it, so a target that appears or changes
  // during the wait is seen. The archer stands for the origin here, as the length of the position
  // is the distance. The limit of 30 may pass without a match, and the result is then whatever
  // target there is, even none.
  const Ref<Enemy>& target = FindFirst<Spawner>()->targetEnemy;
  session.WaitUntil([&] { return target && Length(target->object.Position()) < distance; }, 30);
  return target;
}

void ShowFirstLevel(Tour& tour) {
  Session& session = Enter(tour, "Level 1");
  // The first walker has to be this near before the tour taps the notice of a new enemy.
  AwaitWalker(session, 44);
  tour.Tap("New enemy(Clone)");
  tour.SaveAfter(1.2, "legacy-new-enemy");
  tour.Tap("GOT IT");
  session.Wait(0.5);
  tour.Tap("Pause button");
  tour.SaveAfter(0.4, "legacy-pause");
  tour.Tap("RESUME");
  MainGameData& data = *FindFirst<Manager>()->data;
  // Holds the changed chance for a single head shot. It must be restored once the camera has
  // started, or the later shots of this level would be taken with it too.
  const int chance = std::exchange(data.killCamChance, 2);
  LegacyBot(session).Snipe(AwaitWalker(session, 26), "head_end");
  // The kill camera slows time, so a scale below 1 shows that it is running. The wait gives up
  // after 2.
  session.WaitUntil([] { return time::Scale() < 1; }, 2);
  data.killCamChance = chance;
  tour.SaveAfter(0.9, "legacy-kill-camera");
  LegacyBot bot(session);
  // Stays bound to the spawner's target through the rest of the level. The loop below relies on
  // this to notice the last enemy, and the wait after the ice to notice that he is gone.
  const Ref<Enemy>& target = FindFirst<Spawner>()->targetEnemy;
  while (!FindFirst<Manager>()->gameEnded && !(target && target->lastEnemy)) bot.Step();
  bot.Snipe(AwaitWalker(session, 24), "chest");
  tour.SaveAfter(1, "legacy-wounded");
  bot.Snipe(target, "legs collider");
  session.Wait(0.6);
  // The arrow is chosen after the leg shot and before the chest shot, so only the latter freezes
  // the walker.
  bot.Choose(LegacyBot::Ice);
  tour.SaveAfter(0, "legacy-ice-chosen");
  bot.Snipe(target, "chest");
  tour.SaveAfter(1.2, "legacy-frozen");
  session.WaitUntil([&] { return !target; });
  // The victory panel fades in as the ice breaks; half faded it looks like a ghost of itself.
  const FadingGroup& panel = *FindFirst<Manager>()->victoryPanel->Get<FadingGroup>();
  // Fully shown means an alpha of 1. The limit of 3 keeps the tour moving if the panel never gets
  // there.
  session.WaitUntil([&] { return panel.alpha >= 1; }, 3);
  tour.Save("legacy-shattered");
  PlayLegacyLevel(session);
  tour.SaveAfter(0.4, "legacy-victory");
}

void ShowSecondLevel(Tour& tour) {
  Session& session = Enter(tour, "Level 2");
  LegacyBot bot(session);
  // The distance decides when the shot is taken and the wait decides how long after it the picture
  // comes, so each name has its own pair.
  const auto shoot = [&](float distance, double wait, const std::string& name) {
    const Ref<Enemy> walker = AwaitWalker(session, distance);
    bot.Snipe(walker, "chest");
    tour.SaveAfter(wait, "legacy-" + name);
  };
  shoot(29, 1.3, "ford");
  while (time::SinceSceneLoad() < 20) bot.Step();
  // Chosen only after 20 seconds of the bot's play, so the walkers before that meet the arrow
  // already in use.
  bot.Choose(LegacyBot::Fire);
  shoot(22, 0.58, "fire");
  // With the bot idle nobody defends the tower, and the game ends by itself.
  session.WaitUntil([] { return FindFirst<Manager>()->gameEnded; }, 60);
  tour.SaveAfter(1, "legacy-tower-falls");
  // Counts from the picture before it, so the defeat is shown 4 seconds after the game's end.
  tour.SaveAfter(3, "legacy-defeat");
}

}  // namespace

void VisitLegacyMenu(Tour& tour) {
  Session& session = tour.Game(content::LegacyBuildList());
  tour.SaveAfter(1, "legacy-title");
  const std::pair<std::string_view, std::string_view> steps[] = {{"PLAY", "levels"},
                                                                 {"right", "locked"},
                                                                 {"Level 1", "warning"},
                                                                 {"right", ""},
                                                                 {"Info", "info"}};
  for (const auto& [button, name] : steps) {
    tour.Tap(button);
    session.Wait(0.5);
    // The second "right" has no name: it only turns the page before "Info" is tapped.
    if (!name.empty()) tour.Save(fmt::format("legacy-{}", name));
  }
}

void VisitLegacyLevels(Tour& tour) {
  ShowFirstLevel(tour);
  ShowSecondLevel(tour);
}

void VisitLegacyPractice(Tour& tour) {
  Session& lesson = Enter(tour, "Tutorial");
  tour.SaveAfter(0.5, "legacy-tutorial");
  {
    BowHand hand(lesson);
    // The aim is worked out inside the lambda, so the disc's place is looked up anew each time the
    // hand asks.
    hand.Shoot([&] { return hand.AimFor(Find("Disc")->Position(), {}); });
  }
  tour.SaveAfter(0.9, "legacy-tutorial-hit");

  Enter(tour, "Bow range");
  tour.SaveAfter(0.5, "legacy-range");
  Finger finger(1);
  finger.PutAt({640, 360});
  tour.SaveAfter(0.8, "legacy-range-drawn");
  // The lift lets the arrow go, and 0.35 seconds are left for it to reach the target.
  finger.Lift();
  tour.SaveAfter(0.35, "legacy-range-hit");
}

}  // namespace fern::playtest

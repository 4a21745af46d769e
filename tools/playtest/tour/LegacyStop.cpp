// The older tower-defence loop.
#include "engine/store/Store.h"
#include "game/archery/MainGameData.h"
#include "game/archery/legacy/Enemy.h"
#include "game/archery/legacy/Manager.h"
#include "game/archery/legacy/Spawner.h"
#include "game/shared/Keys.h"
#include "playtest/bot/LegacyBot.h"
#include "playtest/tour/Tour.h"

namespace fern::playtest {
namespace {

Session& Enter(Tour& tour, std::string_view card) {
  Session& session = tour.Game(content::LegacyBuildList());
  // Both levels are marked in the store before the menu is used, so that the card for Level 2 can
  // be entered as well.
  for (const int level : {1, 2}) store::SetInt(keys::Level(level), 1);
  EnterLegacyLevel(session, card);
  return session;
}

// The one that the archer faces, once it is that near.
Ref<Enemy> AwaitWalker(Session& session, float distance) {
  // A reference to the spawner's own field, so the wait follows the target as it changes. Distance
  // is measured from the origin. When 30 runs out, the current target is returned as it is, near
  // or not, and it may be empty.
  const Ref<Enemy>& target = FindFirst<Spawner>()->targetEnemy;
  session.WaitUntil([&] { return target && Length(target->object.Position()) < distance; }, 30);
  return target;
}

void ShowFirstLevel(Tour& tour) {
  Session& session = Enter(tour, "Level 1");
  const auto later = [&](double seconds, const std::string& name) {
    session.Wait(seconds);
    tour.Save("legacy-" + name);
  };
  AwaitWalker(session, 44);
  tour.Tap("New enemy(Clone)");
  later(1.2, "new-enemy");
  tour.Tap("GOT IT");
  session.Wait(0.5);
  tour.Tap("Pause button");
  later(0.4, "pause");
  tour.Tap("RESUME");
  MainGameData& data = *FindFirst<Manager>()->data;
  // The chance is changed for one shot only. The data is reached through a pointer that the game
  // also uses, so the old value is kept and put back below.
  const int chance = std::exchange(data.killCamChance, 2);
  LegacyBot(session).Snipe(AwaitWalker(session, 26), "head_end");
  // Time slowing below its normal speed tells that the kill camera has begun.
  session.WaitUntil([] { return time::Scale() < 1; }, 2);
  data.killCamChance = chance;
  later(0.9, "kill-camera");
  LegacyBot bot(session);
  // Also a live reference: the loop after it ends when the last enemy becomes the target. It stops
  // on the game's end too, or a lost game would keep it turning for ever.
  const Ref<Enemy>& target = FindFirst<Spawner>()->targetEnemy;
  while (!FindFirst<Manager>()->gameEnded && !(target && target->lastEnemy)) bot.Step();
  bot.Snipe(AwaitWalker(session, 24), "chest");
  later(1, "wounded");
  // The same walker takes all these shots: wounded in the chest, hit in the legs, then frozen by
  // the ice arrow.
  bot.Snipe(target, "legs collider");
  session.Wait(0.6);
  bot.Choose(LegacyBot::Ice);
  later(0, "ice-chosen");
  bot.Snipe(target, "chest");
  later(1.2, "frozen");
  // The reference empties when the walker is gone, which is the moment the ice breaks.
  session.WaitUntil([&] { return !target; });
  later(0.15, "shattered");
  PlayLegacyLevel(session);
  later(0.4, "victory");
}

void ShowSecondLevel(Tour& tour) {
  Session& session = Enter(tour, "Level 2");
  LegacyBot bot(session);
  // Waits for a walker to come within the distance, shoots it in the chest and saves the picture a
  // set time later.
  const auto shoot = [&](float distance, double wait, const std::string& name) {
    const Ref<Enemy> walker = AwaitWalker(session, distance);
    bot.Snipe(walker, "chest");
    session.Wait(wait);
    tour.Save("legacy-" + name);
  };
  shoot(29, 1.3, "ford");
  while (time::SinceSceneLoad() < 20) bot.Step();
  bot.Choose(LegacyBot::Fire);
  shoot(22, 0.58, "fire");
  // The bot takes no more steps, so the walkers are left to bring the tower down.
  session.WaitUntil([] { return FindFirst<Manager>()->gameEnded; }, 60);
  session.Wait(1);
  tour.Save("legacy-tower-falls");
  session.Wait(3);
  tour.Save("legacy-defeat");
}

}  // namespace

void VisitLegacyMenu(Tour& tour) {
  Session& session = tour.Game(content::LegacyBuildList());
  session.Wait(1);
  tour.Save("legacy-title");
  // Pairs of button and picture name. An empty name means that the tap only leads on to the next
  // step, so five taps give four pictures.
  const std::pair<std::string_view, std::string_view> steps[] = {{"PLAY", "levels"},
                                                                 {"right", "locked"},
                                                                 {"Level 1", "warning"},
                                                                 {"right", ""},
                                                                 {"Info", "info"}};
  for (const auto& [button, name] : steps) {
    tour.Tap(button);
    session.Wait(0.5);
    if (!name.empty()) tour.Save(fmt::format("legacy-{}", name));
  }
}

void VisitLegacyLevels(Tour& tour) {
  ShowFirstLevel(tour);
  ShowSecondLevel(tour);
}

void VisitLegacyPractice(Tour& tour) {
  Session& lesson = Enter(tour, "Tutorial");
  lesson.Wait(0.5);
  tour.Save("legacy-tutorial");
  {
    // The hand exists only within these braces and is gone before the arrow's flight is waited
    // for.
    BowHand hand(lesson);
    hand.Shoot([&] { return hand.AimFor(Find("Disc")->Position(), {}); });
  }
  lesson.Wait(0.9);
  tour.Save("legacy-tutorial-hit");

  Session& range = Enter(tour, "Bow range");
  range.Wait(0.5);
  tour.Save("legacy-range");
  Finger finger(1);
  // Putting the finger down draws the bow and lifting it shoots, so the drawn picture must be
  // taken in between.
  finger.PutAt({640, 360});
  range.Wait(0.8);
  tour.Save("legacy-range-drawn");
  finger.Lift();
  range.Wait(0.35);
  tour.Save("legacy-range-hit");
}

}  // namespace fern::playtest

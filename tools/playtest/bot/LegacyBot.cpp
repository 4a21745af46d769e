/*
 * Plays the older levels through BowHand, shooting at whatever target the game's own Spawner has
 * picked. EnterLegacyLevel goes from the menu into a level, and PlayLegacyLevel then repeats Step
 * until the game ends or patience runs out.
 */
#include "playtest/bot/LegacyBot.h"

#include "engine/store/Store.h"
#include "engine/ui/Ui.h"
#include "game/archery/MainGameData.h"
#include "game/archery/legacy/Enemy.h"
#include "game/archery/legacy/Manager.h"
#include "game/archery/legacy/Spawner.h"
#include "game/shared/Keys.h"

namespace fern::playtest {
namespace {

// It waits for a walker to come this near.
constexpr float Range = 36;
// 5 minutes of game time, or 18,000 frames.
constexpr int PatienceFrames = 5 * 60 * 60;

// Measured in the rig's own space, where x is the distance and z the offset to the side.
bool IsInLine(const Spawner& rig, const Enemy& walker) {
  const Vec3 seen = rig.object.InverseTransformPoint(walker.object.Position());
  return std::abs(seen.z) < 0.5F && seen.x < Range;
}

}  // namespace

float LegacyBot::AimAt(const Enemy& walker, std::string_view part, float secondsAhead) const {
  // A frozen walker keeps its currentSpeed, so it has to be counted as standing still.
  const Vec3 velocity = walker.object.Forward() * (walker.freeze ? 0 : walker.currentSpeed);
  return AimFor(walker.object.FindDescendant(part)->Position() + velocity * secondsAhead, velocity);
}

bool LegacyBot::Choose(Special arrow) {
  const Object& slot = *FindFirst<Manager>()->data->specialArrows[arrow].button;
  const std::optional<Vec2> pixel = ui::TapPoint(*slot.GetInChildren<Button>());
  if (pixel) session.TapAt(*pixel);
  return pixel.has_value();
}

// Aims afresh for 20 rounds with no time ahead, and leaves out the random error that Shoot adds.
void LegacyBot::Snipe(Ref<Enemy> walker, std::string_view part) {
  Draw();
  for (int frame = 0; frame < 20; ++frame) {
    DragTo(AimAt(*walker, part, 0));
    session.Frames();
  }
  Loose();
}

void LegacyBot::Step() {
  const Ref<Manager> level = FindFirst<Manager>();
  const Ref<Spawner> rig = FindFirst<Spawner>();
  const Ref<Enemy> target = rig->targetEnemy;
  // Comes before the check, so that time passes even without a target; otherwise PlayLegacyLevel
  // would never reach its deadline.
  session.Wait(Reaction);
  const auto present = [&] { return target && !level->gameEnded && IsInLine(*rig, *target); };
  if (!present()) return;
  // Fire is for those that three hits on the chest would not finish: with 10 damage, 31 lives but
  // not 30.
  if (target->lives > 3.0F * static_cast<float>(target->chestDamage)) Choose(Fire);
  Shoot(
      [&] { return present() ? std::optional(AimAt(*target, "chest", Reaction)) : std::nullopt; });
  // It looks where the arrow lands before it draws again.
  if (present()) session.Wait(0.5);
}

void OpenLegacyLevels() {
  for (const int level : {1, 2}) store::SetInt(keys::Level(level), 1);
}

void EnterLegacyLevel(Session& session, std::string_view card) {
  session.Frames(2);
  // The result is not needed, since a menu that did not open shows in the missing card.
  session.Tap("PLAY");
  session.Wait(0.5);
  if (!session.Tap(card) || !session.WaitUntil([] { return scene::ActiveIndex() != 0; }, 2)) {
    throw std::runtime_error(fmt::format("cannot enter \"{}\"", card));
  }
  session.Frames();
}

Outcome PlayLegacyLevel(Session& session) {
  const Ref<Manager> level = FindFirst<Manager>();
  const int64_t deadline = time::Frame() + PatienceFrames;
  for (LegacyBot bot(session); !level->gameEnded && time::Frame() < deadline;) bot.Step();
  // The panel is read only once the coins text exists; if none comes within 10 seconds, the level
  // counts as stuck.
  if (!session.WaitUntil([] { return static_cast<bool>(Find("Coins text")); }))
    return Outcome::Stuck;
  return level->victoryPanel->ActiveSelf() ? Outcome::Won : Outcome::Lost;
}

}  // namespace fern::playtest

/*
 * Plays an archery level by choosing a creature, an arrow and an aim, over and over, with BowHand
 * doing the shooting. Waits, taps and drags all run game frames, so a creature or the level may be
 * gone after any of them; Step therefore checks again before it uses either.
 */
#include "playtest/bot/ArcheryBot.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "game/archery/MainGameData.h"
#include "game/archery/PlayerArcher.h"
#include "game/archery/TDDinoAI.h"
#include "game/archery/TDManager.h"
#include "game/archery/Tutorial.h"
#include "game/shared/Scenes.h"
#include "game/shared/Tags.h"
#include "playtest/bot/MenuWalker.h"

namespace fern::playtest {
namespace {

// It waits for a creature to come this near.
constexpr float Range = 38;
// 15 minutes of game time, or 54,000 frames, for tutorial and level together.
constexpr int PatienceFrames = 15 * 60 * 60;

Vec3 HeadOf(const TDDinoAI& dino) {
  for (const Ref<Collider> box : dino.object.GetAllInChildren<Collider>()) {
    if (box->object.tag == tags::AttackHead) return box->Center();
  }
  return dino.object.Position();
}

}  // namespace

// Keeps the manager of the moment, so a newly loaded level needs a new bot.
ArcheryBot::ArcheryBot(Session& session) : BowHand(session), level(TDManager::instance) {}

// The nearest one on the path that the archer faces.
Ref<TDDinoAI> ArcheryBot::ChooseTarget() const {
  Ref<TDDinoAI> target;
  float nearest = Range;
  ForEachLive<TDDinoAI>([&](TDDinoAI& dino) {
    // In the level's own space x is the distance and z the offset to the side. The limit shrinks
    // to each creature accepted, which leaves the nearest.
    const Vec3 seen = level->object.InverseTransformPoint(dino.object.Position());
    if (dino.Die || std::abs(seen.z) > 0.8F || seen.x > nearest) return;
    nearest = seen.x;
    target = dino;
  });
  return target;
}

void ArcheryBot::ChooseArrow(const TDDinoAI& dino) {
  const int most = std::max(level->FireArrowsLeft, level->FreezArrowsLeft);
  // Tough means that more than 10 health would remain after a hit on the head: 100 health and 60
  // damage leave 40. It then takes the larger stock, fire if they are equal.
  const bool tough = dino.CurrentHealth - static_cast<float>(dino.HeadDamage) > 10;
  auto index = TDManager::NormalIndex;
  if (tough && most > 0)
    index = most == level->FireArrowsLeft ? TDManager::FireIndex : TDManager::IceIndex;
  if (level->data->defaultArrow == level->AllArrows[index]) return;
  // In the order of the TDManager indices, as the same index picks arrow and button.
  constexpr std::string_view Buttons[] = {"NormalArrow", "FireArrow", "IceArrow"};
  session.Wait(Reaction);
  session.Tap(Buttons[index]);
}

float ArcheryBot::AimAt(const TDDinoAI& dino) {
  const Vec3 velocity = dino.Agent->Velocity();
  // Leads by the reaction time here; AimFor adds the flight time.
  return AimFor(HeadOf(dino) + velocity * Reaction, velocity);
}

void ArcheryBot::Step() {
  if (GameHold::Any()) CloseAds(session);
  if (time::Scale() == 0) session.Tap("RESUME");
  const Ref<TDDinoAI> target = ChooseTarget();
  session.Wait(Reaction);
  const auto present = [&] { return target && !target->Die && level && level->playerArcher; };
  if (!present()) return;
  ChooseArrow(*target);
  Shoot([&] { return present() ? std::optional(AimAt(*target)) : std::nullopt; });
  // It looks where the arrow lands before it draws again.
  if (present())
    session.Wait(Length(target->object.Position()) / level->playerArcher->shootingForce);
}

void LoadArcheryLevel(Session& session, int level, bool tutorial) {
  // The key holds 1 when the tutorial is not wanted, and has to be stored before the scene loads.
  store::SetInt(keys::Tutorial, !tutorial);
  store::SetInt(keys::ArcherSelectLevel, level);
  session.Load(scenes::Archery);
  session.Frames();
}

Outcome PlayArcheryLevel(Session& session) {
  const int64_t deadline = time::Frame() + PatienceFrames;
  if (InArcheryTutorial()) {
    ArcheryBot pupil(session);
    while (time::Frame() < deadline && !session.Tap("CONTINUE")) pupil.Step();
    const int loads = scene::LoadCount();
    if (!session.WaitUntil([&] { return scene::LoadCount() > loads; })) return Outcome::Stuck;
  }
  // The tutorial ends in a scene load, so the pupil's manager is out of date.
  ArcheryBot bot(session);
  for (const Ref<TDManager> level = TDManager::instance; level && time::Frame() < deadline;
       bot.Step()) {
    if (level->LevelCompletePanel->ActiveSelf()) return Outcome::Won;
    if (level->LevelFailedPanel->ActiveSelf()) return Outcome::Lost;
  }
  return Outcome::Stuck;
}

}  // namespace fern::playtest

/*
 * Photographs archery levels at chosen moments: a tutorial, a level won, a level lost, and each
 * kind of creature in turn. The helpers wait for a creature to come near, aim the bot at it and
 * watch its health for the hit. They look the creature up afresh and use the first one found, so
 * one must be alive when they aim.
 */
#include "engine/ui/Slider.h"
#include "game/archery/TDDinoAI.h"
#include "game/archery/TDDinoSpawner.h"
#include "game/archery/TDManager.h"
#include "playtest/bot/ArcheryBot.h"
#include "playtest/tour/Stops.h"

namespace fern::playtest {
namespace {

Session& Open(Tour& tour, int level, bool tutorial = false) {
  Session& session = tour.Game();
  LoadArcheryLevel(session, level, tutorial);
  return session;
}

// The distance is from the world's origin. While there is no creature the wait simply goes on.
void WaitUntilWithin(Session& session, float distance) {
  session.WaitUntil(
      [&] {
        const Ref<TDDinoAI> dino = FindFirst<TDDinoAI>();
        return dino && Length(dino->object.Position()) < distance;
      },
      30);
}

// Leaves the bow drawn, so that the caller can take a picture before it looses the arrow.
void DrawAtCreature(Session& session, ArcheryBot& archer) {
  archer.Draw();
  archer.DragTo(archer.AimAt(*FindFirst<TDDinoAI>()));
  session.Wait(0.2);
}

void ShootAtCreature(Session& session, ArcheryBot& archer) {
  // Read before the shot, since the hit is recognised by the health falling below it.
  const float health = FindFirst<TDDinoAI>()->CurrentHealth;
  DrawAtCreature(session, archer);
  archer.Loose();
  session.WaitUntil([&] { return FindFirst<TDDinoAI>()->CurrentHealth < health; }, 2);
  session.Wait(0.35);
}

void VisitTutorial(Tour& tour) {
  Session& session = Open(tour, 1, true);
  WaitUntilWithin(session, 26);
  tour.Save("archery-tutorial");
  ArcheryBot pupil(session);
  while (FindFirst<TDDinoAI>() && !FindFirst<TDDinoAI>()->Die) pupil.Step();
  tour.SaveAfter(1.5, "archery-tutorial-end");
}

void VisitVictory(Tour& tour) {
  Session& session = Open(tour, 2);
  tour.SaveAfter(2.4, "archery-start");
  ArcheryBot archer(session);
  WaitUntilWithin(session, 34);
  DrawAtCreature(session, archer);
  tour.Save("archery-aim");
  archer.Loose();
  tour.SaveAfter(0.35, "archery-arrow");
  for (const std::string arrow : {"Fire", "Ice"}) {
    session.Wait(4);
    WaitUntilWithin(session, 26);
    // The button's name is built from the kind, as in "FireArrow". It is tapped before drawing, so
    // that the next shot uses it.
    tour.Tap(arrow + "Arrow");
    ShootAtCreature(session, archer);
    tour.Save(arrow == "Fire" ? "archery-fire" : "archery-ice");
  }
  tour.Tap("Pause");
  tour.SaveAfter(0.5, "archery-pause");
  tour.Tap("RESUME");
  // The bot plays on from here until an end panel shows.
  Play(session);
  tour.SaveAfter(0.5, "archery-complete");
}

void VisitDefeat(Tour& tour) {
  Session& session = Open(tour, 1);
  session.TapAt({640, 360});
  // No arrow is shot in this level, so the creatures are left to bring about the defeat.
  session.WaitUntil([] { return TDManager::instance->Dead; }, 120);
  tour.SaveAfter(0.9, "archery-tower-falls");
  tour.SaveAfter(3, "archery-ruin");
  tour.SaveAfter(2, "archery-failed");
}

}  // namespace

void VisitArchery(Tour& tour) {
  VisitTutorial(tour);
  VisitVictory(tour);
  VisitDefeat(tour);
}

// Each kind as it comes, and as it bites.
void VisitTowerRaiders(Tour& tour) {
  Session& session = Open(tour, 10);
  session.TapAt({640, 360});
  session.Wait(3);
  const Ref<TDManager> level = TDManager::instance;
  // Two pictures for each kind, the approach and the bite, so a row of four holds two kinds.
  ContactSheet sheet(4, 2);
  for (int kind = 0; kind < level->DinoImages->ChildCount(); ++kind) {
    // Removes the creature of the round before, so that the waits below find the new one. One must
    // be there already in the first round, hence the wait above.
    Destroy(FindFirst<TDDinoAI>()->object);
    for (Object* portrait : level->DinoImages->Children())
      portrait->SetActive(portrait->SiblingIndex() == kind);
    level->dinoSpawner->DinoNum = kind;
    // Takes the paths 1, 2 and 3 in turn: kind 4 comes along path 2.
    level->dinoSpawner->SpawnDinoOnPath(kind % 3 + 1);
    session.Frames();
    WaitUntilWithin(session, 26);
    sheet.Add(session.Capture());
    const float health = level->HealthSlider->Value();
    // The bite shows as a fall of the level's health bar, so its value is read beforehand.
    session.WaitUntil([&] { return level->HealthSlider->Value() < health; }, 20);
    sheet.Add(session.Capture());
    session.Wait(1);
  }
  tour.Save("archery-raiders", sheet);
}

}  // namespace fern::playtest

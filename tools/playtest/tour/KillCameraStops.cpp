/*
 * Fires one aimed shot in a hunting level and films what follows as a strip of pictures, once for
 * each of two guns. The aim is set directly, so the shot does not depend on a bot's play.
 */
#include "engine/ui/Ui.h"
#include "game/combat/creatures/AttackingAI.h"
#include "game/combat/killcam/ActionCamMovement.h"
#include "game/combat/weapons/SmoothMouseLook.h"
#include "playtest/bot/ShootingBot.h"
#include "playtest/tour/Stops.h"

namespace fern::playtest {
namespace {

void AimAtTheTarget() {
  SmoothMouseLook& look = *FindFirst<SmoothMouseLook>();
  const Vec3 line = MiddleOf(FindFirst<AttackingAI>()->object) - look.object.Position();
  // The height of the unit vector is the sine of the pitch: a line of {0, 1, 1} gives 0.707, so 45
  // degrees.
  look.Face(Heading(line), glm::degrees(std::asin(Normalized(line).y)));
}

void Film(Tour& tour, const std::string& name, int gun, std::string_view animal) {
  Session& session = tour.Game();
  LoadHuntingLevel(session, animal, 1, gun);
  session.Wait(7);
  tour.Tap("START");
  AimAtTheTarget();
  session.Frames(2);
  session.TapAt(*ui::TapPoint(*Find("Fire")->Get<PointerArea>()));
  ContactSheet strip(4, 3);
  // Twenty pictures a quarter second apart span 4.75 seconds in five rows.
  for (int i = 0; i < 20; ++i) {
    strip.Add(session.Capture());
    session.Wait(0.25);
  }
  tour.Save(name, strip);
}

}  // namespace

// The first hunting level has one target, so the first shot is the last.
void VisitKillCamera(Tour& tour) {
  Film(tour, "kill-camera-sniper", 5, "Stag");
  Film(tour, "kill-camera-rifle", 3, "Zebra");
}

}  // namespace fern::playtest

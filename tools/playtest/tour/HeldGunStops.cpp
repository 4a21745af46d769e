/*
 * Stands the player in the jungle, gives him four guns in turn and photographs each in five poses,
 * one row to a gun. Presses go through the game's own controls and key events, so the weapons
 * answer as in play. The poses depend on their order, because each one starts from the state the
 * last one left.
 */
#include "content/art/places/Places.h"
#include "content/screens/play/ShootingScreen.h"
#include "content/templates/Player.h"
#include "engine/input/Input.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "game/shared/GunRoster.h"
#include "kit/InputControl.h"
#include "playtest/tour/Stops.h"

namespace fern::playtest {
namespace {

// Press and release both come before the wait, so thenWait counts from the release.
void Press(Session& session, Action action, double thenWait) {
  InputControl& controls = *FindFirst<InputControl>();
  controls.Set(action, true);
  controls.Set(action, false);
  session.Wait(thenWait);
}

// At the hip, firing, down the sights, reloading and sprinting.
void AddPoses(Session& session, ContactSheet& sheet) {
  sheet.Add(session.Capture());
  Press(session, Action::Fire, Session::FrameSeconds);
  sheet.Add(session.Capture());
  Press(session, Action::Zoom, 1.3);
  sheet.Add(session.Capture());
  // The second press of Zoom leaves the sights again before the reload begins.
  Press(session, Action::Zoom, 0.3);
  // Catches the reload a little before its middle: 0.9 seconds in for a gun that takes 2.
  Press(session, Action::Reload, PlayerWeapons::Instance->CurrentGun().reloadTime * 0.45);
  sheet.Add(session.Capture());
  session.Wait(2);
  input::Push(events::KeyDown{Key::W});
  Press(session, Action::Sprint, 0.5);
  sheet.Add(session.Capture());
  // Without this W would stay down through the next gun's poses.
  input::Push(events::KeyUp{Key::W});
}

}  // namespace

// One gun of each kind in the player's hands.
void VisitGunsInHand(Tour& tour) {
  content::Player player;
  const auto& lookout = places::Jungle().lookouts[0];
  const Vec3 start = places::Jungle().OnGround(lookout.position);
  Session& session = tour.Scene([&] {
    places::Jungle().Build();
    player = content::AddPlayer(content::PlayerMode::Survival, content::AddShootingScreen(), start,
                                lookout.yaw);
  });
  session.Wait(2);
  ContactSheet sheet(5, 3);
  for (const int gun : {ShotgunNumber, Mp5Number, 3, 5}) {
    // Sprinting with W down can carry him off, so each gun starts again from the same spot.
    player.object->SetPosition(start);
    player.weapons->SelectWeapon(gun);
    session.Wait(1);
    if (gun == Mp5Number) tour.Save("gun-in-hand");
    AddPoses(session, sheet);
  }
  tour.Save("gun-poses", sheet);
}

}  // namespace fern::playtest

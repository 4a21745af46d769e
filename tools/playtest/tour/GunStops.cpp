/*
 * Photographs guns one at a time in a bare studio and gathers the pictures into contact sheets.
 * One visit shows display models, skins and ammunition, and the other shows held guns posed by
 * their own clips. Both share a studio that keeps the gun held last, so Hold must run before
 * ShootHeld, and one Hold serves as many pictures as are wanted.
 */
#include "content/art/guns/Guns.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Environment.h"
#include "game/combat/weapons/WeaponClips.h"
#include "game/shared/GunRoster.h"
#include "playtest/tour/Stops.h"
#include "playtest/tour/Studio.h"

namespace fern::playtest {
namespace {

void AddSky() {
  NewObject("Sky").Add<Environment>(Atmosphere{.towardsSun = {-0.4F, 0.75F, -0.5F}});
}

// One thing at a time before a camera at the origin.
class GunStudio : public Studio {
 public:
  // A held gun comes very close to the camera at the origin, and a farther near plane would cut it
  // open.
  GunStudio(Tour& tour, glm::ivec2 size) : Studio(tour, size, AddSky) { camera.nearClip = 0.01F; }

  // From its right, as in the shop.
  Picture Display(const Template& model, float distance = 2.4F) {
    Build([&] { model.build(NewSubject({0, 0, distance}, Euler(0, 100, 0))); });
    return Capture(11.5F);
  }

  void Hold(int gun) {
    Build([&] { held = art::AddHeldGun(NewSubject(), gun); });
  }

  // The clip is looked up by name in the gun's own player, so one name poses whichever gun is
  // held. The phase is a fraction of the clip, not a time in seconds.
  Picture ShootHeld(std::string_view clip, float phase, bool aimed = false) {
    held.muzzleFlash->SetEnabled(false);
    held.model->SetLocalPosition(aimed ? held.aimPosition : held.hipPosition);
    StrikePose(*held.model, *held.model->Get<ClipPlayer>()->State(clip).clip, phase);
    return Capture(art::HeldGun::FieldOfView);
  }

 private:
  art::HeldGun held;
};

}  // namespace

void VisitGunRack(Tour& tour) {
  GunStudio studio(tour, {1280, 560});
  ContactSheet rack(3, 2);
  for (int gun = 1; gun <= GunCount; ++gun) rack.Add(studio.Display(art::DisplayGun(gun)));
  tour.Save("gun-rack", rack);
  ContactSheet skins(3, 2);
  for (int skin = 0; skin <= art::RewardSkin; ++skin) {
    // Three guns for each skin fill one row of the three-column sheet, and the two bullets and the
    // shell below make up the last row.
    for (const int gun : {ShotgunNumber, Mp5Number, 10}) {
      skins.Add(studio.Display(art::DisplayGun(gun, skin)));
    }
  }
  for (const bool sniper : {false, true}) {
    skins.Add(studio.Display({"Bullet", [=](Object& at) { art::AddBullet(at, sniper); }}, 0.5F));
  }
  skins.Add(studio.Display({"Shell", [](Object& at) { art::AddShellCase(at, true); }}, 0.5F));
  tour.Save("gun-skins", skins);
}

void VisitGunClips(Tour& tour) {
  GunStudio studio(tour, {1280, 720});
  ContactSheet hip(3, 2);
  ContactSheet aimed(5, 3);
  for (int gun = 1; gun <= GunCount; ++gun) {
    studio.Hold(gun);
    hip.Add(studio.ShootHeld(clips::Neutral, 0));
    // Guns with a scope are left out, so this sheet can hold fewer pictures than the one at the
    // hip.
    if (!HasScope(gun)) aimed.Add(studio.ShootHeld(clips::Neutral, 0, true));
  }
  tour.Save("gun-hip", hip);
  tour.Save("gun-sights", aimed);
  ContactSheet frames(5, 3);
  // Pairs of gun number and clip. Each pair makes one row, with the five phases below as its
  // columns.
  const std::pair<int, std::string_view> rows[] = {{3, clips::Reload}, {7, clips::Reload},
                                                   {1, clips::Reload}, {1, clips::Fire},
                                                   {5, clips::Fire},   {2, clips::Ready}};
  for (const auto& [gun, clip] : rows) {
    studio.Hold(gun);
    for (const float phase : {0.1F, 0.3F, 0.52F, 0.66F, 0.8F})
      frames.Add(studio.ShootHeld(clip, phase));
  }
  tour.Save("gun-clips", frames);
  ContactSheet close(2, 1);
  for (const auto& [gun, phase] : {std::pair{9, 0.0F}, {4, 0.22F}, {1, 0.55F}, {16, 0.27F}}) {
    studio.Hold(gun);
    close.Add(studio.ShootHeld(clips::Reload, phase));
  }
  tour.Save("gun-hands", close);
  // Every gun's reload as the left hand takes the magazine, carries it and seats it.
  ContactSheet reloads(3, 2);
  for (int gun = 1; gun <= GunCount; ++gun) {
    studio.Hold(gun);
    for (const float phase : {0.2F, 0.36F, 0.72F})
      reloads.Add(studio.ShootHeld(clips::Reload, phase));
  }
  tour.Save("gun-reloads", reloads);
}

}  // namespace fern::playtest

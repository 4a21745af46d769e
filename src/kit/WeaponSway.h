#pragma once

#include "engine/scene/Scene.h"

namespace fern {

class FPSPlayer;

// On the object that holds the guns. Carries it between hip, sights and sprint, and lets it lag
// behind the look, breathe, bob and kick back. It never turns it, so the aim stays true.
class WeaponSway : public Component {
 public:
  Ref<FPSPlayer> player;
  // 0 in the hands, 1 out of sight.
  float lowered = 0;
  // When the gun last entered or left its sprint pose; it glides for a while after that.
  float sprintSwitchTime = -1;

  // The lag behind the look, in metres.
  Vec2 Sway() const { return sway; }
  void KickBack();
  // Skips the glide to the place of a gun that has just been drawn.
  void Snap() { place = WantedPlace(); }

  void OnLateFrame() override;

 private:
  Vec3 WantedPlace() const;
  Vec3 Restlessness() const;
  void FollowLook(float delta);

  Vec3 place;
  Vec3 placeVelocity;
  Vec2 sway;
  Vec3 lastLook{0, 0, 1};
  float kick = 0;
  // 0 at the hip, 1 down the sights.
  float aiming = 0;
};

}  // namespace fern

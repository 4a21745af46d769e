#pragma once

#include <string_view>

#include "engine/animation/ClipPlayer.h"

namespace fern {

// The clips that the guns ask for.
namespace clips {

// Of a gun's model.
inline constexpr std::string_view Fire = "Fire";
inline constexpr std::string_view Ready = "Ready";
inline constexpr std::string_view Reload = "Reload";
inline constexpr std::string_view Neutral = "Neutral";
inline constexpr std::string_view Pull = "Pull";
inline constexpr std::string_view Melee = "Melee";
inline constexpr std::string_view MeleeSwingLeft = "MeleeSwingLeft";
inline constexpr std::string_view MeleeSwingRight = "MeleeSwingRight";

// Of the object that holds the model.
inline constexpr std::string_view RifleSprinting = "RifleSprinting";
inline constexpr std::string_view PistolSprinting = "PistolSprinting";

// Of the camera.
inline constexpr std::string_view CameraReloadMP5 = "CameraReloadMP5";
inline constexpr std::string_view CameraReloadAK47 = "CameraReloadAK47";
inline constexpr std::string_view CameraReloadPistol = "CameraReloadPistol";
inline constexpr std::string_view CameraReloadSingle = "CameraReloadSingle";
inline constexpr std::string_view CameraSwitch = "CameraSwitch";
inline constexpr std::string_view CameraMeleeSwingLeft = "CameraMeleeSwingLeft";
inline constexpr std::string_view CameraMeleeSwingRight = "CameraMeleeSwingRight";

}  // namespace clips

// A ClipPlayer that may be missing, or lack a clip: no gun has them all, and none needs any to
// work.
class WeaponClips {
 public:
  static constexpr float UsualFade = 0.35F;

  WeaponClips() = default;
  explicit WeaponClips(Ref<ClipPlayer> player) : player(player) {}

  // From its start.
  void Replay(std::string_view name, float speed = 1, float fade = UsualFade,
              Stops stops = Stops::SameLayer) const;
  // From where it is.
  void Continue(std::string_view name, float speed, float fade = UsualFade) const;
  // Shows its last frame.
  void CutToEnd(std::string_view name, float fade) const;
  void Seek(std::string_view name, float normalizedTime) const;
  void SetLayer(std::string_view name, int layer) const;
  void Stop(std::string_view name) const;
  bool IsPlaying(std::string_view name) const { return player && player->IsPlaying(name); }
  // In 0..1.
  float Progress(std::string_view name) const;

 private:
  ClipState* Find(std::string_view name) const;

  Ref<ClipPlayer> player;
};

}  // namespace fern

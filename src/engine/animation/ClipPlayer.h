#pragma once

#include "engine/animation/AnimationPlayer.h"

namespace fern {

// Which other clips a newly played one ends.
enum class Stops { SameLayer, All };

// Plays named clips on demand. Playing one that already plays does not restart it; playing one that
// it does not have throws (ask Has first where a clip is optional).
//   player.State("Reload").speed = 1.15F;  player.Rewind("Reload");  player.CrossFade("Reload");
class ClipPlayer : public AnimationPlayer {
 public:
  // Played whenever the object becomes active, unless something else already is.
  std::string autoPlay;
  // Lets Play ease in rather than cut; creatures look better for 0.2 s.
  float playFade = 0;

  ClipState& Add(std::string_view name, Asset<Clip> clip);

  void Play(std::string_view name, Stops stops = Stops::SameLayer);
  void CrossFade(std::string_view name, float seconds = 0.3F, Stops stops = Stops::SameLayer);
  // Stopping also rewinds, and leaves the pose as it is. An unknown name is ignored.
  void Stop(std::string_view name);
  void Stop();
  void Rewind(std::string_view name) { State(name).SetNormalizedTime(0); }
  // False of a clip that is fading out.
  bool IsPlaying(std::string_view name) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void animation::Update();

  void Update() { Advance(true); }
};

}  // namespace fern

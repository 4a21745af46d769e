#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Components to drop into a scene while working on it. No player's scene has them.
namespace fern {

// A frame-rate overlay that stays across scene loads.
class FPSCounter : public Component {
 public:
  struct Style {
    float fontSize = 30;
    Color textColor = colors::Red;
  };

  Style guiStyle;
  float RefreshTime = 0.1F;
  float LastFrameRate = 0;
  float MinFrameRate = 60;
  float MaxFrameRate = 0;

  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<Text> fpsDisplay, MaxFrameRateTxt, MinFrameRateTxt;
  int FrameCounter = 0;
  float TimeCounter = 0;
};

// Mouse look with nothing else attached.
class RotationTest : public Component {
 public:
  // The lowest and the highest pitch.
  Vec2 rotationLimit;
  float sensitivity = 0;

  void OnFrame() override;
};

// Tells what lies straight ahead.
class raycastfire : public Component {
 public:
  // For components that want to feel `fireMelee`.
  class Receiver {
   public:
    virtual void Damage(float amount) = 0;

   protected:
    ~Receiver() = default;
  };

  float range = 0;
  LayerMask mask = AllLayers;
  Ref<Image> AimImage;
  Template impactblood, impactmelee;
  // For a ranged shot, which this does not fire.
  float force = 0, damage = 0, inaccuracy = 0;
  int projectilecount = 0;

  void fireMelee();

  void OnFrame() override;
};

class CheckTrigger : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

// Markers with no behaviour in the running game.
class hunt : public Component {};
class RunScript : public Component {};
class OnDrawGizmosScript : public Component {};

}  // namespace fern

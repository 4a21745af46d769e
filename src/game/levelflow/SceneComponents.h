#pragma once

#include "engine/scene/Object.h"

// Small parts of the shooting scenes.
namespace fern {

class GameManager;
class Text;

// Lets the hunting scene's fade-in put the player on the start point.
class FadeScreen : public Component {
 public:
  // An animation event.
  void FadeScreenInit();

  void OnStart() override;

 private:
  Ref<GameManager> _gameManager;
};

// Shows a notice while the player touches its collider.
class SafeRegion : public Component {
 public:
  Ref<Text> SafeRegionText;

  void OnStart() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
};

// Stops the clock while its panel shows; the panel's button starts it again.
class TutorialPause : public Component {
 public:
  // Not sooner: the player sets the clock going when it starts.
  void OnStart() override;
};

// Stands in for its parent's mesh when the hunt begins in the fourth start area.
class TreeDirection : public Component {
 public:
  // The start area of the last hunting level.
  static inline int treeRotationIndex = 0;

  void OnStart() override;
};

}  // namespace fern

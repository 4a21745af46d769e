#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace fern {

struct Character {
  // Carries a PlayerArcher.
  Template character;
  Template characterRagdoll;
  std::string characterName;
  int price = 0;
  std::string description;
};

struct specialArrow {
  Template arrow;
  Sprite image;
  int requiredCharacter = 0;
  // Seconds to charge.
  float delay = 0;
  Color lineColor{1};
  // Set when a level of the older loop starts.
  Ref<Object> button;
};

// The archers, their arrow and their aim. One serves every tower-defence scene, and outlives them.
struct MainGameData {
  // What the archer shoots next; the arrow buttons change it.
  Template defaultArrow;
  // Degrees of aim for ten pixels of drag.
  float sensitivity = 2;
  int maxAimRotation = 45;
  int maxPredictionLineSteps = 60;
  std::vector<Character> characters;

  // Only the older loop reads these.
  Color iceColor{1};
  float camRotationSpeed = 0;
  float fadeDelay = 0;
  float fadeSpeed = 1;
  float killCamTimescale = 1;
  float killCamDuration = 0;
  int killCamChance = 0;
  Color buttonLoadingColor{1};
  Color buttonReadyColor{1};
  Color buttonOutlineColor{1};
  Color selectedButtonOutlineColor{1};
  std::vector<specialArrow> specialArrows;

  // A rest pose for the archer's bones. Nothing reads it.
  std::array<Vec3, 19> TPose{};
  std::array<Vec3, 19> rotations{};

  // The one that the key `selectedCharacter` names; null if there is no such archer.
  const Character* SelectedCharacter() const;
  // For the archery mode, which cannot be played without one.
  const Character& SelectedOrFirstCharacter() const;
};

}  // namespace fern

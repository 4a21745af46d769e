#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/levelflow/LevelOffers.h"

namespace fern {

class Animator;
class Button;
class Slider;
class Text;
struct MainGameData;

struct PlayerLevelsItem {
  std::string Name;
  float LevelTime = 0;
  int NumberOfEnemy = 0;
  int NumberOfFreezArrows = 0;
  int NumberOfFireArrows = 0;
  int StartPath = 1;
};

// What the archery scene hands to its TDManager.
struct ArcheryWiring {
  // Places in `AllArrows`.
  enum ArrowIndex { NormalIndex, FireIndex, IceIndex };

  MainGameData* data = nullptr;
  std::vector<PlayerLevelsItem> LevelsData;
  std::vector<Template> AllArrows;

  Ref<Object> Tower;
  Template TowerFractured;
  Ref<Object> characterPosition;
  Template PlayerRagdol;
  Ref<Object> DinoStopCollider;
  Template HitParticles;
  Template DeadParticles;
  Template DestroyParticles;

  // Clicks play on `source`; the tower's fall and the tutorial's button on `Source`.
  Ref<AudioSource> source;
  Ref<AudioSource> Source;
  AudioClip ButtonClick;
  AudioClip FailedAudio;

  // The display.
  Ref<Object> TopPanel;
  Ref<Object> TutorialPanel;
  Ref<Object> MiniMapGameObject;
  Ref<Object> PauseButton;
  Ref<Animator> ScreenAnimator;
  Ref<Text> ScoreText;
  Ref<Text> KilledText;
  Ref<Text> TimeText;
  Ref<Text> XpText;
  Ref<Image> XpImage;
  std::vector<Sprite> AllXpSprites;
  Ref<Slider> HealthSlider;
  Ref<Object> BloodEffectImage;
  // One portrait for each kind of creature, and the latest creature's health. Both have an
  // Animator.
  Ref<Object> DinoImages;
  Ref<Slider> HealthBarOfDino;
  // Each with a SetActiveFalse.
  Ref<Object> HeadShotImage;
  Ref<Object> BodyShotImage;
  Ref<Text> ScoreAnimText;

  // The arrow buttons.
  Ref<Object> NormalArrow, FireArrow, IceArrow;
  Ref<Button> NormalArrowButton, FireArrowButton, IceArrowButton;
  Ref<Image> FireArrowFilledIage, IceArrowFilledImage;
  Ref<Object> LockImageOnFireArrow, LockImageOnIceArrow;
  Ref<Object> NumberOfArrowsOfFire, NumberOfArrowsOfIce;
  Ref<Text> FireArrowsLeftText, FreezArrowsLeftText;
  Ref<Object> NotEnoughArrow;

  // The panels.
  Ref<Object> PausePanel;
  Ref<Object> LevelCompletePanel;
  Ref<Object> LevelFailedPanel;
  Ref<Object> LoadingPanel;
  Ref<Image> fillbar;
  Ref<Object> menuBtn;
  Ref<Text> CompletePanelScore, CompletePanelHeadShots, CompletePanelBodyshots;
  Ref<Text> FailedPanelScore, FailedPanelHeadShots, FailedPanelBodyshots;
  LevelOffers offers;
};

}  // namespace fern

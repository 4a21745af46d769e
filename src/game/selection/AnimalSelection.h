#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace fern {

class LevelSelection;

// Chooses the creature to hunt.
class AnimalSelection : public Component {
 public:
  Ref<Image> Power, Speed, Weight, Complexity;
  Ref<Scrollbar> ButtonSlider;
  Ref<LevelSelection> _LevelSelection;
  // Hidden by choosing any of the first six creatures; either may be empty.
  Ref<Object> dino3, dino4;

  // Takes a roster key; anything else changes nothing.
  void SelectAnimal(std::string_view Animal);
  void animalSlider(std::string_view Button);
  void GoForHunt();

  // Each fills the four stat bars.
  void ZebraFeature() { ShowFeatures(0); }
  void BoarFeature() { ShowFeatures(1); }
  void BearFeature() { ShowFeatures(2); }
  void StagFeature() { ShowFeatures(3); }
  void LionFeature() { ShowFeatures(4); }
  void RhinoFeature() { ShowFeatures(5); }
  void ElephantFeature() { ShowFeatures(6); }
  void WolfFeature() { ShowFeatures(7); }

  void OnStart() override;

 private:
  void ShowFeatures(int creature);
};

// A creature's card. It chooses its creature each time it settles, enlarged, in the carousel's
// centre, and shows its first child while it is there.
class AnimalSelectionBtn : public Component {
 public:
  std::string selectedAnimalName = "Zebra";
  Ref<AnimalSelection> animalSlelction;
  bool SelectedCard = false;

  void ShowZoomCard(int index);

  void OnCreate() override { img = object.Get<Image>(); }
  // A long first frame can enlarge the card before it has ever been seen small.
  void OnEnable() override { SetSelected(false); }
  void OnFrame() override;

 private:
  void SetSelected(bool selected);

  bool isSlelected = false;
  Ref<Image> img;
};

}  // namespace fern

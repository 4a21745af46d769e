/*
 * Runs two timed loading screens that lead to the menu, and the facts shown meanwhile. The bars
 * follow the clock, not the progress of the load. The first screen starts a held load at once and
 * lets it activate on a button press; the second starts its load when its bar is nearly full. The
 * facts change independently of either.
 */
#include "game/menu/LoadingScreens.h"

#include "engine/scene/Scene.h"
#include "game/services/ads/AdsManager.h"
#include "game/shared/Scenes.h"

namespace fern {
namespace {

std::string Fact(std::string_view heading, std::string_view body) {
  return fmt::format("<size=42><b>{}</b></size> \n{}", heading, body);
}

}  // namespace

void Loading::OnStart() {
  time::SetScale(1);
  async = scene::LoadAsync(scenes::Menu, scene::Activation::Held);
}

void Loading::OnFrame() {
  if (!TimerStart) return;
  // With a Speed of 0.25 the bar takes four seconds to fill; the button then replaces it and the
  // timer stops.
  loadingImage->SetValue(loadingImage->Value() + time::Delta() * Speed);
  if (loadingImage->Value() < 1) return;
  loadingImage->object.SetActive(false);
  NextButton->SetActive(true);
  TimerStart = false;
}

void Loading::OnNextLevelClicked() {
  AdsManager& ads = *AdsManager::Instance;
  if (ads.IsInterstitialOneTimeShowLoaded()) ads.ShowInterstitialOneTimeShow();
  // Activation is allowed whether or not an ad was shown, and without waiting for one to close.
  // OnStart must have run, since it creates the load.
  async->allowActivation = true;
}

void Loading::OnadClosedEvent() {
  log::Debug("ad closed Event Called");
  TimerStart = false;
}

void LoadingPanel::OnStart() {
  // The bar is emptied before the routine starts, because a value above 0.9 left in the scene
  // would end the wait at once.
  LoadSlider->SetValue(0);
  Start(LoadMenu());
}

// A fifth of the bar per second brings LoadMenu past its 0.9 mark after about 4.5 seconds.
void LoadingPanel::OnFrame() { LoadSlider->SetValue(LoadSlider->Value() + time::Delta() / 5); }

Routine LoadingPanel::LoadMenu() {
  while (LoadSlider->Value() <= 0.9F) co_await NextFrame();
  scene::LoadAsync(scenes::Menu);
}

const std::array<std::string, 8> LoadingTextManager::tips{
    Fact("The longest dinosaur",
         " Argentinosaurus measured over 40 metres. This titanosaur was found in Argentina."),
    Fact(" The Heaviest Dinosaur ",
         " Argentinosaurus weighed 77 tonnes and was the longest too. No larger animal has ever "
         "walked on land."),
    Fact("The Smallest Dinosaur ",
         " Some were no bigger than a chicken. Lesothosaurus was one of them, and ate plants."),
    Fact("The Most Brainy Dinosaur ",
         " Troodon was about 2 metres long. It had a large brain and stereoscopic vision."),
    Fact("The Oldest Dinosaur ",
         " Saltopus, a small carnivore, lived 245 million years ago. It was found in Scotland."),
    Fact("The Fastest Running Dinosaur  ",
         "The ornithomimids were built like ostriches. Dromiceiomimus could reach 60 km/h."),
    Fact("What killed the dinosaurs? ",
         "A meteorite struck the Yucatan Peninsula. A great volcanic eruption followed."),
    Fact("The Fiercest Dinosaur ",
         " It was not Tyrannosaurus rex. Utahraptor, about 7 metres long, was fiercer."),
};

void LoadingTextManager::ChangeScreen() {
  tiptxt->text = "Facts : " + PickFact();
  // Each call books the next one, so a single call keeps the facts changing.
  After(2, &LoadingTextManager::ChangeScreen);
}

const std::string& LoadingTextManager::PickFact() {
  // The draw ignores the previous index, so the same fact can come up twice running.
  index = Random().Index(tips.size());
  return tips[index];
}

}  // namespace fern

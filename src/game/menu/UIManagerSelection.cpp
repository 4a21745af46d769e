// The creature cards and the views of the gun screen.
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "game/menu/Choices.h"
#include "game/menu/ScrollViewHandler_SnapRect.h"
#include "game/menu/SliderMenu.h"
#include "game/menu/UIManager.h"
#include "game/menu/VolumeControl.h"
#include "game/selection/AnimalSelection.h"
#include "game/selection/GunSelection.h"
#include "game/shared/CreatureRoster.h"
#include "game/shared/Keys.h"

namespace fern {
namespace {

constexpr int CardShine = 0;
constexpr int CardMark = 1;

// The screen is still hidden at this point.
void ChooseFirstCard() {
  // With the flag stored, later calls of ModeSlectionButtonClicked keep the card they are given.
  store::SetInt(keys::DinoFiresttime, 1);
  store::SetString(keys::Animal, CreatureRoster[0].key);
  FindFirst<ScrollViewHandler_SnapRect>(Hidden::Include)->ManualLerpToItem(0);
  FindFirst<AnimalSelectionBtn>(Hidden::Include)->ShowZoomCard(0);
}

}  // namespace

void UIManager::ModeSlectionButtonClicked(int modeNo) {
  log::Debug("mode no is {}", modeNo);
  if (store::GetInt(keys::DinoFiresttime) != 1) {
    modeNo = 0;
    ChooseFirstCard();
  }
  choices::MarkOne(modeSlelctionButtons, CardMark, modeNo);
  // The stored creature's card decides whether an enlarged slide opens; modeNo decides which one.
  if (!modeSlelctionButtons.at(choices::Creature())->Get<AnimalSelectionBtn>()->SelectedCard)
    return;
  ZoomDinoSlides->SetActive(true);
  ZoomDinoSlides->Child(modeNo).SetActive(true);
  modeSelectionCrossBtns.at(1)->SetActive(true);
}

void UIManager::CenterChosenCard() {
  const auto carousel = MyScrollRect->object.Get<ScrollViewHandler_SnapRect>();
  const Rectangle& card = ui::RectOf(carousel->TotalItems.at(choices::Creature()));
  // Moves the content by the card's distance the other way: a card at x = 405 puts the content at
  // -405.
  MyScrollRect->content->SetAnchoredPosition({-card.AnchoredPosition().x, 0});
}

void UIManager::MakeActive(int modeNo) {
  Rectangle& content = *MyScrollRect->content;
  // Each place shifts the content by 135 on top of a fixed 200: place 2 gives 2 * -135 - 200 =
  // -470. The height is kept.
  content.SetAnchoredPosition({modeNo * -135 - 200, content.AnchoredPosition().y});
}

void UIManager::ZoomDInoDetail(int modeNo) {
  // Scrolling stops so that the card stays under its enlarged copy; Reset_ZoomIn allows it again.
  MyScrollRect->SetEnabled(false);
  Object& card = *modeSlelctionButtons.at(modeNo);
  ui::RectOf(zoomInScreen).SetPlacement(ui::RectOf(card).GetPlacement());
  zoomInScreen->SetPosition(card.Position());
  zoomInScreen->SetLocalScale(card.LocalScale());
  zoomInScreen->Get<Image>()->sprite = card.Get<Image>()->sprite;
  zoomInScreen->Parent()->SetActive(true);
  card.Child(CardShine).SetActive(false);
  activeBtn = modeNo;
}

void UIManager::crossBtnClicked() {
  After(0.5F, &UIManager::EnableShine);
  Reset_ZoomIn();
  choices::ShowOne(modeSelectionCrossBtns, 0);
}

void UIManager::EnableShine() {
  modeSlelctionButtons.at(activeBtn)->Child(CardShine).SetActive(true);
}

void UIManager::Reset_ZoomIn() {
  MyScrollRect->SetEnabled(true);
  // Lasts only while the creature screen is on, since OnFrame clears it otherwise.
  SliderMenu::animatable = true;
}

void UIManager::NextInDinoScreen() {
  PlayClick(*this);
  Reset_ZoomIn();
  ShowChosenGun();
  EventLog("Gun_Selection_Screen");
}

void UIManager::ShowGunSelectionOnSurvival() {
  // Goes first: showing the gun screen switches on the cross button at GunsPlace, which has to be
  // off in the end.
  ShowChosenGun();
  levelSelectionCrossBtns.at(1)->SetActive(false);
  gunSelectionCrossBtns.at(SurvivalView)->SetActive(true);
  gunSelectionCrossBtns.at(NormalView)->SetActive(false);
  crossBtns.at(GunsPlace)->SetActive(false);
}

void UIManager::ShowChosenGun() {
  object.Get<GunSelection>()->GunSelect(store::GetInt(keys::G));
  ShowAScreen(screens::Guns);
}

void UIManager::ZoomGun(bool in) {
  zoomIn = in;
  zoomOut = !in;
  GunZoomedScreen->SetActive(in);
  GunNormalScreen->SetActive(!in);
  gunSelectionCrossBtns.at(ZoomedView)->SetActive(in);
}

void UIManager::MoveGuns() {
  if (!zoomIn && !zoomOut) return;
  const Vec3 target = zoomIn ? desireZoomInPos : desireZoomOuPos;
  // Covers a share of the remaining way each frame. The two positions are 5 apart, so at speed 10
  // and 0.02 s a frame the gap shrinks from 5 to 4 to 3.2 and drops below 0.5 in the 11th frame.
  allGunsParent->SetPosition(
      Lerp(allGunsParent->Position(), target, lerpZoomInOutSpeed * time::Delta()));
  // Zooming out ends within 0.5 of the rest position. zoomIn stays set, so the guns are held at
  // the zoomed position until ZoomGun(false).
  if (Distance(allGunsParent->Position(), target) < 0.5F) zoomOut = false;
}

void UIManager::ShowUpgradeCross(bool upgrading) {
  gunSelectionCrossBtns.at(UpgradeView)->SetActive(upgrading);
  // Off in both cases, so leaving the upgrades leads to the normal view's cross button.
  gunSelectionCrossBtns.at(ZoomedView)->SetActive(false);
  gunSelectionCrossBtns.at(NormalView)->SetActive(!upgrading);
}

}  // namespace fern

/*
 * Switches a shooting level between its panels and keeps canvas, touch controls, time and sound in
 * step with the one shown. Leaving play goes through StepOutOfPlay, and ShowGame reverses its
 * canvas and control changes. Update then works every frame from whichever panel is active, so the
 * panels themselves are the state. The purse and the score texts both take their coins from
 * Kills::Coins.
 */
#include "game/levelflow/LevelPanels.h"

#include "engine/os/Os.h"
#include "engine/store/Store.h"
#include "engine/ui/Ui.h"
#include "game/combat/creatures/HitZone.h"
#include "game/levelflow/ClockText.h"
#include "game/levelflow/LoadingRoutine.h"
#include "game/menu/MenuManager.h"
#include "game/services/LevelUpAudioHandler.h"
#include "game/services/ads/AdRequests.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/online/FirebaseManager.h"
#include "game/shared/Keys.h"

namespace fern {
namespace {

void ShowKills(Kills kills, Text& head, Text& body, Text& coins) {
  head.text = std::to_string(kills.byHead);
  body.text = std::to_string(kills.byBody);
  coins.text = std::to_string(kills.Coins());
}

}  // namespace

int Kills::Coins() const {
  return byHead * PointsFor(HitZone::Head) + byBody * PointsFor(HitZone::Body);
}

void LevelDisplay::ShowScore(Kills kills, int killed, int target) const {
  Scoretext->text = std::to_string(kills.Coins());
  AnimalRemanText->text = fmt::format("{} / {}", killed, target);
}

void LevelDisplay::RunClock(float& seconds) const {
  // Changes the caller's own clock. It uses game time, so it stands still at time scale 0, and
  // nothing here stops it at zero.
  seconds -= time::Delta();
  Timertext->text = ClockText(seconds);
}

void LevelPanels::ShowGame() const {
  canvas->mode = Canvas::Mode::Overlay;
  // Undoes the stop made by ShowPause or ShowGameOver; without it the game would stay frozen.
  time::SetScale(1);
  Audio->Play();
  CF2Panel->SetActive(true);
  ShowOnly(GamePanel);
}

void LevelPanels::ShowPause() const {
  StepOutOfPlay();
  Click();
  time::SetScale(0);
  ShowOnly(PausePanel);
}

void LevelPanels::ShowComplete(Kills kills) const {
  // Only hides the button; nothing here shows it again.
  if (!FirebaseManager::Instance->NextToMenu) menuBtn->SetActive(false);
  ShowEnd(CompletePanel);
  ShowKills(kills, *HeadShotTextLComplte, *BodyShottextLComplete, *ScoreTextLComlete);
}

void LevelPanels::ShowGameOver(Kills kills) const {
  time::SetScale(0);
  ShowEnd(GameOverPanel);
  ShowKills(kills, *HeadShotTextGOver, *BodyShotTextGOver, *ScoretextGOver);
}

void LevelPanels::ShowLoading() const {
  // Mutes everything through the master volume, apart from the per-source volumes that GateAudio
  // keeps writing.
  audio::SetMasterVolume(0);
  loadingBar->SetFillAmount(0);
  Lookpad->SetActive(false);
  ShowOnly(LoadingPanel);
}

void LevelPanels::ShowEnd(Ref<Object> shown) const {
  StepOutOfPlay();
  Lookpad->SetActive(false);
  ShowOnly(shown);
}

void LevelPanels::StepOutOfPlay() const {
  // Play draws the canvas as an overlay; the other panels are drawn through the UI camera.
  canvas->mode = Canvas::Mode::Camera;
  canvas->camera = uiCamera;
  CF2Panel->SetActive(false);
  ads::ShowPanelRectangle();
}

void LevelPanels::ShowOnly(Ref<Object> shown) const {
  for (const auto& panel : {GamePanel, PausePanel, CompletePanel, GameOverPanel, LoadingPanel}) {
    // One pass both shows and hides, so no two of the five stay open together.
    panel->SetActive(panel == shown);
  }
}

void LevelPanels::Click() const { Audio->PlayOneShot(ButtonPress); }

void LevelPanels::Rate() const {
  Click();
  os::OpenLink(settings.addresses.storePage);
  // Set as soon as the link is opened, whether or not the player then rates.
  store::SetInt(keys::rateus, 1);
}

void LevelPanels::ShowMediumRectOnClose() const {
  if (IsEndShown()) AdsManager::Instance->ShowMediumRectBanner();
}

bool LevelPanels::IsEndShown() const {
  return CompletePanel->ActiveInHierarchy() || GameOverPanel->ActiveInHierarchy();
}

void LevelPanels::Update() const {
  GateAudio();
  if (LoadingPanel->ActiveInHierarchy()) FillLoadingBar(*loadingBar);
}

void LevelPanels::GateAudio() const {
  const bool hushed = IsEndShown() || PausePanel->ActiveInHierarchy();
  const float volume = store::GetFloat(keys::Sound);
  for (Component* component : ComponentsOf(typeid(AudioSource))) {
    auto& source = static_cast<AudioSource&>(*component);
    // Inactive sources are passed over; they get their state and volume on the first frame after
    // they become active.
    if (!source.object.ActiveInHierarchy()) continue;
    // A source beside a LevelUpAudioHandler stays enabled, so the level-end jingles can be heard
    // behind an end panel.
    source.SetEnabled(!hushed || source.object.Get<LevelUpAudioHandler>());
    // Rewritten every frame during play, so a change of the Sound setting takes effect at once and
    // a volume set elsewhere does not last.
    if (!hushed) source.volume = volume;
  }
}

void LevelPurse::Pay(Kills kills) {
  Score = kills.Coins();
  // The exchange returns the old flag and sets it in one step. The first call adds the coins to
  // the cash; a later one still updates Score but adds nothing.
  if (!std::exchange(togle1, true)) store::AddInt(keys::TotalCash, Score);
}

void PlayAudio(AudioClip LevelUpAudioHandler::*clip) {
  // The clip is named by member, so it is read only once a handler is known to exist.
  if (const auto player = LevelUpAudioHandler::instance) player->PlayAudioClip((*player).*clip);
}

void MarkNextFrom(bool hunting, bool survival) {
  MenuManager::NextFromLevelMode = hunting;
  MenuManager::NextFromSurvivalMode = survival;
  // Cleared on every call, so an old archer flag cannot remain beside the new ones.
  MenuManager::NextFromArcherMode = false;
}

}  // namespace fern

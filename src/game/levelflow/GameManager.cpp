/*
 * Sets up a hunting level and hands out its rewards. The creation step publishes the instance; the
 * start step resets the static counters, reads the level's table row and starts the wave and roar
 * routines. From then on the waves follow the static kill counts and due flags, which they poll
 * frame by frame. The level's clock stands until the start button sets its flag. The skip reward
 * goes through the same unlock and next-level steps as a win.
 */
#include "game/levelflow/GameManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/store/Store.h"
#include "engine/ui/Ui.h"
#include "game/combat/creatures/HitFeedback.h"
#include "game/combat/weapons/SmoothMouseLook.h"
#include "game/levelflow/CoinCountUp.h"
#include "game/selection/LevelSelection.h"
#include "game/services/ads/AdRequests.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/online/FirebaseHandler.h"
#include "game/services/online/FirebaseManager.h"
#include "game/shared/CreatureRoster.h"
#include "game/shared/Keys.h"

// The level's set-up and its rewards. GameManagerRun.cpp has the run and its end.
namespace fern {
namespace {

// How this mode's offer events end.
constexpr std::string_view OfferEvents = "FreeMode";

}  // namespace

void GameManager::OnCreate() {
  instant = this;
  PayLevelRewards(*this);
  ads::ShowPlayBanner();
  FirebaseCrashlytics::MarkStart("JungleMode");
}

void GameManager::OnStart() {
  startGame->OnClick(this, &GameManager::GameStartFunc);
  Start(PlayAudios(Roar1));
  time::SetScale(1);
  ResetCounters();
  ground.Animal();
  ground.DrawStartArea();
  if (scenes::InHunting()) AssignPlayerPoint();
  if (IsLevelNumber(LevelSelection::Levelno)) SetUpLevel(LevelSelection::Levelno);
  LogLevelEvent(levelStatus::Start);
  CreateSkinKeys();
  // An offered gun skin keeps the mission panel hidden; GiveGunSkin brings it back.
  objectivePanel->SetActive(!offers.OfferGunSkin(LevelSelection::Levelno, OfferEvents));
  FirebaseManager::Instance->LogEvent("Selected_Gun_Free_Mode_" + store::GetString(keys::GUN));
}

void GameManager::ResetCounters() {
  // These are static and outlive the scene's object, so without the reset a reloaded level would
  // begin with the last run's kills.
  AnimalKilled = ExtraAnimalKilled = HeadShots = BodyShots = 0;
  Nextwave = ExtraNextwave = PlayerDeath = false;
  ResetFeedbackSlots();
}

void GameManager::SetUpLevel(int level) {
  // Level 1 is row 0. The row's totals must be in place before the wave routines are created,
  // since each passes its total to SendWaves by value.
  const HuntingLevel& row = HuntingLevels.at(level - 1);
  Timer = row.seconds;
  TotalAnimal = row.targets;
  TotalExtraAnimal = row.extras;
  hitDamageHeadSet = row.shares.head;
  hitDamageBodySet = row.shares.body;
  if (row.waves != Waves::None) Start(LevelDinoSpawn());
  if (row.waves == Waves::Both) Start(ExtraDinoSpawn());
  ground.SpawnFirstCreatures(row);
  if (HasCrows(level)) Crow->SetActive(true);
}

Routine GameManager::LevelDinoSpawn() {
  return SendWaves(&AnimalKilled, TotalAnimal, &Nextwave, &total_next_wave_dino,
                   &HuntingGround::SpawnTarget);
}

Routine GameManager::ExtraDinoSpawn() {
  return SendWaves(&ExtraAnimalKilled, TotalExtraAnimal, &ExtraNextwave, &total_extra_wave_dino,
                   &HuntingGround::SpawnOtherSpecies);
}

// Every second kill brings two more, but never more than are left to kill.
Routine GameManager::SendWaves(const int* killed, int total, bool* due, int* size,
                               void (HuntingGround::*spawn)()) {
  OneDeath = true;
  // No wave comes before the first kill, as the flag starts false. With six targets, the second
  // kill brings min(4, 2) = 2 and the fourth min(2, 2) = 2; at the sixth the size is 0 and the
  // loop ends.
  while (*killed < total) {
    while (!*due || *killed % 2 != 0) co_await NextFrame();
    *due = false;
    *size = std::min(total - *killed, 2);
    for (int i = 0; i < *size; ++i) (ground.*spawn)();
  }
}

Routine GameManager::PlayAudios(Ref<AudioSource> AudioSrc) {
  for (;;) {
    const auto calm = static_cast<float>(Random().Int(3, 6));
    co_await Seconds(calm);
    AudioSrc->clip = RoaringSounds.at(Random().Index(RoaringSounds.size()));
    AudioSrc->spatialBlend = Random().Range(0.01F, 0.7F);
    AudioSrc->Play();
    const auto echo = static_cast<float>(Random().Int(2, 4));
    // The next round's calm adds to this wait: 2 s here and 5 s there put 7 s between the starts
    // of two roars.
    co_await Seconds(echo);
  }
}

void GameManager::GameStartFunc() {
  SmoothMouseLook::fpsCameraStart = true;
  FadePlayInterface(true);
  timerStartBool = true;
  ground.WakeFirstCreatures();
}

std::string_view GameManager::DinoName(std::string_view animalName) {
  const auto index = CreatureIndex(animalName);
  return index ? CreatureRoster[*index].analyticsName : "";
}

void GameManager::LogLevelEvent(std::string_view status) {
  FirebaseHandler::instance->LogCustomEvent("Free_Mode", DinoName(store::GetString(keys::Animal)),
                                            status, LevelSelection::Levelno);
}

void GameManager::CloseButton() {
  ads::ShowPanelRectangle();
  offers.removeAdsPanel->SetActive(false);
  panels.CompletePanel->SetActive(true);
}

void GameManager::SkippedLevel() {
  // The unlock reads Levelno, so it must come before Next, which may raise it: skipping level 4
  // opens level 5.
  OnLevelComplete(store::GetString(keys::Animal));
  offers.skipLevelBtn->SetActive(false);
  Next();
}

void GameManager::GiveDoubleCoins() {
  PayScoreAgain(*this, purse.Score, panels.ScoreTextLComlete, offers.cashAnim,
                offers.doubleCoinsBtn);
}

void GameManager::GiveGunSkin(bool /*isShotGun*/) {
  if (offers.GiveGunSkin(OfferEvents)) objectivePanel->SetActive(true);
}

void GameManager::RemoveAdsOnWatchAds() {
  if (offers.CountAdFreeVideo(OfferEvents)) AdsManager::Instance->HideMediumRectBanner();
}

}  // namespace fern

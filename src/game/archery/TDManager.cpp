/*
 * Runs an archery level from its start to its payout. OnStart creates the archer and loads the
 * level's row, OnFrame runs the clock and watches the tower's health, and each creature's report
 * lowers the count and, three seconds later, brings the next. The level is decided once, in End,
 * which moves the outcome from Open to Won or Lost and starts the matching routine. Payment hangs
 * on the outcome and a flag of its own, since both the end routine and OnQuit can ask for it.
 */
#include "game/archery/TDManager.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/archery/MainGameData.h"
#include "game/archery/PlayerArcher.h"
#include "game/archery/SpawnPaths.h"
#include "game/archery/TDDinoSpawner.h"
#include "game/archery/Tutorial.h"
#include "game/archery/legacy/FollowArrow.h"
#include "game/levelflow/ClockText.h"
#include "game/levelflow/LevelTables.h"
#include "game/levelflow/LoadingRoutine.h"
#include "game/services/LevelUpAudioHandler.h"
#include "game/services/ads/AdRequests.h"
#include "game/services/ads/Rewards.h"
#include "game/services/online/FirebaseHandler.h"
#include "game/services/online/FirebaseManager.h"
#include "game/shared/Scenes.h"

namespace fern {
namespace {

constexpr int BadgesInUse = 10;
constexpr int ExperienceForAWin = 10;
constexpr int DinoKinds = 7;

// Both end panels use this. The two shot tallies live in the store, not in the manager.
void ShowTallies(int score, Text& scoreText, Text& headShots, Text& bodyShots) {
  scoreText.text = std::to_string(score);
  headShots.text = std::to_string(store::GetInt(keys::HeadShots));
  bodyShots.text = std::to_string(store::GetInt(keys::BodyShots));
}

}  // namespace

void TDManager::OnCreate() {
  // The first manager stays the instance; creatures and archers find it through this.
  if (!instance) instance = this;
  dinoSpawner = object.Get<TDDinoSpawner>();
  ads::ShowPlayBanner();
  FirebaseCrashlytics::MarkStart("ArcheryMode");
  rewards::PayWith(RewardAdType::DoubleCoins, *this, &TDManager::GiveDoubleCoins);
  rewards::PayWith(RewardAdType::SkipLevel, *this, &TDManager::GiveSkipLevel);
  rewards::PayWith(RewardAdType::RemoveAds, *this, &TDManager::RemoveAdsOnWatchAds);
}

void TDManager::OnEnable() {
  ScreenAnimator->Play("Visible");
  // PlayerArcher refuses to aim at any other scale, so one left from a pause must not carry over.
  time::SetScale(1);
}

void TDManager::OnStart() {
  ads::ShowPlayBanner();
  // The store keeps these between levels, so without the reset the end panels would add up earlier
  // ones.
  store::SetInt(keys::HeadShots, 0);
  store::SetInt(keys::BodyShots, 0);
  Start(StartTutorial());
  Camera::Main()->object.Get<FollowArrow>()->SetEnabled(false);
  CreateArcher();
  if (!InArcheryTutorial()) SetUpLevel();
  PauseButton->SetActive(false);
  After(2, &TDManager::EnablePauseButton);
  LogLevelEvent(levelStatus::Start);
}

void TDManager::CreateArcher() {
  PlayerArcher = Spawn(data->SelectedOrFirstCharacter().character, characterPosition->Position(),
                       characterPosition->Rotation(), characterPosition);
  playerArcher = PlayerArcher->Get<fern::PlayerArcher>();
}

void TDManager::SetUpLevel() {
  TutorialPanel->SetActive(true);
  for (const int hint : {OpeningHint, TapHint, AimHint}) {
    TutorialPanel->Child(hint).SetActive(hint == OpeningHint);
  }
  TopPanel->SetActive(true);
  ScoreTextController();
  // Levels count from 1, so an untouched store opens the first.
  if (store::GetInt(keys::Xp) == 0) store::SetInt(keys::Xp, 1);
  PlayerXPLevel = store::GetInt(keys::ArcherSelectLevel);
  XpText->text = fmt::format("L {}", PlayerXPLevel);
  // A number outside the table loads no row, and End then refuses to decide the level.
  if (IsLevelNumber(PlayerXPLevel)) {
    // Level 1 keeps the sprite it has. Level 4 takes sprite 3, and level 12 takes sprite 9, as
    // does every level from 10 up.
    if (PlayerXPLevel > 1)
      XpImage->sprite = AllXpSprites.at(std::min(PlayerXPLevel, BadgesInUse) - 1);
    const PlayerLevelsItem& row = LevelsData.at(PlayerXPLevel - 1);
    TotalTime = row.LevelTime;
    NumberOfEnemies = TotalNumberOfEnemies = row.NumberOfEnemy;
    StartPath = row.StartPath;
    FireArrowsLeft = row.NumberOfFireArrows;
    FreezArrowsLeft = row.NumberOfFreezArrows;
    OpenSpecialArrows();
  }
  DinoKilledTextController();
  data->defaultArrow = AllArrows.at(NormalIndex);
}

Routine TDManager::StartTutorial() {
  co_await Seconds(1);
  if (!InArcheryTutorial()) co_return;
  DinoStopCollider->SetActive(true);
  TutorialPanel->SetActive(true);
  HideLevelDisplay();
  SpawnDinoInTutorial = 1;
  // The same path on which the spawner puts the tutorial's creature.
  StartPath = 2;
}

void TDManager::HideLevelDisplay() {
  for (const Ref<Object> part : {MiniMapGameObject, TopPanel, NormalArrow, FireArrow, IceArrow,
                                 NumberOfArrowsOfFire, NumberOfArrowsOfIce}) {
    part->SetActive(false);
  }
  ClearArrowButtons();
}

void TDManager::OnFrame() {
  if (LoadingPanel->ActiveSelf()) FillLoadingBar(*fillbar);
  source->volume = store::GetFloat(keys::Sound);
  if (!InArcheryTutorial()) {
    if (!input::Touches().empty()) TutorialPanel->SetActive(false);
    if (outcome == Outcome::Open) RunClock();
  }
  if (HealthSlider->Value() <= 0 && !Dead) ToppleTower();
  // Holds on every frame after a loss; End acts on the first call only.
  if (TotalTime < 0 || Dead) End(Outcome::Lost);
  UpdateQuivers();
}

void TDManager::RunClock() {
  // Stops once below zero, so the time passes zero by one frame's step at most.
  if (PausePanel->ActiveSelf() || Dead || TotalTime < 0) return;
  TotalTime -= time::Delta();
  // The step that ends the level leaves a small negative number, which is shown as zero.
  TimeText->text = ClockText(std::max(TotalTime, 0.0F), "  :  ");
}

void TDManager::ToppleTower() {
  // Set before anything is destroyed: OnFrame topples the tower only while this is false, and the
  // creatures stop reading its position by it.
  Dead = true;
  Spawn(TowerFractured, Tower->Position(), Tower->Rotation());
  // The fractured tower takes its place from this one, so the removal comes after the spawn; the
  // archer and his ragdoll follow the same order.
  Destroy(Tower);
  Spawn(PlayerRagdol, PlayerArcher->Position(), PlayerArcher->Rotation());
  Destroy(PlayerArcher);
  Source->PlayOneShot(FailedAudio);
}

// No pause from here on: leaving through it would forfeit what the end panel is about to pay.
void TDManager::End(Outcome how) {
  if (outcome != Outcome::Open || !IsLevelNumber(PlayerXPLevel)) return;
  // Set before the routine's wait, because OnQuit pays by it: leaving in the seconds before the
  // panel still pays.
  outcome = how;
  PauseButton->SetActive(false);
  Start(how == Outcome::Won ? LevelComplete() : LevelFailed());
}

void TDManager::OnQuit() {
  PayForWonLevel();
  PayForLostLevel();
}

void TDManager::PayForWonLevel() {
  // The outcome is tested first, so asking while the level is open does not use up the flag.
  if (outcome != Outcome::Won || std::exchange(completecheck, true)) return;
  // Only the highest open level opens another. With 5 stored, winning 5 stores 6 and winning 3
  // changes nothing; after the last level the number stays.
  if (PlayerXPLevel >= store::GetInt(keys::Xp)) {
    store::SetInt(keys::Xp, std::min(PlayerXPLevel + 1, scenes::LevelCount));
  }
  store::AddInt(keys::TotalCash, Score);
  store::AddInt(keys::TotalXP, ExperienceForAWin);
}

// A lost level pays when it is left, whichever way.
void TDManager::PayForLostLevel() {
  if (outcome != Outcome::Lost || std::exchange(lossPaid, true)) return;
  store::AddInt(keys::TotalCash, Score);
}

Routine TDManager::LevelComplete() {
  co_await Seconds(2);
  PayForWonLevel();
  ShowTallies(Score, *CompletePanelScore, *CompletePanelHeadShots, *CompletePanelBodyshots);
  if (!FirebaseManager::Instance->NextToMenu) menuBtn->SetActive(false);
  ShowRemoveAdsPanel();
  AnnounceEnd(levelStatus::Completed, LevelUpAudioHandler::instance->levelComplete);
}

Routine TDManager::LevelFailed() {
  // A fallen tower can leave time on the clock, which this overwrites.
  TimeText->text = "0 : 0";
  co_await Seconds(5);
  ShowTallies(Score, *FailedPanelScore, *FailedPanelHeadShots, *FailedPanelBodyshots);
  ShowEndPanel(*LevelFailedPanel);
  AnnounceEnd(levelStatus::Failed, LevelUpAudioHandler::instance->levelFailed);
}

// The level's display goes, as a hunt's does, so that no arrow button or gauge sits beside the
// panel or under its corner. The panel's backdrop takes every touch by then anyway.
void TDManager::ShowEndPanel(Object& panel) {
  TopPanel->SetActive(false);
  panel.SetActive(true);
  ads::ShowPanelRectangle();
}

void TDManager::AnnounceEnd(std::string_view status, const AudioClip& jingle) {
  // Lets the first announcement through and drops later ones, so the event and the jingle come
  // once.
  if (std::exchange(isFirebase, true)) return;
  LogLevelEvent(status);
  PlayAudio(jingle);
}

void TDManager::LogLevelEvent(std::string_view status) const {
  FirebaseHandler::instance->LogCustomEvent("Archery_Mode", status, PlayerXPLevel);
}

// A creature left over from a double spawn must not bring down the tower of a level that is won.
void TDManager::HealthBarController() {
  if (outcome != Outcome::Won) HealthSlider->SetValue(HealthSlider->Value() - DamageToPlayer);
}

Routine TDManager::BloodEffectController() {
  BloodEffectImage->SetActive(true);
  co_await Seconds(0.85F);
  BloodEffectImage->SetActive(false);
}

Routine TDManager::RecieveMessageFromDinoAi() {
  // Can drop below zero when a double spawn brings more creatures than the level counts.
  --NumberOfEnemies;
  DinoKilledTextController();
  // Does nothing if the level was already lost.
  if (NumberOfEnemies <= 0) End(Outcome::Won);
  co_await Seconds(3);
  HealthBarOfDino->object.SetActive(false);
  // Must come before DinoSpawnNo, which switches on the next portrait; the old one would otherwise
  // stay beside it.
  for (Object* portrait : DinoImages->Children()) portrait->SetActive(false);
  DinoImages->SetActive(false);
  DinoSpawnNo();
}

void TDManager::DrawNextDino() {
  dinoSpawner->DinoNum = Random().Int(0, DinoKinds);
  DinoImages->Child(dinoSpawner->DinoNum).SetActive(true);
  DinoImages->SetActive(true);
  // Full for a creature with the default StartHealth of 100; Wound takes the same damage from
  // both.
  HealthBarOfDino->SetValue(100);
  HealthBarOfDino->object.SetActive(true);
}

void TDManager::DinoSpawnNo() {
  // Comes before the spawns, which read DinoNum; both creatures of a double spawn are therefore of
  // one kind.
  DrawNextDino();
  // Level 1 with 8 left takes the eighth letter of 222311221, so one creature comes on path 2.
  // With none left the list is empty.
  for (const int path : SpawnPaths(PlayerXPLevel, NumberOfEnemies)) {
    Guarded([&] { dinoSpawner->SpawnDinoOnPath(path); }, this);
  }
}

void TDManager::ScoreTextController() { ScoreText->text = std::to_string(Score); }

void TDManager::DinoKilledTextController() {
  // Kills beyond the level's count would otherwise show as a negative number.
  KilledText->text = fmt::format("{}  /  {}", std::max(NumberOfEnemies, 0), TotalNumberOfEnemies);
}

}  // namespace fern

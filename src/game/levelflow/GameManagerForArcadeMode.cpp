/*
 * Prepares a survival level and hands out its rewards. Creation resets the static counts, takes
 * the chosen level from the store and copies its row into fields, among them the target and the
 * time that the frame checks read. Two seconds after the start a gun-skin offer may stop the
 * game's time, which taking the skin or closing the popup starts again. Rewards work through the
 * purse, the offers and the store.
 */
#include "game/levelflow/GameManagerForArcadeMode.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/Store.h"
#include "game/combat/creatures/HitFeedback.h"
#include "game/combat/creatures/VelociraptorAI.h"
#include "game/combat/weapons/PlayerWeapons.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "game/levelflow/CoinCountUp.h"
#include "game/services/ads/AdRequests.h"
#include "game/services/online/FirebaseHandler.h"
#include "game/services/online/FirebaseManager.h"
#include "game/shared/Keys.h"

// The level's set-up and its rewards. GameManagerForArcadeModeRun.cpp has the run and its end.
namespace fern {
namespace {

// How this mode's offer events end.
constexpr std::string_view OfferEvents = "Survival";

}  // namespace

void GameManagerForArcadeMode::OnCreate() {
  instance = this;
  PayLevelRewards(*this);
  ads::ShowPlayBanner();
  playerdeath = false;
  AnimalKilled = HeadShots = BodyShots = 0;
  ResetFeedbackSlots();
  if (store::GetInt(keys::PlayerLevel) == 0) store::SetInt(keys::PlayerLevel, 1);
  // The stored PlayerLevel is the furthest level opened, and Win and SkippedLevel raise it; the
  // field of that name is the level being played.
  PlayerLevel = store::GetInt(keys::SurvivalSelectLevel);
  if (IsLevelNumber(PlayerLevel)) SetUpLevel();
  Loadlavel();
  LogLevelEvent(levelStatus::Start);
  const int lastBadge = static_cast<int>(XpImages.size()) - 1;
  // A stored value beyond the list shows the last badge: with 11 images, 14 shows index 10.
  XplevelImage->sprite = XpImages.at(std::clamp(store::GetInt(keys::XpCurrent), 0, lastBadge));
}

void GameManagerForArcadeMode::SetUpLevel() {
  const SurvivalLevel& row = SurvivalLevels.at(PlayerLevel - 1);
  hitDamageHeadSet = row.shares.head;
  hitDamageBodySet = row.shares.body;
  TotalAnimal = row.targets;
  TimeToSurvive = row.seconds;
  // Start points repeat: with ten of them, level 12 uses index 11 % 10 = 1, as level 2 does.
  const Object& start = *PlayerSpawnPosition.at((PlayerLevel - 1) % SurvivalStartPoints);
  Player->SetPose(start.Position(), start.Rotation());
}

void GameManagerForArcadeMode::Loadlavel() {
  for (int i = 0; i < std::ssize(LevelServivalMode); ++i) {
    LevelServivalMode[i]->SetActive(i == PlayerLevel - 1);
  }
}

void GameManagerForArcadeMode::OnStart() {
  audio::SetMasterVolume(1);
  CreateSkinKeys();
  After(2, &GameManagerForArcadeMode::ShowGunSkinPopup);
  FirebaseCrashlytics::MarkStart("GameManagerArcadeMode");
  FirebaseManager::Instance->LogEvent("Selected_Gun_Survival_Mode_" + store::GetString(keys::GUN));
}

void GameManagerForArcadeMode::LogLevelEvent(std::string_view status) const {
  FirebaseHandler::instance->LogCustomEvent("Survival_Mode", status, PlayerLevel);
}

void GameManagerForArcadeMode::ShowGunSkinPopup() {
  if (offers.OfferGunSkin(PlayerLevel, OfferEvents)) time::SetScale(0);
}

void GameManagerForArcadeMode::ShowRemoveAdsPanel() {
  FirebaseManager::Instance->LogEvent("Remove_Ads_24_Hours_Shown_Survival");
  offers.ShowRemoveAdsPanel();
}

void GameManagerForArcadeMode::CloseButton() {
  offers.removeAdsPanel->SetActive(false);
  panels.CompletePanel->SetActive(true);
}

void GameManagerForArcadeMode::SkippedLevel() {
  // Stops the clock while the next level loads. The won flag stays as it is, so a skip alone logs
  // no completion.
  completed = true;
  // A replayed level leaves later progress alone: level 3 with 7 stored keeps 7.
  if (PlayerLevel >= store::GetInt(keys::PlayerLevel)) {
    store::SetInt(keys::PlayerLevel, PlayerLevel + 1);
  }
  Next();
}

void GameManagerForArcadeMode::GiveDoubleCoins() {
  PayScoreAgain(*this, purse.Score, panels.ScoreTextLComlete, offers.cashAnim,
                offers.doubleCoinsBtn);
}

void GameManagerForArcadeMode::GiveGunSkin(bool /*isShotGun*/) {
  if (offers.GiveGunSkin(OfferEvents)) time::SetScale(1);
}

void GameManagerForArcadeMode::RemoveAdsOnWatchAds() { offers.CountAdFreeVideo(OfferEvents); }

void GameManagerForArcadeMode::GiveShotGunSkin() {
  const auto& slots = *PlayerWeapons::Instance;
  slots.CurrentGun().ApplySkin();
  store::SetInt(slots.currentWeapon == 0 ? keys::ShotGunSkin : keys::Mp5GunSkin, 1);
}

void GameManagerForArcadeMode::WhirlPoolStart() {
  const Object& pool = *whirlPool.at(0);
  pool.Get<ParticleSystem>()->Play();
  Object& leaper = *Animals.at(0);
  RigidBody& body = *leaper.Get<RigidBody>();
  // Physics takes over from the agent: a body that is not kinematic answers to forces, and its
  // frozen rotation keeps collisions from turning it.
  body.kinematic = false;
  body.freezeRotation = true;
  const VelociraptorAI& raptor = *leaper.Get<VelociraptorAI>();
  leaper.LookAt(raptor.MainCam->Position());
  raptor.rig.SetBool("jump", true);
  raptor.agent->SetEnabled(false);
  Spawn(whirlPoolCreature, pool.Position(), object.Rotation());
}

}  // namespace fern

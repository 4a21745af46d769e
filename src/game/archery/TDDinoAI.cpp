/*
 * Leads a creature from its spawn to its death, or to the fall of the tower. StartUP sends it
 * running, OnFrame checks its range and health, and the two damage methods only lower the health,
 * leaving the death to the next OnFrame. Outside the tutorial, damage also lowers the manager's
 * health bar, and a death is reported to the manager, which counts it and brings the next
 * creature. Once Die is set, hits and frame checks are ignored.
 */
#include "game/archery/TDDinoAI.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/archery/Arrow.h"
#include "game/archery/SetActiveFalse.h"
#include "game/archery/TDDinoSpawner.h"
#include "game/archery/TDManager.h"
#include "game/archery/Tutorial.h"

namespace fern {
namespace {

constexpr float TutorialHealth = 220;
constexpr float TutorialSpeed = 2;
// Outside the tutorial a creature dies with this much health left.
constexpr float DeadlyHealth = 10;
constexpr int SpecialDamage = 100;

}  // namespace

Routine TDDinoAI::StartUP() {
  if (MapNob) MapNob->SetActive(true);
  CurrentHealth = InArcheryTutorial() ? TutorialHealth : StartHealth;
  manager = TDManager::instance;
  // Without a manager it keeps its health but never runs, and OnFrame leaves it alone too.
  if (!manager) co_return;
  towerPosition = manager->Tower;
  spawner = manager->dinoSpawner;
  if (InArcheryTutorial()) RunAtTower();
  co_await Seconds(1);
  if (InArcheryTutorial()) {
    // In the tutorial it is already running by now, and only its speed changes.
    Agent->speed = TutorialSpeed;
  } else {
    RunAtTower();
  }
}

// It may have been shot, or the tower may have fallen, in the second that it stood waiting.
void TDDinoAI::RunAtTower() {
  if (Die || !towerPosition) return;
  Anim->Play("Run");
  Agent->SetDestination(towerPosition->Position());
}

void TDDinoAI::OnFrame() {
  if (Die || !manager) return;
  // The manager destroys the tower as it sets Dead, so this must return before AttackIfInRange
  // asks for the tower's position.
  if (manager->Dead) return StandDown();
  AttackIfInRange();
  if (InArcheryTutorial()) {
    if (CurrentHealth <= 0) DieInTutorial();
  } else if (CurrentHealth <= DeadlyHealth) {
    DieInLevel();
  }
}

void TDDinoAI::AttackIfInRange() {
  if (Distance(object.Position(), towerPosition->Position()) >= attackingDistance) return;
  Agent->Stop();
  Anim->Play("Attack");
}

void TDDinoAI::DieInLevel() {
  // Set first, because OnFrame would otherwise start the same death again on the next frame.
  Die = true;
  manager->HealthBarOfDino->object.Get<Animator>()->SetBool("Up", true);
  manager->DinoImages->Get<Animator>()->SetBool("Up", true);
  source->PlayOneShot(DeathClip);
  // On the controller: the report must outlast this creature.
  manager->Start(manager->RecieveMessageFromDinoAi());
  Start(Death());
}

// Nothing is reported to the manager here, so a tutorial kill changes neither the count of enemies
// nor the outcome.
void TDDinoAI::DieInTutorial() {
  Die = true;
  if (source) source->PlayOneShot(DeathClip);
  if (manager->SpawnDinoInTutorial <= 1) {
    for (const int end : {EndVeil, EndDialogue}) manager->TutorialPanel->Child(end).SetActive(true);
  }
  Start(Death());
  Spawn(manager->DeadParticles, object.Position());
}

void TDDinoAI::PayPoints(Object& banner, std::string_view key) {
  manager->Score += Arrow::hitScore;
  manager->ScoreAnimText->text = std::to_string(Arrow::hitScore);
  SetActiveFalse::Show(manager->ScoreAnimText->object);
  SetActiveFalse::Show(banner);
  // The stored tally grows by the points paid, and the end panels show it as it stands.
  store::AddInt(key, Arrow::hitScore);
  manager->ScoreTextController();
}

Routine TDDinoAI::Death() {
  // Points are paid at death by where the latest arrow struck, not at each hit.
  if (isBodyShot) PayPoints(*manager->BodyShotImage, keys::BodyShots);
  if (isHeadShot) PayPoints(*manager->HeadShotImage, keys::HeadShots);
  Spawn(manager->DestroyParticles, object.Position());
  Spawn(manager->DeadParticles, object.Position());
  HealthBar->SetActive(false);
  Agent->Stop();
  // Read once, so that the wait, the clip's speed and the removal agree. A frozen creature goes
  // after 1.5 + 1.55 = 3.05 seconds, close to the 3.01 of the others.
  const bool frozen = Freez;
  if (frozen) co_await Seconds(1.5F);
  Anim->State("Death").speed = frozen ? 1.2F : 0.7F;
  Anim->Play("Death");
  Destroy(object, frozen ? 1.55F : 3.01F);
}

void TDDinoAI::StandDown() {
  if (waitTime <= 0) {
    Start(ControllerAfterPlayerDeath());
    return;
  }
  Agent->Stop();
  Anim->Play("Idle");
  waitTime -= time::Delta();
}

Routine TDDinoAI::ControllerAfterPlayerDeath() {
  co_await Seconds(0.3F);
  Agent->Resume();
  Agent->SetDestination(spawner->CurrentSpawnPoint().Position());
  Agent->speed = 1;
  Anim->Play("Walk");
}

// Not from under a second arrow that killed it meanwhile.
void TDDinoAI::RunAnimPlayFunc() {
  if (!Die) Anim->CrossFade("Run");
}

void TDDinoAI::HeadHitDamageFn() {
  if (CurrentHealth <= 0) return;
  TakeHit(HeadDamage, true);
  store::SetInt(keys::FireHit, 0);
  store::SetInt(keys::FreezHit, 0);
}

// In the tutorial every hit counts as much as one on the head.
void TDDinoAI::BodyHitDamageFn() {
  if (CurrentHealth > 0) TakeHit(InArcheryTutorial() ? HeadDamage : BodyDamage, false);
}

// `damage` refers to HeadDamage or BodyDamage itself, so that a special hit can raise it. The
// tutorial leaves early: it reads no arrow keys and does not touch the manager's bar.
void TDDinoAI::TakeHit(int& damage, bool head) {
  // One that died with a little health left must not get up to flinch.
  if (Die) return;
  if (InArcheryTutorial()) {
    CurrentHealth -= static_cast<float>(damage);
    Flinch(true);
    PlayHitSound(head);
    return;
  }
  if (store::GetInt(keys::NormalHit) == 1) {
    Wound(damage);
    // At exactly 10 health this is true although OnFrame will kill it; the check of Die in
    // RunAnimPlayFunc then keeps the run from replacing the death clip.
    const bool runsOn = CurrentHealth >= DeadlyHealth;
    // Must come before Flinch, which clears runOnceBool.
    if (runsOn && runOnceBool) log::Debug("on line {}", head ? 333 : 453);
    Flinch(runsOn);
    PlayHitSound(head);
  }
  if (store::GetInt(keys::FireHit) == 1) TakeSpecialHit(damage, head, *Fire);
  if (store::GetInt(keys::FreezHit) == 1) {
    // Death reads this to hold the frozen pose before the fall.
    Freez = true;
    TakeSpecialHit(damage, head, *FreezArea);
  }
}

void TDDinoAI::TakeSpecialHit(int& damage, bool head, Object& look) {
  look.SetActive(true);
  Anim->Stop("Run");
  Anim->CrossFade("Idle");
  PlayHitSound(head);
  // The raised value is both stored and dealt: a BodyDamage of 20 deals 120 at the first special
  // hit and 220 at the second.
  Wound(damage += SpecialDamage);
}

void TDDinoAI::Wound(int damage) {
  CurrentHealth -= static_cast<float>(damage);
  Slider& bar = *manager->HealthBarOfDino;
  // The one bar serves every creature, so with two on the field a hit on either lowers it.
  bar.SetValue(bar.Value() - static_cast<float>(damage));
}

void TDDinoAI::Flinch(bool runsOn) {
  Anim->CrossFade("TakeDamage");
  if (runsOn && std::exchange(runOnceBool, false)) After(0.15F, &TDDinoAI::RunAnimPlayFunc);
}

void TDDinoAI::PlayHitSound(bool head) {
  source->PlayOneShot(getHit);
  // If no arrow is left in the scene, only the plain hit sound plays.
  const Ref<Arrow> arrow = FindFirst<Arrow>();
  if (arrow && (head ? arrow->HShot : arrow->BShot)) {
    source->PlayOneShot(head ? arrow->HeadShot : arrow->GreatShot);
  }
}

}  // namespace fern

/*
 * Drives a walker from its run to its death or the tower. Each frame it either advances or, in the
 * ice, slows and loses lives; the colours thaw alongside. Hits come in through hit(), legHit() and
 * headShot(), which first ask Survives() and then either take lives or call die(). Once dead is
 * set, the frame update does nothing more.
 */
#include "game/archery/legacy/Enemy.h"

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Rectangle.h"
#include "game/archery/MainGameData.h"
#include "game/archery/legacy/Manager.h"
#include "game/archery/legacy/Spawner.h"

namespace fern {

void Enemy::OnCreate() {
  currentSpeed = runSpeed;
  lives = static_cast<float>(startLives);
  healthBar->SetActive(false);
  animator = object.Get<Animator>();
  manager = FindFirst<Manager>();
  spawner = FindFirst<Spawner>();
}

void Enemy::OnFrame() {
  if (dead) return;
  freeze ? Chill() : Advance();
  if (unfreezing) Thaw();
}

void Enemy::Advance() {
  animator->speed = 1;
  if (Distance(object.Position(), towerPosition) > attackingDistance) {
    object.Translate(axis::Forward * currentSpeed * time::Delta());
  } else if (!animator->IsIn("Idle")) {
    animator->SetBool("Idle", true);
    manager->Start(manager->endGame(false));
  }
}

void Enemy::Chill() {
  // From full speed the animation takes 0.3 seconds to fall to 0.1, and then snaps to a
  // standstill. Advance() sets it back to 1.
  animator->speed -= 3 * time::Delta();
  if (animator->speed <= 0.1F) animator->speed = 0;
  lives > 0 ? LoseLives(freezeDamage * time::Delta()) : die();
}

// The share grows very slowly, but it is taken of what is left, every frame.
void Enemy::Thaw() {
  // With no renderer to restore this stays zero, and the thaw ends at once.
  Color left{0};
  for (const auto& [renderer, original] : renderers) {
    if (!renderer) continue;
    Color& color = renderer->material.color;
    color = Lerp(color, original, unfreezePercentage);
    if (unfreezePercentage < 1) unfreezePercentage += time::Delta() / 500;
    left = color - original;
  }
  // A share of what is left never quite closes the gap, so a difference below 0.00001, squared
  // here, counts as none.
  unfreezing = glm::dot(left, left) >= 1e-10F;
}

// Colours start to return now, but freeze holds for another second, in which Chill() still takes
// lives.
void Enemy::unfreeze() {
  unfreezing = true;
  Start(stopFreeze());
}

Routine Enemy::stopFreeze() {
  co_await Seconds(1);
  freeze = false;
}

void Enemy::LoseLives(float amount) {
  lives -= amount;
  updateHealthBar();
}

void Enemy::updateHealthBar() {
  healthBar->SetActive(true);
  // Three lives of four fill 0.75 of the bar. The clamp matters in the ice, where lives can drop
  // below zero.
  healthBarFill->SetAnchors({0, 0}, {Clamp01(lives / static_cast<float>(startLives)), 1});
}

void Enemy::hit() {
  // A hit must leave at least one whole life: with damage 2, a walker with 3 lives survives, but
  // one worn down to 2.5 dies.
  if (!Survives(chestDamage)) return die();
  animator->SetBool("Walking", true);
  // A walker held by a leg hit stays still; legHit() reads the Walking flag afterwards and picks
  // the slower speed.
  if (!animator->IsIn("Leg hit")) currentSpeed = walkSpeed;
  LoseLives(static_cast<float>(chestDamage));
}

Routine Enemy::legHit() {
  if (!Survives(legDamage)) co_return die();
  animator->SetBool("Leg Hit", true);
  currentSpeed = 0;
  LoseLives(static_cast<float>(legDamage));
  co_await Seconds(legHitWaitTime);
  currentSpeed = animator->GetBool("Walking") ? walkSpeed : runSpeed;
  animator->SetBool("Leg Hit", false);
}

Routine Enemy::headShot(Ref<Object> arrow) {
  if (!Survives(headDamage)) {
    showingKillCam = EarnsKillCam();
    die();
    if (showingKillCam) manager->zoomCamera(arrow);
    co_return;
  }
  animator->SetBool("Headshot", true);
  LoseLives(static_cast<float>(headDamage));
  co_await Seconds(0.1F);
  animator->SetBool("Headshot", false);
}

bool Enemy::EarnsKillCam() const {
  const int chance = manager->data->killCamChance;
  // Zero turns the camera off and is tested first, so no number is drawn from an empty range. A
  // larger chance makes it rarer.
  return chance != 0 && !freeze && Random().Int(1, chance) == 1 && !lastEnemy;
}

}  // namespace fern

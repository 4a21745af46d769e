/*
 * Turns a hit on a tagged box into a call on the creature that owns it. The tag tells head from
 * body, and a search through the box or its parents finds the kind of creature. Guns, arrows and
 * the kill camera each have their own entry, differing in whether they cut the health bar first.
 * The bar is always changed before the report, so the creature's handler meets the new value.
 */
#include "game/combat/weapons/CreatureHits.h"

#include "engine/ui/Image.h"
#include "game/combat/creatures/AttackingAI.h"
#include "game/combat/creatures/AttackingBeastAI.h"
#include "game/combat/creatures/FlameAI.h"
#include "game/combat/creatures/OtherAnimalAI.h"
#include "game/combat/creatures/SurvivalAI.h"
#include "game/combat/creatures/VelociraptorAI.h"
#include "game/levelflow/GameManagerForArcadeMode.h"
#include "game/shared/Scenes.h"
#include "game/shared/Tags.h"

namespace fern {
namespace {

// The `damage` that would take a whole health bar.
constexpr float FullBarDamage = 50;
// What a sniper or a rifle takes from a fire-breather, whatever its `damage`.
constexpr float LongGunFlameCut = 0.1F;

bool IsHead(const Object& box) { return box.tag == tags::AttackHead; }

// Takes the level's share for that box, and `extra`.
template <class Dinosaur>
void Cut(Dinosaur& dino, const Object& box, float extra) {
  const float share = IsHead(box) ? dino.hitDamageHead : dino.hitDamageBody;
  dino.HealthBar->SetFillAmount(dino.HealthBar->FillAmount() - (share + extra));
}

template <class Dinosaur>
void Report(Dinosaur& dino, const Object& box) {
  IsHead(box) ? dino.HedDeath() : dino.BodyDeath();
}

// `FlameAI` spells its head handler differently; this overload is preferred to the template and
// hides that from the callers.
void Report(FlameAI& dino, const Object& box) { IsHead(box) ? dino.HeadDeath() : dino.BodyDeath(); }

void HitPrey(const Object& box) {
  if (box.tag == tags::OtherAnimal) {
    if (const auto animal = box.Get<OtherAnimalAI>()) animal->BodyDeath();
  } else if (box.tag == tags::Body) {
    // Body boxes carry the component themselves, whereas a head box is searched upwards for it.
    if (const auto prey = box.Get<SurvivalAI>()) prey->BodyDeath();
  } else if (box.tag == tags::Head) {
    if (const auto prey = box.GetInParents<SurvivalAI>()) prey->HedDeath();
  }
}

}  // namespace

bool IsDinosaurBox(const Object& box) { return box.tag == tags::AttackBody || IsHead(box); }

void ShootDinosaur(const Object& box, float damage, bool longGun) {
  if (longGun && !IsHead(box) && scenes::InSurvival() &&
      !OneKillFromWinning(GameManagerForArcadeMode::instance)) {
    log::Debug("Dino Of Survival Mode Hit");
  }
  // Raptors count hits instead of losing health, so `damage` plays no part for them.
  if (const auto raptor = box.GetInParents<VelociraptorAI>()) {
    Report(*raptor, box);
  } else if (const auto fireBreather = box.GetInParents<FlameAI>()) {
    fireBreather->DinoShot = true;
    // A short gun with damage 5 takes 5 / 50 = 0.1 of the bar on top of the level's share.
    Cut(*fireBreather, box, longGun ? LongGunFlameCut : damage / FullBarDamage);
    Report(*fireBreather, box);
  } else if (const auto attacker = box.GetInParents<AttackingAI>()) {
    const bool inLevel = scenes::InHunting() || scenes::InSurvival();
    if (inLevel && !longGun) attacker->inRangeOnce = true;
    // Outside hunting and survival a short gun leaves the bar alone, but the hit is still
    // reported.
    if (inLevel || longGun) Cut(*attacker, box, damage / FullBarDamage);
    Report(*attacker, box);
  }
}

void ShootOlderCreature(const Object& box) {
  HitPrey(box);
  const auto beast = box.GetInParents<AttackingBeastAI>();
  if (beast && box.tag == tags::AttackHeadBeast) beast->HedDeath();
  // Body hits are only counted here; a head hit is reported at once.
  if (beast && box.tag == tags::AttackBodyBeast) ++beast->HitBody;
}

void StickArrowIn(const Object& box) {
  if (!IsDinosaurBox(box)) return HitPrey(box);
  // A body box must hold the `AttackingAI` itself. Arrows cut no health, and dinosaurs of the
  // other kinds are passed over.
  const auto attacker = IsHead(box) ? box.GetInParents<AttackingAI>() : box.Get<AttackingAI>();
  if (attacker) Report(*attacker, box);
}

void KillDinosaur(const Object& box) {
  const auto kill = [&](auto& dino) {
    // Emptied first, so that the report below finds no health left, whatever the bar held.
    dino.HealthBar->SetFillAmount(0);
    Report(dino, box);
  };
  if (const auto attacker = box.GetInParents<AttackingAI>()) {
    kill(*attacker);
  } else if (const auto fireBreather = box.GetInParents<FlameAI>()) {
    kill(*fireBreather);
  }
}

}  // namespace fern

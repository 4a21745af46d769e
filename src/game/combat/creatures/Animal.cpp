/*
 * Gives animals that play plain clips their common setup, sounds and death. `Start` looks up the
 * camera and the level, and the other methods use those references, so it has to run first. A kill
 * goes through `DieAsTarget`, which updates the level's static counters and the score, floats two
 * texts and ends in `Fall`.
 */
#include "game/combat/creatures/Animal.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/combat/creatures/CreatureActions.h"
#include "game/combat/creatures/LevelLink.h"
#include "game/combat/creatures/Wander.h"
#include "game/levelflow/GameManager.h"
#include "game/shared/Tags.h"

namespace fern {
namespace {

const Color Yellow{1, 235 / 255.0F, 4 / 255.0F, 1};

}  // namespace

void Animal::Start(Wander& wander, std::string_view wayPointPrefix, int wayPoints) {
  MainCam = FindWithTag(tags::MainCamera);
  _GameManager = Find("GameManager")->Get<GameManager>();
  wander.AnimTime = Random().Range(10, 20);
  wander.FindWayPoints(wayPointPrefix, wayPoints);
}

float Animal::PlayerDistance() const {
  return Distance(agent->object.Position(), MainCam->Position());
}

void Animal::Act(std::string_view clip, float speed, float playback) const {
  Anim->State(clip).speed = playback;
  Anim->Play(clip);
  agent->speed = speed;
}

void Animal::Sound(const AudioClip& clip) const { creature::Sustain(*Audio, clip); }

void Animal::Say(const Template& text, std::string_view words, Color color) const {
  // The camera's rotation at this moment turns the text toward the player's view.
  TextMesh& mesh = *Spawn(text, agent->object.Position(), MainCam->Rotation()).Get<TextMesh>();
  mesh.text = words;
  mesh.color = color;
}

void Animal::Fall(std::string_view clip) const {
  Object& body = agent->object;
  Act(clip, 0);
  Spawn(BloodFX, body.Position(), body.Rotation());
  creature::SetKinematic(body, true);
  creature::SwitchOffMinimapMarker(body);
  Audio->PlayOneShot(DeathSound);
  // The body lies for five seconds before `DieAsTarget` has it removed, and with its colliders off
  // it takes no more hits that would score again.
  for (const auto& collider : body.GetAllInChildren<Collider>()) collider->SetEnabled(false);
}

void Animal::DieAsTarget(HitZone zone) const {
  const bool head = zone == HitZone::Head;
  GameManager::OneDeath = true;
  ++GameManager::AnimalKilled;
  CountHuntingShot(zone);
  _GameManager->AddSccore(PointsFor(zone));
  Say(ShotText, head ? "Head SHOT" : "BODY SHOT", head ? colors::Red : Yellow);
  Say(ScoreText, fmt::format("+{}", PointsFor(zone)), head ? colors::Green : colors::White);
  Fall("Death");
  Destroy(agent->object, 5);
}

}  // namespace fern

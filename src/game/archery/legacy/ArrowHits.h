#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"

// An Arrow knows only dinosaurs, so here it is what was struck that takes notice.
namespace fern {

class Arrow;

// Lets an arrow that has stuck in something fall.
void Dislodge(Arrow& arrow);

// On a walker's root, with its rigid body: a plain arrow sticks in the legs, the chest or the head,
// and the Enemy is told which. Fire and ice work through their bursts.
class WalkerHits : public Component {
 public:
  // The legs are the Enemy's `leg`.
  Ref<Object> chest;
  Ref<Object> head;
  Template hitEffect;
  AudioClip hitSound;

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<Object> PartInLine(const Object& arrow) const;
};

// Something to practise on, for the archer's arrows and the first-person bow's.
class PracticeTarget : public Component {
 public:
  Event<> onHit;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace fern

#include "content/templates/TowerRaiders.h"

#include "content/art/creatures/Creature.h"
#include "content/art/effects/Effects.h"
#include "content/art/interface/Widgets.h"
#include "content/art/places/Tower.h"
#include "content/sounds/LevelSounds.h"
#include "content/templates/CreatureParts.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Portrait.h"
#include "game/archery/Goblins.h"
#include "game/archery/TDDinoAI.h"
#include "game/archery/TDDinoSpawner.h"
#include "game/combat/creatures/TakeDamage.h"
#include "game/shared/Layers.h"
#include "kit/Minimap.h"

namespace fern::content {
namespace {

using art::Species;

struct Kind {
  // The spawner scales a creature by its template's name.
  std::string_view templateName;
  std::string_view shownName;
  Species species;
  // On screen, of the species' own size.
  float size;
  float speed;
  // Of 100; it dies with 10 left.
  int headDamage;
  int bodyDamage;

  float RootScale() const {
    return *TDDinoSpawner::ScaleOf(fmt::format("{}(Clone)", templateName));
  }
};

// The quick ones fall to one good shot; the slow ones take up to four.
constexpr Kind Kinds[] = {
    {"Velociraptor", "VELOCIRAPTOR", Species::Velociraptor, 1.7F, 5.2F, 100, 50},
    {"Carnotaurus", "CARNOTAURUS", Species::Carnotaurus, 1.25F, 4.4F, 90, 45},
    {"Spinosaurus", "SPINOSAURUS", Species::Spinosaurus, 1.05F, 3.6F, 60, 34},
    {"Stegosaurus", "STEGOSAURUS", Species::Stegosaurus, 1.15F, 3, 90, 34},
    {"Triceratops", "TRICERATOPS", Species::Triceratops, 1.2F, 3.4F, 75, 34},
    {"Apatosaurus", "APATOSAURUS", Species::Apatosaurus, 1, 2.5F, 60, 25},
    {"Tiranosaurus", "T-REX", Species::Trex, 1.2F, 3.6F, 50, 30},
};

// In the world: the jaws close just short of the wall, which bulges a little out of the tower's
// round, and the attack box is wide enough to reach it from there and stay on it while the head
// shakes.
constexpr float BiteGap = 0.1F;
constexpr float AttackBoxRadius = 0.7F;

art::CreatureOptions OptionsOf(const Kind& kind) {
  const float unit = 1 / kind.RootScale();
  return {.scale = kind.size * unit,
          .walkSpeed = unit,
          .runSpeed = kind.speed * unit,
          .biteDistance = (AttackingDistance - places::TowerWallRadius) * unit,
          .biteHeight = 2 * unit,
          .biteGap = BiteGap * unit};
}

// Mirrors the health of the creature it hangs over, once that is hurt.
class OwnHealthBar : public Component {
 public:
  OwnHealthBar(Ref<TDDinoAI> dino, Ref<Image> fill) : dino(dino), fill(fill) {}

  void OnFrame() override {
    fill->SetFillAmount(dino->CurrentHealth / fullHealth);
    fill->object.Parent()->SetActive(dino->CurrentHealth < fullHealth);
  }
  void OnStart() override { fullHealth = dino->CurrentHealth; }

 private:
  Ref<TDDinoAI> dino;
  Ref<Image> fill;
  float fullHealth = 1;
};

// A hit sets the tutorial's creature running again although it has been halted; once it has
// flinched, this lets it stand rather than run on the spot.
class StandWhenHalted : public Component {
 public:
  explicit StandWhenHalted(Ref<TDDinoAI> dino) : dino(dino) {}

  void OnFrame() override {
    ClipPlayer& clips = *dino->Anim;
    const bool runs = clips.IsPlaying("Run") || clips.IsPlaying("TakeDamage");
    onTheSpot = runs && dino->Agent->IsStopped() ? onTheSpot + time::Delta() : 0;
    if (onTheSpot > 0.5F) clips.CrossFade("Idle");
  }

 private:
  Ref<TDDinoAI> dino;
  float onTheSpot = 0;
};

Object& AddOwnHealthBar(TDDinoAI& dino, const art::Creature& body) {
  Image& fill = AddHealthBar(dino.object, body);
  Object& canvas = *fill.object.Parent()->Parent();
  canvas.Add<OwnHealthBar>(dino, fill);
  return canvas;
}

void AddAttackBox(Object& mouth, float rootScale) {
  Object& box = mouth.AddChild("AttackBox");
  box.layer = layers::Trigger;
  box.Add<Collider>(Collider::Sphere{AttackBoxRadius / (box.Scale().x * rootScale)});
  auto& bite = box.Add<TakeDamage>();
  bite.Source = AddSound(box);
  bite.PlayerHurt = sounds::TowerHit();
}

ClipPlayer& AddClips(Object& root, const art::CreatureClips& clips) {
  auto& player = root.Add<ClipPlayer>();
  player.Add("Idle", clips.alert);
  player.Add("Roar", clips.roar);
  player.Add("Walk", clips.walk);
  player.Add("Run", clips.run);
  player.Add("Attack", clips.attack);
  player.Add("TakeDamage", clips.stagger);
  player.Add("Death", clips.death);
  player.autoPlay = "Roar";
  player.playFade = 0.2F;
  return player;
}

void GiveVoice(TDDinoAI& dino, sounds::BodySize size) {
  const Ref voice = AddSound(dino.object, sounds::Roar(size));
  voice->playOnEnable = true;
  voice->spatialBlend = 0.7F;
  voice->minDistance = 25;
  dino.source = voice;
  dino.getHit = sounds::ArrowHit();
  dino.DeathClip = sounds::Death(size);
  dino.Anim->On(art::creature_events::Lunge,
                [voice, size] { voice->PlayOneShot(sounds::Growl(size)); });
}

Object& AddLook(Object& root, const Template& look, float scale) {
  Object& worn = Spawn(look, root);
  worn.SetLocalScale(scale);
  worn.SetActive(false);
  return worn;
}

void BuildRaider(Object& root, const Kind& kind) {
  const art::Creature body = AddDinosaurBody(root, kind.species, OptionsOf(kind));
  const float unit = 1 / kind.RootScale();
  AddAttackBox(*body.mouth, kind.RootScale());
  auto& dino = root.Add<TDDinoAI>();
  dino.SetEnabled(false);
  dino.Anim = AddClips(root, body.clips);
  dino.Agent = root.Add<NavAgent>();
  dino.Agent->speed = kind.speed;
  // A sidestep would take it out of the one plane that arrows fly in.
  dino.Agent->avoidance = false;
  dino.attackingDistance = AttackingDistance;
  dino.HeadDamage = kind.headDamage;
  dino.BodyDamage = kind.bodyDamage;
  dino.HealthBar = AddOwnHealthBar(dino, body);
  root.Get<MinimapMarker>()->SetEnabled(false);
  dino.MapNob = dino.HealthBar->AddChild("MapNob").Add<MinimapMarker>().object;
  dino.Fire = AddLook(root, art::Burning(), body.height / 2.5F);
  dino.FreezArea = AddLook(root, art::Frost(), body.height / 2.5F);
  root.Add<StandWhenHalted>(dino);
  GiveVoice(dino, body.size);
  // It bursts out of a cloud of dust rather than out of thin air.
  AddLook(root, art::DeathPuff(), 2.5F * unit).SetActive(true);
}

Texture PortraitOf(const Kind& kind) {
  const Template model{
      fmt::format("{} portrait", kind.templateName), [&kind](Object& root) {
        const art::Creature body = art::AddCreature(root, kind.species, OptionsOf(kind));
        StrikePose(root, *body.clips.roar, 0.4F);
        // The picture is taken round the origin, so the head goes there, a metre across.
        const art::HitBox& head = body.heads.front();
        root.SetLocalScale(1 / (Length(head.size) * head.object->Scale().x));
        body.model->SetPosition(body.model->Position() - head.object->TransformPoint(head.center));
      }};
  return Portrait(model, {.size = {192, 192}, .yaw = 130, .radius = 0.58F, .early = true});
}

Template GoblinArrow(float way) {
  return {"GoblinArrow", [way](Object& arrow) {
            art::AddGoblinArrow(arrow);
            auto& flight = arrow.Add<DestroyAfterTime>(0.0F);
            flight.speed = 12;
            flight.lifetime = way / flight.speed;
          }};
}

}  // namespace

std::vector<TowerRaider> TowerRaiders() {
  std::vector<TowerRaider> raiders;
  for (const Kind& kind : Kinds) {
    const Template creature{std::string(kind.templateName),
                            [&kind](Object& root) { BuildRaider(root, kind); }};
    raiders.push_back({creature, kind.shownName, PortraitOf(kind)});
  }
  return raiders;
}

void PrepareTowerRaiders() {
  for (const Kind& kind : Kinds) art::PrepareCreature(kind.species, OptionsOf(kind));
}

Template GoblinTemplate(art::GoblinKind kind, Vec3 target) {
  return {kind == art::GoblinKind::Scout ? "Gb_Scout" : "Orc Slinger - Green", [=](Object& root) {
            Object& hand = root.AddChild("Throw").AddChild("SpawnPoint");
            const art::Goblin body = art::AddGoblin(root, kind);
            hand.SetLocalPosition(body.releasePoint);
            hand.LookAt(target);
            auto& thrower = root.Add<GoblinArrowThrow>();
            thrower.goblinArrow = GoblinArrow(Distance(body.releasePoint, target));
            auto& player = root.Add<ClipPlayer>();
            // Each at a pace of its own, so that they do not throw in step.
            player.Add("Throw", body.toss).speed = Random().Range(0.75F, 1);
            player.autoPlay = "Throw";
            player.On(art::GoblinRelease, Bind(Ref(thrower), &GoblinArrowThrow::ArrowInstantiate));
          }};
}

}  // namespace fern::content

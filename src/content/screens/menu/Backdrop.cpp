// The live landscape behind the screens.
#include "content/art/creatures/Creature.h"
#include "content/art/places/Places.h"
#include "content/screens/menu/MenuScreens.h"
#include "content/screens/menu/Presenters.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "game/combat/creatures/Effects.h"
#include "game/menu/Choices.h"
#include "game/menu/Decorations.h"
#include "game/shared/Layers.h"
#include "game/shared/Tags.h"

namespace fern::content {
namespace {

constexpr float FieldOfView = 42;
// The title view looks up at the hero; the creatures have to stand clear of their cards.
const Vec3 TitleAngles{-3, 0, 0};
const Vec3 CreatureAngles{2.5F, 0, 0};

// Looks about, and now and then roars.
class Restless : public Component {
 public:
  // Starts again on every enable, so a hero that returns to the stage begins with the short first
  // rest.
  void OnEnable() override { Start(Prowl()); }

 private:
  Routine Prowl() {
    const Ref<ClipPlayer> player = object.Get<ClipPlayer>();
    // The first roar comes after 2.5 seconds of idling, the later ones after 14.
    for (float rest = 2.5F;; rest = 14) {
      player->CrossFade("Idle1", 0.5F);
      co_await Seconds(rest);
      // Without the rewind a later roar could pick up where the previous one ended instead of at
      // its beginning.
      player->Rewind("Roar");
      player->CrossFade("Roar");
      // Wakes 0.3 seconds before the roar ends, so that the fade back to idling overlaps its tail.
      // For a roar of 3 seconds the wait is 2.7.
      co_await Seconds(player->State("Roar").Length() - 0.3F);
    }
  }
};

// Scaled to fill a stage of that length and height, whatever its real size.
art::Creature AddActor(Object& root, art::Species species, Vec2 stage, float loudness) {
  art::Creature creature = art::AddCreature(root, species);
  // The smaller ratio wins, so the creature fits both ways. On a stage of 8.6 by 4.1, one that is
  // 10 long and 4 high gets min(0.86, 1.025) = 0.86.
  root.SetLocalScale(std::min(stage.x / creature.length, stage.y / creature.height));
  root.Add<ClipPlayer>().Add("Idle1", creature.clips.idle1);
  // The source starts silent; the loudness goes to FollowsSoundSetting and is not written to the
  // volume here.
  root.Add<AudioSource>().volume = 0;
  root.Add<FollowsSoundSetting>(loudness);
  return creature;
}

Object& AddHero() {
  Object& hero = NewObject("Hero", {3.9F, 0, 0}, Euler(0, 228, 0));
  const art::Creature creature = AddActor(hero, art::Species::Trex, {11, 4.8F}, 0.5F);
  ClipPlayer& player = *hero.Get<ClipPlayer>();
  player.Add("Roar", creature.clips.roar);
  const Ref<PlayRoar> roar = hero.Add<PlayRoar>();
  roar->AudioRoar = hero.Get<AudioSource>();
  roar->AudioRoar->clip = sounds::Roar(creature.size);
  // The source plays whenever it is enabled. The roar's own clip events below call enableRoar and
  // disableRoar, so the sound is timed by the animation and not by Restless.
  roar->AudioRoar->playOnEnable = true;
  roar->disableRoar();
  player.On(art::creature_events::RoarStart, Bind(roar, &PlayRoar::enableRoar));
  player.On(art::creature_events::RoarStop, Bind(roar, &PlayRoar::disableRoar));
  hero.Add<Restless>();
  return hero;
}

// The index picks the roster entry and is also cast to a species, so CreatureRoster has to keep
// the order of art::Species.
Object& AddQuarry(Object& parent, int index) {
  Object& root =
      parent.AddChild(CreatureRoster[index].templateName, {0.8F, 0, 0}, Euler(0, 240, 0));
  const art::Creature creature =
      AddActor(root, static_cast<art::Species>(index), {8.6F, 4.1F}, 0.3F);
  root.Get<ClipPlayer>()->Add("Idle2", creature.clips.idle2);
  root.Get<AudioSource>()->clip = sounds::Growl(creature.size);
  root.Get<AudioSource>()->playOnEnable = true;
  root.Add<TrexMenuSound>();
  return root;
}

Object& AddCamera() {
  // The lookout is a point on the ground: its y becomes the world's z, and the eye stands 2 above
  // it.
  const Vec2 lookout = places::MenuBackdrop().lookouts[0].position;
  Object& eye = NewObject("Main Camera", {lookout.x, 2, lookout.y}, Euler(TitleAngles));
  eye.tag = tags::MainCamera;
  eye.Add<Camera>().cullingMask = layers::WorldView;
  eye.Add<KeepWidth>(FieldOfView);
  auto& ambience = eye.Add<AudioSource>();
  ambience.clip = sounds::Ambience(sounds::Place::Menu);
  ambience.loop = ambience.playOnEnable = true;
  eye.Add<FollowsSoundSetting>(0.6F);
  return eye;
}

}  // namespace

void AddBackdrop(const MenuRoot& menu) {
  menu.manager.Stage.emplace_back(places::MenuBackdrop().Build());
  const Ref<Object> eye = AddCamera();
  Object& hero = AddHero();
  menu.manager.Stage.emplace_back(hero);

  Object& quarry = NewObject("AnimalModels");
  // Switched off before the models are added, so that their sources, which play on enable, keep
  // quiet while the scene is being built.
  quarry.SetActive(false);
  std::vector<Ref<Object>> models;
  for (int i = 0; i < CreatureCount; ++i) models.emplace_back(AddQuarry(quarry, i));
  std::ranges::copy(models, std::back_inserter(menu.manager.Stage));
  // The position in the list is the creature's number, so only the model of the chosen creature is
  // shown.
  quarry.Add<Watcher>(choices::Creature,
                      [models](int chosen) { choices::ShowOne(models, chosen); });
  // Tilts the camera as the creatures come and go. The camera may already be gone when they are
  // hidden, hence the check of the Ref.
  quarry.Add<WhenShown>([eye](bool shown) {
    if (eye) tween::LocalRotate(*eye, shown ? CreatureAngles : TitleAngles, 0.5F);
  });
  menu.ui.animalModelsParent = menu.manager.AnimalModels = quarry;

  // The hero leaves the stage to the creatures and the guns.
  const Ref<Object> guns = menu.ui.gunModelsParent;
  // The watcher has an object of its own because it must go on running while the hero is switched
  // off, or it could not bring the hero back. The false turns the toggle round: the hero shows
  // only while both the guns and the creatures are hidden. The guns' Ref is copied here, so
  // gunModelsParent has to be set before AddBackdrop is called.
  NewObject("StageHand")
      .Add<Watcher>(
          [guns, quarry = Ref(quarry)] { return guns->ActiveSelf() || quarry->ActiveSelf(); },
          Toggles(hero, false));
}

}  // namespace fern::content

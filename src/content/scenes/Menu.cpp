/*
 * Builds the main menu from one root object that holds its managers. AddRoot creates them, wires
 * them to each other and returns them as a MenuRoot, which BuildMenu passes to each stage and
 * screen function in turn. The till stands apart and follows only the stored coin total.
 */
#include "content/scenes/Menu.h"

#include "content/art/creatures/Creature.h"
#include "content/art/places/Places.h"
#include "content/screens/menu/MenuScreens.h"
#include "content/screens/menu/Presenters.h"
#include "content/sounds/LevelSounds.h"
#include "engine/store/Store.h"
#include "game/shared/Keys.h"

namespace fern::content {
namespace {

// Components are created in this order, and UIManager's creation uses the others.
MenuRoot AddRoot() {
  Object& root = NewObject("MenuRoot");
  auto& music = root.Add<AudioSource>();
  music.clip = sounds::Music(sounds::Place::Menu);
  music.loop = true;
  // The braces matter: items in a braced list are evaluated from left to right, while the
  // arguments of a call in parentheses have no such order. UIManager must stay behind the
  // components it looks for.
  const MenuRoot menu{root.Add<VolumeControl>(),   root.Add<MenuManager>(),
                      root.Add<LevelSelection>(),  root.Add<GunSelection>(),
                      root.Add<AnimalSelection>(), root.Add<UserInfoManager>(),
                      root.Add<UIManager>(),       ui::NewCanvas("Canvas")};
  menu.volume.Source = music;
  menu.volume.BtnSource = root.Add<AudioSource>();
  menu.manager.Audio = root.Add<AudioSource>();
  menu.volume.buttonPress = menu.manager.ButtonPress = sounds::Click();
  menu.manager.BackPress = sounds::BackClick();
  menu.manager.SlideSound = sounds::Slide();
  menu.shop.GunSway = sounds::GunSway();
  menu.animals._LevelSelection = menu.levels;
  return menu;
}

// Rings whenever coins are spent.
void AddTill() {
  Object& till = NewObject("Till");
  const Ref bell = AddSound(till, sounds::Coins());
  till.Add<FollowsSoundSetting>(1.0F);
  // Reads the stored total afresh, both for the watcher and for the starting value below.
  const auto coins = [] { return store::GetInt(keys::TotalCash); };
  till.Add<Watcher>(coins, [bell, before = coins()](int now) mutable {
    // The exchange stores the new total and yields the old one. Going from 500 to 420 compares 500
    // > 420 and rings; going on to 600 compares 420 > 600 and stays silent.
    if (std::exchange(before, now) > now) bell->Play();
  });
}

void BuildMenu() {
  const MenuRoot menu = AddRoot();
  AddTill();
  // The functions must share one signature for this list to compile.
  for (const auto add : {AddGunStage, AddBackdrop, AddMainScreen, AddModeScreen, AddCreatureScreen,
                         AddGunScreen, AddLevelScreen, AddWallet, AddMenuDialogs}) {
    add(menu);
  }
}

void PrepareMenu() {
  places::MenuBackdrop().Prepare();
  // The cast relies on Species listing the roster's creatures first, in roster order.
  for (int i = 0; i < CreatureCount; ++i) art::PrepareCreature(static_cast<art::Species>(i));
  // These two are on the cards of the modes.
  for (const auto species : {art::Species::FireBoss, art::Species::Spinosaurus})
    art::PrepareCreature(species);
  // The tune that AddRoot will ask for; the result is not needed here.
  sounds::Music(sounds::Place::Menu);
}

}  // namespace

SceneDefinition MenuScene() { return {std::string(scenes::Menu), BuildMenu, PrepareMenu}; }

}  // namespace fern::content

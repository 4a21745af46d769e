/*
 * Finds its way through the menus as a player would, by tapping and swiping what is visible, until
 * a chosen level runs. Start goes back to the main screen, opens the mode, picks creature and gun
 * where the mode has them, taps the level and then START. Each step returns false if it cannot be
 * done in time, which ends the chain, and EnterLevel turns that into an exception. Ads may cover a
 * screen at any moment, so they are closed before each press.
 */
#include "playtest/bot/MenuWalker.h"

#include "content/tables/GunTable.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "engine/ui/Ui.h"
#include "game/menu/Choices.h"
#include "game/menu/UIManager.h"
#include "game/selection/GunSelection.h"
#include "game/selection/LevelSelection.h"
#include "game/shared/Keys.h"

namespace fern::playtest {
namespace {

constexpr int SwipingFinger = 8;
// How many tenths of a second it waits for anything; a video takes the longest.
constexpr int Patience = 300;

bool InMenu() { return scene::ActiveIndex() == scenes::MenuIndex; }

// InMenu is asked first, so that UIManager is not touched in other scenes.
bool Showing(std::string_view screen) {
  return InMenu() && std::ranges::any_of(UIManager::instace->AllScreens, [&](Ref<Object> each) {
           return each->name == screen && each->ActiveSelf();
         });
}

// The roster runs from the cheapest gun to the dearest.
int BestGun(int coins) {
  // Goes down from the dearest to the first gun that is owned or affordable. With prices of 0, 400
  // and 900 and 500 coins it is the second, unless the third is owned. Gun 1 has to meet one of
  // the two, as nothing else ends the loop.
  int gun = GunCount;
  while (!GunSelection::IsOwned(gun) && content::GunStatsOf(gun).price > coins) --gun;
  return gun;
}

}  // namespace

void EnterLevel(Session& game, const LevelChoice& goal) {
  if (MenuWalker(game).Start(goal)) return;
  throw std::runtime_error(fmt::format("cannot start level {} from the menu", goal.level));
}

// Returns once there is nothing to tap and nothing holds the game. A hold without a button, such
// as a running video, is waited out.
void CloseAds(Session& game) {
  for (int wait = 0; wait < Patience; ++wait) {
    const bool closed = game.Tap("CloseAd") || game.Tap("I AGREE");
    if (!closed && !GameHold::Any()) return;
    game.Wait(0.1);
  }
}

bool MenuWalker::Press(std::string_view name) {
  // 50 tries, a tenth of a second apart, as a screen may still be opening.
  for (int wait = 0; wait < Patience / 6; ++wait) {
    CloseAds(game);
    if (game.Tap(name)) return true;
    game.Wait(0.1);
  }
  return false;
}

bool MenuWalker::GoToMain() {
  for (int wait = 0; wait < Patience; ++wait) {
    CloseAds(game);
    const auto taps = [this](std::string_view name) { return game.Tap(name); };
    // any_of stops at the first button tapped, so each round closes one layer. The main screen
    // counts only in a round without a tap, when no dialog is left over it.
    const bool moved = scene::ActiveIndex() <= scenes::MenuIndex &&
                       std::ranges::any_of(std::array{"CONTINUE", "OK", "Close", "Back"}, taps);
    if (!moved && Showing(screens::Main)) return true;
    game.Wait(0.1);
  }
  return false;
}

bool MenuWalker::GoToLevel(const LevelChoice& goal) {
  // The last test makes sure that the tap really chose this level.
  return GoToMain() && Press("PLAY") && OpenLevels(goal) &&
         Press(fmt::format("Level {}", goal.level)) && LevelSelection::Levelno == goal.level;
}

bool MenuWalker::OpenLevels(const LevelChoice& goal) {
  if (goal.mode == Mode::Archery) return Press("Archery");
  if (goal.mode == Mode::Survival) return Press("Survival") && Press("GUNS") && Shop();
  return Press("Hunting") && PickCreature(goal.creature) && Press("NEXT") && Shop();
}

bool MenuWalker::Start(const LevelChoice& goal) {
  if (!GoToLevel(goal) || !Press("START")) return false;
  // Up to 1,800 frames, one at a time, so that the level has hardly begun when this returns.
  for (int frame = 0; frame < Patience * 6 && InMenu(); ++frame) {
    if (GameHold::Any()) CloseAds(game);
    game.Frames();
  }
  return !InMenu();
}

bool MenuWalker::Shop() {
  const int gun = BestGun(store::GetInt(keys::TotalCash));
  if (gun != store::GetInt(keys::G) && !PickGun(gun)) return false;
  // Ownership is asked after the gun is picked, because Buy applies to the picked one.
  return (GunSelection::IsOwned(gun) || Press("Buy")) && Press("SELECT");
}

bool MenuWalker::PickCreature(int creature) {
  game.Wait(0.3);
  if (choices::Creature() == creature) return true;
  if (!Pick(UIManager::instace->modeSlelctionButtons.at(creature))) return false;
  game.Wait(1);
  return choices::Creature() == creature;
}

// Guns count from 1 and the buttons from 0.
bool MenuWalker::PickGun(int gun) { return Pick(GunSelection::instant->gunsSelBtns.at(gun - 1)); }

bool MenuWalker::Pick(Ref<Object> entry) {
  const Ref<ScrollView> list = entry->GetInParents<ScrollView>();
  for (int swipes = 0; swipes < 20; ++swipes) {
    CloseAds(game);
    // Measured anew each round, since the last swipe moved the list.
    const Rect view = ui::RectOf(list->object).ScreenArea();
    const Vec2 place = ui::RectOf(entry).ScreenArea().Center();
    if (view.Contains(place) && game.Tap(entry->name)) return true;
    // Limits the pull to 0.3 of the view each way, along the axes that scroll. In a view 1000
    // wide, an entry 600 right of the centre gives a pull of 300, so the finger travels 600 to the
    // left.
    const Vec2 reach = view.Size() * Vec2(list->horizontal, list->vertical) * 0.3F;
    const Vec2 pull = glm::clamp(place - view.Center(), -reach, reach);
    Swipe(ui::Flipped(view.Center() + pull), ui::Flipped(view.Center() - pull));
  }
  return false;
}

// The finger rests before it lifts, so that the list does not fly on.
void MenuWalker::Swipe(Vec2 from, Vec2 to) {
  constexpr int Steps = 15;
  input::Push(events::TouchDown{SwipingFinger, from});
  for (int step = 0; step <= Steps; ++step) {
    game.Frames();
    // Step 0 is exactly the start and step 15 exactly the end; the cast keeps the fraction from
    // being cut to 0.
    input::Push(events::TouchMove{SwipingFinger, Lerp(from, to, static_cast<float>(step) / Steps)});
  }
  game.Wait(0.3);
  input::Push(events::TouchUp{SwipingFinger, to});
  // Gives the list time to settle before Pick measures it again.
  game.Wait(0.6);
}

}  // namespace fern::playtest

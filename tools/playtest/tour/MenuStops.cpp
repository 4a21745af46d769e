/*
 * Walks through the game's menus by pressing buttons and saves pictures along the way. One Visit
 * carries the tour, the running session and the walker from helper to helper. Each helper starts
 * on the screen where the one before stopped, so neither their order nor the closing Back and
 * Close presses can change alone. A button that can't be pressed throws, which ends the walk
 * there.
 */
#include <fmt/core.h>

#include "engine/store/Store.h"
#include "game/shared/CreatureRoster.h"
#include "game/shared/Keys.h"
#include "playtest/bot/MenuWalker.h"
#include "playtest/tour/Stops.h"

namespace fern::playtest {
namespace {

// The walker is built from `game`, so `game` must stay declared ahead of it: members are
// initialised in the order of declaration.
struct Visit {
  Tour& tour;
  Session& game;
  MenuWalker walker{game};

  void Save(const std::string& name) { tour.SaveAfter(1, "menu-" + name); }
  // Presses the buttons in turn and, with a name, saves what they lead to.
  void Go(std::initializer_list<std::string_view> buttons, const std::string& name = {}) {
    for (std::string_view button : buttons) {
      if (!walker.Press(button)) throw std::runtime_error(fmt::format("cannot press {}", button));
    }
    if (!name.empty()) Save(name);
  }
};

// A few evenings' play, so that the screens have something to show.
void GiveProgress() {
  store::SetInt(keys::TotalCash, 740);
  store::SetInt(keys::TotalXP, 265);
  store::SetInt(keys::PlayerLevel, 4);
  store::SetInt(keys::Xp, 12);
  for (int level = 2; level <= 7; ++level) store::SetInt(keys::LevelUnlock("STL", level), 1);
}

void VisitMainScreen(Visit& visit) {
  visit.Save("loading");
  visit.walker.GoToMain();
  visit.Save("main");
  visit.Go({"Settings"}, "settings");
  visit.Go({"Close", "Profile"}, "profile");
  visit.Go({"Close", "Exit"}, "exit");
  visit.Go({"Close", "FreeCoins"}, "coin-offer");
  // No name is given, so nothing is saved until the ads have been closed.
  visit.Go({"WATCH"});
  CloseAds(visit.game);
  visit.Save("thank-you");
  visit.Go({"OK", "PLAY"}, "modes");
}

// Takes a Visit, which sets it apart from the function of the same name in Stops.h that takes a
// Tour.
void VisitCreatures(Visit& visit) {
  visit.Go({"Hunting"});
  ContactSheet sheet(3, 2);
  for (int creature = 0; creature < CreatureCount; ++creature) {
    visit.walker.PickCreature(creature);
    sheet.Add(visit.game.Capture());
  }
  visit.tour.Save("menu-creatures-all", sheet);
  // The loop ends on the last creature, so one is picked anew for the full-size picture and the
  // field guide.
  visit.walker.PickCreature(3);
  visit.Save("creatures");
  visit.Go({"FieldGuide"}, "field-guide");
  visit.Go({"Back"});
}

void VisitShop(Visit& visit) {
  visit.Go({"NEXT"}, "shop");
  visit.Go({"UPGRADE", "BuyUpgrade", "Skin 2", "BuySkin", "Skin 2", "Skin 4"}, "upgrades");
  visit.Go({"Back", "Zoom"}, "gun-zoomed");
  visit.Go({"Back"});
  visit.walker.PickGun(6);
  visit.Save("gun-for-sale");
  visit.Go({"Buy"}, "not-enough-coins");
  visit.Go({"Close"});
  visit.walker.PickGun(2);
}

}  // namespace

// Game() starts on a fresh save, so the progress is stored after it and before the walker first
// moves.
void VisitMenu(Tour& tour) {
  Visit visit{tour, tour.Game()};
  GiveProgress();
  VisitMainScreen(visit);
  VisitCreatures(visit);
  VisitShop(visit);
  visit.Go({"SELECT"}, "levels-hunting");
  visit.Go({"Back", "Back", "Back", "Survival"}, "levels-survival");
  visit.Go({"Back", "Archery"}, "levels-archery");
  visit.Go({"START"}, "loading-level");
}

}  // namespace fern::playtest

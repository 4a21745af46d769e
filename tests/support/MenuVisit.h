/*
 * Starts a game session from chosen saved values, has the walker take it to the main screen, and
 * then lets a test press buttons and read what is on show. Presses go through the walker, while
 * the queries look straight at the interface, the list of screens and the store.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "engine/ui/Ui.h"
#include "game/menu/UIManager.h"
#include "game/shared/Keys.h"
#include "game/shared/Scenes.h"
#include "playtest/bot/MenuWalker.h"

namespace fern {

// The real game on its main screen, played by touch.
class MenuVisit {
 public:
  explicit MenuVisit(const StoredValues& save = {}, const playtest::SessionOptions& options = {})
      : game(options) {
    // The session already exists here, so the values go into its store before the walker sets out.
    for (const auto& [key, value] : save) Store::Get().Set(key, value);
    EXPECT_TRUE(walker.GoToMain());
  }
  ~MenuVisit() { EXPECT_EQ(failures::Count(), 0); }

  // Presses each in turn, and sits through any ad that comes of it.
  void Press(std::initializer_list<std::string_view> buttons) {
    for (std::string_view button : buttons) {
      EXPECT_TRUE(walker.Press(button)) << button;
      playtest::CloseAds(game);
      game.Wait(0.2);
    }
  }
  void Type(Key key) {
    input::Push(events::KeyDown{key});
    input::Push(events::KeyUp{key});
    game.Wait(0.2);
  }

  static bool Shows(std::string_view text) {
    return std::ranges::count(ui::VisibleTexts(), text) > 0;
  }
  static bool Offers(std::string_view button) {
    // A visible button may have no tap point, so a matching name alone is not enough.
    return std::ranges::any_of(ui::VisibleButtons(), [&](const ui::VisibleButton& shown) {
      return shown.name == button && ui::TapPoint(*shown.button);
    });
  }
  static std::string Screen() {
    for (const Ref<Object>& screen : UIManager::instace->AllScreens) {
      if (screen->ActiveSelf()) return screen->name;
    }
    return {};
  }
  static int Coins() { return store::GetInt(keys::TotalCash); }

  playtest::Session game;
  // Holds on to `game`, so it has to be declared after it.
  playtest::MenuWalker walker{game};
};

}  // namespace fern

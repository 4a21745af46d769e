#pragma once

#include "engine/ui/Ui.h"
#include "game/levelflow/LevelOffers.h"
#include "game/shared/AdTypes.h"

// The panels that every mode shows over its level. All start hidden and stop touches.
namespace fern::content {

struct PauseDialog {
  Ref<Object> root;
  // Escape presses it.
  Ref<Button> resume;
  Ref<Button> restart;
  Ref<Button> menu;
};

struct EndDialog {
  Ref<Object> root;
  Ref<Text> headShots;
  Ref<Text> bodyShots;
  Ref<Text> score;
  Ref<Button> restart;
  Ref<Button> menu;
};

struct CompleteDialog : EndDialog {
  Ref<Button> next;
  Ref<Button> doubleCoins;
  // Opens the ad-free offer, with its count up to date.
  Ref<Button> noAds;
  // Starts hidden, since not every mode asks.
  Ref<Button> rate;
  // To show while the doubled coins are counted up.
  Ref<Object> cashAnim;
};

struct GameOverDialog : EndDialog {
  Ref<Button> skip;
};

// A dialog whose cross, or OK, already hides it. Escape presses that.
struct Notice {
  Ref<Object> root;
  Ref<Button> close;
};

struct Offer : Notice {
  Ref<Button> watch;
};

struct AdFreeOffer : Offer {
  Ref<Text> count;
};

struct LoadingScreen {
  Ref<Object> root;
  Ref<Image> bar;
};

// Every reward button already sets its reward type.
struct LevelDialogs {
  PauseDialog pause;
  CompleteDialog complete;
  GameOverDialog gameOver;
  AdFreeOffer adFree;
  Notice adFreeStarted;
  Notice noInternet;
  Notice noAd;
  LoadingScreen loading;

  // Fills in the offers' panels, and binds the requests for videos and interstitials.
  void Connect(LevelOffers& offers) const;

  // Binds every RESTART and MENU, and the ad panels' crosses.
  template <class Level>
  void BindWaysOut(Level& level, void (Level::*restart)(), void (Level::*menu)()) const {
    for (const auto& button : {pause.restart, complete.restart, gameOver.restart}) {
      button->OnClick(level, restart);
    }
    for (const auto& button : {pause.menu, complete.menu, gameOver.menu}) {
      button->OnClick(level, menu);
    }
    adFree.close->OnClick(level, &Level::CloseButton);
    for (const Notice& notice : {adFreeStarted, noInternet, noAd}) {
      notice.close->OnClick(level, &Level::ShowMediumRectOnClose);
    }
  }
};

// Add them last, so that they lie over everything else. The tip shows while loading.
LevelDialogs AddLevelDialogs(Object& canvas, std::string_view tip);

// Those that the menu shows too.
Notice AddNotice(Object& canvas, std::string_view name, std::string title, char32_t icon,
                 Color color, std::string text);
Notice AddNoInternetNotice(Object& canvas);
Notice AddNoAdNotice(Object& canvas);
LoadingScreen AddLoading(Object& canvas, std::string_view tip);

// A green button that says what the video pays before anything else that is bound to it.
Button& RewardButton(Ref<Object> parent, std::string_view label, RewardAdType type,
                     const Placement& placement);

}  // namespace fern::content

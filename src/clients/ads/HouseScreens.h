#pragma once

#include "clients/ads/AdNetwork.h"
#include "engine/scene/Scene.h"

namespace fern {

class Image;
class Text;

// A screen that holds the game until it is closed: an ad, or the consent form.
class HouseScreen : public Component {
 public:
  // How long it has to be watched to count; 0 for all but the rewarded video.
  float seconds = 0;
  Ref<Text> countdown;
  Ref<Image> progress;
  Ref<Object> whileRunning;
  Ref<Object> onceWatched;
  // An ad answers whether it was watched to the end.
  std::function<void(bool answer)> closed;

  bool IsWatched() const { return shown >= seconds; }
  void Close() { Answer(IsWatched()); }
  void Answer(bool answer);

 private:
  void OnCreate() override { ShowCountdown(); }
  void OnHeldFrame() override;
  void ShowCountdown();

  GameHold hold;
  float shown = 0;
};

// What the built-in ad clients show. The looks come from the game.
class HouseScreens : public Component {
 public:
  // Each has a HouseScreen on its root.
  Template interstitial, rewarded, appOpen, consentForm;
  // Each has a rectangle named "Frame".
  Template banner, mediumRectangle;

  const Template& For(AdFormat format) const;
  // False if another screen is still open.
  bool Open(const Template& screen, std::function<void(bool answer)> closed);

 private:
  Ref<HouseScreen> open;
};

}  // namespace fern

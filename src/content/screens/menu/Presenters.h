#pragma once

#include "engine/scene/Event.h"

// Small components that make the menu show its state. They decide nothing.
namespace fern::content {

// Tells when its object comes into view and goes out of it.
class WhenShown : public Component {
 public:
  explicit WhenShown(std::function<void(bool shown)> tell) : tell(std::move(tell)) {}

  void OnEnable() override { tell(true); }
  void OnDisable() override { tell(false); }

 private:
  std::function<void(bool)> tell;
};

// Tells a number's value at once, and again whenever it has changed.
class Watcher : public Component {
 public:
  Watcher(std::function<int()> read, std::function<void(int)> tell);

  void OnEnable() override { OnLateFrame(); }
  void OnLateFrame() override;

 private:
  std::function<int()> read;
  std::function<void(int)> tell;
  int value;
};

// On a camera: a screen narrower than 16:9 sees more above and below rather than less at the sides,
// as the interface does.
class KeepWidth : public Component {
 public:
  explicit KeepWidth(float fieldOfView) : fieldOfView(fieldOfView) {}

  void OnLateFrame() override;

 private:
  float fieldOfView;
};

// On an audio source: keeps it at a share of the sound setting.
class FollowsSoundSetting : public Component {
 public:
  explicit FollowsSoundSetting(float share) : share(share) {}

  void OnLateFrame() override;

 private:
  float share;
};

// On a text that shows a price.
class PriceTint : public Component {
 public:
  void OnLateFrame() override;
};

// A binding for WhenShown: `other` is active exactly while the object is, or with `same` off is
// not.
std::function<void(bool)> Toggles(Ref<Object> other, bool same = true);

}  // namespace fern::content

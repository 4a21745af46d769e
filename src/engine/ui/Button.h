#pragma once

#include "engine/ui/Control.h"

namespace fern {

// Clicks when a touch that landed on it lifts inside it.
class Button : public Control {
 public:
  Event<> onClick;
  // Escape clicks the front-most such button that a finger could reach.
  bool onEscape = false;
  // Whether it shrinks while pressed and dims while it is not interactable.
  bool feedback = true;

  // OnClick(menu, &Menu::Open, "Shop"). Bindings run in the order they were added.
  template <class Target, class Method, class... Fixed>
  requires std::is_member_function_pointer_v<Method> Button& OnClick(Target&& target, Method method,
                                                                     Fixed... fixed) {
    return OnClick(Bind(Ref(target), method, fixed...));
  }
  Button& OnClick(std::function<void()> binding) {
    onClick.Add(std::move(binding));
    return *this;
  }
  Button& OnEscape() {
    onEscape = true;
    return *this;
  }

  // Runs the bindings, as a tap does.
  virtual void Click() { onClick(); }

  void Press(const Pointer& pointer) override;
  void Drag(const Pointer& pointer) override;
  void Release(const Pointer& pointer, bool inside) override;
  bool KeepsDrags() const override { return false; }
  float FeedbackScale() const override;
  float FeedbackBrightness() const override;

 private:
  bool pressed = false;
};

// A button that flips between on and off.
class Toggle : public Button {
 public:
  // Also when set by code, if that changes it.
  Event<bool> onChange;
  // Shown in that state only; either may be empty.
  Ref<Object> whenOn;
  Ref<Object> whenOff;

  bool IsOn() const { return on; }
  void SetOn(bool value);

  void Click() override;
  void OnEnable() override { Show(); }

 private:
  void Show();

  bool on = false;
};

}  // namespace fern

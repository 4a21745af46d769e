#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace fern {

// One line that the player types. A tap starts the typing; Return, Escape or a touch elsewhere
// ends it.
class TextEntry : public Control {
 public:
  // Also when set by code, if that changes it.
  Event<const std::string&> onChange;
  Ref<Text> label;
  // Shown while there is no text.
  Ref<Object> placeholder;
  // In characters; 0 is no limit.
  int characterLimit = 0;

  const std::string& Value() const { return value; }
  void SetValue(std::string_view newValue);
  bool IsEditing() const { return editing; }

  // The interface calls these.
  void Type(std::string_view typed);
  void Erase();
  void EndEdit();

  void OnEnable() override { Show(); }
  void OnDisable() override { EndEdit(); }
  void Release(const Pointer& pointer, bool inside) override;

 private:
  void Show();

  std::string value;
  bool editing = false;
};

}  // namespace fern

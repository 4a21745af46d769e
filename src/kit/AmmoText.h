#pragma once

#include "engine/scene/Scene.h"

namespace fern {

class Text;

// The rounds in the gun and in reserve.
class AmmoText : public Component {
 public:
  // Either may be empty.
  Ref<Text> magazineText;
  Ref<Text> reserveText;

  // Kept by the gun in hand.
  int magazine = 0;
  int reserve = 0;
  bool showMags = true;
  // In screens from its place; the guns move it out of sight where it would mean nothing.
  Vec2 offset;

  void OnLateFrame() override;
  void OnDisable() override { Show("", ""); }

 private:
  void Show(const std::string& inGun, const std::string& inReserve) const;
};

}  // namespace fern

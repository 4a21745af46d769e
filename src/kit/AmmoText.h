#pragma once

#include <optional>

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
  void OnDisable() override;

 private:
  // What the texts were last written for; they are written again only when it changes.
  struct Shown {
    bool hidden = false;
    bool showMags = false;
    int magazine = 0;
    int reserve = 0;
    bool operator==(const Shown&) const = default;
  };

  void Show(const std::string& inGun, const std::string& inReserve) const;

  std::optional<Shown> shown;
};

}  // namespace fern

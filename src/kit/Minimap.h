#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace fern {

class Image;

// Shows its object on the minimap while it is switched on.
class MinimapMarker : public Component {
 public:
  Color color = Rgb(0xFF4A38);
  float size = 12;
};

// On a round rectangle of the interface. The viewer is in the middle, looking upwards; a marker
// beyond the range stays on the rim, a little smaller.
class Minimap : public Component {
 public:
  Ref<Object> viewer;
  // Metres from the middle to the rim.
  float range = 80;

  void OnLateFrame() override;

 private:
  Image& Blip(size_t index);

  std::vector<Ref<Image>> blips;
};

}  // namespace fern

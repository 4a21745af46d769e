#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace fern {

class LineRenderer;

// Streaks of light that race along the shots.
class Tracers : public Component {
 public:
  // Carries a LineRenderer.
  Template streak;
  // What ends a streak.
  LayerMask obstacles = AllLayers;

  // The streak is `length` long, or `swimLength` when fired under water.
  void Emit(Vec3 from, Vec3 direction, float length, float swimLength, bool underwater);

  void OnLateFrame() override;

 private:
  struct Flight {
    Ref<LineRenderer> line;
    Ray path;
    float length = 0;
    float reach = 0;
    float flown = 0;
  };

  std::vector<Flight> flights;
};

}  // namespace fern

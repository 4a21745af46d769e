#pragma once

#include <optional>

#include "engine/render/Portrait.h"

namespace fern {

// What stands behind a Texture that is drawn rather than made: a camera's target or a portrait.
struct RenderedImage {
  glm::ivec2 size;
  // Set for a portrait.
  Template model;
  PortraitView view;
};

}  // namespace fern

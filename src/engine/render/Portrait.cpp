/*
 * Registers a model and its view with Graphics and wraps the result as a Texture.
 */
#include "engine/render/Portrait.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderedImage.h"

namespace fern {

Texture Portrait(const Template& model, const PortraitView& view) {
  if (!model) return {};
  return Texture(Graphics::Get().Remember({glm::max(view.size, 1), model, view}));
}

}  // namespace fern

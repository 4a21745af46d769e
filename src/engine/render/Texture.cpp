/*
 * Makes textures that a camera can draw into, at least one pixel a side, and tells the size of
 * pictures and targets alike.
 */
#include "engine/render/Texture.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderedImage.h"

namespace fern {

Texture Texture::RenderTarget(glm::ivec2 size) {
  return Texture(std::make_shared<RenderedImage>(RenderedImage{.size = glm::max(size, 1)}));
}

glm::ivec2 Texture::Size() const {
  if (picture) return Graphics::Get().SizeOf(picture);
  return target ? target->size : glm::ivec2(0);
}

}  // namespace fern

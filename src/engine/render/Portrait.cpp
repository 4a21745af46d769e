#include "engine/render/Portrait.h"

#include "engine/render/RenderedImage.h"

namespace fern {

Texture Portrait(const Template& model, const PortraitView& view) {
  return Texture(std::make_shared<RenderedImage>(RenderedImage{view.size, model, view}));
}

}  // namespace fern

#pragma once

#include "engine/render/RenderedImage.h"
#include "engine/render/gl/ScenePass.h"

namespace fern::gl {

// The world is left as it was found.
void TakePortraits(std::span<const std::shared_ptr<RenderedImage>> images, ScenePass& pass,
                   Resources& resources);

}  // namespace fern::gl

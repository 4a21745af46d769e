#pragma once

#include "engine/render/gl/ScenePass.h"

namespace fern::gl {

// Drivers finish a shader only when it first draws, which can take a tenth of a second. This draws
// an empty triangle with every material in the scene, hidden ones too, and with those that things
// spawned later are likely to have, so that the wait falls into loading and not into play.
void Rehearse(GLuint framebuffer, ScenePass& pass, Resources& resources);

}  // namespace fern::gl

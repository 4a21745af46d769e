#pragma once

#include <string>

#include "engine/render/View.h"
#include "engine/render/gl/Gl.h"

// The game must run on a software renderer, so whatever can be is worked out per vertex, and pixel
// shaders mix colours as they are seen on screen.
namespace fern::gl::shaders {

// Hands the view to a program in use whose source is Surface, Silhouette, Sky or Sprite.
void SetView(Program& program, const View& view);

// Switched by SKINNED, TEXTURED, CUTOUT, GLOSSY and one of SCALES, GROUND, ROCK and WATER.
std::string Surface();
// One flat colour, for shadows and outlines. Switched by SKINNED, CUTOUT and OUTLINE.
std::string Silhouette();
std::string Sky();
std::string Sprite();
// Switched by TEXTURED.
std::string Paint();

}  // namespace fern::gl::shaders

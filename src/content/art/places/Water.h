#pragma once

#include "content/art/places/Place.h"
#include "engine/render/Renderer.h"

namespace fern::places {

// A level sheet, somewhat larger than the outline, that shots splash on.
void AddLake(Object& root, const Clearing& outline, float level);
// It falls from a cliff that lies along `heading` from its foot.
void AddWaterfall(Object& root, Vec3 foot, float heading, float height);
void PrepareWater();

// Slides a renderer's texture along, for water and lava.
class Flow : public Component {
 public:
  Flow(Renderer& renderer, Vec2 speed) : renderer(renderer), speed(speed) {}

  void OnFrame() override {
    Vec2& offset = renderer->material.textureOffset;
    offset = glm::fract(offset + speed * time::Delta());
  }

 private:
  Ref<Renderer> renderer;
  Vec2 speed;
};

}  // namespace fern::places

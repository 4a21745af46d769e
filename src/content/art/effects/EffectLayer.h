#pragma once

#include "content/art/effects/EffectPictures.h"
#include "engine/render/ParticleSystem.h"

namespace fern::art {

// One particle system of an effect. Later layers are drawn over earlier ones.
struct EffectLayer {
  std::string_view name;
  Material look;
  Emitter emitter;
  // Above the effect's origin.
  float height = 0;
};

inline ParticleSystem& AddLayer(Object& effect, const EffectLayer& layer) {
  return effect.AddChild(layer.name, axis::Up * layer.height)
      .Add<ParticleSystem>(layer.emitter, layer.look);
}

inline Template Layered(std::string name, std::vector<EffectLayer> layers, float scale = 1) {
  return {std::move(name), [layers = std::move(layers), scale](Object& effect) {
            for (const EffectLayer& layer : layers) {
              Object& child = AddLayer(effect, layer).object;
              child.SetLocalPosition(child.LocalPosition() * scale);
              child.SetLocalScale(scale);
            }
          }};
}

}  // namespace fern::art

#pragma once

#include "engine/scene/Scene.h"

// The jungle's other inhabitants. The beast and the prey count as a level's targets, whatever it
// asks for, so the numbered levels have neither.
namespace fern::content {

Template Beast();
Template Prey();
Template HarmlessAnimal();
void PrepareHarmlessAnimal();

// Circles over the valley.
Template Crows();

}  // namespace fern::content

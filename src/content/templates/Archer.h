#pragma once

#include "content/art/humanoids/Humanoids.h"
#include "game/archery/MainGameData.h"

namespace fern::content {

// On the tower he is larger than life, or he would be a speck beside the dinosaurs.
inline constexpr float ArcherScale = 1.3F;

// The one set that every tower-defence scene shares.
MainGameData& ArcheryData();

Template ArrowTemplate(art::ArrowLook look);

// Keeps arrows clear of each other and of whatever is unseen. For a scene's builder.
void SetArrowLayers();

// The effect, removed once it is over.
Template Fleeting(Template effect, float scale = 1);

}  // namespace fern::content

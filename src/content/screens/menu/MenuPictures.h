#pragma once

#include "content/art/creatures/Species.h"
#include "engine/ui/Image.h"

// The menu's pictures of the real models, and the game's logo.
namespace fern::content {

// The whole creature, striding to the right or, with `roaring`, towards the viewer.
Sprite CreaturePicture(art::Species species, glm::ivec2 size, bool roaring = false);
Sprite GunPicture(int gun, int skin = 0);
Sprite TowerPicture();
// Grows from the bottom left corner and bends over to the right.
Sprite Frond();

// What a creature's pictures stand on.
Color ColorOf(art::Species species);
// A lit plate with fronds in its corners, to put a picture on.
Image& AddShowcase(Ref<Object> parent, const Placement& placement, Color color);

// 600 wide and 220 high, with fronds that reach above that.
void AddLogo(Object& parent, Vec2 anchor, Vec2 position,
             std::string subtitle = "D I N O S A U R   H U N T E R");

}  // namespace fern::content

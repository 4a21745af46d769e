#pragma once

#include "content/art/interface/Widgets.h"

// The heads-up display's parts. Each knows its place on the screen, so `parent` must cover it. The
// top left corner is left to the ads, and the bottom corners to the thumbs.
namespace fern::content {

struct StatusBar {
  Ref<Text> timer;
  Ref<Text> kills;
  Ref<Text> score;
  // 0..100, and full.
  Ref<Slider> health;
};
// Kills, time and score at the top, and health at the bottom.
StatusBar AddStatusBar(Object& parent, char32_t healthIcon = icons::Heart);

// Escape presses it.
Button& AddPauseButton(Object& parent);
// In the top right corner. Put a Minimap on the object that comes back; hiding it hides it all.
Object& AddMinimapFrame(Object& parent);

struct LevelBadge {
  Ref<Image> picture;
  // Empty at first.
  Ref<Text> label;
};
// Beside the health bar.
LevelBadge AddLevelBadge(Object& parent);

struct AmmoDisplay {
  Ref<Text> magazine;
  Ref<Text> reserve;
};
AmmoDisplay AddAmmoDisplay(Object& parent);

// "ShotTextHandle" and "ScoreTextHandle". Their children start hidden, with the Image or Text and
// the Animator switched off. Switching both on plays the pop-up, which then switches them off
// again.
struct HitSlots {
  Ref<Object> shots;
  Ref<Object> scores;
};
HitSlots AddHitSlots(Object& parent);

// Red at the screen's edges, which leaves the attacker in sight.
Image& AddHurtFlash(Object& canvas, std::string_view name, float alpha);

// The view through a sniper's scope. It starts hidden.
Object& AddScope(Object& parent);

}  // namespace fern::content

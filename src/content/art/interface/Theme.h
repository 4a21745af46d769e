#pragma once

#include "engine/ui/Image.h"

// The one look of every screen: dark glass, cream lettering, amber for the main action.
namespace fern::theme {

inline const Color Cream = Rgb(0xFFF6E0);
inline const Color Muted = Rgb(0xA8C2B8);
// Lettering on amber.
inline const Color Ink = Rgb(0x3A2000);
inline const Color Amber = Rgb(0xFFBE30);
inline const Color Green = Rgb(0x6FCB45);
inline const Color Red = Rgb(0xF0543C);
inline const Color Blue = Rgb(0x48B4F0);
inline const Color Silver = Rgb(0xCFDAE2);

// From the back to the front: behind a dialog, the dialog, a hollow in it, a card on it.
inline const Color Scrim = Rgb(0x030A0A, 0.62F);
inline const Color Panel = Rgb(0x17302E, 0.94F);
inline const Color Well = Rgb(0x040E0E, 0.55F);
inline const Color Card = Rgb(0x33595A);
// For what lies over the world.
inline const Color Glass = Rgb(0x081615, 0.62F);

// Between things, and from the screen's edge.
inline constexpr float Gap = 16;
inline constexpr float Margin = 24;
inline constexpr float Radius = 16;

// A sheet with a faint edge.
inline Sprite Plate(float radius = Radius, float shadow = 0) {
  return {.radius = radius,
          .bottom = {0.62F, 0.66F, 0.68F, 1},
          .border = 1.5F,
          .borderColor = {1, 1, 1, 0.16F},
          .shadow = shadow};
}

// Something to press.
inline Sprite Raised(float radius = Radius) {
  return {.radius = radius,
          .bottom = {0.88F, 0.79F, 0.78F, 1},
          .border = 1.5F,
          .borderColor = {1, 1, 1, 0.3F},
          .lip = 6,
          .shadow = 8};
}

// The filled part of a bar.
inline Sprite Liquid() { return {.radius = Sprite::Round, .bottom = {0.85F, 0.72F, 0.68F, 1}}; }

// Fades out towards the top, or with `fromTop` towards the bottom: keeps lettering readable.
inline Sprite Shade(bool fromTop = false) {
  return {.top = {1, 1, 1, fromTop ? 1 : 0}, .bottom = {1, 1, 1, fromTop ? 0 : 1}};
}

inline Sprite Glow(float blur) { return {.radius = Sprite::Round, .blur = blur}; }

}  // namespace fern::theme

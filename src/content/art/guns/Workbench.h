#pragma once

#include <array>

#include "content/art/shapes/Shapes.h"

namespace fern::art::guns {

// Guns are drawn in millimetres, with the origin on the bore above the trigger.
inline constexpr float Millimetre = 0.001F;

// A gun has one mesh for each.
enum class Finish { Skin, Metal, Matt, Glow, Count };
inline constexpr int FinishCount = static_cast<int>(Finish::Count);

enum class Bone { Frame, Magazine, Action };

// A skin's picture is the gun's side view twice over: the frame's above the furniture's.
enum class Coat { Furniture, Frame };
inline const Vec2 CoatCorner{-480, -270};
inline const Vec2 CoatSize{1440, 360};

struct Stuff {
  Finish finish;
  unsigned color = 0xFFFFFF;
  Coat coat = Coat::Frame;
};

inline constexpr Stuff Frame{Finish::Skin};
inline constexpr Stuff FrameRecess{Finish::Skin, 0xA4A4A4};
inline constexpr Stuff Furniture{Finish::Skin, 0xFFFFFF, Coat::Furniture};
inline constexpr Stuff FurnitureRecess{Finish::Skin, 0x989898, Coat::Furniture};
inline constexpr Stuff Steel{Finish::Metal, 0x4C5058};
inline constexpr Stuff Bright{Finish::Metal, 0xB4B8BE};
inline constexpr Stuff Brass{Finish::Metal, 0xF0BC50};
inline constexpr Stuff Lens{Finish::Metal, 0x3C8CD8};
inline constexpr Stuff Polymer{Finish::Matt, 0x3C3E42};
inline constexpr Stuff Rubber{Finish::Matt, 0x28282A};
inline constexpr Stuff Hollow{Finish::Matt, 0x0E0E10};
inline constexpr Stuff Hull{Finish::Matt, 0xD8352A};
inline constexpr Stuff Marking{Finish::Matt, 0xE4E0D4};
inline constexpr Stuff GreenGlow{Finish::Glow, 0x8CFF5A};
inline constexpr Stuff RedGlow{Finish::Glow, 0xFF4A38};

// Points of a side view, as (z, y).
using Outline = std::vector<Vec2>;

struct Span {
  float from;
  float to;
};

// Gathers a gun's parts into its meshes. Widths are across the gun, about its middle or about `x`.
class Workbench {
 public:
  // These two hold for the parts that follow.
  Bone bone = Bone::Frame;
  Vec3 origin;

  // A side view with its rim rounded off by `bevel`, and its corners by `corner`.
  void Slab(Stuff stuff, const Outline& side, float width, float bevel = 0, float corner = 0,
            float x = 0);
  void Block(Stuff stuff, Span z, Span y, float width, float bevel = 0, float x = 0);
  // One block on each side.
  void Pair(Stuff stuff, Span z, Span y, float width, float x);
  // Blocks `length` long at every `pitch`: teeth, ribs and slots.
  void Row(Stuff stuff, Span z, Span y, float width, float length, float pitch);
  // A profile of (z, radius) from back to front, turned about the line through `axis` (x, y).
  void Turned(Stuff stuff, const Outline& profile, Vec2 axis = {}, int sides = 12);
  void Rod(Stuff stuff, Span z, float radius, Vec2 axis = {}, int sides = 10);
  // A tube that can be looked through.
  void Ring(Stuff stuff, Span z, float radius, float wall, float y, int sides = 16);
  // Across the gun, at (z, y).
  void Pin(Stuff stuff, Vec2 at, float radius, float width, int sides = 8);
  void Wire(Stuff stuff, const std::vector<Vec3>& path, float radius, int sides = 6);
  // An accessory rail standing on `y`.
  void Rail(Span z, float y);
  void Add(Stuff stuff, Mesh part, Vec3 at = {});

  static constexpr float RailHeight = 8;

  // In metres.
  std::array<Mesh, FinishCount> meshes;
};

}  // namespace fern::art::guns

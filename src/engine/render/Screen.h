#pragma once

#include <array>

#include "engine/core/Current.h"
#include "engine/core/Math.h"

// Places on the screen are pixels from its bottom left corner, y up.
namespace fern {

struct Rect {
  // For At, anticlockwise from the bottom left.
  static inline const std::array<Vec2, 4> Corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5F; }
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
  // A negative margin shrinks it.
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  Rect Within(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  bool operator==(const Rect&) const = default;
};

class Screen : public Current<Screen> {
 public:
  explicit Screen(glm::ivec2 size) : size(size) {}

  glm::ivec2 size;
};

namespace screen {

// Also known without a window.
inline glm::ivec2 Size() { return Screen::Get().size; }
inline void SetSize(glm::ivec2 size) { Screen::Get().size = glm::max(size, 1); }

}  // namespace screen
}  // namespace fern

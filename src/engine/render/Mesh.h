#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace fern {

struct Vertex {
  Vec3 position;
  Vec3 normal{0, 1, 0};
  Color color{1};
  Vec2 uv;
};

// Up to four bones move a vertex; the weights add up to 1.
struct SkinWeights {
  glm::u8vec4 bones;
  Vec4 weights{1, 0, 0, 0};
};

// Triangles. The front of (a, b, c) is the side that cross(b - a, c - a) points to.
struct Mesh {
  static constexpr bool PresentationOnly = true;

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  // Empty, or one entry a vertex.
  std::vector<SkinWeights> skin;

  // The triangles of another mesh, which must outlive this one, turned about y.
  struct Copy {
    const Mesh* original = nullptr;
    Vec3 position;
    float yaw = 0;
    float scale = 1;
    glm::u8vec4 tint{255};
  };
  // Merged in only on the way to the graphics card, so that a forest takes little memory.
  std::vector<Copy> copies;
};

// Pixels in rows from the top, with straight alpha.
struct Picture {
  static constexpr bool PresentationOnly = true;

  int width = 0;
  int height = 0;
  std::vector<glm::u8vec4> pixels;
};

}  // namespace fern

/*
 * Builds and reworks meshes in place, as a list of vertices and a list of indices taken three to a
 * triangle. Every Append ends in the one that takes a matrix, and Transformed and Mirrored rest on
 * it too. Skin weights, where there are any, run parallel to the vertices, so Append, FlatShade
 * and Reduce change both lists alike.
 */
#include "content/art/shapes/MeshEdit.h"

#include <meshoptimizer.h>

#include <numeric>

namespace fern::shapes {
namespace {

// Not Normalized: a rifle's smallest faces have less area than that takes for zero.
Vec3 Direction(Vec3 v) {
  const float length = Length(v);
  // A vector of no length gives Up, since dividing by zero would put NaN in the normal.
  return length > 0 ? v / length : axis::Up;
}

// As long as twice the area of the triangle whose indices begin at `first`.
Vec3 FaceNormal(const Mesh& mesh, size_t first) {
  const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[first + i]].position; };
  return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

// Item i becomes the old items[order[i]], so an index may be repeated or left out. An empty list
// stays empty, which lets a mesh without skin pass through.
template <class T>
void Gather(std::vector<T>& items, const std::vector<uint32_t>& order) {
  if (items.empty()) return;
  std::vector<T> gathered;
  gathered.reserve(order.size());
  for (uint32_t index : order) gathered.push_back(items[index]);
  items = std::move(gathered);
}

// Numbers the vertices afresh in order of first use: indices 7, 2, 7 become 0, 1, 0, and `kept`
// holds 7, 2.
void DropUnusedVertices(Mesh& mesh) {
  constexpr uint32_t Unused = ~0U;
  std::vector<uint32_t> moved(mesh.vertices.size(), Unused);
  std::vector<uint32_t> kept;
  for (uint32_t& index : mesh.indices) {
    if (moved[index] == Unused) {
      moved[index] = static_cast<uint32_t>(kept.size());
      kept.push_back(index);
    }
    index = moved[index];
  }
  Gather(mesh.vertices, kept);
  Gather(mesh.skin, kept);
}

// Has to run before the part's vertices are added, while mesh.vertices still has its old size. If
// 4 unskinned vertices meet a skinned part of 3, the list is padded to 4, then grows to 7.
void AppendSkin(Mesh& mesh, const Mesh& part) {
  if (mesh.skin.empty() && part.skin.empty()) return;
  mesh.skin.resize(mesh.vertices.size());
  mesh.skin.insert(mesh.skin.end(), part.skin.begin(), part.skin.end());
  mesh.skin.resize(mesh.vertices.size() + part.vertices.size());
}

}  // namespace

void Append(Mesh& mesh, const Mesh& part, const Mat4& transform, Color tint) {
  AppendSkin(mesh, part);
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  // The inverse transpose keeps normals square to the surface under uneven scaling. It needs an
  // invertible transform, so no axis may be scaled to zero.
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (const Vertex& vertex : part.vertices) {
    mesh.vertices.push_back({transform * Vec4(vertex.position, 1), Direction(turn * vertex.normal),
                             vertex.color * tint, vertex.uv});
  }
  // A mirror image turns triangles inside out, so their corners are then taken in the order 2, 1,
  // 0.
  const bool mirrors = glm::determinant(turn) < 0;
  for (size_t i = 0; i < part.indices.size(); i += 3) {
    for (size_t corner = 0; corner < 3; ++corner) {
      mesh.indices.push_back(first + part.indices[i + (mirrors ? 2 - corner : corner)]);
    }
  }
}

void Append(Mesh& mesh, const Mesh& part, Vec3 position, Color tint) {
  Append(mesh, part, Compose(position), tint);
}

void Append(Mesh& mesh, const Mesh& part, Color tint) { Append(mesh, part, Mat4(1), tint); }

Mesh Transformed(const Mesh& mesh, const Mat4& transform) {
  Mesh moved;
  Append(moved, mesh, transform);
  return moved;
}

Mesh Mirrored(const Mesh& half) {
  Mesh whole = half;
  Append(whole, half, Compose({}, {}, {-1, 1, 1}));
  return whole;
}

uint32_t AddVertex(Mesh& mesh, const Vertex& vertex) {
  mesh.vertices.push_back(vertex);
  return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

void JoinQuad(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

void JoinGrid(Mesh& mesh, uint32_t first, int rows, int columns) {
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      const uint32_t at = first + row * columns + column;
      JoinQuad(mesh, at, at + columns, at + columns + 1, at + 1);
    }
  }
}

void AddTriangle(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Color color) {
  const Vec3 normal = Direction(glm::cross(b - a, c - a));
  for (const Vec3& corner : {a, b, c})
    mesh.indices.push_back(AddVertex(mesh, {corner, normal, color, {}}));
}

void AddQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
  const Vec3 normal = Direction(glm::cross(c - a, d - b));
  const uint32_t first = AddVertex(mesh, {a, normal, color, {0, 0}});
  AddVertex(mesh, {b, normal, color, {1, 0}});
  AddVertex(mesh, {c, normal, color, {1, 1}});
  AddVertex(mesh, {d, normal, color, {0, 1}});
  JoinQuad(mesh, first, first + 1, first + 2, first + 3);
}

// Makes one vertex for each index, then counts the indices 0, 1, 2 and so on. Both gathers need
// the old indices, so the renumbering comes after them. With nothing shared, SmoothShade then
// gives each triangle its own normal.
void FlatShade(Mesh& mesh) {
  Gather(mesh.vertices, mesh.indices);
  Gather(mesh.skin, mesh.indices);
  std::iota(mesh.indices.begin(), mesh.indices.end(), 0U);
  SmoothShade(mesh);
}

// FaceNormal's length grows with area, so larger triangles weigh more. Vertices that share a
// position but not an index are not averaged, which keeps a crease between them.
void SmoothShade(Mesh& mesh) {
  for (Vertex& vertex : mesh.vertices) vertex.normal = {};
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 normal = FaceNormal(mesh, i);
    for (size_t corner = i; corner < i + 3; ++corner) {
      mesh.vertices[mesh.indices[corner]].normal += normal;
    }
  }
  for (Vertex& vertex : mesh.vertices) vertex.normal = Direction(vertex.normal);
}

void Paint(Mesh& mesh, const std::function<Color(const Vertex&)>& colorOf) {
  for (Vertex& vertex : mesh.vertices) vertex.color = colorOf(vertex);
}

void Displace(Mesh& mesh, const std::function<Vec3(const Vertex&)>& positionOf) {
  for (Vertex& vertex : mesh.vertices) vertex.position = positionOf(vertex);
}

void Reduce(Mesh& mesh, int triangles) {
  if (TriangleCount(mesh) <= triangles) return;
  std::vector<uint32_t> reduced(mesh.indices.size());
  // The error limit of 1 is relative to the mesh's extent, so it is in practice the triangle count
  // that ends the work.
  reduced.resize(meshopt_simplify(reduced.data(), mesh.indices.data(), mesh.indices.size(),
                                  &mesh.vertices[0].position.x, mesh.vertices.size(),
                                  sizeof(Vertex), static_cast<size_t>(triangles) * 3, 1));
  // Comes before DropUnusedVertices, which then numbers the vertices in the order the sorted
  // triangles use them.
  meshopt_optimizeVertexCache(reduced.data(), reduced.data(), reduced.size(), mesh.vertices.size());
  mesh.indices = std::move(reduced);
  DropUnusedVertices(mesh);
}

}  // namespace fern::shapes

#pragma once

#include <functional>

#include "engine/render/Mesh.h"

// Putting meshes together and reworking them.
namespace fern::shapes {

// Adds `part`, its colours multiplied by `tint`. A mirroring transform keeps it facing outwards.
// If either has skin weights, vertices without any follow bone 0.
void Append(Mesh& mesh, const Mesh& part, const Mat4& transform, Color tint = colors::White);
void Append(Mesh& mesh, const Mesh& part, Vec3 position, Color tint = colors::White);
void Append(Mesh& mesh, const Mesh& part, Color tint = colors::White);

Mesh Transformed(const Mesh& mesh, const Mat4& transform);
// The mesh together with its mirror image in x.
Mesh Mirrored(const Mesh& half);

// Returns the new vertex's index.
uint32_t AddVertex(Mesh& mesh, const Vertex& vertex);
// Corners go round as a triangle's do (see Mesh).
void JoinQuad(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d);
// Joins `rows` rows of `columns` vertices, beginning at `first`. The front is the side that
// cross(next row, next column) points to.
void JoinGrid(Mesh& mesh, uint32_t first, int rows, int columns);
// Flat faces with vertices of their own.
void AddTriangle(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Color color = colors::White);
void AddQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = colors::White);

// Gives every triangle its own vertices and its own normal.
void FlatShade(Mesh& mesh);
// Averages the normals of the triangles that share each vertex.
void SmoothShade(Mesh& mesh);

void Paint(Mesh& mesh, const std::function<Color(const Vertex&)>& colorOf);
// Moves every vertex; shade the mesh again afterwards.
void Displace(Mesh& mesh, const std::function<Vec3(const Vertex&)>& positionOf);

// Collapses edges until about `triangles` are left, and drops the vertices no longer used. Only
// works across shared vertices, so reduce before FlatShade.
void Reduce(Mesh& mesh, int triangles);

inline int TriangleCount(const Mesh& mesh) { return static_cast<int>(mesh.indices.size() / 3); }

// Lighter or darker by a factor, with the same alpha.
inline Color Shade(Color color, float factor) { return {Vec3(color) * factor, color.a}; }

}  // namespace fern::shapes

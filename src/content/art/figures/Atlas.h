#pragma once

#include <functional>

#include "engine/render/Mesh.h"

// Giving a skinned mesh a texture that is painted in space, with no hand-made unwrapping.
namespace fern::art {

// Cuts the mesh into patches, by bone and by the way they face, and lays them out on a square of
// `size` texels. `density` says how much finer than usual each bone's patches should be.
// The square's first texels are left free, and white once painted, for untextured parts.
void Unwrap(Mesh& mesh, int size, const std::function<float(int bone)>& density);

// Gives a texel's colour from the vertex values there.
using TexelPainter = std::function<Color(const Vertex&)>;

// `painterOf` is asked once a triangle, with its three corners.
Picture PaintAtlas(const Mesh& mesh, int size,
                   const std::function<TexelPainter(const std::array<Vertex, 3>&)>& painterOf);

// The texture coordinates of the white corner.
Vec2 BlankTexel(int size);

}  // namespace fern::art

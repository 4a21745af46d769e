/*
 * Turns meshes and pictures into buffers and textures, and keeps them by asset until Sweep lets
 * them go. A mesh is packed on the processor first, with its copies placed and its triangles
 * grouped into sections that can be culled one by one, and is then uploaded. MeshBounds reads the
 * same mesh without any upload, so that culling can come before the copy is made. Bind and its
 * siblings attach a texture to a unit, making or updating it if need be.
 */
#include "engine/render/gl/Resources.h"

#include "engine/render/RenderedImage.h"

namespace fern::gl {
namespace {

// The offsets and types in UploadVertices must follow this layout. Normals are scaled to -127 to
// 127 and colours to 0 to 255, a byte for each component.
struct PackedVertex {
  Vec3 position;
  glm::i8vec4 normal;
  glm::u8vec4 color;
  Vec2 uv;
};

template <class T>
void Upload(GLenum kind, GLuint buffer, const std::vector<T>& data) {
  glBindBuffer(kind, buffer);
  glBufferData(kind, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
}

glm::mat3 TurnOf(const Mesh::Copy& copy) { return glm::mat3(Euler(0, copy.yaw, 0)); }

// PackedMesh and MeshBounds both place vertices through this, so the culling boxes agree with what
// is drawn.
Vec3 Placed(const Mesh::Copy& copy, const glm::mat3& turn, Vec3 position) {
  return copy.position + turn * position * copy.scale;
}

// A software renderer shades every vertex of a draw, in sight or not.
constexpr size_t TrianglesABlock = 1000;

struct PackedMesh {
  // Returns the number of its first vertex.
  uint32_t AddVertices(const Mesh::Copy& copy) {
    const auto first = static_cast<uint32_t>(vertices.size());
    const glm::mat3 turn = TurnOf(copy);
    for (const Vertex& v : copy.original->vertices) {
      // Conversion to a byte cuts the fraction off, so adding a half rounds to the nearest: a
      // colour of 0.333 with a tint of 200 gives 67.1 and is stored as 67.
      vertices.push_back({Placed(copy, turn, v.position),
                          Vec4(turn * Normalized(v.normal) * 127.0F, 0),
                          glm::clamp(v.color, 0.0F, 1.0F) * Vec4(copy.tint) + 0.5F, v.uv});
    }
    return first;
  }

  GpuMesh::Section Add(std::span<const Mesh::Copy> copies) {
    GpuMesh::Section section{.firstIndex = static_cast<int>(indices.size())};
    for (const Mesh::Copy& copy : copies) {
      const uint32_t first = AddVertices(copy);
      // A copy's indices count from its original's first vertex, so they are moved up by the
      // vertices packed before it.
      for (const uint32_t index : copy.original->indices) indices.push_back(first + index);
    }
    return Close(section);
  }

  // A mesh of its own, in blocks of triangles that lie together: a large one, such as a building,
  // is often partly out of sight.
  std::vector<GpuMesh::Section> AddInBlocks(const Mesh& mesh) {
    // The vertices go in once and the blocks only reorder indices, so a vertex on a border between
    // blocks is shared and not doubled.
    AddVertices({&mesh});
    std::vector<uint32_t> corners;
    for (uint32_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3)
      corners.push_back(corner);
    std::vector<GpuMesh::Section> blocks;
    Split(mesh, corners, blocks);
    return blocks;
  }

  std::vector<PackedVertex> vertices;
  std::vector<uint32_t> indices;

 private:
  GpuMesh::Section Close(GpuMesh::Section section) const {
    // Takes in everything from the section's first index to the end, so a section must be closed
    // before the next one adds its indices.
    for (const uint32_t index : std::span(indices).subspan(section.firstIndex))
      section.extent.Add(vertices[index].position);
    section.indexCount = static_cast<int>(indices.size()) - section.firstIndex;
    return section;
  }

  // Halves the triangles, each given by its first corner, across the longest side of their centres
  // until a block is small enough.
  void Split(const Mesh& mesh, std::span<uint32_t> triangles,
             std::vector<GpuMesh::Section>& blocks) {
    const auto centre = [&](uint32_t corner) {
      const auto at = [&](int k) { return mesh.vertices[mesh.indices[corner + k]].position; };
      // The sum is three times the centre. It is only compared with other sums, so the division
      // can be spared.
      return at(0) + at(1) + at(2);
    };
    if (triangles.size() <= TrianglesABlock) {
      // In their first order, which keeps the vertices that they share together.
      std::ranges::sort(triangles);
      GpuMesh::Section block{.firstIndex = static_cast<int>(indices.size())};
      for (const uint32_t corner : triangles) {
        for (int k = 0; k < 3; ++k) indices.push_back(mesh.indices[corner + k]);
      }
      blocks.push_back(Close(block));
      return;
    }
    Extent centres;
    for (const uint32_t corner : triangles) centres.Add(centre(corner));
    const Vec3 size = centres.Half();
    const int axis = size.x >= std::max(size.y, size.z) ? 0 : (size.y >= size.z ? 1 : 2);
    const auto middle = triangles.begin() + static_cast<ptrdiff_t>(triangles.size() / 2);
    // Halving by number rather than by position ends even when all centres coincide. 2500
    // triangles become two parts of 1250, then four blocks of 625.
    std::ranges::nth_element(triangles, middle, {},
                             [&](uint32_t corner) { return centre(corner)[axis]; });
    Split(mesh, {triangles.begin(), middle}, blocks);
    Split(mesh, {middle, triangles.end()}, blocks);
  }
};

// The mesh itself, and its copies by the squares of a grid; fewer where there is little to save.
std::vector<std::vector<Mesh::Copy>> Grouped(const Mesh& mesh) {
  constexpr float TrianglesASquare = 150;
  Extent area;
  float triangles = 0;
  for (const Mesh::Copy& copy : mesh.copies) {
    area.Add(copy.position);
    triangles += static_cast<float>(copy.original->indices.size()) / 3;
  }
  // Fewer than 600 triangles in the copies leave a single group; 1350 give sqrt(9) = 3 and so nine
  // squares; from 2400 on there are sixteen.
  const int side = std::clamp(static_cast<int>(std::sqrt(triangles / TrianglesASquare)), 1, 4);
  std::vector<std::vector<Mesh::Copy>> groups(static_cast<size_t>(side) * side);
  groups.front().push_back({&mesh});
  for (const Mesh::Copy& copy : mesh.copies) {
    // The added 0.1 avoids dividing by zero when the copies lie in one line, and keeps the
    // farthest one inside the grid: across 10 metres with 4 squares it gets 10 / 10.1 * 4 = 3.96,
    // which is square 3.
    const glm::ivec3 square =
        (copy.position - area.min) / (area.max - area.min + 0.1F) * static_cast<float>(side);
    groups[square.z * side + square.x].push_back(copy);
  }
  return groups;
}

void UploadVertices(GLuint buffer, const std::vector<PackedVertex>& packed) {
  Upload(GL_ARRAY_BUFFER, buffer, packed);
  constexpr size_t Stride = sizeof(PackedVertex);
  // The slots are the layout locations in the shaders' Placing block. They are recorded in the
  // vertex array that is bound, so the caller binds it first.
  Attribute(0, 3, GL_FLOAT, Stride, Offset(offsetof(PackedVertex, position)));
  Attribute(1, 2, GL_FLOAT, Stride, Offset(offsetof(PackedVertex, uv)));
  Attribute(2, 4, GL_UNSIGNED_BYTE, Stride, Offset(offsetof(PackedVertex, color)));
  Attribute(3, 4, GL_BYTE, Stride, Offset(offsetof(PackedVertex, normal)));
}

void UploadSkin(GLuint buffer, const std::vector<SkinWeights>& skin) {
  Upload(GL_ARRAY_BUFFER, buffer, skin);
  Attribute(4, 4, GL_FLOAT, sizeof(SkinWeights), Offset(offsetof(SkinWeights, weights)));
  glEnableVertexAttribArray(5);
  glVertexAttribIPointer(5, 4, GL_UNSIGNED_BYTE, sizeof(SkinWeights),
                         Offset(offsetof(SkinWeights, bones)));
}

std::vector<Extent> BoneExtents(const Mesh& mesh) {
  std::vector<Extent> extents;
  for (size_t i = 0; i < mesh.skin.size(); ++i) {
    for (int k = 0; k < 4; ++k) {
      if (mesh.skin[i].weights[k] <= 0) continue;
      const size_t bone = mesh.skin[i].bones[k];
      // The list reaches to the highest bone with a weight. A bone below it that moves no vertex
      // keeps an empty extent, so the numbers still match the renderer's bones.
      if (bone >= extents.size()) extents.resize(bone + 1);
      extents[bone].Add(mesh.vertices.at(i).position);
    }
  }
  return extents;
}

// Bottom row first and premultiplied, as a render target is.
void UploadPicture(GLuint name, const Picture& picture) {
  std::vector<glm::u8vec4> texels;
  texels.reserve(picture.pixels.size());
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      // Widened to int because a channel times alpha can reach 65025. A channel of 200 at alpha
      // 128 gives (25600 + 127) / 255 = 100.
      const glm::ivec4 pixel = picture.pixels.at(y * picture.width + x);
      texels.emplace_back((glm::ivec3(pixel) * pixel.a + 127) / 255, pixel.a);
    }
  }
  Bind(Unit::Upload, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
}

void UploadSolid(GLuint name, const Picture& slices) {
  // The picture is a stack of square slices, as many as it is wide, so it must hold the cube of
  // its width in pixels.
  const int side = slices.width;
  Bind(Unit::Upload, name, GL_TEXTURE_3D);
  glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, side, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               slices.pixels.data());
  glGenerateMipmap(GL_TEXTURE_3D);
  SetFilter(GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT, GL_TEXTURE_3D);
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) {
  PackedMesh packed;
  // A skinned mesh's blocks would move with its bones.
  if (mesh.copies.empty() && mesh.skin.empty()) {
    sections = packed.AddInBlocks(mesh);
  } else {
    for (const std::vector<Mesh::Copy>& group : Grouped(mesh))
      sections.push_back(packed.Add(group));
  }
  indexCount = static_cast<int>(packed.indices.size());
  // The array object remembers the attributes and the index buffer bound while it is current. It
  // is therefore bound before the uploads and released before another index buffer could replace
  // this one.
  glBindVertexArray(array);
  UploadVertices(vertices, packed.vertices);
  if (!mesh.skin.empty()) UploadSkin(skin, mesh.skin);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices, packed.indices);
  glBindVertexArray(0);
  // PaintPass and the sprites pass addresses in memory as attributes, which would be taken for
  // offsets if a buffer stayed bound.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

MeshBounds::MeshBounds(const Mesh& mesh) : boneExtents(BoneExtents(mesh)) {
  const auto add = [&](const Mesh::Copy& copy) {
    const glm::mat3 turn = TurnOf(copy);
    for (const Vertex& v : copy.original->vertices) extent.Add(Placed(copy, turn, v.position));
    triangles += static_cast<int>(copy.original->indices.size() / 3);
  };
  add({&mesh});
  for (const Mesh::Copy& copy : mesh.copies) add(copy);
}

Resources::Resources() {
  // Glyph rows have one byte a texel and no padding. With the default alignment of 4, a row 5 wide
  // would be read as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::Bind(Unit::Picture, glyphs);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::Side, GlyphAtlas::Side);
  SetFilter(GL_LINEAR, GL_CLAMP_TO_EDGE);
  // Coverage is stored in red alone. Reading it in all four channels makes a glyph look like a
  // premultiplied white picture, so shaders need no case of their own for text.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

const GpuMesh& Resources::Get(const Asset<Mesh>& mesh) {
  return meshes.Of(mesh, [&] { return GpuMesh(*mesh); });
}

const MeshBounds& Resources::BoundsOf(const Asset<Mesh>& mesh) {
  return bounds.Of(mesh, [&] { return MeshBounds(*mesh); });
}

const GpuPicture& Resources::Get(const Asset<Picture>& picture) {
  return pictures.Of(picture, [&] {
    GpuPicture copy{.size = {picture->width, picture->height}};
    // The solid pattern alone becomes a 3D texture. A texture name keeps the kind it was first
    // bound as, so the choice falls before either upload.
    picture == solidPattern ? UploadSolid(copy.name, *picture) : UploadPicture(copy.name, *picture);
    picture.Discard();
    return copy;
  });
}

void Resources::TakeAllPictures() {
  for (const Asset<Picture>& picture : Asset<Picture>::AllReady()) Guarded([&] { Get(picture); });
}

Target& Resources::TargetOf(const std::shared_ptr<RenderedImage>& image) {
  // The target is built on the first call for an image; later calls return the same one.
  return targets.try_emplace(image, image->size, !image->model).first->second;
}

void Resources::Bind(Unit unit, const Texture& texture, Use use) {
  if (texture.AsTarget()) {
    const auto target = targets.find(texture.AsTarget());
    // An image that has not been drawn into has no target yet. Reading it binds no texture rather
    // than making one.
    gl::Bind(unit, target == targets.end() ? 0 : GLuint{target->second.color});
    return;
  }
  gl::Bind(unit, Get(texture.AsPicture()).name);
  // Filtering belongs to the texture and not to the unit, so it is set at each bind: one picture
  // may serve on a surface and on screen.
  use == Use::Surface ? SetFilter(GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT)
                      : SetFilter(GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE);
}

void Resources::BindGlyphs() {
  gl::Bind(Unit::Picture, glyphs);
  // The exchange empties the queue, so each bitmap is sent once. The atlas texture has to be bound
  // already, since glTexSubImage2D writes to whatever is bound.
  for (const auto& [place, bitmap] : std::exchange(atlas.uploads, {})) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, bitmap.size.x, bitmap.size.y, GL_RED,
                    GL_UNSIGNED_BYTE, bitmap.coverage.data());
  }
}

void Resources::BindSolidPattern() {
  gl::Bind(Unit::Pattern, Get(solidPattern).name, GL_TEXTURE_3D);
}

void Resources::Sweep(bool newScene) {
  // Two seconds of frames: what the camera has just turned from is drawn again without a wait.
  constexpr int IdleFrames = 120;
  if (newScene) meshes.Clear();
  meshes.Sweep(IdleFrames);
  bounds.Sweep();
  pictures.Sweep();
  // A count of one means that only this map's key still holds the image.
  std::erase_if(targets, [](const auto& entry) { return entry.first.use_count() == 1; });
  atlas.ClearIfFull();
}

}  // namespace fern::gl

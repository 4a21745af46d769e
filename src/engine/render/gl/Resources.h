#pragma once

#include "engine/core/AssetCopies.h"
#include "engine/render/Extent.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Patterns.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

namespace fern::gl {

struct GpuMesh {
  // A run of triangles that lie together.
  struct Section {
    Extent extent;
    int firstIndex = 0;
    int indexCount = 0;
  };

  explicit GpuMesh(const Mesh& mesh);

  VertexArray array;
  Buffer vertices;
  Buffer skin;
  Buffer indices;
  int indexCount = 0;
  // Drawn only where in sight: the squares of a wood that the camera stands in, or the blocks of a
  // large mesh, such as a tower seen from its top.
  std::vector<Section> sections;
};

// Where a mesh lies, which culling and the choice of a level need before it is drawn.
struct MeshBounds {
  explicit MeshBounds(const Mesh& mesh);

  Extent extent;
  int triangles = 0;
  // For a skinned mesh, round the vertices that each bone moves.
  std::vector<Extent> boneExtents;
};

struct GpuPicture {
  TextureName name;
  glm::ivec2 size;
};

// The graphics card's copies of meshes and pictures, made on first use. A mesh's copy ends when no
// frame has drawn it for a while, so that only what is near the camera takes memory.
class Resources {
 public:
  // How a texture is read: cheaply and repeating on a surface, finely and to its edge on screen.
  enum class Use { Surface, Screen };

  Resources();

  const GpuMesh& Get(const Asset<Mesh>& mesh);
  const MeshBounds& BoundsOf(const Asset<Mesh>& mesh);
  // The picture's own pixels are discarded.
  const GpuPicture& Get(const Asset<Picture>& picture);
  Target& TargetOf(const std::shared_ptr<RenderedImage>& image);
  bool HasTarget(const std::shared_ptr<RenderedImage>& image) const {
    return targets.contains(image);
  }
  void Bind(Unit unit, const Texture& texture, Use use = Use::Surface);
  void BindGlyphs();
  void BindSolidPattern();

  // Between frames: forgets what nobody holds any more or has drawn of late, and at a new scene
  // all meshes too.
  void Sweep(bool newScene);
  // So that none is sent in the middle of play, and none is in memory twice.
  void TakeAllPictures();

 private:
  GlyphAtlas atlas;
  TextureName glyphs;
  // The renderer's own pictures outlast the scenes.
  const Asset<Picture> solidPattern = patterns::Solid();
  const std::array<Asset<Picture>, 3> flatPatterns{patterns::Level(), patterns::Clouds(),
                                                   patterns::SoftDot()};
  AssetCopies<GpuMesh> meshes;
  AssetCopies<MeshBounds> bounds;
  AssetCopies<GpuPicture> pictures;
  std::unordered_map<std::shared_ptr<RenderedImage>, Target> targets;
};

}  // namespace fern::gl

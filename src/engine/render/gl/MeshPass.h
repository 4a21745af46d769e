#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "engine/render/View.h"
#include "engine/render/gl/Model.h"

namespace fern::gl {

// Draws meshes, each with the leanest shader that its material allows.
class MeshPass {
 public:
  explicit MeshPass(Resources& resources);

  // The view must outlive the drawing.
  void Begin(const View& newView);
  // Returns the number of triangles.
  int Draw(const Model& model, const GpuMesh& mesh);
  void DrawOutline(const Model& model, const GpuMesh& mesh);
  void DrawShadow(const Model& model, const GpuMesh& mesh);

 private:
  struct Variant {
    explicit Variant(const std::string& source) : program(source) {}

    Program program;
    int viewsSeen = -1;
  };

  Program& Use(unsigned features);
  void SetLight(Program& program) const;
  void SetSurface(Program& program, const Material& look);
  int BoneRowOf(const Model& model);
  int Submit(Program& program, const Model& model, const GpuMesh& mesh, bool inside = false);
  int DrawSections(const Model& model, const GpuMesh& mesh);
  int DrawIndices(int first, int count);
  void Pace(int triangles);

  Resources& resources;
  std::map<unsigned, Variant> variants;
  const View* view = nullptr;
  Frustum frustum{Mat4(1)};
  int viewCount = 0;
  const bool inSoftware = DrawsInSoftware();
  int trianglesWaiting = 0;
  std::optional<Fence> partBefore;
  // The bones of the skinned models in this view, a row for each.
  TextureName boneSheet;
  std::unordered_map<const Model*, int> boneRows;
  int nextBoneRow = 0;
};

}  // namespace fern::gl

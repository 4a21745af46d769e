#pragma once

#include "content/art/figures/Sculpture.h"
#include "content/art/figures/Skeleton.h"
#include "engine/render/Renderer.h"

namespace fern::art {

// What a painter knows of a spot on a figure's right half.
struct SkinSpot {
  Vec3 position;
  Vec3 normal;
  // Which of the design's pieces it is on.
  int piece = 0;
  // The `mark` of the forms around it, blended.
  float mark = 0;
  // 1 in the open, towards 0 in a crease.
  float openness = 1;
  // The coloured forms' tint.
  Color tint{0};
};

// A symmetrical skinned model: sculpted and painted skin, and hard trimmings on it.
struct FigureDesign {
  // Pieces do not melt into each other, so they can part: a jaw from its skull.
  struct Piece {
    Sculpture sculpture;
    // For both halves together.
    int triangles = 4000;
  };

  std::vector<Piece> pieces;
  // The finest detail that is sculpted, in metres.
  float cell = 0.03F;
  // Skin within this ball gets more triangles, and that of `detailedBones` a finer texture.
  Vec3 focus;
  float focusRadius = 0;
  std::vector<int> detailedBones;
  // Its alpha, on the skin's vertices, is how much of the material's detail shows; the trimmings
  // have none.
  std::function<Color(const SkinSpot&)> paint;
  int textureSize = 512;
  // Parts with vertex colours, added with Attach: those that are repeated on the left, and the
  // rest.
  Mesh pairedTrim;
  Mesh singleTrim;
};

// Adds a part that moves as one with a bone, or with the skin that has those weights.
void Attach(Mesh& trim, Mesh part, SkinWeights weights, Color tint = colors::White);
void Attach(Mesh& trim, Mesh part, int bone, Color tint = colors::White);

// A design's meshes and texture. Like any asset it is made once for a key, on a worker, and only
// if something is drawn.
struct Figure {
  // The skeleton must last as long as the program.
  Figure(const std::string& key, const Skeleton& skeleton, std::function<FigureDesign()> design);

  // Puts the skin on `model`, whose bones (from Skeleton::Instantiate) are still at rest.
  SkinnedMeshRenderer& Dress(Object& model, std::vector<Ref<Object>> bones) const;

  Asset<Mesh> mesh;
  // Ever simpler, for when it is far away.
  Asset<Mesh> distantMesh;
  Asset<Mesh> remoteMesh;
  Asset<Picture> texture;
};

}  // namespace fern::art

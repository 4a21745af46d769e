/*
 * Sends a triangle without area through the real shadow and scene passes, once for each distinct
 * set of material traits. Cast gathers the materials, and Rehearse drops the repeats, builds a
 * model for each that is left and adds two batches of sprites.
 */
#include "engine/render/gl/Rehearsal.h"

#include <set>

#include "engine/render/Patterns.h"

namespace fern::gl {
namespace {

struct Role {
  Material material;
  bool skinned = false;
};

std::vector<Role> Cast() {
  std::vector<Role> roles;
  for (const float gloss : {0.0F, 1.0F}) {
    roles.push_back({{.gloss = gloss}});
    roles.push_back({{.blend = Blend::Transparent, .gloss = gloss}});
  }
  // A creature, with the outline that it gets when it is aimed at.
  roles.push_back({{.texture = patterns::Level(), .gloss = 1, .outlineWidth = 1}, true});
  for (const auto& rigid : FindAll<MeshRenderer>(Hidden::Include))
    roles.push_back({rigid->material});
  for (const auto& skin : FindAll<SkinnedMeshRenderer>(Hidden::Include)) {
    roles.push_back({skin->material, true});
  }
  return roles;
}

}  // namespace

void Rehearse(GLuint framebuffer, ScenePass& pass, Resources& resources) {
  // It has skin weights as well, so that one mesh serves rigid and skinned models alike.
  const Asset<Mesh> nothing(Mesh{std::vector<Vertex>(3), {0, 1, 2}, std::vector<SkinWeights>(3)});
  const std::vector<Role> roles = Cast();
  std::set<std::tuple<Blend, Detail, bool, bool, bool, bool>> seen;
  std::vector<Model> models;
  for (const auto& [look, skinned] : roles) {
    const bool swaying = look.wind != 0;
    // Gloss, texture and wind count only as there or not: glosses of 0.3 and 0.8 make one entry.
    if (!seen.emplace(look.blend, look.detail, look.gloss > 0, look.texture, skinned, swaying)
             .second)
      continue;
    // The model points at the material in roles and at the mesh above, so both must stay in place
    // until the drawing is over.
    Model& model = models.emplace_back(look, nothing, resources);
    model.shadow = Shadow::Moving;
    // This constructor adds no bones; three rows make up one.
    if (skinned) model.boneRows.resize(3);
  }
  const std::vector<Sprites::Corner> quad(4);
  const Sprites sprites[] = {{.corners = quad, .texture = patterns::SoftDot()},
                             {.corners = quad, .onTop = true}};
  View view{.viewProjection = Mat4(1), .size = {1, 1}};
  pass.CastShadows(models, view);
  // From afar too, where leaves read their shadows in another way.
  for (const float distance : {0.0F, 1000.0F}) {
    // Only the distances change with the eye, since culling goes by viewProjection.
    view.eye.z = distance;
    pass.Draw(framebuffer, view, {models, sprites, Camera::Clear::Sky});
  }
}

}  // namespace fern::gl

/*
 * Keeps a depth map of the scene as the sun sees it. Each Update aims the sun's view, then either
 * redraws the scenery, if its hash changed, or copies last frame's patches back from the store,
 * which leaves a map without moving things. It then puts aside the patches that movers will cover
 * and draws the movers on top. Apply and Bind hand the result to later drawing, so they belong
 * after Update.
 */
#include "engine/render/gl/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/SceneLoader.h"

namespace fern::gl {
namespace {

// How far above and below the centre things still cast and catch shadows.
constexpr float Headroom = 35;
// A software renderer keeps the memory of its longest queue, which would be the whole forest.
constexpr int MostQueuedTriangles = 20000;

// All that Aim takes from the air is mixed in, since scenery already drawn is right only for the
// same sun view.
size_t HashOfScenery(std::span<const Model> models, const Atmosphere& air) {
  size_t hash = scene::LoadCount();
  const auto mix = [&](Vec3 v) {
    for (int i = 0; i < 3; ++i) hash = hash * 31 + std::hash<float>()(v[i]);
  };
  mix(air.towardsSun * air.shadowRadius);
  mix(air.shadowCenter);
  for (const Model& model : models) {
    if (model.shadow == Shadow::Static) mix(model.extent.max);
  }
  return hash;
}

// Also round the shadow that the box throws on level ground.
Extent WithShadow(Extent box, Vec3 towardsSun) {
  // Lowers the copy by the box's own height: a box 2 high under a sun with y 0.5 moves 4 along the
  // ray, so 2 down. The floor of 0.15 keeps a low sun from stretching this without end.
  const float length = 2 * box.Half().y / std::max(towardsSun.y, 0.15F);
  box.Add(box.Transformed(Compose(-towardsSun * length)));
  return box;
}

void Confine(glm::ivec4 patch) {
  glScissor(patch.x, patch.y, patch.z - patch.x, patch.w - patch.y);
}

}  // namespace

ShadowMap::Layer::Layer(int side) {
  gl::Bind(Unit::Shadow, depth);
  // Both layers share this format, because OpenGL copies depth only between equal formats.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
  SetFilter(GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

ShadowMap::ShadowMap() {
  for (const auto& [setting, value] : {std::pair(GL_TEXTURE_MIN_FILTER, GL_NEAREST),
                                       {GL_TEXTURE_MAG_FILTER, GL_NEAREST},
                                       {GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE},
                                       {GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE},
                                       {GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE}}) {
    // While bound, a sampler replaces all of the texture's own sampling settings, so the
    // comparison has to be set here again.
    glSamplerParameteri(coarse, setting, value);
  }
}

void ShadowMap::Aim(const Atmosphere& air) {
  const float radius = air.shadowRadius;
  // Level ground seen at a slant looks flatter, so the view can be lower than wide and waste fewer
  // texels: radius 100 and sun y 0.5 give 85 instead of 100.
  const float height = std::min(radius, radius * std::abs(air.towardsSun.y) + Headroom);
  const float depth = radius * 2 + Headroom;
  sun.viewProjection = glm::orthoLH_NO(-radius, radius, -height, height, -depth, depth) *
                       glm::inverse(Compose(air.shadowCenter, LookRotation(-air.towardsSun)));
  sun.toShadow = Compose(Vec3(0.5F), {}, Vec3(0.5F)) * sun.viewProjection;
  sun.shadowTexel = 2 * radius / Side;
}

// The outermost texels stay clear, so that all beyond the map lies in the sun.
glm::ivec4 ShadowMap::PatchOf(const Extent& extent) const {
  const Extent seen = extent.Transformed(sun.toShadow);
  // Padded for rounding and filtering: 0.1 to 0.2 gives 307.2 to 614.4, then texels 306 up to but
  // not including 616. A box off the map clamps to an empty patch.
  const Vec4 texels = Vec4(Vec2(seen.min), Vec2(seen.max)) * float{Side} + Vec4(-1, -1, 2, 2);
  return glm::clamp(texels, 1.0F, Side - 1.0F);
}

void ShadowMap::DrawScenery(std::span<const Model> models, MeshPass& pass, Resources& resources) {
  glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
  // Cleared before the scissor is on, so that the border is cleared too.
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  Confine({1, 1, Side - 1, Side - 1});
  const Frustum frustum(sun.viewProjection);
  int queued = 0;
  for (const Model& model : models) {
    if (model.shadow == Shadow::Static && frustum.Touches(model.extent)) {
      const GpuMesh& mesh = resources.Get(*model.mesh);
      pass.DrawShadow(model, mesh);
      queued += mesh.indexCount / 3;
    }
    if (queued > MostQueuedTriangles) {
      glFinish();
      queued = 0;
    }
  }
  glDisable(GL_SCISSOR_TEST);
  // The stored copies show the old scenery and must not be pasted over the new.
  patches.clear();
}

void ShadowMap::Update(std::span<const Model> models, const View& viewer, MeshPass& pass,
                       Resources& resources) {
  Aim(viewer.air);
  pass.Begin(sun);
  gl::Bind(Unit::Shadow, 0);
  glViewport(0, 0, Side, Side);
  glEnable(GL_DEPTH_TEST);
  SetBlending(false);
  const size_t hash = HashOfScenery(models, viewer.air);
  if (std::exchange(sceneryHash, hash) != hash) DrawScenery(models, pass, resources);
  // Emptied here so that the store fills afresh and DrawMovers can match patches to movers by
  // index.
  for (const Patch& patch : std::exchange(patches, {})) {
    Blit(store.framebuffer, map.framebuffer, patch.inStore, patch.inMap, GL_DEPTH_BUFFER_BIT);
  }
  DrawMovers(models, viewer, pass, resources);
}

// The store is filled in rows.
bool ShadowMap::PutAside(glm::ivec4 area) {
  const glm::ivec2 size(area.z - area.x, area.w - area.y);
  glm::ivec2 corner;
  if (!patches.empty()) corner = {patches.back().inStore.z, patches.back().inStore.y};
  // With 600 texels taken in a row, a patch 500 wide would pass 1024, so it opens a new row above
  // the tallest patch so far.
  if (corner.x + size.x > StoreSide) {
    corner.x = 0;
    for (const Patch& patch : patches) corner.y = std::max(corner.y, patch.inStore.w);
  }
  if (std::max(corner.x + size.x, corner.y + size.y) > StoreSide) return false;
  patches.push_back({area, {corner, corner + size}});
  Blit(map.framebuffer, store.framebuffer, area, patches.back().inStore, GL_DEPTH_BUFFER_BIT);
  return true;
}

void ShadowMap::DrawMovers(std::span<const Model> models, const View& viewer, MeshPass& pass,
                           Resources& resources) {
  std::vector<std::pair<const Model*, const GpuMesh*>> movers;
  const Frustum frustum(viewer.viewProjection);
  for (const Model& model : models) {
    if (model.shadow != Shadow::Moving || !viewer.Sees(model.layer)) continue;
    const float distance = model.extent.DistanceTo(viewer.eye) * viewer.distanceScale;
    if (distance > viewer.air.movingShadowRange) continue;
    // A shadow is too coarse to show more than the simplest mesh that is still to be seen.
    const float texelsPerMetre = 1 / sun.shadowTexel;
    const GpuMesh* mesh = model.MeshAt(viewer.air.movingShadowRange, texelsPerMetre, resources);
    if (!mesh) mesh = model.MeshAt(distance, texelsPerMetre, resources);
    // Tested with its shadow, because a mover out of sight may still throw one into view.
    if (!mesh || !frustum.Touches(WithShadow(model.extent, viewer.air.towardsSun))) continue;
    if (PutAside(PatchOf(model.extent))) movers.emplace_back(&model, mesh);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
  glEnable(GL_SCISSOR_TEST);
  // Drawing waits until all patches are copied; otherwise an overlapping patch would save another
  // mover's shadow as scenery.
  for (size_t i = 0; i < movers.size(); ++i) {
    Confine(patches[i].inMap);
    pass.DrawShadow(*movers[i].first, *movers[i].second);
  }
  glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::Apply(View& view) const {
  view.toShadow = sun.toShadow;
  view.shadowTexel = sun.shadowTexel;
}

void ShadowMap::Bind() const { gl::Bind(Unit::Shadow, map.depth); }

void ShadowMap::ReadCoarsely(bool on) const {
  glBindSampler(static_cast<GLuint>(Unit::Shadow), on ? GLuint{coarse} : 0);
}

}  // namespace fern::gl

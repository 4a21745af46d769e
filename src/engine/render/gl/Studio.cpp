/*
 * Renders each requested image from a model spawned under one inactive root, which is destroyed at
 * the end. Take gathers models and posed vertices through Seat, Frame turns those points into a
 * camera view, and the pass draws into a larger temporary target that is then shrunk into the
 * image's own.
 */
#include "engine/render/gl/Studio.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/World.h"

namespace fern::gl {
namespace {

// Drawn this many times too large and then shrunk, for smooth edges.
constexpr int Oversampling = 2;

struct Sitter {
  std::vector<Model> models;
  std::vector<Vec3> points;
};

Vec3 Posed(const Model& model, const Mesh& mesh, size_t index) {
  const Vec4 rest(mesh.vertices[index].position, 1);
  if (model.boneRows.empty()) return model.matrix * rest;
  Vec3 posed;
  const auto& [bones, weights] = mesh.skin.at(index);
  for (int k = 0; k < 4; ++k) {
    if (weights[k] <= 0) continue;
    // Each bone has three rows, so bone 5 starts at row 15. They are used in place of
    // model.matrix, and the w of 1 in rest brings in their translation.
    const Vec4* rows = &model.boneRows[bones[k] * size_t{3}];
    posed += rest * glm::mat3x4(rows[0], rows[1], rows[2]) * weights[k];
  }
  return posed;
}

template <class Kind>
void Seat(const Object& root, Sitter& sitter, Resources& resources) {
  for (const Ref<Kind>& renderer : root.GetAllInChildren<Kind>()) {
    // Asks for the switch and not IsLive, which is false for all under the inactive root.
    if (!renderer->Enabled() || !renderer->mesh) continue;
    Model& model = sitter.models.emplace_back(*renderer, resources);
    model.levels = {};
    const Mesh& mesh = *renderer->mesh;
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
      sitter.points.push_back(Posed(model, mesh, i));
  }
}

// The nearest place, in the camera's own axes, from which every point is within the slopes.
Vec3 FittingEye(std::span<const Vec3> points, Quat rotation, Vec2 slopes) {
  Extent reach;
  for (const Vec3& point : points) {
    const Vec3 seen = glm::conjugate(rotation) * point;
    // An eye at depth e sees a point if it is off by at most slope * (z - e). So the lowest x +
    // slope * z and the highest x - slope * z set the limits.
    reach.Add({Vec3(Vec2(seen) + slopes * seen.z, 0), Vec3(Vec2(seen) - slopes * seen.z, 0)});
  }
  // Points at -1 and 1 with z 0 and slope 0.5 need an eye 2 / (2 * 0.5) = 2 back; the more
  // demanding axis wins.
  const Vec2 back = (Vec2(reach.max) - Vec2(reach.min)) / (2.0F * slopes);
  return {Vec2(reach.Center()), -std::max(back.x, back.y)};
}

Atmosphere StudioLight(Quat camera) {
  // Given in the camera's axes and turned with it, so light comes from its upper left whatever the
  // angle.
  return {.towardsSun = camera * Normalized({-0.45F, 0.65F, -0.6F}),
          .sunLight = {1.25F, 1.12F, 0.92F},
          .skyLight = {0.42F, 0.48F, 0.58F},
          .groundLight = {0.22F, 0.2F, 0.18F},
          .hazeLimit = 0};
}

View Frame(const PortraitView& wish, std::span<const Vec3> points) {
  const Quat rotation = Euler(wish.pitch, wish.yaw, wish.roll);
  const float aspect = static_cast<float>(wish.size.x) / static_cast<float>(wish.size.y);
  const float slope = std::tan(glm::radians(wish.fieldOfView / 2));
  // With a radius, the eye stands where that radius just fills half the height. Otherwise the
  // points are fitted into narrower slopes: margin 0.1 leaves them 80% of the picture, and it must
  // stay below 0.5.
  const Vec3 eye = wish.radius > 0
                       ? wish.focus - rotation * axis::Forward * (wish.radius / slope)
                       : rotation * FittingEye(points, rotation,
                                               Vec2(aspect, 1) * slope * (1 - 2 * wish.margin));
  // Stays above zero because the near plane is a fraction of it: farthest 10 gives planes at 0.05
  // and 20.
  float farthest = 0.01F;
  for (const Vec3& point : points) farthest = std::max(farthest, Distance(point, eye));
  return {.viewProjection = glm::perspectiveLH_NO(glm::radians(wish.fieldOfView), aspect,
                                                  farthest / 200, farthest * 2) *
                            glm::inverse(Compose(eye, rotation)),
          .eye = eye,
          .rotation = rotation,
          .size = wish.size * Oversampling,
          .distanceScale = 0,
          .air = StudioLight(rotation)};
}

void Take(const Object& root, const std::shared_ptr<RenderedImage>& image, ScenePass& pass,
          Resources& resources) {
  const Target& print = resources.TargetOf(image);
  Sitter sitter;
  Seat<MeshRenderer>(root, sitter, resources);
  Seat<SkinnedMeshRenderer>(root, sitter, resources);
  if (sitter.points.empty()) return;
  const View view = Frame(image->view, sitter.points);
  const Target plate(view.size, true);
  pass.Draw(plate.framebuffer, view,
            {.models = sitter.models, .background = image->view.background});
  Blit(plate.framebuffer, print.framebuffer, {0, 0, view.size}, {0, 0, image->size},
       GL_COLOR_BUFFER_BIT);
  Bind(Unit::Picture, print.color);
  // The smaller levels are made from the full-size picture, so this must follow the copy.
  glGenerateMipmap(GL_TEXTURE_2D);
  SetFilter(GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE);
}

}  // namespace

void TakePortraits(std::span<const std::shared_ptr<RenderedImage>> images, ScenePass& pass,
                   Resources& resources) {
  if (images.empty()) return;
  const Rng chance = Random();
  // Under an inactive object no component is ever created.
  Object& backstage = NewObject("Backstage");
  backstage.SetActive(false);
  // All are built first, so that the workers make their meshes side by side.
  std::vector<Ref<Object>> roots;
  for (const auto& image : images) roots.emplace_back(Spawn(image->model, backstage));
  for (size_t i = 0; i < images.size(); ++i) {
    Guarded([&] { Take(*roots[i], images[i], pass, resources); });
  }
  World::Get().DestroyNow({&backstage});
  // Spawning may draw random numbers; putting the state back keeps the game's own sequence
  // unchanged.
  Random() = chance;
}

}  // namespace fern::gl

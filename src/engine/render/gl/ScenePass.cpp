/*
 * Culls a view's models, sorts them together with the sprites and draws them around the sky. Cull
 * picks a mesh for each model in sight, the public Draw orders the things and sets up the
 * framebuffer, and the private Draw sends each to the mesh pass or to DrawSprites. CastShadows
 * goes through the same mesh pass and fills the shadow map that Draw binds, so it comes first. The
 * models, meshes and sprites are only pointed at and must stay in place while a view is drawn.
 */
#include "engine/render/gl/ScenePass.h"

#include "engine/render/Patterns.h"
#include "engine/render/gl/Shaders.h"

namespace fern::gl {
namespace {

// Metres from which a texel of the shadow map is lost among the leaves.
constexpr float CoarseShadowsFrom = 14;

// A ball whose rings crowd towards the horizon, where the sky changes fastest.
Mesh Dome() {
  constexpr uint32_t Around = 48;
  constexpr uint32_t Rings = 22;
  Mesh dome;
  for (uint32_t ring = 0; ring <= Rings; ++ring) {
    const float share = (static_cast<float>(ring) - 2) / (Rings - 2);
    // Rings 0 and 1 have pitches of 90 and 22.5 degrees, and ring 2 lies on the horizon. From
    // there the power spaces them ever wider: ring 12, halfway, is only at about -30, and ring 22
    // at -90.
    const float pitch = ring < 2 ? 90.0F / (1 + ring * 3) : -90 * std::pow(share, 1.6F);
    for (uint32_t i = 0; i < Around; ++i) {
      dome.vertices.push_back({Euler(pitch, 360.0F * i / Around, 0) * axis::Forward});
      if (ring == Rings) continue;
      const uint32_t a = ring * Around + i;
      // The remainder joins the last vertex of a ring to its first, so there is no doubled seam.
      const uint32_t b = ring * Around + (i + 1) % Around;
      dome.indices.insert(dome.indices.end(), {a, b, a + Around, b, b + Around, a + Around});
    }
  }
  return dome;
}

void Clear(const ScenePass::Content& content) {
  SetBlending(false);
  const Color color = content.background;
  // Premultiplied, like the colours that the shaders write.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_DEPTH_BUFFER_BIT | (content.clear == Camera::Clear::Depth ? 0 : GL_COLOR_BUFFER_BIT));
}

}  // namespace

ScenePass::ScenePass(Resources& resources)
    : resources(resources), sky(shaders::Sky()), sprite(shaders::Sprite()), dome(Dome()) {}

void ScenePass::CastShadows(std::span<const Model> models, const View& viewer) {
  shadows.Update(models, viewer, meshes, resources);
}

std::vector<ScenePass::Visible> ScenePass::Cull(std::span<const Model> models, const View& view) {
  std::vector<Visible> visible;
  const Frustum frustum(view.viewProjection);
  for (const Model& model : models) {
    if (!view.Sees(model.layer) || !frustum.Touches(model.extent)) continue;
    // The nearest point chooses the level, but sorting adds half the diagonal. Ground underfoot
    // with a half diagonal of 50 sorts at 50, behind a tree 10 away whose half diagonal is 3.
    const float nearest = model.extent.DistanceTo(view.eye);
    const GpuMesh* mesh =
        model.MeshAt(nearest * view.distanceScale, view.PixelsPerMetreAt(nearest), resources);
    // Large things, such as the ground, mostly lie behind the small ones that are as near.
    if (mesh) visible.push_back({nearest + Length(model.extent.Half()), &model, mesh});
  }
  return visible;
}

int ScenePass::Draw(GLuint framebuffer, const View& view, const Content& content) {
  std::vector<Visible> visible = Cull(content.models, view);
  for (const Sprites& batch : content.sprites) {
    // Zero sorts a batch on top after the other blended things, since those go from far to near.
    visible.push_back({.distance = batch.onTop ? 0 : batch.distance, .sprites = &batch});
  }
  const auto isSolid = [](const Visible& thing) {
    return thing.model && thing.model->material->blend <= Blend::Cutout;
  };
  // Solid things form group 0, near ones first; sprites that hide come next and all else last,
  // both far ones first. Being stable, the sort keeps the given order among equals, such as
  // several batches on top.
  std::ranges::stable_sort(visible, {}, [&](const Visible& thing) {
    if (isSolid(thing)) return std::pair(0, thing.distance);
    return std::pair(thing.sprites && thing.sprites->hides ? 1 : 2, -thing.distance);
  });
  const auto blended = std::ranges::partition_point(visible, isSolid);

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, view.size.x, view.size.y);
  Clear(content);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  shadows.Bind();
  // The mesh pass keeps a pointer to the view, so this precedes the first mesh.
  meshes.Begin(view);
  int triangles = 0;
  for (auto thing = visible.begin(); thing != blended; ++thing) triangles += Draw(*thing, view);
  if (content.clear == Camera::Clear::Sky) DrawSky(view);
  for (auto thing = blended; thing != visible.end(); ++thing) triangles += Draw(*thing, view);
  return triangles;
}

int ScenePass::Draw(const Visible& thing, const View& view) {
  if (thing.sprites) {
    return DrawSprites(*thing.sprites, view);
  }
  shadows.ReadCoarsely(thing.model->material->blend == Blend::Cutout &&
                       thing.model->extent.DistanceTo(view.eye) * view.distanceScale >
                           CoarseShadowsFrom);
  const int triangles = meshes.Draw(*thing.model, *thing.mesh);
  const bool outlined = thing.model->material->outlineWidth > 0;
  if (outlined) meshes.DrawOutline(*thing.model, *thing.mesh);
  // The outline draws the mesh a second time.
  return triangles * (outlined ? 2 : 1);
}

void ScenePass::DrawSky(const View& view) {
  sky.Use();
  shaders::SetView(sky, view);
  sky.Set("cloudLit", Vec3(view.air.cloudLit));
  sky.Set("cloudShade", Vec3(view.air.cloudShade));
  sky.Set("cloudCover", view.air.cloudCover);
  sky.Set("horizonGlow", view.air.horizonGlow);
  resources.Bind(Unit::Picture, patterns::Clouds());
  SetBlending(false);
  glDepthMask(GL_FALSE);
  // The dome is seen from inside.
  glDisable(GL_CULL_FACE);
  glBindVertexArray(dome.array);
  // Draws all indices at once, without regard to the sections that GpuMesh made.
  glDrawElements(GL_TRIANGLES, dome.indexCount, GL_UNSIGNED_INT, nullptr);
}

int ScenePass::DrawSprites(const Sprites& sprites, const View& view) {
  const auto sides = static_cast<uint32_t>(sprites.sides);
  // Eight corners of four-sided sprites make 8 / 4 * 2 = 4 triangles. A sprite needs at least
  // three sides, and the batch at least one sprite.
  const size_t triangles = sprites.corners.size() / sides * (sides - 2);
  // Each sprite a fan from its first corner.
  std::vector<uint32_t>& indices = fans[sides];
  while (indices.size() < triangles * 3) {
    // Finds the first corner of the next sprite from what is there already. With quads, six
    // indices give 6 / 3 / 2 * 4 = 4, and the sprite adds 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<uint32_t>(indices.size() / 3 / (sides - 2) * sides);
    for (uint32_t k = 1; k + 1 < sides; ++k)
      indices.insert(indices.end(), {first, first + k, first + k + 1});
  }
  sprite.Use();
  shaders::SetView(sprite, view);
  sprite.Set("hazeShare", sprites.haze);
  sprites.texture ? resources.Bind(Unit::Picture, sprites.texture) : resources.BindGlyphs();
  SetBlending(true);
  glDisable(GL_CULL_FACE);
  Switch(GL_DEPTH_TEST, !sprites.onTop);
  glBindVertexArray(0);
  const Sprites::Corner& first = sprites.corners.front();
  Attribute(0, 3, GL_FLOAT, sizeof first, &first.position);
  Attribute(1, 2, GL_FLOAT, sizeof first, &first.uv);
  Attribute(2, 4, GL_FLOAT, sizeof first, &first.color);
  const auto draw = [&] {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangles * 3), GL_UNSIGNED_INT,
                   indices.data());
  };
  draw();
  if (sprites.hides) {
    // Only once its colours are in: its shapes overlap in one plane, and would fight.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    draw();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  }
  // Undoes the switch for sprites on top, as the things drawn next rely on the depth test.
  glEnable(GL_DEPTH_TEST);
  return static_cast<int>(triangles);
}

}  // namespace fern::gl

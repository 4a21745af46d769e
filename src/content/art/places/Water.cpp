/*
 * Builds standing and falling water as objects under a given root. The meshes are modelled at unit
 * size or height and found by name, and the objects scale them to fit, so lakes or falls of
 * different sizes share them. A lake is a trigger box with its drawn surface as a child; a
 * waterfall is a scrolling curtain with two looping emitters at its foot.
 */
#include "content/art/places/Water.h"

#include "content/art/places/Ground.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Noise.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/shared/Layers.h"
#include "game/shared/Tags.h"

namespace fern::places {
namespace {

// The banks hide the sheet's edge.
constexpr float Overlap = 5;

const Material Spray{.blend = Blend::Transparent, .unlit = true};

// A unit square about the origin, so that the surface's scale is its size in metres.
Asset<Mesh> Sheet() {
  return {"water/sheet", [] {
            Mesh sheet;
            shapes::AddQuad(sheet, {-0.5F, 0, -0.5F}, {-0.5F, 0, 0.5F}, {0.5F, 0, 0.5F},
                            {0.5F, 0, -0.5F});
            return sheet;
          }};
}

// One unit high; it leaps from a lip behind it and widens as it falls.
Asset<Mesh> Curtain() {
  return {"water/curtain", [] {
            constexpr int Rows = 9;
            constexpr int Columns = 5;
            Mesh curtain;
            for (int i = 0; i < Rows * Columns; ++i) {
              // at.y runs from 0 at the lip to 1 at the foot. Halfway, the middle column is 1 -
              // 0.25 = 0.75 high and lies at z = 8 * 0.25 = 2.
              const Vec2 at = Vec2(i % Columns, i / Columns) / Vec2(Columns - 1, Rows - 1);
              const float across = at.x * 2 - 1;
              const Vec3 position{across * Lerp(1.7F, 3.4F, at.y), 1 - at.y * at.y,
                                  8 * (1 - at.y) * (1 - at.y) + across * across};
              shapes::AddVertex(
                  curtain,
                  {position, axis::Up, {1, 1, 1, std::abs(across) == 1 ? 0 : 1}, {at.x, at.y * 2}});
            }
            shapes::JoinGrid(curtain, 0, Rows, Columns);
            return curtain;
          }};
}

// Repeats from top to bottom.
Asset<Picture> Streaks() {
  // uv.y goes round a ring in the noise and comes back to its start, so the scrolling curtain
  // shows no seam.
  return {"water/streaks", [] {
            return PaintPicture(128, [](Vec2 uv) {
              const float foam =
                  0.55F + shapes::Fractal(Vec3(uv.x * 14, Bearing(uv.y * 360, 0.55F)), 3);
              return Lerp(Rgb(0x8FC4D4, 0.75F), Rgb(0xFFFFFF), foam);
            });
          }};
}

}  // namespace

void AddLake(Object& root, const Clearing& outline, float level) {
  // Radii of 9 and 13 give 13 + 5 = 18, which is added beyond the ends on both axes.
  const float reach = std::max(outline.fromRadius, outline.toRadius) + Overlap;
  const Vec2 middle = (outline.from + outline.to) / 2.0F;
  const Vec2 size = glm::abs(outline.to - outline.from) + 2 * reach;
  Object& lake = root.AddChild("Lake", {middle.x, level, middle.y});
  lake.layer = layers::Water;
  lake.tag = tags::Water;
  // Set down by half its height, so that the top of the box is level with the water.
  lake.Add<Collider>(Collider::Box{{size.x, 0.2F, size.y}}, Vec3(0, -0.1F, 0)).trigger = true;
  Object& surface = lake.AddChild("Surface");
  // Only the child is scaled; on the lake itself this would stretch the collider too.
  surface.SetLocalScale({size.x, 1, size.y});
  surface.Add<MeshRenderer>(Sheet(), Material{.color = Rgb(0x1C7478),
                                              .gloss = 0.6F,
                                              .detail = Detail::Water,
                                              .detailSize = 1.1F,
                                              .detailStrength = 0.6F});
}

void AddWaterfall(Object& root, Vec3 foot, float heading, float height) {
  Object& falls = root.AddChild("Waterfall", foot, Euler(0, heading, 0));
  Object& curtain = falls.AddChild("Curtain");
  curtain.SetLocalScale({1, height, 1});
  Material water{
      .texture = Streaks(), .blend = Blend::Transparent, .unlit = true, .twoSided = true};
  // v grows from lip to foot, so a negative scroll carries the streaks down.
  water.textureScroll = {0, -0.55F};
  curtain.Add<MeshRenderer>(Curtain(), water);
  // Lifted a little so that it does not coincide with the lake's surface. About 2.5 * 3 = 7.5
  // patches are alive at once.
  falls.AddChild("Foam", {0, 0.06F, -1})
      .Add<ParticleSystem>(
          Emitter{.looping = true,
                  .rate = 2.5F,
                  .radius = 2.5F,
                  .flat = true,
                  .speed = {0},
                  .lifetime = {3},
                  .size = {4},
                  .growth = 4,
                  .level = true,
                  .colors = {{1, 1, 1, 0}, {1, 1, 1, 0.7F}, {1, 1, 1, 0.3F}, {1, 1, 1, 0}}},
          Spray);
  falls.Add<ParticleSystem>(
      Emitter{.looping = true,
              .rate = 5,
              .radius = 3,
              .flat = true,
              .direction = axis::Up,
              .spread = 60,
              .speed = {0.6F, 1.4F},
              .lifetime = {2.5F, 3.5F},
              .size = {3, 4.5F},
              .growth = 1.8F,
              .colors = {{1, 1, 1, 0}, {1, 1, 1, 0.55F}, {1, 1, 1, 0.25F}, {1, 1, 1, 0}}},
      Spray);
}

// Goes through the functions that AddLake and AddWaterfall use, so the asset names cannot differ.
void PrepareWater() {
  Sheet();
  Curtain();
  Streaks();
}

}  // namespace fern::places

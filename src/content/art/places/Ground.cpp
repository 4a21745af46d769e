/*
 * Builds the ground mesh pieces of a place: square tiles near the origin that share one painted
 * picture, and twelve sectors of hills around them coloured per vertex. The tiles and the picture
 * both read the same Land, while the hills read the place's own Height and are then simplified.
 * Woods are scattered over the simplified hills, and DistantHeight measures those same meshes, so
 * trees and queries agree with what is drawn. The makers hold the place by reference, so it must
 * outlive them.
 */
#include "content/art/places/Ground.h"

#include "content/art/places/Foliage.h"
#include "content/art/shapes/MeshEdit.h"

namespace fern::places {
namespace {

constexpr int TileCells = 14;
constexpr int PictureSide = 1024;
constexpr int Sectors = 12;
constexpr float Horizon = 520;

// Soft darkness round the foot of a prop, where the sky's light does not reach.
void Darken(Picture& picture, Vec2 centre, float radius) {
  // Clamping to the picture leaves an empty loop for a disc that lies well outside it.
  const glm::ivec2 from = glm::max(glm::ivec2(centre - radius), 0);
  const glm::ivec2 to = glm::min(glm::ivec2(centre + radius) + 1, picture.width - 1);
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) {
      // Here y counts up from the bottom, but the picture stores its top row first.
      glm::u8vec4& pixel = picture.pixels[(picture.height - 1 - y) * picture.width + x];
      // Darkest, at 0.55, within a quarter of the radius, then fading to no change at its rim.
      // Overlapping discs multiply.
      const float light =
          Lerp(0.55F, 1, SmoothStep(0.25F, 1, glm::distance(Vec2(x, y) + 0.5F, centre) / radius));
      pixel = shapes::Shade(Color(pixel), light);
    }
  }
}

Picture GroundPicture(const Place& place, const Land& land) {
  Picture picture = PaintPicture(PictureSide, [&](Vec2 uv) {
    const Vec2 point = (uv * 2.0F - 1.0F) * place.extent;
    return place.GroundColor(land.OnGround(point), land.Normal(point));
  });
  // With an extent of 128 this is 4 pixels to the metre, and a prop at the origin darkens round
  // pixel 512.
  const float pixelsPerMetre = PictureSide / (2 * place.extent);
  for (const Prop& prop : land.props) {
    const float radius = prop.species->shade * prop.scale * pixelsPerMetre;
    if (radius > 0) Darken(picture, (OnMap(prop.position) + place.extent) * pixelsPerMetre, radius);
  }
  return picture;
}

// Its cells are split as the height field's are, so that feet stand on what is seen.
Mesh Tile(const Place& place, const Land& land, glm::ivec2 first) {
  // One more vertex than cells each way, so that neighbouring tiles repeat the vertices on their
  // shared edge. Tiles at the far edges get what is left.
  const glm::ivec2 size = glm::min(land.ground.columns - first, TileCells + 1);
  Mesh mesh;
  for (int row = 0; row < size.y; ++row) {
    for (int column = 0; column < size.x; ++column) {
      const Vec3 point = land.ground.Point(first.x + column, first.y + row);
      const uint32_t at = shapes::AddVertex(mesh, {point, land.Normal(OnMap(point)), colors::White,
                                                   OnMap(point) / (2 * place.extent) + 0.5F});
      // The first row and column have no cell behind them. Cells well outside the circle are
      // dropped too, but their vertices stay, because the indices below count on full rows.
      if (row == 0 || column == 0 || glm::length(OnMap(point)) > place.extent + 4) continue;
      // In a tile 15 vertices wide, vertex 16 closes the quad 15, 16, 1, 0.
      shapes::JoinQuad(mesh, at - 1, at, at - size.x, at - size.x - 1);
    }
  }
  return mesh;
}

Vertex DistantVertex(const Place& place, Vec2 point) {
  const auto at = [&](Vec2 on) { return Vec3(on.x, place.Height(on), on.y); };
  const auto across = [&](Vec2 step) { return at(point + step) - at(point - step); };
  // The z step comes first so that the normal points up: on level ground (0, 0, 4) x (4, 0, 0) is
  // (0, 16, 0).
  const Vec3 normal = Normalized(glm::cross(across({0, 2}), across({2, 0})));
  const Vec3 position = at(point);
  return {position, normal, place.GroundColor(position, normal), {}};
}

// Its inner rim is tucked under the tiles.
Mesh Sector(const Place& place, int sector) {
  constexpr int Rings = 40;
  constexpr int Spokes = 29;
  constexpr int Triangles = 1200;
  const float inner = place.extent - 8;
  Mesh mesh;
  for (int ring = 0; ring < Rings; ++ring) {
    // Radii grow by a constant factor from the inner rim to the horizon, so cells get larger with
    // distance. From 120 to 520 that is about 3.8% a ring.
    const float radius = inner * std::pow(Horizon / inner, static_cast<float>(ring) / (Rings - 1));
    for (int spoke = 0; spoke < Spokes; ++spoke) {
      // Spoke 1 lies on the sector's first edge and spoke 27 on its last. Spokes 0 and 28 overlap
      // the neighbours, since each sector is simplified alone and its edges need not match theirs.
      const float turn = static_cast<float>(sector) + static_cast<float>(spoke - 1) / (Spokes - 3);
      Vertex vertex = DistantVertex(place, Bearing(turn * 360 / Sectors, radius));
      if (ring == 0) vertex.position.y -= 2;
      shapes::AddVertex(mesh, vertex);
    }
  }
  shapes::JoinGrid(mesh, 0, Rings, Spokes);
  shapes::Reduce(mesh, Triangles);
  return mesh;
}

Asset<Mesh> Hills(const Place& place, int sector) {
  return {fmt::format("{}/hills/{}", place.name, sector),
          [&place, sector] { return Sector(place, sector); }};
}

// The height of a sector's highest triangle under the point, if there is one: where simplifying
// it folded a steep slope over, that one is seen.
std::optional<float> HeightOn(const Mesh& hills, Vec2 point) {
  std::optional<float> highest;
  for (size_t i = 0; i < hills.indices.size(); i += 3) {
    const auto corner = [&](size_t which) {
      return hills.vertices[hills.indices[i + which]].position;
    };
    const Vec2 a = OnMap(corner(0));
    const Vec2 ab = OnMap(corner(1)) - a;
    const Vec2 ac = OnMap(corner(2)) - a;
    // Twice the signed area seen from above. Triangles that are nearly upright have almost none
    // and are skipped before the divisions. The sign cancels in b and c, so winding does not
    // matter.
    const float area = ab.x * ac.y - ab.y * ac.x;
    if (std::abs(area) < 1e-6F) continue;
    const Vec2 to = point - a;
    // b and c are the weights of the second and third corners. With ab = (4, 0), ac = (0, 4) and
    // to = (1, 2), the area is 16, b is 0.25 and c is 0.5, which is inside.
    const float b = (to.x * ac.y - to.y * ac.x) / area;
    const float c = (ab.x * to.y - ab.y * to.x) / area;
    if (b < 0 || c < 0 || b + c > 1) continue;
    const float height =
        corner(0).y + b * (corner(1).y - corner(0).y) + c * (corner(2).y - corner(0).y);
    highest = std::max(highest.value_or(height), height);
  }
  return highest;
}

// Treetops on the slopes that are neither too steep, too far nor turned away.
Mesh Woods(const Mesh& hills, float farthest) {
  constexpr float AreaOfATree = 36;
  // The valley's own trees hide whatever rises less steeply than this from its middle.
  constexpr float TreeLine = 0.15F;
  // Seeded from the mesh, so the same hills grow the same woods.
  Rng rng(hills.vertices.size());
  Mesh woods;
  for (size_t i = 0; i < hills.indices.size(); i += 3) {
    const auto corner = [&](size_t which) {
      return hills.vertices[hills.indices[i + which]].position;
    };
    const Vec3 face = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    const Vec3 slope = Normalized(face);
    if (slope.y < 0.33F || Length(Flat(corner(0))) > farthest ||
        glm::dot(slope, Normalized(corner(0))) > 0.3F)
      continue;
    // The face's length is twice the triangle's area. An area of 90 gives 2.5: two rounds are
    // certain and a third has an even chance. A tree refused below still uses up its round.
    for (float trees = Length(face) / 2 / AreaOfATree; rng.Chance(trees); --trees) {
      const Vec3 edge = Lerp(corner(1), corner(2), rng.Value());
      // The square root spreads the feet evenly over the triangle; without it they would crowd
      // towards the first corner.
      const Vec3 foot = Lerp(corner(0), edge, std::sqrt(rng.Value()));
      if (foot.y < Length(Flat(foot)) * TreeLine) continue;
      AddDistantCrown(woods, rng, foot + axis::Up * 1.5F, slope, rng.Range(3.6F, 6));
    }
  }
  return woods;
}

void AddSector(std::vector<Piece>& pieces, const Place& place, int sector) {
  const Asset<Mesh> hills = Hills(place, sector);
  pieces.push_back({hills, {.detail = Detail::Rock, .detailSize = 3.5F, .detailStrength = 0.7F}});
  if (!place.woodedHills) return;
  // The woods keep their own handle on the hills they are grown from.
  const Asset<Mesh> woods(fmt::format("{}/woods/{}", place.name, sector),
                          [&place, hills] { return Woods(*hills, place.extent + 135); });
  pieces.push_back({woods, LeafMaterial()});
}

}  // namespace

// `colorAt` may be called for several rows at once, so it must not change shared state.
Picture PaintPicture(int side, const std::function<Color(Vec2)>& colorAt) {
  Picture picture{side, side, std::vector<glm::u8vec4>(static_cast<size_t>(side) * side)};
  assets::ParallelFor(side, [&](int y) {
    for (int x = 0; x < side; ++x) {
      // The top row is stored first and gets the largest v: with a side of 4, row 0 is sampled at
      // 0.875.
      const Color color = colorAt((Vec2(x, side - 1 - y) + 0.5F) / static_cast<float>(side));
      // The added half rounds to the nearest step when the conversion cuts off the fraction.
      picture.pixels[y * side + x] = glm::clamp(color, 0.0F, 1.0F) * 255.0F + 0.5F;
    }
  });
  return picture;
}

float DistantHeight(const Place& place, Vec2 point) {
  const float turn = Heading(Vec3(point.x, 0, point.y)) / (360.0F / Sectors);
  const int sector = static_cast<int>(std::floor(turn));
  // The point's own sector is tried first, then its neighbours. Adding Sectors before the
  // remainder keeps the index from going negative: a heading of -10 gives sector -1, which becomes
  // 11.
  for (int next : {sector, sector + 1, sector - 1}) {
    const std::optional<float> height = HeightOn(*Hills(place, (next + Sectors) % Sectors), point);
    if (height) return *height;
  }
  // No triangle covers the point, as inside the inner rim or past the horizon.
  return place.Height(point);
}

std::vector<Piece> GroundPieces(const Place& place) {
  const Asset<Land> land = place.SolidLand();
  const Asset<Picture> picture(place.name + "/ground",
                               [&place, land] { return GroundPicture(place, *land); });
  const Material soil{
      .texture = picture, .detail = Detail::Ground, .detailSize = 0.05F, .detailStrength = 1.0F};
  std::vector<Piece> pieces;
  // With an extent of 128 there are 102 cells a side, which makes eight tiles each way, the last
  // ones narrower.
  const int cells = static_cast<int>(2 * place.extent / GroundSpacing);
  for (int z = 0; z < cells; z += TileCells) {
    for (int x = 0; x < cells; x += TileCells) {
      pieces.push_back({{fmt::format("{}/tile/{},{}", place.name, x, z),
                         [&place, land, x, z] {
                           return Tile(place, *land, {x, z});
                         }},
                        soil});
    }
  }
  for (int sector = 0; sector < Sectors; ++sector) AddSector(pieces, place, sector);
  return pieces;
}

}  // namespace fern::places

/*
 * Paints the leaf pictures into separate cells of one transparent sheet, and tells where each
 * lies. A painter lays down Blades, and its Brush turns each into a row of overlapping round dabs,
 * later ones covering earlier ones, so the order of strokes decides what lies in front. The Cells
 * table ties a Leaf to its area and its painter, and both the painting and LeafArea read it. Cells
 * may be painted at the same time, which works because their areas do not overlap and each Brush
 * has its own generator.
 */
#include "content/art/places/LeafSheet.h"

#include "content/art/places/Land.h"
#include "content/art/shapes/MeshEdit.h"

namespace fern::places {
namespace {

using shapes::Shade;

constexpr int SheetSide = 1024;
constexpr int Unit = SheetSide / 8;

// A pointed stroke. Lengths are in heights of the cell, with x = 0 at its middle and y up.
struct Blade {
  Vec2 from;
  Vec2 to;
  float halfWidth = 0;
  Color base;
  // Takes the base's colour unless given, so `base` has to be declared before it.
  Color tip = base;
  // Moves the middle of the stroke off the straight line.
  Vec2 bow;
  // Where it is widest: near 0 at its base, 1 in its middle.
  float belly = 0.6F;

  // The bow's factor is 0 at both ends and 1 in the middle, so the ends stay where they were put.
  Vec2 At(float t) const { return Lerp(from, to, t) + bow * 4.0F * t * (1 - t); }
};

// Paints one cell of the sheet.
class Brush {
 public:
  Brush(Picture& sheet, glm::ivec4 cell)
      : sheet(sheet), corner(cell.x * Unit, cell.y * Unit), size(cell.z * Unit, cell.w * Unit) {}

  // The half of the disc to the left of `along` is lighter, like a leaf's fold.
  void Dab(Vec2 at, float radius, Color color, Vec2 along = {}) {
    // Both axes are scaled by the cell's height, so shapes keep their proportions in cells of any
    // width. A cell of 2 by 4 units is 256 by 512 pixels, and x runs from -0.25 to 0.25 in it.
    const Vec2 centre = at * static_cast<float>(size.y) + Vec2(size.x / 2, 0);
    const float reach = radius * static_cast<float>(size.y) + 0.5F;
    // Leaves a margin of three pixels clear along the cell's edges, so that smoothed sampling near
    // an edge does not pick up the neighbouring leaf.
    const glm::ivec2 from = glm::max(glm::ivec2(centre - reach), 3);
    const glm::ivec2 to = glm::min(glm::ivec2(centre + reach), size - 4);
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) {
        const Vec2 offset = Vec2(x, y) + 0.5F - centre;
        // The rim fades over one pixel: for a radius of 2 pixels the reach is 2.5, with full cover
        // up to 1.5 and none from 2.5.
        const float cover = Clamp01(reach - glm::length(offset));
        if (cover <= 0) continue;
        // The sign of a cross product tells the side. Without a direction both products are 0 and
        // the whole dab stays light.
        const float fold = along.x * offset.y < along.y * offset.x ? 0.88F : 1;
        glm::u8vec4& pixel = Pixel({x, y});
        const Vec4 paint = glm::min(Shade(color, fold), 1.0F) * 255.0F;
        // An empty pixel starts from the paint's own colour with no alpha. Blending from the
        // sheet's black would leave dark fringes round the leaves.
        pixel = Lerp(pixel.a > 0 ? Vec4(pixel) : Vec4(Vec3(paint), 0), paint, cover);
      }
    }
  }

  void Draw(const Blade& blade) {
    // Dabs lie about 1.4 pixels apart, close enough to merge into one stroke. A straight blade 256
    // pixels long gets 181.
    const int steps = 2 + static_cast<int>(glm::distance(blade.from, blade.to) *
                                           static_cast<float>(size.y) * 0.7F);
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      // Widest where t to the power of `belly` is a half: at t = 0.5 for 1, about 0.31 for 0.6 and
      // about 0.03 for 0.2.
      const float width = blade.halfWidth * std::sin(Pi * std::pow(t, blade.belly));
      // The least radius keeps the pointed ends from vanishing.
      Dab(blade.At(t), std::max(width, 0.002F), Lerp(blade.base, blade.tip, t),
          blade.At(t + 0.01F) - blade.At(t));
    }
  }

  Rng rng;

 private:
  glm::u8vec4& Pixel(glm::ivec2 at) {
    // Cells are measured from the bottom left, while the picture stores its top row first.
    return sheet.pixels[(SheetSide - 1 - corner.y - at.y) * SheetSide + corner.x + at.x];
  }

  Picture& sheet;
  glm::ivec2 corner;
  glm::ivec2 size;
};

// Calls `leaflet` with how far along (0..1) and which side (-1, 1) each of `pairs` pairs is.
void InPairs(int pairs, const std::function<void(float, float)>& leaflet) {
  // The two of a pair are staggered, not opposite: two pairs give 0.125 left, 0.375 right, 0.625
  // left and 0.875 right.
  for (int i = 0; i < pairs * 2; ++i) {
    leaflet((static_cast<float>(i) + 0.5F) / static_cast<float>(pairs * 2),
            i % 2 == 0 ? -1.0F : 1.0F);
  }
}

void PaintPalm(Brush& brush) {
  InPairs(30, [&](float t, float side) {
    const Vec2 from{0, 0.08F + 0.8F * t};
    // Leaflets are longest near the middle of the leaf and about half as long at either end.
    const float length = 0.27F * std::sin(Pi * (0.16F + 0.7F * t)) * brush.rng.Range(0.88F, 1);
    const float light = brush.rng.Range(0.85F, 1.08F);
    brush.Draw({from,
                from + Bearing(side * Lerp(66, 14, t * t), length),
                0.0115F,
                Shade(Rgb(0x3F7F2C), light),
                Shade(Rgb(0x8CB840), light),
                {0, -0.012F}});
  });
  // The midrib comes last, to cover the roots of the leaflets.
  brush.Draw({{0, 0}, {0, 0.97F}, 0.008F, Rgb(0x8C9A44), Rgb(0xA8C455), {}, 0.2F});
}

void PaintFern(Brush& brush) {
  InPairs(17, [&](float t, float side) {
    const Vec2 from{0, 0.1F + 0.86F * std::pow(t, 0.85F)};
    const float length = 0.23F * std::sin(Pi * std::pow(0.04F + 0.92F * t, 0.6F));
    const float heading = side * Lerp(84, 52, t);
    const Blade pinna{from,           from + Bearing(heading, length),
                      length * 0.05F, Rgb(0x3C8030),
                      Rgb(0x86BE48),  {0, -0.008F}};
    // The same pairing again, one level down: small leaflets along each pinna, shorter towards its
    // tip and angled from its heading.
    InPairs(10, [&](float u, float hand) {
      const Color green = Lerp(pinna.base, pinna.tip, 0.55F * u + 0.45F * t);
      brush.Draw(
          {pinna.At(u),
           pinna.At(u) + Bearing(heading + hand * 62, (0.012F + length * 0.12F) * (1.1F - u * u)),
           0.0062F, Shade(green, 0.9F), Shade(green, 1.1F)});
    });
    brush.Draw(pinna);
  });
  brush.Draw({{0, 0}, {0, 0.98F}, 0.005F, Rgb(0x4F5F28), Rgb(0x8CC04C), {}, 0.2F});
}

// Sprigs of small leaves, the deeper ones darker.
void PaintSprigs(Brush& brush, Color deep, Color outer) {
  constexpr int Sprigs = 58;
  for (int i = 0; i < Sprigs; ++i) {
    const float depth = static_cast<float>(i) / Sprigs;
    const float heading = static_cast<float>(i) * 137.5F;
    // Gives the outline five lobes, by drawing the reach in to 0.6 between them.
    const float lobe = 0.8F + 0.2F * std::sin(glm::radians(heading * 5));
    // A power of 0.5 would spread the sprigs evenly over the disc; 0.4 moves them somewhat towards
    // the rim.
    const Vec2 at =
        Vec2(0, 0.5F) + Bearing(heading, 0.41F * lobe * std::pow(brush.rng.Value(), 0.4F));
    // Sprigs painted later, which lie on top, are paler, and so are those higher up.
    const Color color = Lerp(deep, outer, depth * 0.75F + (at.y - 0.3F) * 0.4F);
    for (int leaf = -3; leaf <= 3; ++leaf) {
      const Vec2 to =
          at + Bearing(heading + static_cast<float>(leaf) * 44 + brush.rng.Range(-12, 12),
                       brush.rng.Range(0.075F, 0.105F));
      brush.Draw(
          {at, to, 0.016F, Shade(color, 0.72F), Shade(color, brush.rng.Range(1, 1.18F)), {}, 1});
    }
  }
}

void PaintCluster(Brush& brush) { PaintSprigs(brush, Rgb(0x356A2E), Rgb(0xA8CC4C)); }
void PaintBlossom(Brush& brush) { PaintSprigs(brush, Rgb(0xA83428), Rgb(0xFFB048)); }

void PaintTuft(Brush& brush, int blades, float spread, float tallest, Color base, Color tip) {
  for (int i = 0; i < blades; ++i) {
    const float x = brush.rng.Range(-spread, spread);
    // Blades at the edges of the tuft are up to 40% shorter than those in its middle.
    const float height = brush.rng.Range(0.45F, 1) * tallest * (1 - 0.4F * std::abs(x) / spread);
    const float lean = x * 0.35F + brush.rng.Range(-0.17F, 0.17F);
    brush.Draw({{x, 0},
                {x + lean, height},
                0.015F,
                base,
                Shade(tip, brush.rng.Range(0.85F, 1.1F)),
                {-lean * 0.25F, 0.04F},
                0.3F});
  }
}

void PaintGrass(Brush& brush) { PaintTuft(brush, 52, 0.46F, 0.97F, Rgb(0x588432), Rgb(0xB8D064)); }
void PaintDryGrass(Brush& brush) {
  PaintTuft(brush, 17, 0.2F, 0.97F, Rgb(0x4C3C34), Rgb(0xB49060));
}

void PaintFlowers(Brush& brush) {
  PaintTuft(brush, 30, 0.5F, 0.72F, Rgb(0x28582A), Rgb(0x4C8C3A));
  const std::array petals{Rgb(0xFFF6E0), Rgb(0xFFD23C), Rgb(0xFF7A48), Rgb(0xFFE680)};
  for (int i = 0; i < 11; ++i) {
    // Eleven heads at even steps from -0.55 to 0.55, with only their heights left to chance.
    const Vec2 head{static_cast<float>(i - 5) * 0.11F, brush.rng.Range(0.36F, 0.8F)};
    brush.Draw({{head.x * 0.6F, 0}, head, 0.017F, Rgb(0x28582A), Rgb(0x447C34), {}, 0.3F});
    for (float heading = 0; heading < 360; heading += 60) {
      // Turned by the head's own x, so that the flowers do not all show their petals at the same
      // angles.
      brush.Draw({head,
                  head + Bearing(heading + head.x * 200, 0.085F),
                  0.024F,
                  petals[i % 4],
                  petals[i % 4],
                  {},
                  1.3F});
    }
    brush.Dab(head, 0.02F, Rgb(0xD88A1C));
  }
}

// A broad heart with pale veins.
void PaintTaro(Brush& brush) {
  const Color dark = Rgb(0x2F7436);
  const Color light = Rgb(0x5CA846);
  // Two broad strokes start apart and meet at the tip; their overlap makes the heart, with its
  // notch at the bottom.
  for (float side : {-1.0F, 1.0F})
    brush.Draw({{side * 0.16F, 0.12F}, {0, 0.97F}, 0.2F, dark, light, {side * 0.06F, 0}, 0.7F});
  InPairs(5, [&](float t, float side) {
    const Vec2 from{0, 0.3F + 0.5F * t};
    brush.Draw({from,
                from + Bearing(side * Lerp(105, 30, t), 0.3F - 0.18F * t),
                0.005F,
                Rgb(0x98C868),
                light,
                {0, -0.02F},
                0.3F});
  });
  brush.Draw({{0, 0}, {0, 0.93F}, 0.012F, Rgb(0x6E9C44), Rgb(0x9CCC6C), {}, 0.3F});
}

void PaintNeedles(Brush& brush) {
  InPairs(7, [&](float t, float side) {
    const Vec2 from{0, 0.14F + 0.6F * t};
    const Blade twig{
        from,          from + Bearing(side * Lerp(62, 8, t), Lerp(0.46F, 0.22F, t * t)),
        0.017F,        Rgb(0x28542E),
        Rgb(0x74A44C), {0, -0.03F}};
    InPairs(9, [&](float u, float hand) {
      // Needle headings are measured from the upright, not from the twig: 85 and -15 degrees on
      // the right side, mirrored on the left.
      brush.Draw({twig.At(u), twig.At(u) + Bearing(side * 35 + hand * 50, 0.068F), 0.009F,
                  Lerp(twig.base, twig.tip, u)});
    });
    brush.Draw(twig);
  });
  brush.Draw({{0, 0}, {0, 0.8F}, 0.018F, Rgb(0x54402C), Rgb(0x3C6432), {}, 0.2F});
}

void PaintReeds(Brush& brush) {
  PaintTuft(brush, 22, 0.22F, 0.95F, Rgb(0x44702E), Rgb(0x9CB850));
  for (float x : {-0.2F, 0.03F, 0.22F}) {
    const Vec2 head{x, brush.rng.Range(0.68F, 0.8F)};
    brush.Draw({{x / 2, 0}, head, 0.008F, Rgb(0x5C8034), Rgb(0x84A048), {}, 0.3F});
    // The head starts a little below the end of its stalk, so that no gap shows between them.
    brush.Draw({head - Vec2(0, 0.04F),
                head + Vec2(x / 8, 0.15F),
                0.02F,
                Rgb(0x5C3A1E),
                Rgb(0x7C5028),
                {},
                1});
  }
}

void PaintVine(Brush& brush) {
  for (float x : {-0.1F, 0.1F}) {
    // The left stem is the longer one, and each bows outwards.
    const Blade stem{
        {x, 0}, {x, x < 0 ? 0.93F : 0.66F}, 0.007F, Rgb(0x445C28), Rgb(0x56802E), {x * 0.3F, 0},
        0.2F};
    brush.Draw(stem);
    InPairs(13, [&](float t, float side) {
      brush.Draw({stem.At(t), stem.At(t) + Bearing(side * brush.rng.Range(25, 75), 0.075F), 0.016F,
                  Rgb(0x3A7230), Rgb(0x78AC44)});
    });
  }
}

struct Cell {
  // Left, bottom, width and height, in eighths of the sheet.
  glm::ivec4 area;
  // Expects its cell to be empty at the start.
  void (*paint)(Brush&);
};

// In the order of Leaf.
const Cell Cells[] = {
    {{0, 0, 2, 4}, PaintPalm},    {{2, 0, 2, 4}, PaintFern},     {{4, 0, 3, 3}, PaintCluster},
    {{0, 4, 3, 2}, PaintGrass},   {{3, 4, 3, 2}, PaintFlowers},  {{6, 4, 2, 2}, PaintTaro},
    {{0, 6, 2, 2}, PaintNeedles}, {{2, 6, 2, 2}, PaintDryGrass}, {{4, 6, 2, 2}, PaintReeds},
    {{7, 0, 1, 2}, PaintVine},    {{6, 6, 2, 2}, PaintBlossom},
};

Picture PaintSheet() {
  Picture sheet{SheetSide, SheetSide, std::vector<glm::u8vec4>(size_t{SheetSide} * SheetSide)};
  assets::ParallelFor(std::size(Cells), [&](int index) {
    // The brush refers to the sheet rather than copying it, so the strokes land in the picture
    // returned below.
    Brush brush(sheet, Cells[index].area);
    Cells[index].paint(brush);
  });
  return sheet;
}

}  // namespace

Rect LeafArea(Leaf leaf) {
  // Turns eighths of the sheet into texture coordinates: the cluster's {4, 0, 3, 3} becomes (0.5,
  // 0) to (0.875, 0.375).
  const Vec4 area = Vec4(Cells[static_cast<int>(leaf)].area) / 8.0F;
  return {{area.x, area.y}, {area.x + area.z, area.y + area.w}};
}

Material LeafMaterial() {
  // Leaves are single sheets without a back, so they have to be drawn from both sides.
  return {.texture = Asset<Picture>("places/leaves", PaintSheet),
          .blend = Blend::Cutout,
          .twoSided = true,
          .wind = 0.12F};
}

}  // namespace fern::places

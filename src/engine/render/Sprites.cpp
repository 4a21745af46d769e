#include "engine/render/Sprites.h"

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Patterns.h"

namespace fern {
namespace {

constexpr float LayerReach = 4;

// The octagon whose sides touch the circle that fills the unit square, going round it.
constexpr float Cut = 0.29289322F;  // 1 - 1 / sqrt(2)
constexpr std::array<Vec2, Sprites::RoundSides> RoundCorners = {
    Vec2(0, Cut),     Vec2(Cut, 0),     Vec2(1 - Cut, 0), Vec2(1, Cut),
    Vec2(1, 1 - Cut), Vec2(1 - Cut, 1), Vec2(Cut, 1),     Vec2(0, 1 - Cut)};

Sprites Begin(const Renderer& renderer) {
  const Material& look = renderer.material;
  return {.texture = look.texture ? look.texture : patterns::SoftDot(), .haze = look.haze};
}

// The material's colour in the light of the place; sprites have no normals to shade by.
Color Tint(const Material& look, const Atmosphere& air) {
  if (look.unlit || look.blend == Blend::Additive) return look.color;
  return look.color * Color(glm::sqrt(air.skyLight + air.sunLight * 0.5F), 1);
}

Color Premultiplied(Color color, Blend blend) {
  return {Vec3(color) * color.a, blend == Blend::Additive ? 0 : color.a};
}

Color Along(std::span<const Color> colors, float share) {
  if (colors.empty()) return Color(1);
  const float at = Clamp01(share) * static_cast<float>(colors.size() - 1);
  const auto index = static_cast<size_t>(at);
  return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], glm::fract(at));
}

// A particle's half width and half height.
std::pair<Vec3, Vec3> Axes(const Emitter& emitter, const ParticleSystem::Particle& particle,
                           float half, const View& view) {
  const Vec3 velocity = glm::conjugate(view.rotation) * particle.velocity;
  const Vec3 seen(velocity.x, velocity.y, 0);
  if (emitter.stretch > 0 && Length(seen) > 1e-3F) {
    const Vec3 along = Normalized(seen);
    return {view.rotation * Vec3(along.y, -along.x, 0) * half,
            view.rotation * (along * half + seen * emitter.stretch / 2.0F)};
  }
  const Quat facing =
      (emitter.level ? Euler(90, 0, 0) : view.rotation) * Euler(0, 0, particle.angle);
  return {facing * axis::Right * half, facing * axis::Up * half};
}

// A puff low over the ground would be cut by a straight line where its flat picture meets the
// ground. Its corners below its middle slide along their lines of sight, which keeps the picture
// where it is on screen, up to the height of the middle, as the round front of a ball would reach
// out of the ground towards the eye; but no nearer than the ball's front.
Vec3 Lifted(Vec3 corner, Vec3 middle, float half, Vec3 eye) {
  constexpr float FrontReach = 1.5F;
  if (corner.y >= middle.y || eye.y <= middle.y) return corner;
  const float level = (eye.y - middle.y) / (eye.y - corner.y);
  const float front = 1 - FrontReach * half / Distance(eye, corner);
  return Lerp(eye, corner, std::max({level, front, 0.5F}));
}

Sprites Make(const ParticleSystem& system, const View& view) {
  Sprites sprites = Begin(system);
  sprites.sides = Sprites::RoundSides;
  const Emitter& emitter = system.emitter;
  const Color tint = Tint(system.material, view.air);
  for (ParticleSystem::Particle particle : system.Particles()) {
    if (!emitter.worldSpace) {
      particle.position = system.object.TransformPoint(particle.position);
      particle.velocity = system.object.Rotation() * particle.velocity;
    }
    const float share = particle.age / particle.lifetime;
    const float half = particle.size * Lerp(1, emitter.growth, share * (2 - share)) / 2;
    Color color = tint * Along(emitter.colors, share);
    // One that would fill the screen blinds the player and costs a frame's time.
    const float distance = Distance(particle.position, view.eye);
    color.a *= SmoothStep(half * 1.5F, half * 4, distance);
    if (color.a < 0.004F) continue;
    const float nearer = std::max(1 - emitter.lead * system.object.Scale().x / distance, 0.5F);
    const auto [right, up] = Axes(emitter, particle, half, view);
    for (const Vec2& uv : RoundCorners) {
      Vec3 corner = particle.position + right * (uv.x * 2 - 1) + up * (uv.y * 2 - 1);
      if (!emitter.level) corner = Lifted(corner, particle.position, half, view.eye);
      sprites.corners.push_back(
          {Lerp(view.eye, corner, nearer), uv, Premultiplied(color, system.material.blend)});
    }
  }
  return sprites;
}

Sprites Make(const LineRenderer& line, const View& view) {
  Sprites sprites = Begin(line);
  const Material& look = line.material;
  const int last = static_cast<int>(line.points.size()) - 1;
  const auto point = [&](int i) {
    const Vec3 given = line.points[std::clamp(i, 0, last)];
    return line.worldSpace ? given : line.object.TransformPoint(given);
  };
  const auto corner = [&](int i, float side) -> Sprites::Corner {
    const float share = static_cast<float>(i) / last;
    const Vec3 across = Normalized(glm::cross(point(i + 1) - point(i - 1), point(i) - view.eye));
    // Without a texture, the middle of the soft dot gives the ribbon soft edges.
    const float u = look.texture ? share * look.textureScale.x + look.textureOffset.x : 0.5F;
    const Color color = Tint(look, view.air) * Lerp(line.startColor, line.endColor, share);
    return {point(i) + across * (side - 0.5F) * Lerp(line.startWidth, line.endWidth, share),
            {u, side},
            Premultiplied(color, look.blend)};
  };
  for (int i = 0; i < last; ++i) {
    sprites.corners.insert(sprites.corners.end(),
                           {corner(i, 0), corner(i + 1, 0), corner(i + 1, 1), corner(i, 1)});
  }
  return sprites;
}

Sprites Make(const TextMesh& label, const View& /*view*/) {
  constexpr float PixelSize = 64;
  Sprites sprites{.haze = 0, .onTop = label.onTop};
  const float em = static_cast<float>(label.fontSize) * label.characterSize / 10;
  const typefaces::Line line = typefaces::Shape(label.text, Font::Bold);
  const Vec2 start = Vec2(line.width, fonts::CapHeight(Font::Bold, 1)) * -0.5F;
  const Color fill = label.color * label.material.color;
  for (const auto& [growth, color] : {std::pair(4.0F, Color(0, 0, 0, fill.a * 0.8F)), {0, fill}}) {
    for (const auto& [id, x] : line.glyphs) {
      const auto [box, uv] = GlyphAtlas::Get().Find(id, PixelSize, growth);
      for (const Vec2& corner : Rect::Corners) {
        const Vec2 at = (start + Vec2(x, 0) + box.At(corner) / PixelSize) * em;
        sprites.corners.push_back({label.object.TransformPoint({at, 0}), uv.At(corner),
                                   Premultiplied(color, Blend::Transparent)});
      }
    }
  }
  return sprites;
}

const Texture& White() {
  static const Texture white = Asset<Picture>(Picture{1, 1, {{255, 255, 255, 255}}});
  return white;
}

// Each of the painter's batches, a triangle at a time, on the plane across the line of sight at
// the object's place.
void AddFlat(const FlatRenderer& flat, const View& view, std::vector<Sprites>& all) {
  const Vec3 place = flat.object.Position();
  const float ahead = glm::dot(place - view.eye, view.rotation * axis::Forward);
  if (!view.Sees(flat.object.layer) || !flat.paint || ahead <= 0) return;
  const float pixelsPerMetre = view.PixelsPerMetreAt(ahead);
  // Close up it stops growing, so that a health bar over a creature at arm's length never covers
  // the view.
  const float largest = static_cast<float>(view.size.y) / 720;
  const float scale = std::min(pixelsPerMetre * flat.object.Scale().y, largest);
  Painter painter;
  painter.transform = {Vec3(scale, 0, 0), Vec3(0, scale, 0), Vec3(0, 0, 1)};
  flat.paint(painter);

  const Vec3 right = view.rotation * axis::Right / pixelsPerMetre;
  const Vec3 up = view.rotation * axis::Up / pixelsPerMetre;
  for (size_t i = 0; i < painter.batches.size(); ++i) {
    const Painter::Batch& batch = painter.batches[i];
    const Texture& texture = batch.glyphs || batch.texture ? batch.texture : White();
    Sprites sprites{.sides = 3,
                    .texture = texture,
                    .haze = 0,
                    .hides = true,
                    .distance = Distance(place, view.eye)};
    const bool last = i + 1 == painter.batches.size();
    const size_t end = last ? painter.indices.size() : painter.batches[i + 1].firstIndex;
    for (size_t k = batch.firstIndex; k < end; ++k) {
      const Painter::Point& point = painter.points[painter.indices[k]];
      sprites.corners.push_back({place + right * point.position.x + up * point.position.y, point.uv,
                                 Color(point.color) / 255.0F});
    }
    if (!sprites.corners.empty()) all.push_back(std::move(sprites));
  }
}

template <class... Kinds>
std::vector<Sprites> Gather(const View& view) {
  std::vector<Sprites> all;
  const auto add = [&](const auto& renderer) {
    if (!view.Sees(renderer.object.layer)) return;
    Sprites sprites = Make(renderer, view);
    // The layers of one effect share their parent's distance, and so keep their order.
    const Ref<Object> parent = renderer.object.Parent();
    const bool layered = parent && Length(renderer.object.LocalPosition()) < LayerReach;
    sprites.distance = Distance((layered ? *parent : renderer.object).Position(), view.eye);
    if (!sprites.corners.empty()) all.push_back(std::move(sprites));
  };
  (ForEachLive<Kinds>(add), ...);
  return all;
}

}  // namespace

std::vector<Sprites> GatherSprites(const View& view) {
  std::vector<Sprites> all = Gather<ParticleSystem, LineRenderer, TrailRenderer, TextMesh>(view);
  ForEachLive<FlatRenderer>([&](const FlatRenderer& flat) { AddFlat(flat, view, all); });
  return all;
}

}  // namespace fern

#include "content/art/creatures/Adornments.h"

#include <optional>

#include "content/art/creatures/CreatureSculptor.h"
#include "content/art/shapes/MeshEdit.h"

namespace fern::art::adorn {
namespace {

using Sculptor = CreatureSculptor;
using Effect = Form::Effect;

constexpr unsigned Ivory = Sculptor::Ivory;
constexpr unsigned OldBone = 0x9C8A68;

// Calls `add(t)` for evenly spread t from 0 to 1.
template <class Add>
void Spread(int count, Add add) {
  for (int i = 0; i < count; ++i) add(static_cast<float>(i) / (count - 1));
}

// A row of pointed scutes from the nape, or from `from`, to the tail, as tall as `size` times the
// body is thick.
void Ridge(Sculptor& s, int count, float size, unsigned tipColor, std::optional<float> from = {}) {
  const float start = from.value_or(s.anatomy.neck.back().z);
  Spread(count, [&](float t) {
    const float z = Lerp(start, s.anatomy.tail.back().z * 0.93F, std::pow(t, 1.15F));
    const auto [position, normal] = s.OnBody(z, 0);
    const float height = size * Lerp(s.SpineAt(z).radius, s.anatomy.hips.radius, 0.35F);
    const Vec3 up = Normalized(normal * Vec3(0, 1, 1));
    const Vec3 along = glm::cross(axis::Right, up);
    s.AddHorn(position, {(up - along * 0.55F) * height,
                         std::min(height * 0.5F, size * 0.2F + 0.06F * s.anatomy.hips.radius),
                         {},
                         s.hide.back,
                         tipColor,
                         4});
  });
}

// A sheet of skin on the back, with a rib standing out of it now and then. The lower `round`,
// the squarer its top.
void Sail(Sculptor& s, float from, float to, int ribs, float round = 0.6F) {
  const float height = s.anatomy.sailHeight;
  const auto heightAt = [&](float t) {
    return height * (0.2F + 0.8F * std::pow(std::sin(Pi * Lerp(0.02F, 0.98F, t)), round));
  };
  const float thickness = height * 0.04F;
  std::vector<std::vector<Form::Section>> ribLines;
  Spread(ribs, [&](float t) {
    Form::Section root = s.SpineAt(Lerp(from, to, t));
    const Vec3 rib = Euler((t - 0.5F) * 34, 0, 0) * axis::Up * heightAt(t);
    root.position.y += root.radius * 0.85F;
    const float web = (to - from) / ribs * 1.25F;
    const Vec3 top = root.position + rib;
    s.Add({.sections = {{root.position, web, thickness * 2, root.bone},
                        {top - Normalized(rib) * web, web, thickness, root.bone}},
           .blend = thickness});
    s.Add({.sections = {{root.position + rib * 0.8F, web * 0.7F, height}, {top, web, height}},
           .blend = Length(rib) * 0.3F,
           .effect = Effect::Paint,
           .color = Rgb(s.hide.accent, 0.7F)});
    ribLines.push_back({{root.position, web * 0.1F, height}, {top, web * 0.03F, height}});
    s.AddHorn(
        top - rib * 0.06F,
        {Normalized(rib) * (height * 0.17F), thickness * 0.8F, {}, s.hide.accent, s.hide.back, 4},
        root.bone);
  });
  for (const auto& line : ribLines) {
    s.Add({.sections = line,
           .blend = thickness,
           .effect = Effect::Paint,
           .color = Rgb(s.hide.back, 0.75F)});
  }
}

void Quills(Sculptor& s, int count, float length) {
  Spread(count, [&](float t) {
    const Vec3 base = s.OnSkull({0, 0.1F, Lerp(0.34F, -0.12F, t)}, {0, 1, -0.5F * t});
    const Vec3 reach = s.rig.headTilt * Euler(-Lerp(35, 75, t), 0, 0) * axis::Up *
                       (length * Lerp(0.7F, 1.1F, std::sin(Pi * t)));
    s.AddBlade(s.rig.OnHead(base),
               {reach, glm::cross(axis::Right, reach) * 0.17F, s.hide.back, s.hide.accent});
  });
}

// Wings folded back along the forearms, their feathers rooted on the skin and shortest at the
// elbow, so that they end ahead of the knee and clear of the upper arm whichever way the arm
// swings; and a fan along the end of the tail.
void Plumes(Sculptor& s, float length) {
  const LimbAnatomy& arm = s.anatomy.fore;
  Spread(8, [&](float t) {
    const float along = Lerp(0.1F, 1, t);
    const Vec3 base = Lerp(arm.middle.Position(), arm.ball.Position(), along) +
                      axis::Right * (Lerp(arm.middle.radius, arm.ball.radius, along) * 0.7F);
    const Vec3 reach =
        Euler(Lerp(96, 78, t), 0, 0) * Vec3(0.25F, -1, 0) * (length * Lerp(0.4F, 1.1F, t));
    s.AddBlade(base,
               {reach, Normalized(glm::cross(reach, {1, 0, 0.2F})) * (length * 0.15F), s.hide.back,
                s.hide.accent},
               s.rig.fore[1]);
  });
  const float tip = s.anatomy.tail.back().z;
  Spread(11, [&](float t) {
    const Form::Section at = s.SpineAt(Lerp(tip * 0.6F, tip, t));
    for (const float roll : {-50.0F, 50.0F}) {
      const Quat way = Euler(0, 0, roll) * Euler(0, -Lerp(48, 8, t * t), 0);
      const Vec3 reach = way * Vec3(0, 0, -length * Lerp(0.6F, 1.2F, t));
      s.AddBlade(at.position + axis::Right * 0.01F,
                 {reach, way * Euler(0, 0, 14) * axis::Right * (length * 0.16F), s.hide.back,
                  s.hide.accent},
                 at.bone);
    }
  });
}

// A thin, rounded crest that stands on the skull.
void Crest(Sculptor& s, std::vector<Form::Section> sections, Vec3 side = axis::Right) {
  s.AddToHead({.sections = std::move(sections),
               .blend = 0.025F,
               .color = Rgb(s.hide.accent),
               .side = side});
}

void BrowHorn(Sculptor& s, const Sculptor::Horn& horn, float behindEye = 0.03F) {
  const HeadAnatomy& head = s.anatomy.head;
  s.AddHeadHorn(s.OnSkull({0, head.back.height * 0.5F, head.eyeZ - behindEye}, {0.62F, 1, 0}),
                horn);
}

void NoseStuds(Sculptor& s, int count, float size) {
  Spread(count, [&](float t) {
    s.AddHeadHorn(s.OnSkull({0, 0.08F, Lerp(0.5F, 0.82F, t)}, axis::Up),
                  {Vec3(0, size, -0.3F * size), size * 0.8F, {}, s.hide.back, s.hide.accent, 5});
  });
}

}  // namespace

void Raptor(Sculptor& s) {
  Quills(s, 6, 0.3F);
  Ridge(s, 34, 0.13F, s.hide.marking);
}

void Velociraptor(Sculptor& s) {
  Quills(s, 8, 0.42F);
  Plumes(s, 0.55F);
}

void Ovi(Sculptor& s) {
  Crest(s, {{{0, 0.44F, 0.66F}, 0.14F, 0.07F},
            {{0, 0.64F, 0.42F}, 0.27F, 0.06F},
            {{0, 0.6F, 0.14F}, 0.2F, 0.055F}});
  s.AddToHead(
      {.sections = {{{0, -0.3F, 0.3F}, 0.16F, 0.06F}}, .blend = 0.03F, .color = Rgb(s.hide.accent)},
      Sculptor::JawPiece);
  Plumes(s, 0.66F);
}

// Twin crests, and a ruff of ribbed skin spread behind the jaws: it sweeps back like a cup, so
// that it shows from the side, and ends above the throat, clear of the open jaw.
void Dilo(Sculptor& s) {
  // Two thin plates side by side along the skull, from the nostrils to behind the eyes.
  Crest(s,
        {{{0.05F, 0.18F, 0.84F}, 0.03F, 0.018F},
         {{0.07F, 0.26F, 0.7F}, 0.08F, 0.018F},
         {{0.08F, 0.32F, 0.54F}, 0.11F, 0.018F},
         {{0.09F, 0.35F, 0.38F}, 0.11F, 0.018F},
         {{0.09F, 0.33F, 0.24F}, 0.07F, 0.018F}},
        {1, -0.15F, 0});
  constexpr int Folds = 12;
  const std::pair<float, unsigned> rings[] = {
      {0.1F, s.hide.back},    {0.45F, s.hide.flank},  {0.6F, 0xF5C832}, {0.72F, 0xF5C832},
      {0.76F, s.hide.accent}, {0.92F, s.hide.accent}, {1, 0x2A1410}};
  Mesh ruff;
  for (const auto& [out, color] : rings) {
    for (int fold = 0; fold <= Folds; ++fold) {
      const float rib = fold % 2 == 0;
      const float span = out * (0.74F + 0.1F * rib) * (0.8F + 0.2F * std::sin(Pi * fold / Folds));
      const Vec3 point =
          Euler(0, 0, -Lerp(16, 112, static_cast<float>(fold) / Folds)) * axis::Up * span;
      shapes::AddVertex(
          ruff, {s.rig.OnHead(point + Vec3(0, 0.08F, out * (0.05F * rib - 0.5F + 0.08F * out))),
                 {},
                 shapes::Shade(Rgb(color), 1 - 0.3F * rib)});
    }
  }
  shapes::JoinGrid(ruff, 0, std::size(rings), Folds + 1);
  Mesh back = ruff;
  std::ranges::reverse(back.indices);
  shapes::Append(ruff, back);
  shapes::SmoothShade(ruff);
  s.AddTrim(std::move(ruff), axis::Right, s.rig.ruff);
  Ridge(s, 30, 0.12F, s.hide.accent);
}

void Trex(Sculptor& s) {
  Ridge(s, 38, 0.17F, s.hide.marking);
  NoseStuds(s, 5, 0.03F);
  BrowHorn(s, {{0.03F, 0.06F, -0.03F}, 0.05F, {}, s.hide.accent, OldBone});
}

void Orthros(Sculptor& s) {
  Ridge(s, 24, 0.36F, s.hide.accent);
  BrowHorn(s, {{0.05F, 0.16F, -0.22F}, 0.05F, {0, 0.03F, 0.02F}, s.hide.back, Ivory, 5});
}

void Carnotaurus(Sculptor& s) {
  // The bull's horns over the eyes, thick and swept out, that show from the side too.
  BrowHorn(s, {{0.34F, 0.3F, 0.01F}, 0.12F, {0.05F, -0.04F, 0}, Sculptor::DarkHorn, Ivory, 7});
  Ridge(s, 30, 0.18F, s.hide.marking);
  for (const float degrees : {28.0F, 52.0F}) {
    Spread(16, [&](float t) {
      const auto [position, normal] = s.OnBody(Lerp(s.anatomy.neck[1].z, -3.4F, t), degrees);
      s.AddHorn(position, {normal * 0.08F, 0.08F, {}, s.hide.back, OldBone, 5});
    });
  }
}

// A tall sail from the shoulders to the tail, square-topped, so that it is not Dimetrodon's fan.
void Spinosaurus(Sculptor& s) {
  Sail(s, -2.6F, 2.7F, 14, 0.25F);
  Crest(s, {{{0, 0.17F, 0.5F}, 0.02F, 0.012F}, {{0, 0.2F, 0.42F}, 0.04F, 0.012F}});
}

void Drake(Sculptor& s) {
  BrowHorn(
      s, {{0.16F, 0.36F, -0.52F}, 0.08F, {0.03F, -0.06F, -0.04F}, Sculptor::DarkHorn, 0xE8D0A0, 7},
      0.1F);
  s.AddHeadHorn(s.OnSkull({0, 0.08F, 0.84F}, axis::Up),
                {{0, 0.15F, -0.03F}, 0.045F, {0, 0, 0.015F}, Sculptor::DarkHorn, 0xE8D0A0});
  Spread(3, [&](float t) {
    s.AddHeadHorn(s.OnSkull({0, Lerp(0.05F, 0.24F, t), 0.14F}, axis::Right),
                  {{0.14F, 0.1F * t - 0.03F, -0.2F}, 0.045F, {}, s.hide.back, s.hide.accent, 5});
  });
  Ridge(s, 26, 0.62F, s.hide.accent);
}

// The brood's master: long horns swept back from the brow, and a crest of great spikes from the
// neck down the back, so that it is told from the others at a distance. The horns rise steeply
// and apart, and the crest begins behind them, so that they clear it as the head tosses.
void FireBoss(Sculptor& s) {
  BrowHorn(s,
           {{0.36F, 0.62F, -0.68F}, 0.12F, {0.05F, 0.1F, -0.06F}, Sculptor::DarkHorn, 0xE8D0A0, 7},
           0.12F);
  s.AddHeadHorn(s.OnSkull({0, 0.08F, 0.8F}, axis::Up),
                {{0, 0.24F, -0.05F}, 0.06F, {0, 0, 0.02F}, Sculptor::DarkHorn, 0xE8D0A0});
  Spread(3, [&](float t) {
    s.AddHeadHorn(s.OnSkull({0, Lerp(0.05F, 0.24F, t), 0.14F}, axis::Right),
                  {{0.2F, 0.12F * t - 0.03F, -0.26F}, 0.055F, {}, s.hide.back, s.hide.accent, 5});
  });
  const float crest = Lerp(s.anatomy.neck[0].z, s.anatomy.neck[1].z, 0.5F);
  Spread(14, [&](float t) {
    const float z = Lerp(crest, -2.6F, t);
    const float size = std::sin(Pi * Lerp(0.12F, 0.95F, t));
    const auto [position, normal] = s.OnBody(z, 0);
    s.AddHorn(position, {(normal + Vec3(0, 0, -0.4F)) * (0.35F + 0.6F * size),
                         0.13F + 0.08F * size,
                         {},
                         Sculptor::DarkHorn,
                         s.hide.accent,
                         5});
  });
  Ridge(s, 20, 0.4F, s.hide.accent, crest);
}

void Dimetrodon(Sculptor& s) { Sail(s, -0.4F, 1.9F, 12); }

void Ankylosaurus(Sculptor& s) {
  // The club: a flattened mass of bone across the tip of the tail, swelling into a broad lobe on
  // each side, and a smaller knob behind, all fused into one piece.
  const Form::Section tip = s.SpineAt(s.anatomy.tail.back().z);
  s.Add({.sections = {{tip.position, 0.38F, 0.29F, tip.bone},
                      {tip.position + axis::Right * 0.28F, 0.42F, 0.31F, tip.bone}},
         .blend = 0.12F,
         .color = Rgb(OldBone),
         .side = axis::Up});
  s.Add({.sections = {{tip.position - axis::Forward * 0.38F, 0.2F, 0.17F, tip.bone}},
         .blend = 0.1F,
         .color = Rgb(OldBone),
         .side = axis::Up});
  // Rows of keeled studs across the back, and long spikes along its edge.
  for (const float degrees : {12.0F, 36.0F, 58.0F, 80.0F}) {
    const bool edge = degrees > 70;
    Spread(13, [&](float t) {
      const float z = Lerp(s.anatomy.neck.front().z - 0.2F, -3.2F, t);
      const float size = 0.2F + 0.8F * s.SpineAt(z).width / s.anatomy.belly.width;
      if (size < 0.5F && degrees > 20 && !edge) return;
      const auto [position, normal] = s.OnBody(z, degrees);
      const Vec3 reach =
          (edge ? Vec3(0.66F, 0.06F, -0.25F) : normal * 0.22F - axis::Forward * 0.1F) * size;
      s.AddHorn(position, {reach, 0.2F * size, edge ? Vec3(0.02F, 0, 0.06F) * size : Vec3(0),
                           s.hide.back, 0xE0D0A8, 5});
    });
  }
  for (const float up : {1.0F, -0.1F}) {
    s.AddHeadHorn(s.OnSkull({0, 0.14F, 0.16F}, {1, up * 0.7F, 0}),
                  {{0.24F, up * 0.16F - 0.06F, -0.18F}, 0.11F, {}, s.hide.accent, Ivory});
  }
}

// The frill is a broad shield of two discs that meet in a ridge, rooted at the back of the skull
// and leant well back over the neck, so that from the side it sweeps up and back rather than
// standing as a fin. Its upper half reaches further, as a round one leant so far back would look
// squat from ahead. Its thick rim, studded with bumps, curls forward at the top and back down over
// the neck at the sides, like a saddle, so that from the side it shows its face; that is coloured
// in rays towards the rim.
void Triceratops(Sculptor& s) {
  const Quat tilt = Euler(-64, 0, 0) * Euler(0, 16, 0);
  const Vec3 face = tilt * axis::Forward;
  constexpr float Radius = 0.54F;
  constexpr float Stretch = 0.25F;
  const auto onFrill = [&](float degrees, float out) {
    const float reach = out * (1 + Stretch * std::max(std::cos(glm::radians(degrees)), 0.0F));
    const float across = out * std::sin(glm::radians(degrees));
    return Vec3(0, 0.54F, -0.04F) +
           tilt * (axis::Right * 0.05F + Euler(0, 0, -degrees) * axis::Up * reach +
                   axis::Forward * (0.3F * out * out - 0.6F * across * across));
  };
  s.AddToHead({.sections = {{onFrill(0, 0), Radius, 0.06F},
                            {onFrill(0, Radius * Stretch / (1 + Stretch)), Radius, 0.06F}},
               .blend = 0.09F,
               .side = face});
  constexpr int Knobs = 11;
  Spread(Knobs, [&](float t) {
    const float degrees = Lerp(0, 124, t);
    s.AddToHead({.sections = {{onFrill(degrees, 0.52F), 0.085F, 0.065F}},
                 .blend = 0.04F,
                 .color = Rgb(s.hide.back),
                 .side = face});
    s.AddToHead({.sections = {{onFrill(degrees, 0.2F), 0.012F, 0.1F},
                              {onFrill(degrees, 0.42F), 0.05F, 0.1F}},
                 .blend = 0.03F,
                 .effect = Effect::Paint,
                 .color = Lerp(Rgb(s.hide.accent), Rgb(0xF0B040), t * 0.6F),
                 .side = face});
    // A blunt bump on every knob of the rim but the lowest, which would point into the cheek;
    // those low on the frill are swept back, clear of it.
    if (t == 1) return;
    s.AddHeadHorn(onFrill(degrees, 0.59F),
                  {onFrill(degrees, 0.07F) - onFrill(0, 0) - axis::Forward * (0.05F * t),
                   0.05F,
                   {},
                   OldBone,
                   Ivory,
                   5});
  });
  BrowHorn(s, {{0.1F, 0.52F, 0.42F}, 0.07F, {0, -0.03F, 0.04F}, OldBone, Ivory, 8}, -0.01F);
  s.AddHeadHorn(s.OnSkull({0, 0.1F, 0.74F}, axis::Up),
                {{0, 0.2F, 0.07F}, 0.06F, {0, 0, 0.015F}, OldBone, Ivory, 7});
  // The cheek's horn, under the eye and well ahead of the frill, so that it is not read as a spike
  // of the frill stuck into the jaw.
  s.AddHeadHorn(s.OnSkull({0, 0.1F, 0.34F}, axis::Right),
                {{0.13F, -0.03F, -0.04F}, 0.055F, {}, OldBone, Ivory});
  Ridge(s, 24, 0.1F, s.hide.accent);
}

// Two rows, staggered, that lean further apart towards the tail and turn their faces a little
// forward: from ahead their tips fan out, and read as plates rather than a pair of thin blades.
void Stegosaurus(Sculptor& s) {
  constexpr int Plates = 19;
  for (int i = 0; i < Plates; ++i) {
    const float t = static_cast<float>(i) / (Plates - 1);
    const float z = Lerp(3.3F, -3.3F, t);
    const float size = 0.28F + (s.anatomy.sailHeight - 0.28F) *
                                   std::pow(std::sin(Pi * Lerp(0.02F, 0.92F, t)), 1.6F);
    const auto [position, normal] = s.OnBody(z, 11);
    const float lean = Lerp(0.05F, 0.45F, t) + (i % 4 < 2 ? 0 : 0.35F * t);
    const Vec3 up = Normalized(Vec3(lean, normal.y, normal.z * 0.8F - 0.08F));
    const Vec3 along = Euler(0, 28, 0) * Normalized(glm::cross(axis::Right, up));
    const Vec3 side = OnSide(Vec3(1), i % 2);
    s.AddBlade(position * side, {up * side * size, along * side * (0.04F + size * 0.3F),
                                 s.hide.marking, s.hide.accent, false});
  }
  for (const float z : {-3.9F, -4.4F}) {
    s.AddHorn(s.OnBody(z, 50).position,
              {{0.62F, 0.62F, (z + 3.5F) * 0.8F}, 0.085F, {0.03F, -0.03F, 0}, OldBone, Ivory});
  }
}

void Apatosaurus(Sculptor& s) { Ridge(s, 52, 0.13F, s.hide.accent); }

void Parasaurolophus(Sculptor& s) {
  Crest(s, {{{0, 0.2F, 0.66F}, 0.06F},
            {{0, 0.4F, 0.25F}, 0.1F, 0.075F},
            {{0, 0.62F, -0.3F}, 0.09F, 0.07F},
            {{0, 0.62F, -0.85F}, 0.085F, 0.07F}});
  Ridge(s, 36, 0.1F, s.hide.accent);
}

}  // namespace fern::art::adorn

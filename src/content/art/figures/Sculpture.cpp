/*
 * Models a solid as forms swept along sections, and tells a point's distance from the surface, its
 * tint, its normal and the bones that pull it. Add cuts a form into short straight stretches and
 * lists their indices by use: those that shape the solid and those that colour it. Queries walk
 * such a list in order, and order matters, because a carving form only cuts what was added before
 * it. Near shortens a list for queries around one spot. Distances and tints fold x to its absolute
 * value, so forms are needed on the right half only.
 */
#include "content/art/figures/Sculpture.h"

#include <algorithm>
#include <array>
#include <utility>

namespace fern::art {
namespace {

// The distance to nothing at all: so large that blending the first form into it leaves that form
// as it is.
constexpr float Far = 1000;
constexpr int StretchesPerSection = 3;

// Dips below the smaller value where the two are within `blend` of each other, by at most a
// quarter of `blend`: 0.1 and 0.1 with a blend of 0.04 give 0.09. A blend of 0 never reaches the
// division.
float SmoothMin(float a, float b, float blend) {
  const float overlap = std::max(blend - std::abs(a - b), 0.0F);
  return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}

float SmoothMax(float a, float b, float blend) { return -SmoothMin(-a, -b, blend); }

// A Catmull-Rom curve from section `at` to the next.
Form::Section Between(const std::vector<Form::Section>& sections, int at, float t) {
  // At t = 0 the weights are 0, 1, 0, 0, and halfway -0.0625, 0.5625, 0.5625, -0.0625, so the
  // curve passes through its sections.
  const float weights[] = {t * ((2 - t) * t - 1) / 2, (t * t * (3 * t - 5) + 2) / 2,
                           t * ((4 - 3 * t) * t + 1) / 2, (t - 1) * t * t / 2};
  Form::Section mixed{.bone = sections[at].bone};
  for (int i = 0; i < 4; ++i) {
    // At either end the missing neighbour is replaced by the end section itself.
    const Form::Section& section = sections[std::clamp<int>(at + i - 1, 0, sections.size() - 1)];
    mixed.position += section.position * weights[i];
    mixed.radius += section.radius * weights[i];
    mixed.width += section.width * weights[i];
  }
  // The outer weights are negative and can push a thin section below zero, which would break the
  // divisions by radius and width.
  mixed.radius = std::max(mixed.radius, 1e-3F);
  mixed.width = std::max(mixed.width, 1e-3F);
  return mixed;
}

SkinWeights StrongestFour(std::vector<float> pulls) {
  SkinWeights skin;
  // Takes the largest pull four times and zeroes it each time, so the strongest bone comes first.
  // At least one pull must be positive, or the sum below is 0.
  for (int i = 0; i < 4; ++i) {
    const auto strongest = std::ranges::max_element(pulls);
    skin.bones[i] = static_cast<uint8_t>(strongest - pulls.begin());
    skin.weights[i] = std::exchange(*strongest, 0);
  }
  skin.weights /= glm::dot(skin.weights, Vec4(1));
  return skin;
}

}  // namespace

void Sculpture::Add(Form form) {
  for (Form::Section& section : form.sections) {
    // A width left at 0 means a round section.
    if (section.width == 0) section.width = section.radius;
  }
  const std::vector<Form::Section>& sections = forms.emplace_back(std::move(form)).sections;
  // Two sections need no curve. A single one is both front and back, which makes a ball.
  if (sections.size() <= 2) return AddStretch(sections.front(), sections.back());
  for (int at = 0; at + 1 < std::ssize(sections); ++at) {
    for (float step = 0; step < StretchesPerSection; ++step) {
      AddStretch(Between(sections, at, step / StretchesPerSection),
                 Between(sections, at, (step + 1) / StretchesPerSection));
    }
  }
}

void Sculpture::AddStretch(const Form::Section& from, const Form::Section& to) {
  const Form& form = forms.back();
  const auto index = static_cast<uint16_t>(stretches.size());
  // The lower limit lets a ball, whose two ends coincide, pass through the divisions below.
  const float length = std::max(fern::Distance(from.position, to.position), 1e-4F);
  // Kept below 1 for the square root that follows, even where one end swallows the other. Radii of
  // 0.1 and 0.16 over a length of 0.1 give 0.6, and so a lean of 0.6 / 0.8 = 0.75.
  const float taper = std::clamp((to.radius - from.radius) / length, -0.95F, 0.95F);
  stretches.push_back({from, to, (to.position - from.position) / length, length,
                       taper / std::sqrt(1 - taper * taper), static_cast<int>(forms.size()) - 1});
  if (form.color.a > 0) tinted.push_back(index);
  if (form.effect != Form::Effect::Paint) solid.push_back(index);
  // Carving and painting cannot enlarge the solid, so only added forms widen the bounds.
  if (form.effect != Form::Effect::Add) return;
  for (const Form::Section& end : {from, to}) {
    const Vec3 across = glm::sqrt(glm::max(1.0F - form.side * form.side, 0.0F));
    const Vec3 extent = across * end.radius + glm::abs(form.side) * end.width;
    // A quarter of the blend is the furthest that SmoothMin can bulge out where two forms meet.
    lowest = glm::min(lowest, end.position - extent * 1.2F - form.blend / 4);
    highest = glm::max(highest, end.position + extent * 1.2F + form.blend / 4);
  }
}

float Sculpture::StretchDistance(const Stretch& stretch, Vec3 point) const {
  const Form& form = forms[stretch.form];
  Vec3 offset = point - stretch.from.position;
  const float along = glm::dot(offset, stretch.direction);
  const float out = std::sqrt(std::max(glm::dot(offset, offset) - along * along, 0.0F));
  // On a cone the nearest cross-section is not straight across but shifted towards the thicker
  // end. With a lean of 0.75, 0.02 along, 0.04 out and a length of 0.1, this gives 0.5 and not
  // 0.2.
  const float t = Clamp01((along + stretch.lean * out) / stretch.length);
  offset -= stretch.direction * (t * stretch.length);

  // An ellipsoid's distance, near enough: its level over the level's gradient.
  const float radius = std::lerp(stretch.from.radius, stretch.to.radius, t);
  const float width = std::lerp(stretch.from.width, stretch.to.width, t);
  const float sideways = glm::dot(offset, form.side);
  const float u = sideways * sideways / (width * width);
  const float v =
      std::max(glm::dot(offset, offset) - sideways * sideways, 0.0F) / (radius * radius);
  const float round = u + v + 1e-9F;
  // Lowers the level most where `u` and `v` are equal, and not at all on the axes, so the surface
  // moves out at the corners alone.
  const float level = form.boxiness > 0 ? round - form.boxiness * 1.2F * u * v / round : round;
  const float gradient = (u / (width * width) + (v + 1e-9F) / (radius * radius)) / round;
  // Near the centre the quotient is unreliable, so the depth is limited to the smaller
  // half-thickness.
  return std::max((std::sqrt(level) - 1) / std::sqrt(gradient), -std::min(radius, width));
}

// Relies on a form's stretches lying next to each other in the region, as Add stores them and Near
// keeps them. They join by a plain minimum; blending is between forms.
template <class Visit>
void Sculpture::ForEachForm(Vec3 point, const Region& region, Visit visit) const {
  point.x = std::abs(point.x);
  for (size_t i = 0; i < region.size();) {
    const int index = stretches[region[i]].form;
    float distance = Far;
    for (; i < region.size() && stretches[region[i]].form == index; ++i) {
      distance = std::min(distance, StretchDistance(stretches[region[i]], point));
    }
    const Form& form = forms[index];
    visit(form, form.cut ? SmoothMax(distance, form.cut(point), form.blend / 4) : distance);
  }
}

float Sculpture::Distance(Vec3 point, const Region& region) const {
  float total = Far;
  ForEachForm(point, region, [&](const Form& form, float distance) {
    total = form.effect == Form::Effect::Add ? SmoothMin(total, distance, form.blend)
                                             : SmoothMax(total, -distance, form.blend);
  });
  return total;
}

Color Sculpture::Tint(Vec3 point, const Region& region) const {
  Color tint(0);
  ForEachForm(point, region, [&](const Form& form, float distance) {
    const float cover = form.color.a * (1 - SmoothStep(0, form.blend + 1e-3F, distance));
    // Colours gather multiplied by their cover, with later forms over earlier ones, and are
    // divided by the alpha at the end. Red at half cover is held as (0.5, 0, 0, 0.5) and returned
    // as (1, 0, 0, 0.5).
    tint = glm::mix(tint, Color(Vec3(form.color), 1), cover);
  });
  return tint.a > 0 ? Color(Vec3(tint) / tint.a, tint.a) : tint;
}

// The result holds only for points within `radius` of the centre. The factor of 1.2 makes up for
// distances that are approximate.
Sculpture::Region Sculpture::Near(const Region& within, Vec3 center, float radius) const {
  center.x = std::abs(center.x);
  Region near;
  for (const uint16_t index : within) {
    // The earlier forms count wherever a later one may melt into them.
    const Stretch& stretch = stretches[index];
    const float margin = std::max(forms[stretch.form].blend, stretch.from.radius * 0.5F);
    if (StretchDistance(stretch, center) < radius * 1.2F + margin) near.push_back(index);
  }
  return near;
}

Vec3 Sculpture::Normal(Vec3 point, float step) const {
  // The six probes below lie one step away, well inside this ball, so they can share one short
  // list.
  const Region near = Near(solid, point, 2 * step);
  Vec3 gradient;
  for (int i = 0; i < 3; ++i) {
    Vec3 offset(0);
    offset[i] = step;
    gradient[i] = Distance(point + offset, near) - Distance(point - offset, near);
  }
  return Length(gradient) > 1e-9F ? glm::normalize(gradient) : axis::Up;
}

// Steps forward by the current depth, which cannot overshoot a surface if the distance is true,
// until less than 0.001 remains. A point already outside comes back unchanged.
Vec3 Sculpture::Exit(Vec3 inside, Vec3 direction) const {
  direction = Normalized(direction);
  for (int i = 0; i < 24; ++i) {
    const float depth = -Distance(inside);
    if (depth < 1e-3F) break;
    inside += direction * depth;
  }
  return inside;
}

// Does not fold x as the distance queries do, so the point must be on the right half. At least one
// added form is needed.
Sculpture::Binding Sculpture::BindingAt(Vec3 point) const {
  std::vector<std::pair<float, const Stretch*>> candidates;
  for (const uint16_t index : solid) {
    const Stretch& stretch = stretches[index];
    if (forms[stretch.form].effect != Form::Effect::Add) continue;
    candidates.emplace_back(StretchDistance(stretch, point), &stretch);
  }
  const auto [nearest, owner] = *std::ranges::min_element(candidates);

  // A thick part shares its skin over a wider stretch than a thin one.
  std::vector<float> pulls(1);
  Vec2 marks(0);
  for (const auto& [distance, stretch] : candidates) {
    const float spread = 0.55F * std::min(owner->from.radius, stretch->from.radius);
    // The nearest stretch always pulls with 1, so neither division further on meets a 0. With a
    // spread of 0.055, a stretch 0.0275 further off pulls with 0.5 cubed, or 0.125.
    const float pull = std::pow(std::max(1 - (distance - nearest) / spread, 0.0F), 3.0F);
    pulls.resize(std::max<size_t>(pulls.size(), stretch->from.bone + 1));
    // Keeps a bone's strongest pull, not the sum, so a bone with many short stretches does not
    // outweigh its neighbour.
    pulls[stretch->from.bone] = std::max(pulls[stretch->from.bone], pull);
    marks += Vec2(forms[stretch->form].mark, 1) * pull;
  }
  return {StrongestFour(std::move(pulls)), marks.x / marks.y};
}

}  // namespace fern::art

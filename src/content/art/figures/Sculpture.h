#pragma once

#include <functional>
#include <vector>

#include "engine/render/Mesh.h"

namespace fern::art {

// A rounded mass along a curve: a trunk, a limb, a brow. With one section it is an ellipsoid.
struct Form {
  struct Section {
    Vec3 position;
    float radius = 0;
    // The radius along the form's `side`; 0 makes it round.
    float width = 0;
    // Moves the stretch from here to the next section.
    int bone = 0;
  };
  enum class Effect { Add, Carve, Paint };

  std::vector<Section> sections;
  // Over how many metres it melts into the forms before it, and its colour fades out.
  float blend = 0;
  Effect effect = Effect::Add;
  // Tints the surface that it makes, cuts or encloses, as strongly as its alpha.
  Color color{0};
  Vec3 side{1, 0, 0};
  // 0 is an oval across, 1 a rounded box.
  float boxiness = 0;
  // Any number that the painter wants to know of the form, such as 1 for limbs.
  float mark = 0;
  // A distance field; the form is cut off wherever that is positive.
  std::function<float(Vec3)> cut;
};

// A solid made of forms, as a signed distance field. It is symmetrical: only what lies at x >= 0 is
// sculpted, and paired forms follow the right-hand bones.
class Sculpture {
 public:
  // The stretches that matter in some part of space, by index.
  using Region = std::vector<uint16_t>;
  struct Binding {
    SkinWeights weights;
    float mark = 0;
  };

  // Later forms melt into, and carve, the earlier ones.
  void Add(Form form);

  float Distance(Vec3 point) const { return Distance(point, solid); }
  Vec3 Normal(Vec3 point, float step) const;
  // Where a ray from inside comes out.
  Vec3 Exit(Vec3 inside, Vec3 direction) const;
  // How skin at that point follows the bones.
  Binding BindingAt(Vec3 point) const;

  // The right half of the surface, with positions only, from a grid of cubes of that size.
  Mesh MeshHalf(float cell) const;

  // The coloured forms within a ball, and their colour at a point in it (alpha 0 for none).
  Region TintsNear(Vec3 center, float radius) const { return Near(tinted, center, radius); }
  Color Tint(Vec3 point, const Region& region) const;

 private:
  class Grid;
  struct Stretch {
    Form::Section from;
    Form::Section to;
    Vec3 direction;
    float length = 0;
    // How far the nearest point moves along the axis for each metre out from it.
    float lean = 0;
    int form = 0;
  };

  void AddStretch(const Form::Section& from, const Form::Section& to);
  float StretchDistance(const Stretch& stretch, Vec3 point) const;
  float Distance(Vec3 point, const Region& region) const;
  Region Near(const Region& within, Vec3 center, float radius) const;
  template <class Visit>
  void ForEachForm(Vec3 point, const Region& region, Visit visit) const;

  std::vector<Form> forms;
  std::vector<Stretch> stretches;
  Region solid;
  Region tinted;
  Vec3 lowest{INFINITY};
  Vec3 highest{-INFINITY};
};

}  // namespace fern::art

/*
 * Models the two gloves and the sleeve in code. A Grasp gives the joints of a closed hand in
 * millimetres; GloveMaker builds a blended sculpture round them, meshes it, shades it and lays
 * pads and seams on top. The sculpture has its own shifted and enlarged space, which Mass and
 * OnSkin convert into and Finish converts out of. MakeSleeve stacks plain tubes instead, and
 * everything is scaled from millimetres as the last step.
 */
#include "content/art/guns/Hands.h"

#include "content/art/figures/Sculpture.h"
#include "content/art/guns/Workbench.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Noise.h"

namespace fern::art::guns {
namespace {

using shapes::Shade;

const Color Leather = Rgb(0x5A5A4E);
const Color Pad = Rgb(0x4A4B42);
const Color Seam = Rgb(0x3E3F38);
const Color Armour = Rgb(0x343634);

// Knuckle, two joints and tip.
using Finger = std::array<Vec3, 4>;

struct Grasp {
  Vec3 wrist;
  // Out of the back of the hand.
  Vec3 back;
  // From the forefinger on.
  std::array<Finger, 4> fingers;
  Finger thumb;
};

// A sculpture has only a right half, so the glove is modelled well off the middle, and larger.
constexpr float Enlarged = 0.01F;
// Every point of a grasp, with the flesh round it, has to stay above x = -200, or it would cross
// the middle. A knuckle at x = 29 lies at (29 + 200) * 0.01 = 2.29 in the sculpture.
const Vec3 Aside{200, 0, 0};

class GloveMaker {
 public:
  explicit GloveMaker(const Grasp& grasp) : grasp(grasp) {
    // The palm is a fan of four masses from the wrist to the knuckles, with a wide blend that
    // melts them into one.
    for (const Finger& finger : grasp.fingers) Mass({{grasp.wrist, 19}, {finger[0], 12}}, 8);
    const Finger& thumb = grasp.thumb;
    Mass({{grasp.wrist, 22}, {thumb[0], 18}, {thumb[1], 13}}, 10);
    // The web of skin between the thumb and the forefinger.
    Mass({{thumb[1], 10}, {grasp.fingers[0][0], 9}}, 8);
    // Starts at the second joint, as the thumb's first bone is already part of the palm.
    AddDigit(thumb, 1, 11.5F);
    for (const Finger& finger : grasp.fingers) AddDigit(finger, 0, 10);
  }

  Mesh Make() const {
    Mesh glove = sculpture.MeshHalf(2.4F * Enlarged);
    // The skin is thinned before the pads and seams go on, so those keep their full shape.
    shapes::Reduce(glove, 740);
    // This also brings the vertices back to millimetres, which AddPads relies on when it appends
    // its pieces.
    for (Vertex& vertex : glove.vertices) Finish(vertex);
    AddPads(glove);
    return shapes::Transformed(glove, Compose({}, {}, Vec3(Millimetre)));
  }

 private:
  void Mass(const std::vector<shapes::Knot>& knots, float blend) {
    Form form{.blend = blend * Enlarged};
    for (const auto& knot : knots) {
      form.sections.push_back({(knot.position + Aside) * Enlarged, knot.radius * Enlarged});
    }
    sculpture.Add(std::move(form));
  }

  void AddDigit(const Finger& joints, size_t first, float radius) {
    // Each bone narrows by 1 along its length and the next begins 0.7 thinner than the last began,
    // so a finger runs 10 to 9, 9.3 to 8.3 and 8.6 to 7.6. The small blend keeps neighbouring
    // fingers apart.
    for (size_t i = first; i + 1 < joints.size(); ++i, radius -= 0.7F) {
      Mass({{joints[i], radius}, {joints[i + 1], radius - 1}}, 1);
    }
  }

  // Darkens the creases between the fingers.
  void Finish(Vertex& vertex) const {
    constexpr float Probe = 6 * Enlarged;
    vertex.normal = sculpture.Normal(vertex.position, 1.5F * Enlarged);
    // Looks 6 mm out from the skin. On an open face the nearest surface is the one just left, so
    // the result is about 1; if another finger is 3 mm from that point, it is 0.5 and the leather
    // is shaded to 0.8.
    const float open = sculpture.Distance(vertex.position + vertex.normal * Probe) / Probe;
    vertex.color = Shade(Leather, Lerp(0.6F, 1, open));
    // Has to come last, as the normal and the shading are measured in the sculpture's space.
    vertex.position = vertex.position / Enlarged - Aside;
  }

  // Where a line from `inside` out along `out` leaves the glove's skin.
  Vec3 OnSkin(Vec3 inside, Vec3 out) const {
    const Vec3 step = Normalized(out);
    Vec3 at = inside;
    // Goes by half millimetres for at most 40 mm, so the point may lie up to half a millimetre
    // outside. A start that is already outside comes back unchanged.
    for (int i = 0; i < 80 && sculpture.Distance((at + Aside) * Enlarged) < 0; ++i)
      at += step * 0.5F;
    return at;
  }

  // A soft pad moulded over each knuckle, sitting on the leather rather than swelling out of it.
  static void AddPad(Mesh& glove, Vec3 at, Vec3 along, Vec3 out, Vec3 size) {
    const Vec3 up = Normalized(out - along * glm::dot(out, along));
    shapes::Append(glove, shapes::Ellipsoid(size, 6),
                   Compose(at + up * 0.6F, LookRotation(along, up)), Pad);
  }

  // Stitched lines down the back of the hand, one to each knuckle.
  void AddSeam(Mesh& glove, Vec3 from, Vec3 to, Vec3 out) const {
    std::vector<shapes::Knot> knots;
    for (int i = 0; i <= 4; ++i) {
      const Vec3 on = OnSkin(Lerp(from, to, i / 4.0F), out);
      // Lifted 0.4 with a radius of 0.9, so the line is partly sunk in the leather and shows no
      // gap beneath.
      knots.push_back({on + Normalized(out) * 0.4F, 0.9F, Seam});
    }
    shapes::Append(glove, shapes::Tube(knots, 4));
  }

  void AddPads(Mesh& glove) const {
    const Vec3 across = grasp.fingers[3][0] - grasp.fingers[0][0];
    for (const Finger& f : grasp.fingers) {
      const Vec3 knuckle = OnSkin(f[0], grasp.back);
      AddPad(glove, knuckle, across, grasp.back, {5.5F, 2.2F, 7});
      AddSeam(glove, Lerp(grasp.wrist, f[0], 0.25F), Lerp(grasp.wrist, f[0], 0.8F), grasp.back);
    }
  }

  Grasp grasp;
  Sculpture sculpture;
};

// The glove and its Arm share the wrist, so the sleeve meets the hand that was modelled. A change
// to it reshapes the palm too.
const Vec3 RightWrist{32, -98, -122};
const Vec3 LeftWrist{-30, -36, -58};

// clang-format off
Mesh RightGlove() {
  return GloveMaker({RightWrist, {1, 0, 0},
      {{{{{29, -54, -44}, {25, -52, -2}, {12, -56, 22}, {-6, -58, 22}}},
        {{{29, -79, -42}, {18, -86, -6}, {-10, -87, -4}, {-23, -84, -24}}},
        {{{28, -100, -50}, {17, -107, -16}, {-10, -108, -15}, {-23, -104, -34}}},
        {{{26, -119, -60}, {15, -127, -27}, {-8, -128, -24}, {-21, -124, -41}}}}},
      {{{0, -72, -90}, {-25, -60, -66}, {-30, -61, -36}, {-28, -67, -12}}}}).Make();
}

Mesh LeftGlove() {
  return GloveMaker({LeftWrist, {0.2F, -1, 0},
      {{{{{10, -14, 38}, {33, 6, 54}, {34, 32, 60}, {26, 47, 62}}},
        {{{16, -15, 17}, {35, 8, 31}, {35, 35, 37}, {26, 50, 39}}},
        {{{19, -15, -4}, {35, 7, 9}, {35, 33, 14}, {27, 48, 16}}},
        {{{19, -15, -24}, {34, 2, -13}, {34, 25, -8}, {28, 42, -6}}}}},
      {{{-30, -14, -26}, {-36, 8, 2}, {-34, 23, 30}, {-30, 30, 56}}}}).Make();
}
// clang-format on

// Rucked-up cloth in a soft camouflage.
void Crumple(Mesh& cloth) {
  shapes::Displace(cloth, [](const Vertex& v) {
    // The noise changes fastest along z, so the folds run round the arm. The paint below uses the
    // same noise, which makes raised cloth lighter and hollows darker.
    return v.position + v.normal * 3.5F * shapes::Noise(v.position / Vec3(34, 34, 13));
  });
  shapes::Paint(cloth, [](const Vertex& v) {
    const float patch = SmoothStep(-0.15F, 0.25F, shapes::Noise(v.position / 38.0F));
    const float fold = shapes::Noise(v.position / Vec3(34, 34, 13));
    return Shade(Lerp(Rgb(0x4A5834), Rgb(0x6E7848), patch), 1 + 0.3F * fold);
  });
}

}  // namespace

const Arm RightArm{"Right hand", "Right forearm", RightWrist, {190, -150, -210}, RightGlove};
const Arm LeftArm{"Left hand", "Left forearm", LeftWrist, {-170, -200, -220}, LeftGlove};

Mesh MakeSleeve() {
  const auto at = [](float z, float radius, Color color = colors::White) {
    return shapes::Knot{{0, 0, z}, radius, color};
  };
  const std::vector cloth{at(46, 30), at(80, 37), at(130, 41), at(210, 46), at(520, 54)};
  Mesh sleeve = shapes::Tube(shapes::Smoothed(cloth, 3), 12, shapes::Ends::Open);
  // Done before the other pieces are added, since it would crumple and repaint them as well.
  Crumple(sleeve);
  using shapes::Append;
  Append(sleeve, shapes::Tube({at(-18, 10), at(-8, 22), at(6, 25), at(46, 26)}, 12), Leather);
  Append(sleeve, shapes::Tube({at(9, 27.5F), at(24, 28.5F)}, 12), Armour);
  // At z = 14 the band beneath has a radius of about 27.8, so this stripe at 28.6 stands clear of
  // it and does not flicker.
  Append(sleeve, shapes::Tube({at(14, 28.6F), at(19, 28.9F)}, 12, shapes::Ends::Open),
         Rgb(0xD8641C));
  // Covers the open edge of the cloth, which begins at z = 46 with a radius of 30, where this is a
  // little over 34.
  Append(sleeve, shapes::Tube({at(38, 31), at(44, 34), at(60, 36)}, 12), Rgb(0x3E4A2C));
  return shapes::Transformed(sleeve, Compose({}, {}, Vec3(Millimetre)));
}

}  // namespace fern::art::guns

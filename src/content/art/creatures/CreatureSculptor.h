#pragma once

#include "content/art/creatures/Stance.h"
#include "content/art/figures/Figure.h"

namespace fern::art {

// Sculpts a species from its anatomy: trunk, limbs and head, and then whatever adorns it.
class CreatureSculptor {
 public:
  enum Piece { BodyPiece, JawPiece };
  // Form::mark of the limbs; the trunk's is 0.
  static constexpr float LimbMark = 1;
  static constexpr unsigned Ivory = 0xF4EAD0;
  static constexpr unsigned DarkHorn = 0x2A2320;

  struct Spot {
    Vec3 position;
    Vec3 normal;
  };
  struct Horn {
    // From the base to the tip, and how far its middle bows out of that line.
    Vec3 reach;
    float radius = 0;
    Vec3 bow;
    unsigned color = Ivory;
    unsigned tipColor = Ivory;
    int sides = 6;
  };
  // A thin leaf that stands on the skin: a plate, a scute, a feather.
  struct Blade {
    Vec3 reach;
    // From its spine to one edge, where it is widest.
    Vec3 halfWidth;
    unsigned color = 0;
    unsigned tipColor = 0;
    // Else it stands on the side of `base` alone, as in rows that are staggered.
    bool mirrored = true;
  };

  static FigureDesign Design(const Rig& rig) { return CreatureSculptor(rig).design; }
  // What a dead body lies on.
  static Outline OutlineOf(const Rig& rig);
  // The height of the line of the mouth, in head lengths.
  static float LipHeight(const HeadAnatomy& head, float z);

  const Rig& rig;
  const Anatomy& anatomy;
  const Hide& hide;

  // Only the right side and the middle are adorned; the left is mirrored, but for trimmings that
  // are not.
  void Add(Form form, Piece piece = BodyPiece);
  void AddHorn(Vec3 base, const Horn& horn, int bone = -1);
  void AddBlade(Vec3 base, const Blade& blade, int bone = -1);
  void AddTrim(Mesh part, Vec3 base, int bone = -1, bool mirrored = true);

  // The middle of the trunk, neck or tail at that z, and the bone that moves it.
  Form::Section SpineAt(float z) const;
  // The skin there, `degrees` round from the top of the back.
  Spot OnBody(float z, float degrees) const;

  // These take head lengths, and repeat what is off the head's middle on both its sides.
  void AddToHead(Form form, Piece piece = BodyPiece);
  void AddHeadHorn(Vec3 base, Horn horn, Piece piece = BodyPiece);
  // Where the skin lies from a point inside the head, in head lengths.
  Vec3 OnSkull(Vec3 inside, Vec3 direction, Piece piece = BodyPiece) const;

 private:
  explicit CreatureSculptor(const Rig& rig);

  const Sculpture& Body() const { return design.pieces[BodyPiece].sculpture; }
  void SculptTrunk();
  void SculptLimb(const LimbAnatomy& limb, const Rig::Limb& bones);
  void SculptDigits(const LimbAnatomy& limb, int bone);
  void SculptPillarFoot(const LimbAnatomy& limb, int bone);
  void SculptSkull();
  void PaintBeak(Piece piece);
  void SculptFace();
  void SculptEye();
  void SculptJaw();
  void AddTeeth(Piece piece);
  // 1 for a head on the middle line, whose left is the figure's; else 2.
  int HeadSides(float x) const { return rig.HeadCount() == 2 && x != 0 ? 2 : 1; }

  FigureDesign design;
  // From the tail's tip to the nape.
  std::vector<Form::Section> spine;
};

}  // namespace fern::art

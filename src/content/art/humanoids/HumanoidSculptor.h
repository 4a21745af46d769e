#pragma once

#include "content/art/humanoids/Cast.h"

namespace fern::art {

// Turns a persona into a figure's design: body and clothes here, the head in a file of its own.
class HumanoidSculptor {
 public:
  static FigureDesign Design(const Persona& persona);

 private:
  // Limbs are pieces of their own, so that no pose tears an armpit.
  enum Piece { Torso, Arms, Legs, Skull, Hair, Mantle, Hood };

  explicit HumanoidSculptor(const Persona& persona) : persona(persona), body(persona.body) {}

  // Pieces that a persona lacks are left out, so each form is marked with the one it belongs to.
  void Add(Piece piece, Form form);
  Form::Section OnTorso(Vec3 point, float depth, float width, int joint) const;
  Form::Section OnHead(Vec3 point, float radius, float width = 0) const;

  void SculptTorso();
  void SculptArms();
  void SculptLegs();
  void SculptMantle();
  void AddStrap(Vec3 middle, float tilt, float width);
  void AddBelts();
  void AddCuffs();
  void AddPauldrons();
  void AddGear();

  void SculptSkull();
  void SculptEars();
  void SculptHair();
  void SculptHood();
  void AddEyes();
  void AddMouth();
  void AddHeadwear();
  // The point of the face that is seen at (x, y) skull radii from the front.
  Vec3 OnFace(float x, float y) const;
  // Adds a part, modelled in skull radii, to the head.
  void Wear(Mesh& trim, const Mesh& part, Color color, Quat tilt = {});

  Color Paint(const SkinSpot& spot) const;
  Color Dye(const SkinSpot& spot) const;
  Color DyeTorso(Vec3 at) const;
  Color DyeArm(Vec3 at) const;
  // How far a point lies above the lower edge of the skirt, and of the mantle.
  float AboveHem(Vec3 at) const;
  float AboveMantleEdge(Vec3 at) const;
  float BootTop() const { return body.hip * 0.42F; }

  const Persona& persona;
  const Physique& body;
  std::array<Sculpture, Hood + 1> pieces;
  std::array<bool, Hood + 1> used{};
  FigureDesign design;
};

}  // namespace fern::art

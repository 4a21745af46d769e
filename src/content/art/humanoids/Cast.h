#pragma once

#include "content/art/figures/Figure.h"
#include "content/art/humanoids/Humanoids.h"
#include "content/art/humanoids/Physique.h"
#include "content/art/humanoids/Walkers.h"

namespace fern::art {

enum class Headwear { None, FeatheredCap, Hood, Helmet, HornedHelmet, Crest };
enum class Gear { Quiver, Darts, Knife, Axe, Club };

// One humanoid's looks. Colours are 0xRRGGBB, and 0 leaves the thing out.
struct Persona {
  // Sizes are factors, 1 for a man.
  struct Face {
    float nose = 1;
    float ears = 1;
    float jaw = 1;
    float eyes = 1;
    // In skull radii.
    float tusks = 0;
    float beard = 0;
    unsigned iris = 0x3A6FA8;
  };

  std::string_view name;
  const Physique& body;
  Face face;
  unsigned skin = 0;
  unsigned hair = 0;
  Headwear headwear = Headwear::None;
  // Of a cap or a hood.
  unsigned hat = 0;
  unsigned mantle = 0;
  unsigned shirt = 0;
  unsigned skirt = 0;
  unsigned sleeves = 0;
  unsigned trousers = 0;
  unsigned boots = 0;
  unsigned leather = 0x54331C;
  // Hems, buckles and feathers.
  unsigned accent = 0xF2C14E;
  bool pauldrons = false;
  Gear gear = Gear::Quiver;
};

const Persona& PersonaOf(Outfit outfit);
const Persona& PersonaOf(GoblinKind kind);
const Persona& PersonaOf(WalkerKind kind);

Figure FigureOf(const Persona& persona);
// Gives `model` the bones, which it returns, and the skin.
std::vector<Ref<Object>> Embody(Object& model, const Persona& persona);
// Makes that body fall on its back from its first frame on, out of the pose it then has.
void Collapse(Object& model, const Persona& persona);

}  // namespace fern::art

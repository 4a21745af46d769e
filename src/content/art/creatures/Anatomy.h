#pragma once

#include <string_view>
#include <vector>

#include "content/art/creatures/Species.h"
#include "engine/core/Math.h"

namespace fern::art {

class CreatureSculptor;

// A cut through the trunk, neck or tail, as seen from the side. The hips are at z = 0.
struct Vertebra {
  float z = 0;
  float y = 0;
  float radius = 0;
  float width = 0;
};

struct Joint {
  float x = 0;
  float y = 0;
  float z = 0;
  float radius = 0;

  Vec3 Position() const { return {x, y, z}; }
};

enum class Foot { Talons, Sickle, Pillar, Hand };

// The right one of a pair. The knee or elbow must be bent.
struct LimbAnatomy {
  Joint top;
  Joint middle;
  Joint ankle;
  // Where the toes or fingers begin.
  Joint ball;
  Foot foot = Foot::Talons;
  float digitLength = 0;
  int digits = 3;
};

// But for its length, measured in head lengths from the back of the mouth: z to the snout, y up.
struct HeadAnatomy {
  // Height above the mouth and half the width.
  struct Cut {
    float height = 0;
    float width = 0;
  };

  float length = 1;
  float pitch = 8;
  Cut back;
  Cut middle;
  Cut snout;
  float jawDepth = 0.16F;
  float eyeZ = 0.36F;
  float eyeRadius = 0.04F;
  // On each side. A plant eater has none to show, and a rounder eye.
  int teeth = 0;
  float toothLength = 0.07F;
  // Where a horny beak begins; 0 for none.
  float beak = 0;
  // How far the hit box reaches beyond the skull, to take in a frill or a crest, and how far
  // behind the mouth it begins.
  Cut crest;
  float crestBehind = 0.05F;
};

// What it strikes with. Jaws bite; a plant eater without horns or a club rears and stamps, or
// butts with its head.
enum class Weapon { Jaws, Butt, Horns, Tail };

// How the feet of one on all fours fall when it runs: four beats evenly spaced, as in a hurried
// walk; two, the diagonal pairs together; or the hind pair and then the fore pair, one just after
// the other.
enum class Footfall { Amble, Trot, Gallop };

enum class Pattern { Stripes, Spots, Blotches, Armour, Embers };

struct Hide {
  unsigned back = 0;
  unsigned flank = 0;
  unsigned belly = 0;
  unsigned marking = 0;
  // For display: crests, frills and brows.
  unsigned accent = 0;
  unsigned eye = 0xF2B81C;
  Pattern pattern = Pattern::Stripes;
  // In metres.
  float patternSize = 0.6F;
};

// A species, in metres before `scale`.
struct Anatomy {
  std::string_view name;
  float scale = 1;
  // From the root to the tip.
  std::vector<Vertebra> tail;
  Vertebra hips;
  Vertebra belly;
  Vertebra chest;
  // The head turns about the last one.
  std::vector<Vertebra> neck;
  // With two necks, how far each head is from the middle.
  float neckSpread = 0;
  HeadAnatomy head;
  LimbAnatomy hind;
  LimbAnatomy fore;
  Hide hide;
  Weapon weapon = Weapon::Jaws;
  Footfall run = Footfall::Trot;
  // Adds its horns, plates, sails and feathers.
  void (*adorn)(CreatureSculptor&) = nullptr;
  // How high a sail or plates stand on its back.
  float sailHeight = 0;
  // How far it keels over as it dies, in degrees, and how long that takes.
  float deathRoll = 76;
  float deathSeconds = 1.6F;
  // How much of that roll the head shares: a frill props it up.
  float deathHeadRoll = 1;
  // Spreads a ruff of skin behind the jaws, which folds away as it dies.
  bool ruff = false;

  bool OnAllFours() const { return fore.foot != Foot::Hand; }
  // Across the belly or the thighs.
  float HalfWidth() const { return std::max(belly.width, hind.top.x + hind.top.radius * 0.4F); }
  bool Hunts() const { return head.teeth > 0; }
  // Too massive to leave the ground as it runs or pounces, a foot always down, and its jump is
  // lower than a light one's. A tonne and more, whether on two legs or four, is as thick as this
  // about the belly.
  bool Heavy() const { return belly.radius * scale > 0.8F; }
};

Anatomy AnatomyOf(Species species);

}  // namespace fern::art

#pragma once

#include "content/art/creatures/Anatomy.h"

// The table of each species.
namespace fern::art::anatomies {

// The big hunters on two legs.
Anatomy Trex();
Anatomy Orthros();
Anatomy Carnotaurus();
Anatomy Spinosaurus();
Anatomy FireBreather();
Anatomy FireBoss();

// The light runners on two legs.
Anatomy Raptor();
Anatomy Velociraptor();
Anatomy SmallRaptor();
Anatomy Dilo();
Anatomy Ovi();
Anatomy Gallimimus();

// Those on all fours.
Anatomy Triceratops();
Anatomy Ankylosaurus();
Anatomy Stegosaurus();
Anatomy Apatosaurus();
Anatomy Parasaurolophus();
Anatomy Dimetrodon();

}  // namespace fern::art::anatomies

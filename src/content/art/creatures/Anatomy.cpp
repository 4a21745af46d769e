/*
 * Looks up the maker of a species' measurements in a table and calls it, so each call builds a
 * fresh Anatomy.
 */
#include "content/art/creatures/Anatomy.h"

#include "content/art/creatures/Anatomies.h"

namespace fern::art {

Anatomy AnatomyOf(Species species) {
  using namespace anatomies;
  // Indexed by the enumerator's value, so the entries must keep the order of Species.
  constexpr Anatomy (*Tables[SpeciesCount])() = {
      Raptor,       Ankylosaurus, Orthros,     Trex,        Triceratops,     Ovi,
      Dilo,         Velociraptor, Spinosaurus, Carnotaurus, Apatosaurus,     Stegosaurus,
      FireBreather, FireBoss,     SmallRaptor, Dimetrodon,  Parasaurolophus, Gallimimus};
  return Tables[static_cast<int>(species)]();
}

}  // namespace fern::art

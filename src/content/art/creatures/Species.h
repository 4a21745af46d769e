#pragma once

namespace fern::art {

enum class Species {
  // The hunting roster, in its order.
  Raptor,
  Ankylosaurus,
  Orthros,
  Trex,
  Triceratops,
  Ovi,
  Dilo,
  Velociraptor,
  // Those that only storm the archer's tower.
  Spinosaurus,
  Carnotaurus,
  Apatosaurus,
  Stegosaurus,
  // Survival's own.
  FireBreather,
  FireBoss,
  SmallRaptor,
  // The beast (a sail-backed prowler), the prey (a crested grazer) and the harmless runner.
  Dimetrodon,
  Parasaurolophus,
  Gallimimus,
};
inline constexpr int SpeciesCount = static_cast<int>(Species::Gallimimus) + 1;

}  // namespace fern::art

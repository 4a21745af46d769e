#pragma once

namespace fern::art {

class CreatureSculptor;

// What sets each species apart beyond its build: horns, plates, sails, crests and feathers.
namespace adorn {

void Raptor(CreatureSculptor& sculptor);
void Velociraptor(CreatureSculptor& sculptor);
void Ovi(CreatureSculptor& sculptor);
void Dilo(CreatureSculptor& sculptor);
void Trex(CreatureSculptor& sculptor);
void Orthros(CreatureSculptor& sculptor);
void Carnotaurus(CreatureSculptor& sculptor);
void Spinosaurus(CreatureSculptor& sculptor);
void Drake(CreatureSculptor& sculptor);
void FireBoss(CreatureSculptor& sculptor);
void Dimetrodon(CreatureSculptor& sculptor);
void Ankylosaurus(CreatureSculptor& sculptor);
void Triceratops(CreatureSculptor& sculptor);
void Stegosaurus(CreatureSculptor& sculptor);
void Apatosaurus(CreatureSculptor& sculptor);
void Parasaurolophus(CreatureSculptor& sculptor);

}  // namespace adorn
}  // namespace fern::art

/*
 * Describes the archers, goblins and walkers as constant tables of sizes, colours and gear, and
 * turns an entry into a body in the scene. PersonaOf picks the entry by its enum, Embody makes the
 * bones of its physique and dresses them in the figure that HumanoidSculptor designs, and Collapse
 * gives such a body its fall. Personas hold their physique by reference, and the makers of figures
 * and clips refer back to these objects, so they have to last as long as the program. The
 * physiques stand above the tables because statics in a file are initialised from top to bottom.
 */
#include "content/art/humanoids/Cast.h"

#include "content/art/humanoids/HumanoidMotions.h"
#include "content/art/humanoids/HumanoidSculptor.h"
#include "engine/animation/ClipPlayer.h"

namespace fern::art {
namespace {

// clang-format off
const Physique Man("man", {.hip = 1.1F, .torso = 0.66F, .shoulder = 0.29F, .arm = 0.62F, .head = 0.19F, .bulk = 1.08F});
// The name in quotes goes into the names of shared clips. The scout, the slinger and the runner
// all have this body, so all three ask for the same "goblin fall 0".
const Physique Imp("goblin", {.hip = 0.64F, .torso = 0.48F, .shoulder = 0.22F, .arm = 0.56F, .head = 0.25F,
                              .bulk = 0.72F, .belly = 1.25F, .stoop = 14});
const Physique Orc("orc", {.hip = 1.02F, .torso = 0.78F, .shoulder = 0.39F, .arm = 0.78F, .head = 0.22F,
                           .bulk = 1.4F, .stoop = 10});
const Physique Ogre("ogre", {.hip = 1.16F, .torso = 1.2F, .shoulder = 0.58F, .arm = 1.12F, .head = 0.29F,
                             .bulk = 2.05F, .belly = 1.5F, .stoop = 14});

constexpr Persona::Face GoblinFace{.nose = 2.3F, .ears = 3.4F, .jaw = 0.8F, .eyes = 1.25F, .tusks = 0.2F, .iris = 0xE8A010};

// Nobody dresses in green: they are all seen against grass.
const Persona Archers[] = {
    {.name = "ranger", .body = Man, .face = {.beard = 0.12F}, .skin = 0xE8B088, .hair = 0xC98A34,
     .headwear = Headwear::FeatheredCap, .hat = 0xB8262A, .mantle = 0xB8262A, .shirt = 0x2C64A0,
     .skirt = 0x2C64A0, .sleeves = 0xF0E6CC, .trousers = 0x3E3A48, .boots = 0x7A4824},
    {.name = "ember", .body = Man, .face = {.jaw = 0.9F, .iris = 0x6A3A14}, .skin = 0xB87A50, .hair = 0x241A18,
     .headwear = Headwear::Hood, .hat = 0xE2621C, .mantle = 0xE2621C, .shirt = 0x3C3438,
     .skirt = 0x8A2220, .trousers = 0x4A4044, .boots = 0x2E2424, .leather = 0x7A4424},
    {.name = "warden", .body = Man, .face = {.nose = 1.2F, .jaw = 1.1F, .beard = 0.7F}, .skin = 0xE6B49A,
     .hair = 0xE6E8EA, .headwear = Headwear::Helmet, .mantle = 0x1E3468, .shirt = 0x2F62C0,
     .skirt = 0x2F62C0, .sleeves = 0x8C98A6, .trousers = 0x38445C, .boots = 0x4A4E58,
     .leather = 0x3A3440, .accent = 0xBFE6FF, .pauldrons = true}};

const Persona Goblins[] = {
    {.name = "scout", .body = Imp, .face = GoblinFace, .skin = 0xC8C050, .headwear = Headwear::Hood,
     .hat = 0x6E2E8E, .mantle = 0x6E2E8E, .shirt = 0x4A3428, .skirt = 0x4A3428, .accent = 0xE8DCC0,
     .gear = Gear::Darts},
    {.name = "slinger", .body = Imp,
     .face = {.nose = 1.5F, .ears = 3, .jaw = 1.25F, .eyes = 1.15F, .tusks = 0.45F, .iris = 0xD83018},
     .skin = 0x94CCB0, .hair = 0xF04A1C, .headwear = Headwear::Crest, .mantle = 0x3A2A24,
     .shirt = 0xC03020, .skirt = 0xC03020, .accent = 0xE8DCC0, .gear = Gear::Darts}};

// The runner and the brute have no shirt, so their torso is dyed as skin above the belt, and no
// boots, so they get toes.
const Persona Walkers[] = {
    {.name = "runner", .body = Imp, .face = GoblinFace, .skin = 0xD8A040, .hair = 0x2A2030,
     .headwear = Headwear::Crest, .mantle = 0xB02828, .skirt = 0x4A3428, .accent = 0xE8DCC0,
     .gear = Gear::Knife},
    {.name = "grunt", .body = Orc,
     .face = {.nose = 0.8F, .ears = 2, .jaw = 1.45F, .eyes = 0.9F, .tusks = 0.55F, .iris = 0xD83018},
     .skin = 0x5C8C64, .headwear = Headwear::HornedHelmet, .skirt = 0x9A2420, .trousers = 0x3C3230,
     .boots = 0x4A3020, .accent = 0xD8CCB0, .pauldrons = true, .gear = Gear::Axe},
    {.name = "brute", .body = Ogre,
     .face = {.nose = 1.3F, .ears = 1.5F, .jaw = 1.7F, .eyes = 0.8F, .tusks = 0.7F, .iris = 0xE8A010},
     .skin = 0x8496B4, .hair = 0xC8501C, .headwear = Headwear::Crest, .skirt = 0x8A5A2C,
     .accent = 0xE8DCC0, .gear = Gear::Club}};
// clang-format on

// Waits for the first frame, so that whoever made the body has had time to pose it.
class FallOver : public Component {
  void OnStart() override { object.Get<ClipPlayer>()->CrossFade("Fall", 0.2F); }
};

}  // namespace

// The enum's value is the index, unchecked: a table must keep its enum's order and have an entry
// for each enumerator.
const Persona& PersonaOf(Outfit outfit) { return Archers[static_cast<int>(outfit)]; }
const Persona& PersonaOf(GoblinKind kind) { return Goblins[static_cast<int>(kind)]; }
const Persona& PersonaOf(WalkerKind kind) { return Walkers[static_cast<int>(kind)]; }

Figure FigureOf(const Persona& persona) {
  // The maker keeps a reference to the persona and may run later, so a temporary persona must not
  // be passed in.
  return {fmt::format("humanoid {}", persona.name), persona.body.skeleton,
          [&persona] { return HumanoidSculptor::Design(persona); }};
}

std::vector<Ref<Object>> Embody(Object& model, const Persona& persona) {
  const std::vector<Ref<Object>> bones = persona.body.skeleton.Instantiate(model);
  FigureOf(persona).Dress(model, bones).material.gloss = 0.1F;
  return bones;
}

void Collapse(Object& model, const Persona& persona) {
  // FallOver looks the ClipPlayer up on its own object, so both go on the same model.
  model.Add<ClipPlayer>().Add("Fall", moves::Shared("fall", moves::Fall, persona.body));
  model.Add<FallOver>();
}

}  // namespace fern::art

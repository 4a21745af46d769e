#pragma once

#include "content/art/guns/GunDesign.h"
#include "content/art/guns/Hands.h"
#include "engine/animation/Clip.h"

namespace fern::art::guns {

// The objects that the clips move, besides the arms'. The rig holds all the others.
inline constexpr std::string_view RigName = "Rig";
inline constexpr std::string_view MagazineName = "Magazine";
inline constexpr std::string_view ActionName = "Action";

// Each poses every one of them, so any clip may cut off any other.
Clip NeutralClip(const GunDesign& gun);
Clip ReadyClip(const GunDesign& gun);
Clip FireClip(const GunDesign& gun);
Clip ReloadClip(const GunDesign& gun);

}  // namespace fern::art::guns

#pragma once

#include "content/art/humanoids/Walkers.h"
#include "game/archery/legacy/Spawner.h"

namespace fern::content {

// How near the tower, which stands on the origin, a walker has to come.
inline constexpr float WalkerReach = 8;

// A walker of that kind for a wave, with its pictures and its story.
enemy WaveEntry(art::WalkerKind kind, int lane, float delay);
void PrepareWalkers();

}  // namespace fern::content

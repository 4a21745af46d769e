#pragma once

namespace fern {

enum class HitZone { Body, Head };

// What a hit scores, and a kill pays in coins.
constexpr int PointsFor(HitZone zone) { return zone == HitZone::Head ? 80 : 40; }
constexpr int ExperienceFor(HitZone zone) { return zone == HitZone::Head ? 10 : 5; }

}  // namespace fern

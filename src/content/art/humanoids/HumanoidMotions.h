#pragma once

#include <fmt/format.h>

#include "content/art/humanoids/Physique.h"

namespace fern::art::moves {

// The archer's, who stands side-on and shoots along x.
Clip Ready(const Physique& body);
Clip Aim(const Physique& body);
Clip Reload(const Physique& body);

// These face along z.
Clip Walk(const Physique& body, float speed);
Clip Run(const Physique& body, float speed);
Clip Reel(const Physique& body, float speed);
Clip Jeer(const Physique& body);
Clip Kneel(const Physique& body);
Clip Fall(const Physique& body);
Clip Toss(const Physique& body);
Vec3 TossReleasePoint(const Physique& body);

// One of those as an asset. The physique must last as long as the program.
template <class... Arguments>
Asset<Clip> Shared(std::string_view name, Clip (*make)(const Physique&, Arguments...),
                   const Physique& body, Arguments... arguments) {
  return {fmt::format("{} {} {}", body.name, name, (0.0F + ... + arguments)),
          [make, &body, arguments...] { return make(body, arguments...); }};
}

}  // namespace fern::art::moves

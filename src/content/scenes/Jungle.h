#pragma once

namespace fern::content {

// The hunting mode's scene.
void BuildJungle();
void PrepareJungle();

}  // namespace fern::content

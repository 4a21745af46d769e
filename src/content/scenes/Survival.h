#pragma once

namespace fern::content {

// The survival mode's scene.
void BuildSurvival();
void PrepareSurvival();

}  // namespace fern::content

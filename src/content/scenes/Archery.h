/*
 * Declares the build and prepare steps listed as the scene "TDArchery".
 */
#pragma once

namespace fern::content {

void PrepareArchery();
void BuildArchery();

}  // namespace fern::content

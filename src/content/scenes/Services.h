#pragma once

namespace fern::content {

// Everything that lives as long as the app: ads, consent, remote flags, analytics, crash reports,
// server time, the experience thresholds and the notice bar. For the start-up scene's builder.
void AddServices();

}  // namespace fern::content

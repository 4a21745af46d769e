#pragma once

// Making a scene takes much more memory than playing it, and the C library would keep it all.
namespace fern::memory {

// Before any thread is started.
void Tune();
// Hands what is free back to the system, which takes a few milliseconds.
void Trim();

}  // namespace fern::memory

#pragma once

// Making a scene takes much more memory than playing it, and the C library would keep it all.
namespace fern::memory {

// Before any thread is started.
void Tune();
// Hands what is free back to the system, which takes a few milliseconds.
void Trim();
// While a scene is made, from its request until it is built, blocks of a more middling size are
// handed back as they are freed too.
void Loading(bool loading);

}  // namespace fern::memory

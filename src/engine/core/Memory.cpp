#include "engine/core/Memory.h"

#include <malloc.h>

namespace fern::memory {

void Tune() {
  // Large blocks go back as they are freed. Small ones stay, as every frame needs them again.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  // With a heap for each worker, what one has freed is of no use to the others.
  mallopt(M_ARENA_MAX, 1);
}

void Trim() { malloc_trim(0); }

}  // namespace fern::memory

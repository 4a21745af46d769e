#include "engine/core/Memory.h"

#include <malloc.h>

namespace fern::memory {

void Tune() {
  // Large blocks go back as they are freed. Small ones stay, as every frame needs them again. The
  // buffers of a load are mostly a little larger than this: left in the heap, they end as holes
  // between what the scene keeps, which no trim can hand back, and each load adds some.
  mallopt(M_MMAP_THRESHOLD, 32 << 10);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  // With a heap for each worker, what one has freed is of no use to the others.
  mallopt(M_ARENA_MAX, 1);
}

void Trim() { malloc_trim(0); }

}  // namespace fern::memory

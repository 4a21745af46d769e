#include "engine/core/Memory.h"

#include <malloc.h>

namespace fern::memory {

void Tune() {
  // Large blocks go back as they are freed. Small ones stay, as every frame needs them again.
  Loading(false);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  // With a heap for each worker, what one has freed is of no use to the others.
  mallopt(M_ARENA_MAX, 1);
}

void Trim() { malloc_trim(0); }

// The buffers that make a scene are mostly smaller than a frame's largest. Left in the heap, they
// end as holes between what the scene keeps, which no trim can hand back, and each load adds some.
void Loading(bool loading) { mallopt(M_MMAP_THRESHOLD, (loading ? 32 : 256) << 10); }

}  // namespace fern::memory

#pragma once

#include <cstdint>

namespace bench {

/// Heap allocations made in this process since it started, split by the door they came in
/// through: C++ `new` (our code and the standard library it calls) and plain `malloc`, `calloc`,
/// `realloc` and the aligned forms (the C libraries: Bullet's allocator, Dear ImGui, SQLite, SDL,
/// OpenAL, Mesa). A `new` is counted once, not again as the malloc beneath it.
struct AllocationCounts {
    uint64_t news = 0;
    uint64_t mallocs = 0;
};

AllocationCounts AllocationsSoFar();

}  // namespace bench

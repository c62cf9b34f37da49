/*
 * Replaces the process's malloc family and the global new and delete, so that requests for memory
 * bump one of two counters before glibc does the work. The operators call glibc's entry points
 * directly rather than the malloc defined here, which keeps a new out of the malloc count.
 * Releases are not counted. The totals only grow, so a caller measures a stretch of code by
 * subtracting two readings.
 */
#include "bench/frame/AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

// glibc's own entry points, under the names it exports for programs that replace malloc.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* pointer);
}

namespace {

// Constant-initialised, so allocations made by static constructors before main are counted too.
// Relaxed order is enough: no increment is lost between threads, and no other data depends on the
// counts.
std::atomic<uint64_t> newCount{0};
std::atomic<uint64_t> mallocCount{0};

void* CountedNew(size_t size) {
    newCount.fetch_add(1, std::memory_order_relaxed);
    // A throwing new must not return null even for zero bytes, while malloc(0) may, so a size of 0
    // asks for 1.
    if (void* memory = __libc_malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* CountedAlignedNew(size_t size, std::align_val_t alignment) {
    newCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = __libc_memalign(static_cast<size_t>(alignment), size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

namespace bench {

AllocationCounts AllocationsSoFar() {
    // Two separate loads: if other threads are allocating, the pair is not one single instant.
    return {newCount.load(std::memory_order_relaxed), mallocCount.load(std::memory_order_relaxed)};
}

}  // namespace bench

extern "C" {

void* malloc(size_t size) {
    mallocCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    mallocCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, size_t size) {
    // Counts the call whatever it does, including one that shrinks a block or fails.
    mallocCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}

void* memalign(size_t alignment, size_t size) {
    mallocCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}

// Counted once, inside memalign.
void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

int posix_memalign(void** out, size_t alignment, size_t size) {
    *out = memalign(alignment, size);
    return *out ? 0 : ENOMEM;
}

void free(void* pointer) { __libc_free(pointer); }

}  // extern "C"

void* operator new(size_t size) { return CountedNew(size); }
void* operator new[](size_t size) { return CountedNew(size); }
void* operator new(size_t size, std::align_val_t alignment) { return CountedAlignedNew(size, alignment); }
void* operator new[](size_t size, std::align_val_t alignment) { return CountedAlignedNew(size, alignment); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    newCount.fetch_add(1, std::memory_order_relaxed);
    // Hands a null back on failure where CountedNew would throw.
    return __libc_malloc(size == 0 ? 1 : size);
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// Plain and aligned blocks both come from glibc's heap, so one free serves every form below and
// the size and alignment arguments go unused.
void operator delete(void* pointer) noexcept { __libc_free(pointer); }
void operator delete[](void* pointer) noexcept { __libc_free(pointer); }
void operator delete(void* pointer, size_t) noexcept { __libc_free(pointer); }
void operator delete[](void* pointer, size_t) noexcept { __libc_free(pointer); }
void operator delete(void* pointer, std::align_val_t) noexcept { __libc_free(pointer); }
void operator delete[](void* pointer, std::align_val_t) noexcept { __libc_free(pointer); }
void operator delete(void* pointer, size_t, std::align_val_t) noexcept { __libc_free(pointer); }
void operator delete[](void* pointer, size_t, std::align_val_t) noexcept { __libc_free(pointer); }

/*
 * Replaces the program's global operator new and delete, so that heap use of a single thread can
 * be measured. Each form of new ends in one of two helpers, which add to a per-thread total while
 * a scope is open on that thread. A scope remembers the total at its start and reports the
 * difference, so it must be opened, read and closed on the same thread.
 */
#include "tests/diagnostics/AllocationCounter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// Plain thread-locals with constant initialisation: reading them never allocates or runs an initialiser.
constinit thread_local int openScopes = 0;
// Only grows and is never reset, so scopes can nest: with 2 allocations, an inner scope opened and
// 1 more, the inner scope reports 1 and the outer 3.
constinit thread_local std::size_t allocations = 0;

void* Allocate(std::size_t size) {
    if (openScopes > 0) ++allocations;
    // malloc(0) may return null, which the callers would take for exhausted memory, so a request
    // for 0 bytes asks for 1.
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (openScopes > 0) ++allocations;
    void* p = nullptr;
    // posix_memalign refuses alignments below the size of a pointer, so with 8-byte pointers an
    // alignment of 4 is raised to 8.
    const auto align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
    return posix_memalign(&p, align, size == 0 ? 1 : size) == 0 ? p : nullptr;
}

}  // namespace

namespace diagnostics_test {

CountAllocations::CountAllocations() : start_(allocations) { ++openScopes; }
CountAllocations::~CountAllocations() { --openScopes; }
std::size_t CountAllocations::Count() const { return allocations - start_; }

}  // namespace diagnostics_test

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* p = AllocateAligned(size, alignment)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    if (void* p = AllocateAligned(size, alignment)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}

// Memory from malloc and from posix_memalign is both released with free, so the aligned forms need
// no path of their own.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

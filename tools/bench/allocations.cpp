// Replaces the global allocation functions. Their array and nothrow forms lead here by themselves.
#include "allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// One counter per thread needs no lock and leaves out what other threads allocate.
thread_local std::uint64_t allocations = 0;

void* Counted(void* memory) {
    ++allocations;
    return memory ? memory : throw std::bad_alloc();
}

}  // namespace

std::uint64_t bench::AllocationCount() {
    return allocations;
}

void* operator new(std::size_t size) {
    // malloc may return null for zero bytes, which Counted would take for a failure.
    return Counted(std::malloc(std::max<std::size_t>(size, 1)));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    const auto unit = static_cast<std::size_t>(alignment);
    // Rounds up to a multiple of the alignment, and past it when the size already is one: with a
    // unit of 32, 40 becomes 64 and 64 becomes 96. Zero becomes 32.
    return Counted(std::aligned_alloc(unit, (size / unit + 1) * unit));
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}

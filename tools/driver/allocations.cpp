#include "driver/allocations.h"

#include <cstdlib>
#include <new>

namespace {

// The graphics driver's threads are none of the game's business.
thread_local std::uint64_t allocations = 0;

}  // namespace

std::uint64_t spelltide::AllocationsSoFar() { return allocations; }

#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

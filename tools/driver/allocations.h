// Counts the program's calls of operator new.
#pragma once

#include <cstdint>

namespace spelltide {

// Always 0 under AddressSanitizer, which needs operator new for itself.
std::uint64_t AllocationsSoFar();

}  // namespace spelltide

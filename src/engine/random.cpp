/*
 * Draws whole numbers and floats from one global state that each call of Next advances, so seeding
 * with a value from State() resumes the sequence there.
 */
#include "engine/random.h"

namespace spelltide::Random {
namespace {

std::uint64_t state = 0;

// SplitMix64: any seed is a good one.
std::uint32_t Next() {
  std::uint64_t z = state += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return (z ^ z >> 31) >> 32;
}

}  // namespace

void Seed(std::uint64_t seed) { state = seed; }

std::uint64_t State() { return state; }

int Int(int low, int high) {
  if (high <= low) return low;
  const std::uint64_t span = static_cast<std::int64_t>(high) - low;
  // Takes the draw as a fraction of the span: for 1 to 101, a draw of 2^31 gives 1 + 50 = 51.
  return static_cast<int>(low + static_cast<std::int64_t>(Next() * span >> 32));
}

int Another(int count, int last) {
  if (last == 0) return Int(1, count + 1);
  const int drawn = Int(1, count);
  // Steps over `last`: with a count of 5 and a last of 3, draws 1 to 4 become 1, 2, 4, 5.
  return drawn < last ? drawn : drawn + 1;
}

float Range(float low, float high) {
  const double share = Next() / 4294967295.0;
  return static_cast<float>(low + (static_cast<double>(high) - low) * share);
}

}  // namespace spelltide::Random

// The pseudo-random pip generator of the simulation: a 32-bit linear congruential generator.
#include "engine/RandomPips.h"

#include <cstdint>

int DrawPip(AppState& s) {
  s.RandomState = s.RandomState * 134775813u + 1u;  // modulo 2^32 by unsigned wrap-around
  // The high 32 bits of 6 times the state.
  return 1 + static_cast<int>((uint64_t{6} * s.RandomState) >> 32);
}

// Fractions and probability texts, and the small integer and string helpers of the engine.
#include "engine/Fractions.h"

#include <algorithm>

#include "engine/NumberFormat.h"

int32_t Gcd(int32_t a, int32_t b) {
  // 64-bit arithmetic keeps INT32_MIN % -1 defined; a zero divisor returns a instead of failing.
  int64_t x = a;
  int64_t y = b;
  if (y == 0) return a;
  for (;;) {
    const int64_t r = x % y;
    if (r == 0) return static_cast<int32_t>(y);
    x = y;
    y = r;
  }
}

std::string ProbabilityText(double x) {
  // Each later check that applies replaces the choice of the earlier ones.
  int decimals = (x < 0.1 || x > 0.9) ? 4 : 3;
  if (x < 0.01 || x > 0.99) decimals = 5;
  if (x < 0.001 || x > 0.999) decimals = 6;
  if (x < 0.0001 || x > 0.999) decimals = 7;
  return Fixed(x, decimals + 2, decimals);
}

int32_t MaxOf(int32_t a, int32_t b) { return a > b ? a : b; }

int32_t MinOf(int32_t a, int32_t b) { return a < b ? a : b; }

void StripBlanks(std::string& text) { std::erase(text, ' '); }

// The shared number formats of the report lines: Fixed, Int and Plain.
#pragma once

#include <cstdint>
#include <string>

// x rounded to d decimals (ties to even on the exact binary value), "." as decimal point,
// right-aligned in w characters and widened when it needs more; no point when d is 0.
std::string Fixed(double x, int w, int d);

// The integer k right-aligned in w characters.
std::string Int(int64_t k, int w);

// The integer k in decimal, with no blanks.
std::string Plain(int64_t k);

// Fractions and probability texts, and the small integer and string helpers of the engine.
#pragma once

#include <cstdint>
#include <string>

// Greatest common divisor by Euclid with truncating remainder; b must not be 0. Gcd(0, b) is b.
int32_t Gcd(int32_t a, int32_t b);

// x in fixed-point notation with 3 to 7 decimals, more the nearer x is to 0 or 1.
std::string ProbabilityText(double x);

int32_t MaxOf(int32_t a, int32_t b);
int32_t MinOf(int32_t a, int32_t b);

// Removes every blank (code 32) from text.
void StripBlanks(std::string& text);

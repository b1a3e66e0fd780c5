// The shared number formats of the report lines: Fixed, Int and Plain; and ReadInteger, which
// reads a whole number typed or written as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// x rounded to d decimals (ties to even on the exact binary value), "." as decimal point,
// right-aligned in w characters and widened when it needs more; no point when d is 0.
std::string Fixed(double x, int w, int d);

// The integer k right-aligned in w characters.
std::string Int(int64_t k, int w);

// The integer k in decimal, with no blanks.
std::string Plain(int64_t k);

// a followed by b: a line begun from a label (GCC 12 warns falsely, -Wrestrict, on a literal + text).
inline std::string Concat(std::string_view a, std::string_view b) {
  std::string text(a);
  text += b;
  return text;
}

// The least magnitude ReadInteger gives a number beyond the 32-bit range (negative ones too), so
// that reading a long run of digits cannot overflow.
inline constexpr int64_t BeyondInt32 = int64_t{INT32_MAX} + 2;

// A whole number as the standard conversion reads it: leading blanks, one optional sign, at
// least one digit and nothing after them; empty when the text is not one. Its magnitude stops
// at BeyondInt32, so a caller sees that the value lies beyond the 32-bit range and decides.
std::optional<int64_t> ReadInteger(std::string_view text);

// A count of outcomes over all outcomes, "k/n" as the reports write their fraction texts, with
// blanks before either number; empty when the text is not one.
struct CountFraction {
  int64_t Count = 0;
  int64_t Outcomes = 0;
};
std::optional<CountFraction> ReadFraction(std::string_view text);

// The shared number formats of the report lines.
#include "engine/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

std::string PadLeft(std::string_view text, int width) {
  std::string result;
  if (width > static_cast<int>(text.size())) result.assign(static_cast<size_t>(width) - text.size(), ' ');
  result.append(text);
  return result;
}

}  // namespace

std::string Fixed(double x, int w, int d) {
  // std::to_chars formats as printf does in the "C" locale (the exact binary value rounded to
  // nearest, ties to even), whatever locale the program runs in.
  char buffer[400];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, d);
  if (ec != std::errc()) return PadLeft("?", w);
  return PadLeft(std::string_view(buffer, static_cast<size_t>(end - buffer)), w);
}

std::string Int(int64_t k, int w) { return PadLeft(std::to_string(k), w); }

std::string Plain(int64_t k) { return std::to_string(k); }

std::optional<int64_t> ReadInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const size_t firstDigit = i;
  int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = std::min(BeyondInt32, magnitude * 10 + (text[i] - '0'));
  }
  if (i == firstDigit || i != text.size()) return std::nullopt;
  return negative ? -magnitude : magnitude;
}

std::optional<CountFraction> ReadFraction(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const auto count = ReadInteger(text.substr(0, slash));
  const auto outcomes = ReadInteger(text.substr(slash + 1));
  if (!count || !outcomes) return std::nullopt;
  return CountFraction{*count, *outcomes};
}

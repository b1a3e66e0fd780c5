// The two-event report: the sections of A and B, P(A*B), and the five stored lines of the
// combined probabilities, built from AppState without a window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AppState.h"

// The heads of the aligned lines, 11 characters each.
inline constexpr std::string_view HeadAandB = " P(A*B)=   ";
inline constexpr std::string_view HeadAorB = " P(A/B)=   ";
inline constexpr std::string_view HeadAnotB = " P(A-B)=   ";
inline constexpr std::string_view HeadBnotA = " P(B-A)=   ";
inline constexpr std::string_view HeadAgivenB = " P(A|B)=   ";
inline constexpr std::string_view HeadBgivenA = " P(B|A)=   ";

// head + x/y, the reduced fraction when it reduces, and the decimal of x/y, padded so that in a
// fixed-pitch font the reduced numerator ends in column 32 and "(" stands in column 39.
// x and y are above 0.
std::string AlignedProbabilityLine(std::string_view head, int32_t x, int32_t y);

// head + "0" when x is 0, otherwise AlignedProbabilityLine of x/y.
std::string AlignedOrZero(std::string_view head, int32_t x, int32_t y);

struct TwoEventReport {
  LineList lines;
  // The pip-pattern messages to show one after the other, as the events were loaded.
  std::vector<std::string> messages;
  // P(A|B) and P(B|A) can be asked for: their condition has a probability above 0.
  bool condABEnabled = true;
  bool condBAEnabled = true;
  // The outcomes that A, B and both meet, of OutcomeCount.
  int32_t countA = 0;
  int32_t countB = 0;
  int32_t countAB = 0;
};

// Parses EventA and EventB, enumerates A, B and both together, and returns the report. Leaves
// P(A), P(B), P(A*B), their fraction texts and UnionLine, OnlyALine, OnlyBLine, CondABLine and
// CondBALine in s, and fills the examples lists A, B and A*B. A pip pattern that cannot be read
// leaves RetryFlag set; the report is completed all the same.
TwoEventReport TwoEventReportLines(AppState& s);

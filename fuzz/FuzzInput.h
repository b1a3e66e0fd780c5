// What the fuzzers share: their input read as lines of text, and the check that stops at a broken
// invariant so that libFuzzer keeps the input that broke it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AppState.h"

// Stops the run when cond does not hold; libFuzzer then saves the input as a crash.
#define FUZZ_CHECK(cond)                                                                  \
  do {                                                                                    \
    if (!(cond)) {                                                                        \
      std::fprintf(stderr, "invariant broken at %s:%d: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                                       \
    }                                                                                     \
  } while (false)

// A state as a fresh start has it, for one input. The binomial table is left empty: no fuzzer
// reads it, and allocating its 800 kB for every input would cost more than the input's own work.
inline AppState& FreshState() {
  static const AppState blank = [] {
    AppState s;
    s.BinomialTable = {};
    return s;
  }();
  static AppState state;
  state = blank;
  return state;
}

// The input as lines separated by "\n"; a missing line is empty. The seeds are written in this
// shape, one field a line, so that they can be read and written by hand.
class FuzzLines {
 public:
  FuzzLines(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (;;) {
      const size_t end = text.find('\n', start);
      if (end == std::string_view::npos) {
        lines.push_back(text.substr(start));
        return;
      }
      lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
  }

  size_t Count() const { return lines.size(); }

  std::string Line(size_t i) const { return i < lines.size() ? std::string(lines[i]) : std::string(); }

  // A dice count 1..6 from the first character of line i: a digit "1".."6" gives itself, any
  // other character a count all the same, an empty line 2.
  int Dice(size_t i) const {
    const std::string text = Line(i);
    if (text.empty()) return 2;
    const unsigned char c = static_cast<unsigned char>(text[0]);
    if (c >= '1' && c <= '6') return c - '0';
    return 1 + c % MaxDice;
  }

 private:
  std::vector<std::string_view> lines;
};

// The six criterion texts of an event from six lines starting at line first, in the order
// pattern, sum, variation, width, max, min.
inline EventSpec EventFromLines(const FuzzLines& in, size_t first) {
  CriterionTexts texts;
  for (size_t c = 0; c < texts.size(); ++c) texts[c] = in.Line(first + c);
  return EventWithTexts(texts);
}

// 6 to the power dice.
inline int32_t OutcomesOf(int dice) {
  int32_t outcomes = 1;
  for (int d = 1; d <= dice; ++d) outcomes *= FaceCount;
  return outcomes;
}

// A throw text as the enumerations write it: dice digits "1".."6".
inline bool IsThrowText(std::string_view text, int dice) {
  if (text.size() != static_cast<size_t>(dice)) return false;
  for (char c : text) {
    if (c < '1' || c > '6') return false;
  }
  return true;
}

// An examples list holds at most ExampleLimit throws of the enumeration, in enumeration order.
inline void CheckExamples(const VectorExampleList& list, int32_t occurrences, int dice) {
  FUZZ_CHECK(list.Count() == (occurrences < ExampleLimit ? occurrences : ExampleLimit));
  for (int i = 0; i < list.Count(); ++i) {
    FUZZ_CHECK(IsThrowText(list.Line(i), dice));
    if (i > 0) FUZZ_CHECK(list.Line(i - 1) < list.Line(i));
  }
}

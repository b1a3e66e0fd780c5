// Fuzzes the pip-pattern reader with any text and tests throws against what it read.
// Lines: dice count, pattern, throws (each byte one die), and "r" to start with RetryFlag set.
#include <algorithm>

#include "engine/Enumeration.h"
#include "engine/Patterns.h"
#include "fuzz/FuzzInput.h"

namespace {

void CheckGroup(const PatternGroup& g) {
  FUZZ_CHECK(g.DigitEntryCount >= 0 && g.DigitEntryCount <= MaxGroupEntries);
  FUZZ_CHECK(g.LetterEntryCount >= 0 && g.LetterEntryCount <= MaxGroupEntries);
  FUZZ_CHECK(g.Letters.size() == static_cast<size_t>(g.LetterEntryCount));
  FUZZ_CHECK(g.ZeroCount >= 0);
  for (int k = 1; k <= g.DigitEntryCount; ++k) {
    FUZZ_CHECK(g.DigitValue[k] >= 1 && g.DigitValue[k] <= FaceCount);
    FUZZ_CHECK(g.DigitMult[k] >= 1);
    for (int other = 1; other < k; ++other) FUZZ_CHECK(g.DigitValue[other] != g.DigitValue[k]);
  }
  for (size_t k = 0; k < g.Letters.size(); ++k) {
    FUZZ_CHECK(g.Letters[k] >= 'a' && g.Letters[k] <= 'z');
    FUZZ_CHECK(g.Letters.find(g.Letters[k]) == k);
  }
  // The letter multiplicities are sorted, the used slots first.
  for (int k = 1; k <= MaxGroupEntries; ++k) {
    FUZZ_CHECK((g.LetterMult[k] >= 1) == (k <= g.LetterEntryCount));
    if (k > 1) FUZZ_CHECK(g.LetterMult[k - 1] >= g.LetterMult[k]);
  }
}

bool PatternHit(AppState& s) {
  CountFaces(s);
  TestPattern(s);
  return s.CriterionHits[CritPattern];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzLines in(data, size);
  AppState& s = FreshState();
  s.EventMode = EventModes::OneEvent;
  s.DiceCount = in.Dice(0);
  s.WorkingEvent.PatternText = in.Line(1);
  const bool retryBefore = in.Line(3) == "r";
  if (retryBefore) {
    s.RetryFlag = true;
    s.ErrorText = "earlier";
  }
  s.CancelFlag = true;

  ParsePattern(s);
  FUZZ_CHECK(!s.CancelFlag);
  // A retry flag only with a message, and then no pattern.
  FUZZ_CHECK(!s.RetryFlag || (!s.ErrorText.empty() && s.GroupCount == 0));
  FUZZ_CHECK(s.RetryFlag || (s.GroupCount >= 1 && s.GroupCount <= MaxPatternGroups && s.ErrorText.empty()));
  FUZZ_CHECK(!retryBefore || s.RetryFlag);
  for (int j = 1; j <= MaxPatternGroups; ++j) {
    const PatternGroup& g = s.PatternGroups[j];
    CheckGroup(g);
    if (j <= s.GroupCount) FUZZ_CHECK(g.DigitEntryCount + g.LetterEntryCount + g.ZeroCount <= s.DiceCount);
  }

  // Throws from the bytes of line 2: whether a throw matches depends on its pips, not their order.
  const std::string pips = in.Line(2);
  for (size_t start = 0; start + static_cast<size_t>(s.DiceCount) <= pips.size(); start += s.DiceCount) {
    for (int d = 1; d <= s.DiceCount; ++d) {
      s.Throw[d] = 1 + static_cast<unsigned char>(pips[start + static_cast<size_t>(d) - 1]) % FaceCount;
    }
    const bool hit = PatternHit(s);
    FUZZ_CHECK(s.GroupCount > 0 || !hit);
    std::reverse(s.Throw.begin() + 1, s.Throw.begin() + 1 + s.DiceCount);
    FUZZ_CHECK(PatternHit(s) == hit);
  }
  return 0;
}

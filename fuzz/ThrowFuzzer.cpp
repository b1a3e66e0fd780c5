// Fuzzes the throw reader and the single-throw test of the throw checkers with any event and any
// typed throws. Lines: dice count, the six criteria (pattern, sum, variation, width, max, min),
// then one typed throw a line.
#include "engine/Enumeration.h"
#include "engine/Patterns.h"
#include "engine/ThrowCheck.h"
#include "engine/ValueLists.h"
#include "fuzz/FuzzInput.h"

namespace {

// The checker's test of one typed throw; false when the text is refused, and then the text comes
// back unchanged. An answered text is the throw with " Ja" or " Nej", as the event decides.
bool TestOneThrow(AppState& s, const std::string& text) {
  const std::string answered = TestThrow(s, text);
  if (answered == text) return false;
  FUZZ_CHECK(answered == text + std::string(s.EventOccurs ? AnswerYes : AnswerNo));
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzLines in(data, size);
  AppState& s = FreshState();
  s.EventMode = EventModes::OneEvent;
  s.DiceCount = in.Dice(0);
  s.WorkingEvent = EventFromLines(in, 1);
  ParseEventLists(s.WorkingEvent);
  ParsePattern(s);

  // What the last report left: counts and examples that a tested throw must not change.
  VectorExampleList examples;
  examples.lines = {"11", "12", "13"};
  s.Examples.OneEvent = &examples;
  s.HitCounters = {5, 4, 3, 2, 1, 9};
  s.EventCount = 7;
  const auto hitCounters = s.HitCounters;
  const auto lines = examples.lines;

  for (size_t i = 7; i < in.Count(); ++i) {
    const std::string text = in.Line(i);
    const auto before = s.Throw;
    const bool read = TestOneThrow(s, text);
    FUZZ_CHECK(read == IsThrowText(text, s.DiceCount));
    if (!read) {
      FUZZ_CHECK(s.Throw == before);
      continue;
    }
    // No face outside 1 to 6, dice above DiceCount untouched, every die counted once.
    for (int d = 1; d <= MaxDice; ++d) {
      if (d <= s.DiceCount) {
        FUZZ_CHECK(s.Throw[d] >= 1 && s.Throw[d] <= FaceCount);
      } else {
        FUZZ_CHECK(s.Throw[d] == before[d]);
      }
    }
    int counted = 0;
    for (int f = 1; f <= FaceCount; ++f) {
      FUZZ_CHECK(s.FaceCounts[f] >= 0 && s.FaceCounts[f] <= s.DiceCount);
      counted += s.FaceCounts[f];
    }
    FUZZ_CHECK(counted == s.DiceCount);
    FUZZ_CHECK(s.EventOccurs == AllGivenCriteriaHit(s));
    // A tested throw is neither counted nor listed.
    FUZZ_CHECK(!s.QuietMode);
    FUZZ_CHECK(s.HitCounters == hitCounters);
    FUZZ_CHECK(s.EventCount == 7);
    FUZZ_CHECK(examples.lines == lines);
  }
  return 0;
}

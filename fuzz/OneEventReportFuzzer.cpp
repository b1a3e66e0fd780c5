// Fuzzes the one-event report with any event. Lines: dice count, then the six criteria
// (pattern, sum, variation, width, max, min).
#include "fuzz/FuzzInput.h"
#include "reports/OneEventReport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzLines in(data, size);
  AppState& s = FreshState();
  s.EventMode = EventModes::OneEvent;
  s.DiceCount = in.Dice(0);
  s.WorkingEvent = EventFromLines(in, 1);
  VectorExampleList examples;
  examples.lines = {"left from the last report"};
  s.Examples.OneEvent = &examples;

  const LineList lines = OneEventReportLines(s);
  const int given = GivenCount(s.WorkingEvent);

  // A pattern that cannot be read: a message, and a report of one blank line.
  if (s.RetryFlag) {
    FUZZ_CHECK(!s.ErrorText.empty());
    FUZZ_CHECK(lines == LineList{" "});
    return 0;
  }
  FUZZ_CHECK(s.ErrorText.empty() && !s.CancelFlag && !s.QuietMode);
  FUZZ_CHECK(lines.size() == static_cast<size_t>(3 + 3 * given + (given > 1 ? 3 : 0)));
  FUZZ_CHECK(s.CombinedEvent == (given > 1));

  // Counts never above the outcomes, and the event never more often than any of its criteria.
  const int32_t outcomes = OutcomesOf(s.DiceCount);
  FUZZ_CHECK(s.OutcomeCount == outcomes);
  FUZZ_CHECK(s.EventCount >= 0 && s.EventCount <= outcomes);
  for (const NamedCriterion& row : NamedCriteria) {
    if (!IsGiven(s.WorkingEvent.*row.text)) continue;
    const int32_t hits = s.HitCounters[row.criterion];
    FUZZ_CHECK(hits >= 0 && hits <= outcomes && s.EventCount <= hits);
  }
  if (given == 0) FUZZ_CHECK(s.EventCount == outcomes);
  FUZZ_CHECK(s.Probability == static_cast<double>(s.EventCount) / outcomes);
  CheckExamples(examples, s.EventCount, s.DiceCount);
  return 0;
}

// Fuzzes the two-event report, its cross table and A for 1 to 6 dice with any two events. Lines:
// dice count, the six criteria of A, then the six of B (each in the order pattern, sum, variation,
// width, max, min).
#include <algorithm>
#include <charconv>

#include "engine/CrossTable.h"
#include "engine/DiceCountTable.h"
#include "fuzz/FuzzInput.h"
#include "reports/Answers.h"
#include "reports/CrossTableReport.h"
#include "reports/DiceCountReport.h"
#include "reports/TwoEventReport.h"

namespace {

// The count of a fraction text "count/outcomes".
int32_t CountOf(const std::string& fraction, int32_t outcomes) {
  const size_t slash = fraction.find('/');
  FUZZ_CHECK(slash != std::string::npos && fraction.substr(slash + 1) == std::to_string(outcomes));
  int32_t count = -1;
  const auto [end, error] = std::from_chars(fraction.data(), fraction.data() + slash, count);
  FUZZ_CHECK(error == std::errc() && end == fraction.data() + slash);
  return count;
}

// The lines of one event's section: three per criterion, two more for a combined event, and the
// separator.
size_t SectionLines(const EventSpec& e) {
  const int given = GivenCount(e);
  return static_cast<size_t>(3 * given + (given > 1 ? 2 : 0) + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzLines in(data, size);
  AppState& s = FreshState();
  s.EventMode = EventModes::TwoEvents;
  s.DiceCount = in.Dice(0);
  s.EventA = EventFromLines(in, 1);
  s.EventB = EventFromLines(in, 7);
  // As the two-event dialog sets them.
  s.CombinedA = GivenCount(s.EventA) > 1;
  s.CombinedB = GivenCount(s.EventB) > 1;
  VectorExampleList a;
  VectorExampleList b;
  VectorExampleList ab;
  s.Examples = {nullptr, &a, &b, &ab};

  const TwoEventReport report = TwoEventReportLines(s);

  // A pattern that cannot be read leaves a message (A's twice) and the report complete.
  FUZZ_CHECK(s.RetryFlag == !report.messages.empty());
  FUZZ_CHECK(report.messages.size() <= 2);
  for (const std::string& message : report.messages) FUZZ_CHECK(!message.empty());
  FUZZ_CHECK(report.lines.size() == 4 + SectionLines(s.EventA) + 1 + SectionLines(s.EventB) + 3);
  FUZZ_CHECK(!s.QuietMode);

  // Counts never above the outcomes; A and B together never more often than either alone.
  const int32_t outcomes = OutcomesOf(s.DiceCount);
  FUZZ_CHECK(s.OutcomeCount == outcomes);
  const int32_t countA = CountOf(s.FractionTextA, outcomes);
  const int32_t countB = CountOf(s.FractionTextB, outcomes);
  FUZZ_CHECK(countA >= 0 && countA <= outcomes && countB >= 0 && countB <= outcomes);
  FUZZ_CHECK(s.CountAB >= 0 && s.CountAB <= std::min(countA, countB));
  FUZZ_CHECK(s.ProbabilityA == static_cast<double>(countA) / outcomes);
  FUZZ_CHECK(s.ProbabilityB == static_cast<double>(countB) / outcomes);
  FUZZ_CHECK(s.ProbabilityAB <= std::min(s.ProbabilityA, s.ProbabilityB));
  FUZZ_CHECK(report.condABEnabled == (countB > 0) && report.condBAEnabled == (countA > 0));
  // A pattern of A that cannot be read matches no throw.
  if (report.messages.size() == 2 && IsGiven(s.EventA.PatternText)) FUZZ_CHECK(countA == 0 && s.CountAB == 0);

  // After a pattern error the pass over A and B parses both patterns after the error, where a
  // pattern matches nothing, so A*B and its lists need not agree with A and B alone; the dialog
  // comes back before anyone sees them.
  if (s.RetryFlag) {
    for (const VectorExampleList* list : {&a, &b, &ab}) FUZZ_CHECK(list->Count() <= ExampleLimit);
    return 0;
  }
  FUZZ_CHECK(countA + countB - s.CountAB <= outcomes);

  // The cross table of the report's events counts what the report counts, each of its four cells
  // is a part of the outcomes, and it says whether A and B are independent.
  const CrossTableRequest request{s.DiceCount, s.EventA, s.EventB};
  const CrossCounts cross = CountCrossTable(request);
  FUZZ_CHECK(cross.OutcomeCount == outcomes && cross.CountA == countA && cross.CountB == countB &&
             cross.CountAB == s.CountAB);
  int32_t cells = 0;
  for (CrossRow row : {CrossRow::A, CrossRow::NotA}) {
    for (CrossColumn column : {CrossColumn::B, CrossColumn::NotB}) {
      FUZZ_CHECK(cross.Cell(row, column) >= 0);
      cells += cross.Cell(row, column);
    }
  }
  FUZZ_CHECK(cells == outcomes);
  FUZZ_CHECK(CrossTableAnswer(CrossTableReportLines(request, cross)).size() == 2);
  FUZZ_CHECK(FrequencyTreeLines(cross).size() == 7);
  // A for every number of dice: the row of the report's dice is A's count.
  const std::vector<DiceCountRow> rows = CountForEveryDiceCount(s.EventA);
  FUZZ_CHECK(rows.size() == MaxDice);
  const DiceCountRow& reported = rows[static_cast<size_t>(s.DiceCount - 1)];
  FUZZ_CHECK(reported.fits && reported.count == countA && reported.outcomes == outcomes);
  FUZZ_CHECK(!DiceCountReportLines({s.DiceCount, s.EventA}, rows).empty());
  CheckExamples(a, countA, s.DiceCount);
  CheckExamples(b, countB, s.DiceCount);
  CheckExamples(ab, s.CountAB, s.DiceCount);
  return 0;
}

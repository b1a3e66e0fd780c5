// The one-event report.
#include "reports/OneEventReport.h"

#include "engine/Erkl.h"

// The zero test comes first, so 0 of 0 gives " 0" and the division further down is never reached
// with it. 27 of 216 has the divisor 27 and gives "27/216= 1/8" before the decimal; 1 of 6 has the
// divisor 1 and gets no reduced fraction.
std::string ProbabilityLine(std::string_view label, int32_t count, int32_t outcomes) {
  if (count == 0) return Concat(label, " 0");
  if (count == outcomes) return Concat(label, " 1");
  std::string line = Concat(label, " ");
  line += Plain(count) + "/" + Plain(outcomes);
  const int32_t g = Gcd(count, outcomes);
  if (g >= 2) line += "= " + Plain(count / g) + "/" + Plain(outcomes / g);
  line += "  ( " + ProbabilityText(static_cast<double>(count) / outcomes) + " )";
  return line;
}

LineList OneEventReportLines(AppState& s) {
  if (s.Examples.OneEvent) s.Examples.OneEvent->Clear();
  // Set back to 1 because the loop below multiplies into it: three dice give 6·6·6 = 216.
  s.OutcomeCount = 1;
  s.QuietMode = false;
  ParseEventLists(s.WorkingEvent);
  for (int die = 1; die <= s.DiceCount; ++die) s.OutcomeCount *= 6;
  ParsePattern(s);

  LineList lines{" "};
  if (s.RetryFlag || s.CancelFlag) return lines;
  lines.push_back(" Antal terninger: " + Plain(s.DiceCount));
  lines.push_back(" ");

  // Fills the counters read below, so it must run after the parsing and before any probability
  // line.
  EnumerateOneEvent(s);
  for (const NamedCriterion& row : NamedCriteria) {
    const std::string& text = s.WorkingEvent.*row.text;
    if (!IsGiven(text)) continue;
    lines.push_back(ReportLabel(row) + text);
    lines.push_back(ProbabilityLine(OneEventProbabilityLabel, s.HitCounters[row.criterion], s.OutcomeCount));
    lines.push_back(" ");
  }
  s.Probability = static_cast<double>(s.EventCount) / s.OutcomeCount;
  // Kept in the state as well: SimulationDataTable passes it on when it names its series.
  s.CombinedEvent = GivenCount(s.WorkingEvent) > 1;
  if (s.CombinedEvent) {
    lines.push_back(" ");
    lines.push_back(" Kombineret hændelse:");
    lines.push_back(ProbabilityLine(OneEventProbabilityLabel, s.EventCount, s.OutcomeCount));
  }
  return lines;
}

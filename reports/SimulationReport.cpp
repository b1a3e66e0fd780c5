// The simulation window's report.
#include "reports/SimulationReport.h"

#include <string>

#include "engine/NumberFormat.h"

namespace {

// The line of a count, up to the count itself.
std::string CountLabel(IntervalCount which, bool combined) {
  switch (which) {
    case IntervalCountA:
      return " Antal forekomster af A: ";
    case IntervalCountB:
      return " Antal forekomster af B: ";
    case IntervalCountAB:
      return " Antal forekomster af A*B: ";
    case IntervalEventCount:
      break;
  }
  return combined ? " Antal forekomster af kombineret hændelse: " : " Antal forekomster af hændelsen: ";
}

// The count's interval line; within a run the count lies in 0 .. its throws, so the interval is
// always found.
void AppendInterval(const SimulatedCount& count, LineList& block) {
  if (!count.Interval) return;
  block.push_back(" 90%-konfidensinterval: " + Fixed(count.Interval->Lower, 5, 3) + " .. " +
                  Fixed(count.Interval->Upper, 5, 3));
}

}  // namespace

LineList SimulationBlock(const SimulationRun& run, std::string_view countText, bool combined) {
  LineList block;
  if (run.Throws <= 0) return block;
  block.insert(block.end(), {" ", " Antal kast: " + std::string(countText), " "});
  // The one event's count stands over a blank line and its interval; each of A, B and A*B over
  // its interval and a blank line.
  const bool oneEvent = run.Counts.size() == 1 && run.Counts[0].Which == IntervalEventCount;
  for (const SimulatedCount& count : run.Counts) {
    block.push_back(CountLabel(count.Which, combined) + Plain(count.Count));
    if (oneEvent) block.push_back(" ");
    AppendInterval(count, block);
    if (!oneEvent) block.push_back(" ");
  }
  return block;
}

LineList PlayingBlock(const SimulationSteps& steps, bool combined) {
  LineList block;
  if (steps.Refused()) return block;
  block.insert(block.end(),
               {" ", " Antal kast: " + Plain(steps.Thrown()) + " af " + Plain(steps.Throws()), " "});
  const IntervalCount events[] = {IntervalCountA, IntervalCountB, IntervalCountAB};
  const RunningCounts& running = steps.Running();
  for (size_t e = 0; e < running.size(); ++e) {
    const IntervalCount which = steps.OneEvent() ? IntervalEventCount : events[e % 3];
    block.push_back(CountLabel(which, combined) + Plain(running[e].empty() ? 0 : running[e].back()));
    block.push_back(" ");
  }
  return block;
}

LineList RunSimulation(AppState& s, std::string_view countText) {
  return SimulationBlock(SimulateThrows(s), countText, s.CombinedEvent);
}

// Fuzzes the simulation window's count field and the simulation it starts, with any event. Lines:
// the count text, the mode ("2" for two events), the dice count, then the six criteria of the
// event (A in two-event mode) and the six criteria of B.
#include <string>

#include "engine/Binomial.h"
#include "engine/Enumeration.h"
#include "engine/Patterns.h"
#include "engine/Simulation.h"
#include "engine/ValueLists.h"
#include "fuzz/FuzzInput.h"
#include "reports/SimulationReport.h"

namespace {

// Lends the state the binomial table the intervals need for one input; one table serves the whole
// run, as in the program, without allocating it for every input.
class BinomialTableLoan {
 public:
  explicit BinomialTableLoan(AppState& s) : s(s) { s.BinomialTable.swap(Table()); }
  ~BinomialTableLoan() { s.BinomialTable.swap(Table()); }

 private:
  static std::vector<double>& Table() {
    static std::vector<double> table(MaxBinomialN + 2, 0.0);
    return table;
  }
  AppState& s;
};

// The interval line: " 90%-konfidensinterval: " then lower " .. " upper, both within 0..1.
void CheckInterval(const std::string& line) {
  const std::string head = " 90%-konfidensinterval: ";
  FUZZ_CHECK(line.rfind(head, 0) == 0);
  const std::string rest = line.substr(head.size());
  FUZZ_CHECK(rest.size() == 14 && rest.substr(5, 4) == " .. ");
  const double lower = std::stod(rest.substr(0, 5));
  const double upper = std::stod(rest.substr(9));
  FUZZ_CHECK(0.0 <= lower && lower <= upper && upper <= 1.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzLines in(data, size);
  AppState& s = FreshState();
  const BinomialTableLoan loan(s);
  const std::string countText = in.Line(0);
  s.EventMode = in.Line(1) == "2" ? EventModes::TwoEvents : EventModes::OneEvent;
  s.DiceCount = in.Dice(2);
  s.EventCount = 123;

  const ThrowCountCheck check = ReadThrowCount(s, countText);
  const bool inRange = s.SimThrowCount >= MinSimThrows && s.SimThrowCount <= MaxSimThrows;
  FUZZ_CHECK((check == ThrowCountCheck::Accepted) == inRange);
  FUZZ_CHECK(ThrowCountMessage(check).empty() == (check == ThrowCountCheck::Accepted));
  if (check == ThrowCountCheck::NotANumber) FUZZ_CHECK(s.SimThrowCount == 0);
  // Long runs cost the fuzzer time without reaching new code; the window runs up to 2000.
  if (check != ThrowCountCheck::Accepted || s.SimThrowCount > 200) return 0;

  if (s.EventMode == EventModes::OneEvent) {
    s.WorkingEvent = EventFromLines(in, 3);
    ParseEventLists(s.WorkingEvent);
    ParsePattern(s);
    s.CombinedEvent = GivenCount(s.WorkingEvent) > 1;
  } else {
    s.EventA = EventFromLines(in, 3);
    s.EventB = EventFromLines(in, 9);
    ParseEventLists(s.EventA);
    ParseEventLists(s.EventB);
  }
  VectorExampleList examples;
  s.Examples.OneEvent = &examples;

  const LineList lines = RunSimulation(s, countText);
  FUZZ_CHECK(s.EventCount == 123);
  FUZZ_CHECK(lines.size() == (s.EventMode == EventModes::OneEvent ? 6u : 12u));
  FUZZ_CHECK(lines[1] == " Antal kast: " + countText);
  FUZZ_CHECK(examples.Count() <= ExampleLimit);
  for (int i = 0; i < examples.Count(); ++i) FUZZ_CHECK(IsThrowText(examples.Line(i), s.DiceCount));
  if (s.EventMode == EventModes::OneEvent) {
    CheckInterval(lines[5]);
  } else {
    FUZZ_CHECK(s.CountAB <= s.CountA && s.CountAB <= s.CountB && s.CountA <= s.SimThrowCount &&
               s.CountB <= s.SimThrowCount);
    for (size_t k : {4u, 7u, 10u}) CheckInterval(lines[k]);
  }
  return 0;
}

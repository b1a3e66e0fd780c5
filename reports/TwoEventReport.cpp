// The two-event report.
#include "reports/TwoEventReport.h"

#include <algorithm>

#include "engine/Erkl.h"
#include "reports/OneEventReport.h"

namespace {

const std::string Separator(43, '_');

// What differs between the sections of A and B.
struct EventSide {
  EventSpec AppState::*event;
  bool AppState::*combined;
  double AppState::*probability;
  std::string AppState::*fractionText;
  std::string_view prefix;         // before each criterion of a single-criterion event
  std::string_view label;          // of the criterion lines of a single-criterion event
  std::string_view combinedHead;   // heads the combined block
  std::string_view combinedLabel;  // of the combined block's line
};

constexpr EventSide SideA{&AppState::EventA,
                          &AppState::CombinedA,
                          &AppState::ProbabilityA,
                          &AppState::FractionTextA,
                          " A:",
                          " P(A):",
                          " A: Kombineret hændelse ",
                          "    P(A):"};
constexpr EventSide SideB{&AppState::EventB,
                          &AppState::CombinedB,
                          &AppState::ProbabilityB,
                          &AppState::FractionTextB,
                          " B:",
                          " P(B):",
                          " B: Kombineret hændelse ",
                          "    P(B):"};

constexpr std::string_view CombinedLabel = " Sandsynlighed:";

std::string Blanks(int n) { return std::string(static_cast<size_t>(std::clamp(n, 0, 10)), ' '); }

// Adds the section of one event from what its own pass left; returns the number of outcomes it meets.
int32_t AddEventSection(AppState& s, const EventSide& side, const EventPass& pass, TwoEventReport& report) {
  LineList& lines = report.lines;
  s.CombinedEvent = s.*side.combined;
  const std::string_view label = s.CombinedEvent ? CombinedLabel : side.label;
  const std::string_view prefix = s.CombinedEvent ? std::string_view() : side.prefix;

  if (pass.RetryFlag) report.messages.push_back(pass.ErrorText);
  const EventSpec& event = s.*side.event;
  for (const NamedCriterion& criterion : NamedCriteria) {
    const std::string& text = event.*criterion.text;
    if (!IsGiven(text)) continue;
    lines.push_back(Concat(prefix, ReportLabel(criterion)) + text);
    lines.push_back(ProbabilityLine(label, pass.HitCounters[criterion.criterion], s.OutcomeCount));
    lines.push_back(" ");
  }
  s.Probability = static_cast<double>(pass.EventCount) / s.OutcomeCount;
  s.*side.probability = s.Probability;
  s.*side.fractionText = Plain(pass.EventCount) + "/" + Plain(s.OutcomeCount);
  if (s.*side.combined) {
    lines.emplace_back(side.combinedHead);
    lines.push_back(ProbabilityLine(side.combinedLabel, pass.EventCount, s.OutcomeCount));
  }
  lines.push_back(Separator);
  return pass.EventCount;
}

// Stores P(A*B) and the five lines of the combined probabilities; returns the P(A*B) line.
std::string StoreCombinedProbabilities(AppState& s, int32_t a, int32_t b) {
  const int32_t n = s.OutcomeCount;
  const int32_t k = s.CountAB;
  s.ProbabilityAB = static_cast<double>(k) / n;
  s.FractionTextAB = Int(k, 6) + "/" + Plain(n);
  s.UnionLine = AlignedOrZero(HeadAorB, a + b - k, n);
  s.OnlyALine = AlignedOrZero(HeadAnotB, a - k, n);
  s.OnlyBLine = AlignedOrZero(HeadBnotA, b - k, n);
  // A and B together are counted among the outcomes of the condition, which k > 0 makes non-empty.
  s.CondABLine = AlignedOrZero(HeadAgivenB, k, b);
  s.CondBALine = AlignedOrZero(HeadBgivenA, k, a);
  return AlignedOrZero(HeadAandB, k, n);
}

void ClearExamples(const ExampleLists& lists) {
  for (ExampleList* list : {lists.A, lists.B, lists.AB}) {
    if (list != nullptr) list->Clear();
  }
}

}  // namespace

std::string AlignedProbabilityLine(std::string_view head, int32_t x, int32_t y) {
  std::string text = Concat(head, Int(x, 6)) + "/" + Plain(y);
  std::string padding = Blanks(26 - static_cast<int>(text.size()));
  const int32_t g = Gcd(x, y);
  if (g >= 2) {
    const std::string reducedDenominator = Plain(y / g);
    text += "=" + padding + Int(x / g, 5) + "/" + reducedDenominator;
    padding = Blanks(5 - static_cast<int>(reducedDenominator.size()));
  } else {
    padding += std::string(12, ' ');
  }
  return text + padding + "( " + ProbabilityText(static_cast<double>(x) / y) + " )";
}

TwoEventReport TwoEventReportLines(AppState& s) {
  TwoEventReport report;
  ClearExamples(s.Examples);
  s.OutcomeCount = 1;
  s.QuietMode = false;
  ParseEventLists(s.EventA);
  ParseEventLists(s.EventB);
  for (int die = 1; die <= s.DiceCount; ++die) s.OutcomeCount *= 6;

  LineList& lines = report.lines;
  lines.push_back(" ");
  if (s.RetryFlag || s.CancelFlag) return report;
  lines.push_back(" Antal terninger: " + Plain(s.DiceCount));
  lines.push_back(Separator);
  lines.push_back(" ");

  // Loading and enumerating A, then B, then both together, in one walk of the outcomes.
  const TwoEventPasses passes = EnumerateTwoEventReport(s);
  const int32_t a = AddEventSection(s, SideA, passes.A, report);
  lines.push_back(" ");
  const int32_t b = AddEventSection(s, SideB, passes.B, report);

  lines.push_back(" ");
  lines.push_back(StoreCombinedProbabilities(s, a, b));
  lines.push_back(" ");
  report.countA = a;
  report.countB = b;
  report.countAB = s.CountAB;
  report.condABEnabled = s.ProbabilityB > 0;
  report.condBAEnabled = s.ProbabilityA > 0;
  return report;
}

std::string AlignedOrZero(std::string_view head, int32_t x, int32_t y) {
  return x == 0 ? Concat(head, "0") : AlignedProbabilityLine(head, x, y);
}

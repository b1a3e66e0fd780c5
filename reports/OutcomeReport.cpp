// The outcome window's report.
#include "reports/OutcomeReport.h"

#include <string>

#include "engine/Erkl.h"
#include "reports/CriterionNames.h"
#include "reports/OneEventReport.h"
#include "reports/TwoEventReport.h"

namespace {

// The width of the pips column: six dice are "1 2 3 4 5 6".
constexpr size_t PipsWidth = 13;

std::string Combinations(int32_t n) { return Plain(n) + (n == 1 ? " kombination" : " kombinationer"); }

// The combinations counted, as the sentence under the heading says it: " 6 kombinationer af
// øjental giver ..." (verb "giver") or " ... dækker alle udfald." (verb "dækker").
std::string CombinationsThat(int32_t n, std::string_view verb, std::string_view what) {
  // The noun follows the count: 1 gives "1 kombination", 6 gives "6 kombinationer".
  std::string line(" ");
  line += Combinations(n);
  line += " af øjental ";
  line += verb;
  line += " ";
  line += what;
  return line;
}

std::string OrderedOutcomes(int32_t n) { return Plain(n) + (n == 1 ? " ordnet udfald" : " ordnede udfald"); }

// Writes each row under its group's heading and relies on the rows coming in ascending group
// order. group is the last group whose heading is written, -1 before the first. With rows in
// groups 0 and 2 only, the first row of group 2 brings out the headings of both 1 and 2.
void AddRows(LineList& lines, const OutcomeListing& listing) {
  int group = -1;
  for (const OutcomeRow& row : listing.rows) {
    if (row.group != group) {
      // Groups without rows (two events) are shown too, so every part of A and B has its line.
      for (++group; group <= row.group; ++group) {
        lines.push_back(" ");
        lines.push_back(OutcomeGroupLine(listing.groups[static_cast<size_t>(group)]));
      }
      // The loop above ends one past the row's group. Without this step back, the first row of the
      // next group would look as if its heading were already written.
      group = row.group;
    }
    lines.push_back(OutcomeRowLine(row));
  }
  // Groups after the last row's group have no row to bring out their heading, so they are written
  // here. With no rows at all, this loop writes every heading.
  for (++group; group < static_cast<int>(listing.groups.size()); ++group) {
    lines.push_back(" ");
    lines.push_back(OutcomeGroupLine(listing.groups[static_cast<size_t>(group)]));
  }
}

// Where the two-event report's lines come from, part by part.
void AddTwoEventTotals(LineList& lines, const OutcomeListing& l) {
  // With two dice, A counting 11, B counting 6 and both together 1, the first two lines read 1 +
  // 10 = 11 and 1 + 5 = 6.
  const int32_t n = l.outcomes;
  const int32_t a = l.countA;
  const int32_t b = l.countB;
  const int32_t k = l.countAB;
  lines.push_back(" A = (A og B) + (A men ikke B) = " + Plain(k) + " + " + Plain(a - k) + " = " + Plain(a));
  lines.push_back(" B = (A og B) + (B men ikke A) = " + Plain(k) + " + " + Plain(b - k) + " = " + Plain(b));
  lines.push_back(" ");
  lines.push_back(AlignedOrZero(HeadAandB, k, n) + "  = A og B");
  // The outcomes in both events are counted in a and again in b, so k is taken off once: 11 + 6 -
  // 1 = 16, the same as the three groups 1 + 10 + 5.
  lines.push_back(AlignedOrZero(HeadAorB, a + b - k, n) + "  = de tre grupper");
  lines.push_back(AlignedOrZero(HeadAnotB, a - k, n) + "  = A men ikke B");
  lines.push_back(AlignedOrZero(HeadBnotA, b - k, n) + "  = B men ikke A");
  // A conditional probability counts only the outcomes of the given event, so b, and on the next
  // line a, stands where n stood: 1 of 6 and 1 of 11 in the example.
  lines.push_back(AlignedOrZero(HeadAgivenB, k, b) + "  = A og B ud af B");
  lines.push_back(AlignedOrZero(HeadBgivenA, k, a) + "  = A og B ud af A");
}

}  // namespace

// The criteria come in the order of NamedCriteria, whatever order they were filled in. The prefix
// is repeated on every line, also on the one that says no criterion is given, so A's and B's lines
// can be told apart.
void AddCriteria(LineList& lines, const EventSpec& event, std::string_view prefix) {
  bool any = false;
  for (const NamedCriterion& row : NamedCriteria) {
    const std::string& text = event.*row.text;
    if (!IsGiven(text)) continue;
    lines.push_back(std::string(prefix) + ReportLabel(row) + text);
    any = true;
  }
  if (!any) lines.push_back(std::string(prefix) + " intet kriterium: alle udfald tæller med");
}

// Short pips are filled with blanks to PipsWidth and longer ones are never cut. "1 2 3" is 5
// characters and gets 8 blanks; six dice take 11 and get 2. The indent of 3 and the 13 of each
// column put the counts' last digits under the ends of their heads, so a change to one width must
// be made in OutcomeColumnHeads too.
std::string OutcomeRowLine(const OutcomeRow& row) {
  std::string pips = row.pips;
  if (pips.size() < PipsWidth) pips.resize(PipsWidth, ' ');
  return "   " + pips + Int(row.orderings, OutcomeCountWidth) + Int(row.runningTotal, OutcomeCountWidth);
}

// All leaves the switch and takes the last return, which also serves a kind or part that no case
// names. The spreadsheet table uses these titles too, so a change here shows in both places.
std::string OutcomeGroupTitle(const OutcomeGroup& group) {
  switch (group.kind) {
    case OutcomeGroupKind::All:
      break;
    case OutcomeGroupKind::Shape:
      return "Form " + ShapeText(group.shape);
    case OutcomeGroupKind::Quantity:
      return std::string(NamedCriterionOf(group.quantity).name) + " " + Plain(group.value);
    case OutcomeGroupKind::Part:
      switch (group.part) {
        case OutcomePart::Both:
          return "A og B";
        case OutcomePart::OnlyA:
          return "A men ikke B";
        case OutcomePart::OnlyB:
          return "B men ikke A";
        case OutcomePart::Neither:
          return "Hverken A eller B";
      }
      break;
  }
  return "Alle kombinationer";
}

// Three dice with exactly one pair have 30 combinations that fall in 3 orders each, so the line
// reads " Form aab: 30 kombinationer, 90 ordnede udfald".
std::string OutcomeGroupLine(const OutcomeGroup& group) {
  std::string line(" ");  // appended to, not " " + title: GCC 12 warns falsely (-Wrestrict) on that
  line += OutcomeGroupTitle(group);
  line += ": " + Combinations(group.combinations) + ", " + OrderedOutcomes(group.subtotal);
  return line;
}

// ProbabilityLine leaves the fraction out for the impossible and the certain event, so those two
// are written here: 0 of 216 gives "0/216 = 0". Everything between is handed on, which keeps the
// wording equal to the report's.
std::string OutcomeTotalLine(std::string_view label, int32_t count, int32_t outcomes) {
  const std::string fraction = Plain(count) + "/" + Plain(outcomes);
  if (count == 0) return std::string(label) + " " + fraction + " = 0";
  if (count == outcomes) return std::string(label) + " " + fraction + " = 1";
  return ProbabilityLine(label, count, outcomes);
}

// A listing without dice gives the single blank line that OneEventReportLines also returns when it
// stops early. Otherwise the source decides the opening lines, and the list and the total line are
// shared by all three.
LineList OutcomeReportLines(const OutcomeRequest& request, const OutcomeListing& listing) {
  LineList lines{" "};
  if (listing.dice < 1) return lines;
  // This counts combinations, not ordered outcomes. The sum 10 with three dice has 6 combinations
  // but 27 ordered outcomes, and the sentence under the heading names both numbers.
  const int32_t combos = static_cast<int32_t>(listing.rows.size());
  switch (request.source) {
    case OutcomeSource::OneEvent:
      lines.push_back(" Udfald bag sandsynligheden     Antal terninger: " + Plain(listing.dice));
      lines.push_back(" ");
      AddCriteria(lines, request.event, "");
      lines.push_back(" ");
      lines.push_back(CombinationsThat(
          combos, "giver", Plain(listing.total) + " af de " + Plain(listing.outcomes) + " ordnede udfald."));
      break;
    case OutcomeSource::TwoEvents:
      lines.push_back(" Udfald bag sandsynlighederne     Antal terninger: " + Plain(listing.dice));
      lines.push_back(" ");
      AddCriteria(lines, request.event, " A:");
      AddCriteria(lines, request.eventB, " B:");
      lines.push_back(" ");
      // When the outcomes in neither event are listed too, the list covers everything; otherwise
      // it stops at those in A or B, and the sentence must say so.
      lines.push_back(listing.neitherListed ? CombinationsThat(combos, "dækker", "alle udfald.")
                                            : CombinationsThat(combos, "giver", "A eller B (eller begge)."));
      break;
    case OutcomeSource::DistributionRow:
      lines.push_back(" " + request.distributionTitle + "     Antal terninger: " + Plain(listing.dice));
      lines.push_back(" ");
      lines.push_back(CombinationsThat(combos, "giver", "værdien " + Plain(request.value) + "."));
      break;
  }
  // Two lines, so the sentence can be read whole in a window as narrow as the list.
  lines.push_back(" Hver kombination tæller med lige så mange ordnede udfald,");
  lines.push_back(" som dens øjne kan ordnes på.");
  lines.push_back(" ");
  lines.push_back(OutcomeColumnHeads);
  AddRows(lines, listing);
  lines.push_back(" ");
  // Only a two-event listing is split into the parts that these sums add up.
  if (request.source == OutcomeSource::TwoEvents) {
    AddTwoEventTotals(lines, listing);
    lines.push_back(" ");
  }
  // The label must match what listing.total covers. It names "A eller B" only for two events whose
  // remaining outcomes are left out of the list.
  const bool allOfTwo = request.source != OutcomeSource::TwoEvents || listing.neitherListed;
  lines.push_back(
      OutcomeTotalLine(allOfTwo ? " I alt:" : " I alt, A eller B:", listing.total, listing.outcomes));
  return lines;
}

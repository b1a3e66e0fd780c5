// The outcomes behind a count: the combinations listed for an event, two events or a distribution
// row are exactly those whose throws count, and their orderings add up to the report's counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/Distribution.h"
#include "engine/Enumeration.h"
#include "engine/NumberFormat.h"
#include "engine/OutcomeList.h"
#include "engine/Outcomes.h"
#include "reports/OneEventReport.h"
#include "reports/OutcomeReport.h"
#include "reports/TwoEventReport.h"
#include "tests/EveryThrow.h"
#include "tests/TestEvents.h"

namespace {

using PipsCounts = std::map<std::string, int32_t>;

// The combinations of a listing (optionally of one group only) with their orderings.
PipsCounts Listed(const OutcomeListing& listing, int group = -1) {
  PipsCounts listed;
  for (const OutcomeRow& row : listing.rows) {
    if (group < 0 || row.group == group) listed[row.pips] += row.orderings;
  }
  return listed;
}

// The sorted pips of the current throw.
std::string SortedPips(const AppState& s) {
  FaceCountArray counts{};
  for (int d = 1; d <= s.DiceCount; ++d) ++counts[s.Throw[d]];
  return PipsText(counts);
}

// Every ordered throw of dice dice that meets, grouped by its sorted pips.
PipsCounts ThrowsMeeting(int dice, const std::function<bool(AppState&)>& meets) {
  PipsCounts found;
  ForEveryThrow(dice, [&](AppState& s) {
    if (meets(s)) ++found[SortedPips(s)];
  });
  return found;
}

// The throws of A and B, of A only, of B only and of neither, grouped by their sorted pips: each
// throw tested once for each event.
std::array<PipsCounts, 4> ThrowsByPart(int dice, const EventSpec& a, const EventSpec& b) {
  std::array<PipsCounts, 4> parts;
  ForEveryThrow(dice, [&](AppState& s) {
    const bool inA = ThrowMeets(s, a);
    const bool inB = ThrowMeets(s, b);
    ++parts[inA ? (inB ? 0 : 1) : (inB ? 2 : 3)][SortedPips(s)];
  });
  return parts;
}

// The rows are in their groups' order, each group in ascending order of pips, with the running
// total and the subtotals right.
void ExpectWellFormed(const OutcomeListing& listing) {
  int32_t running = 0;
  std::vector<int32_t> subtotals(listing.groups.size(), 0);
  std::vector<int32_t> combinations(listing.groups.size(), 0);
  for (size_t r = 0; r < listing.rows.size(); ++r) {
    const OutcomeRow& row = listing.rows[r];
    if (r > 0) {
      const OutcomeRow& above = listing.rows[r - 1];
      EXPECT_TRUE(above.group < row.group || (above.group == row.group && above.pips < row.pips));
    }
    running += row.orderings;
    EXPECT_EQ(row.runningTotal, running);
    subtotals[static_cast<size_t>(row.group)] += row.orderings;
    ++combinations[static_cast<size_t>(row.group)];
  }
  EXPECT_EQ(listing.total, running);
  for (size_t g = 0; g < listing.groups.size(); ++g) {
    EXPECT_EQ(listing.groups[g].subtotal, subtotals[g]) << OutcomeGroupTitle(listing.groups[g]);
    EXPECT_EQ(listing.groups[g].combinations, combinations[g]) << OutcomeGroupTitle(listing.groups[g]);
  }
}

bool HasLineStartingWith(const LineList& lines, const std::string& start) {
  return std::any_of(lines.begin(), lines.end(),
                     [&start](const std::string& line) { return line.starts_with(start); });
}

}  // namespace

// The lesson of three dice: 9 and 10 both come from six combinations, but from 25 and 27 throws.
TEST(OutcomeList, NineAndTenWithThreeDice) {
  OutcomeRequest request;
  request.dice = 3;
  request.event = MakeEvent({.sum = "10"});
  const OutcomeListing ten = ListOutcomes(request);
  const PipsCounts expected = {{"1 3 6", 6}, {"1 4 5", 6}, {"2 2 6", 3},
                               {"2 3 5", 6}, {"2 4 4", 3}, {"3 3 4", 3}};
  EXPECT_EQ(Listed(ten), expected);
  EXPECT_EQ(ten.total, 27);
  EXPECT_EQ(ten.outcomes, 216);
  ASSERT_EQ(ten.groups.size(), 1u);
  EXPECT_EQ(OutcomeGroupTitle(ten.groups[0]), "Øjentalsum 10");

  request.event = MakeEvent({.sum = "9,10"});
  const OutcomeListing both = ListOutcomes(request);
  ASSERT_EQ(both.groups.size(), 2u);
  EXPECT_EQ(OutcomeGroupTitle(both.groups[0]), "Øjentalsum 9");
  EXPECT_EQ(both.groups[0].combinations, 6);
  EXPECT_EQ(both.groups[0].subtotal, 25);
  EXPECT_EQ(both.groups[1].combinations, 6);
  EXPECT_EQ(both.groups[1].subtotal, 27);
  ExpectWellFormed(both);

  const LineList lines = OutcomeReportLines(request, both);
  EXPECT_EQ(lines.back(), " I alt: 52/216= 13/54  ( 0.241 )");
  EXPECT_TRUE(HasLineStartingWith(lines, " Øjentalsum: 9,10"));
  EXPECT_TRUE(HasLineStartingWith(lines, " Øjentalsum 10: 6 kombinationer, 27 ordnede udfald"));
  EXPECT_TRUE(HasLineStartingWith(lines, "   1 3 6                    6           31"));
}

// A pattern groups by the shape of the throw, the most alike dice first.
TEST(OutcomeList, PatternGroupsByShape) {
  OutcomeRequest request;
  request.dice = 3;
  request.event = MakeEvent({.pattern = "aa"});
  const OutcomeListing listing = ListOutcomes(request);
  ASSERT_EQ(listing.groups.size(), 2u);
  EXPECT_EQ(OutcomeGroupTitle(listing.groups[0]), "Form aaa");
  EXPECT_EQ(listing.groups[0].subtotal, 6);
  EXPECT_EQ(OutcomeGroupTitle(listing.groups[1]), "Form aab");
  EXPECT_EQ(listing.groups[1].subtotal, 90);
  ExpectWellFormed(listing);
}

// The ends: nothing counted, everything counted, and a dice count out of range.
TEST(OutcomeList, ImpossibleCertainAndNoDice) {
  OutcomeRequest request;
  request.dice = 2;
  request.event = MakeEvent({.sum = "5..3"});
  OutcomeListing listing = ListOutcomes(request);
  EXPECT_TRUE(listing.rows.empty());
  EXPECT_EQ(OutcomeReportLines(request, listing).back(), " I alt: 0/36 = 0");

  request.event = MakeEvent({.max = "1..6"});
  listing = ListOutcomes(request);
  EXPECT_EQ(listing.rows.size(), 21u);
  EXPECT_EQ(OutcomeReportLines(request, listing).back(), " I alt: 36/36 = 1");

  request.dice = 7;
  EXPECT_TRUE(ListOutcomes(request).rows.empty());
  request.dice = 0;
  EXPECT_EQ(OutcomeReportLines(request, ListOutcomes(request)), LineList{" "});
}

// Two dice, A: sum 7, B: max 6: 2 of both, 4 of A only, 9 of B only, 21 of neither.
TEST(OutcomeList, TwoEventsSplitIntoTheirParts) {
  OutcomeRequest request;
  request.source = OutcomeSource::TwoEvents;
  request.dice = 2;
  request.event = MakeEvent({.sum = "7"});
  request.eventB = MakeEvent({.max = "6"});
  const OutcomeListing listing = ListOutcomes(request, true);
  ASSERT_EQ(listing.groups.size(), 4u);
  EXPECT_EQ(Listed(listing, 0), (PipsCounts{{"1 6", 2}}));
  EXPECT_EQ(listing.groups[1].subtotal, 4);
  EXPECT_EQ(listing.groups[2].subtotal, 9);
  EXPECT_EQ(listing.groups[3].subtotal, 21);
  EXPECT_EQ(listing.total, 36);
  ExpectWellFormed(listing);
  const LineList lines = OutcomeReportLines(request, listing);
  EXPECT_TRUE(HasLineStartingWith(lines, " P(A/B)=       15/36=          5/12   ( 0.417 )"));
  EXPECT_TRUE(HasLineStartingWith(lines, " P(A|B)=        2/11                  ( 0.182 )"));
  EXPECT_TRUE(HasLineStartingWith(lines, " A: Øjentalsum: 7"));
  EXPECT_TRUE(HasLineStartingWith(lines, " B: Max: 6"));

  const OutcomeListing withoutNeither = ListOutcomes(request);
  EXPECT_EQ(withoutNeither.groups.size(), 3u);
  EXPECT_EQ(withoutNeither.total, 15);
}

// Six dice, pip sum 21: the row of the distribution table.
TEST(OutcomeList, DistributionRowAddsUpToItsCount) {
  AppState s;
  s.DistributionKind = SumDistribution;
  ComputeDistribution(s, *DistributionDice::Of(6));
  for (int32_t kind = SumDistribution; kind <= MinDistribution; ++kind) {
    s.DistributionKind = kind;
    ComputeDistribution(s, *DistributionDice::Of(6));
    for (const DistributionRow& row : CountedRows(s).Rows) {
      OutcomeRequest request;
      request.source = OutcomeSource::DistributionRow;
      request.dice = 6;
      request.distributionKind = kind;
      request.value = row.Value;
      const OutcomeListing listing = ListOutcomes(request);
      EXPECT_EQ(listing.total, row.Count) << "kind " << kind << ", value " << row.Value;
      ExpectWellFormed(listing);
    }
  }
  OutcomeRequest request;
  request.source = OutcomeSource::DistributionRow;
  request.dice = 6;
  request.distributionKind = SumDistribution;
  request.value = 21;
  const OutcomeListing listing = ListOutcomes(request);
  EXPECT_EQ(listing.total, 4332);
  EXPECT_EQ(listing.rows.size(), 32u);
}

struct RandomRow {
  const char* name;
  int dice;
  int cases;
  uint32_t seed;
};

void PrintTo(const RandomRow& row, std::ostream* out) { *out << row.name; }

class OutcomeListAgreement : public testing::TestWithParam<RandomRow> {};

// Random events: the combinations listed are exactly those whose throws meet the event, each with
// the throws that show it, and the orderings add up to the report's count.
TEST_P(OutcomeListAgreement, OneEvent) {
  const RandomRow& row = GetParam();
  std::mt19937 random(row.seed);
  RandomEvents events(random);
  for (int k = 0; k < row.cases; ++k) {
    OutcomeRequest request;
    request.dice = row.dice;
    request.event = events.Event();
    SCOPED_TRACE("[" + request.event.PatternText + "|" + request.event.SumText + "|" +
                 request.event.VariationText + "|" + request.event.WidthText + "|" + request.event.MaxText +
                 "|" + request.event.MinText + "]");
    const OutcomeListing listing = ListOutcomes(request);
    ExpectWellFormed(listing);
    EXPECT_EQ(Listed(listing),
              ThrowsMeeting(row.dice, [&request](AppState& s) { return ThrowMeets(s, request.event); }));

    AppState s;
    s.BinomialTable = {};
    s.EventMode = EventModes::OneEvent;
    s.DiceCount = row.dice;
    s.WorkingEvent = request.event;
    OneEventReportLines(s);
    if (s.RetryFlag) continue;  // no report: the pattern cannot be read
    EXPECT_EQ(listing.total, s.EventCount);
    EXPECT_EQ(OutcomeReportLines(request, listing).back(),
              OutcomeTotalLine(" I alt:", s.EventCount, s.OutcomeCount));
    if (HasFailure()) return;
  }
}

// Two random events: the parts hold exactly the throws of A and B, of A only, of B only and of
// neither, and add up to the counts and the combined lines of the two-event report.
TEST_P(OutcomeListAgreement, TwoEvents) {
  const RandomRow& row = GetParam();
  std::mt19937 random(row.seed + 100);
  RandomEvents events(random);
  for (int k = 0; k < row.cases; ++k) {
    OutcomeRequest request;
    request.source = OutcomeSource::TwoEvents;
    request.dice = row.dice;
    request.event = events.Event();
    request.eventB = events.Event();
    const OutcomeListing listing = ListOutcomes(request, true);
    ExpectWellFormed(listing);
    EXPECT_EQ(listing.total, listing.outcomes);
    const std::array<PipsCounts, 4> parts = ThrowsByPart(row.dice, request.event, request.eventB);
    for (int g = 0; g < 4; ++g) EXPECT_EQ(Listed(listing, g), parts[static_cast<size_t>(g)]) << "part " << g;

    AppState s;
    s.BinomialTable = {};
    s.EventMode = EventModes::TwoEvents;
    s.DiceCount = row.dice;
    s.EventA = request.event;
    s.EventB = request.eventB;
    const TwoEventReport report = TwoEventReportLines(s);
    if (!report.messages.empty()) continue;  // a pattern cannot be read: the dialog comes again
    EXPECT_EQ(listing.countA, static_cast<int32_t>(std::lround(s.ProbabilityA * s.OutcomeCount)));
    EXPECT_EQ(listing.countB, static_cast<int32_t>(std::lround(s.ProbabilityB * s.OutcomeCount)));
    EXPECT_EQ(listing.countAB, s.CountAB);
    EXPECT_EQ(listing.groups[0].subtotal, s.CountAB);
    EXPECT_EQ(listing.groups[0].subtotal + listing.groups[1].subtotal, listing.countA);
    EXPECT_EQ(listing.groups[0].subtotal + listing.groups[2].subtotal, listing.countB);
    EXPECT_EQ(s.FractionTextA, Plain(listing.countA) + "/" + Plain(s.OutcomeCount));
    EXPECT_EQ(s.FractionTextB, Plain(listing.countB) + "/" + Plain(s.OutcomeCount));
    const LineList lines = OutcomeReportLines(request, listing);
    for (const std::string* line : {&s.UnionLine, &s.OnlyALine, &s.OnlyBLine, &s.CondABLine, &s.CondBALine}) {
      EXPECT_TRUE(HasLineStartingWith(lines, *line)) << *line;
    }
    EXPECT_TRUE(HasLineStartingWith(lines, report.lines[report.lines.size() - 2])) << "P(A*B)";
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(RandomEvents, OutcomeListAgreement,
                         testing::Values(RandomRow{"OneDie", 1, 200, 11}, RandomRow{"TwoDice", 2, 200, 12},
                                         RandomRow{"ThreeDice", 3, 100, 13}, RandomRow{"FourDice", 4, 30, 14},
                                         RandomRow{"FiveDice", 5, 8, 15}, RandomRow{"SixDice", 6, 3, 16}),
                         [](const testing::TestParamInfo<RandomRow>& info) { return info.param.name; });

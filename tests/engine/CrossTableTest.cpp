// Two events as a two-way table: every cell is the number of ordered outcomes a direct count finds,
// the totals are the enumerations' counts, and the check of independence holds exactly when every
// cell is its row's share of its column; one event for 1 to 6 dice; the simulation's throws of
// neither A nor B.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/CrossTable.h"
#include "engine/DiceCountTable.h"
#include "engine/Enumeration.h"
#include "engine/Patterns.h"
#include "engine/Simulation.h"
#include "tests/EveryThrow.h"
#include "tests/SimulationRuns.h"
#include "tests/TestEvents.h"

namespace {

using Cells = std::array<std::array<int32_t, CrossSize>, CrossSize>;

Cells CellsOf(const CrossCounts& c) {
  Cells cells{};
  for (int r = 0; r < CrossSize; ++r) {
    for (int k = 0; k < CrossSize; ++k) cells[r][k] = c.Cell(CrossRow(r), CrossColumn(k));
  }
  return cells;
}

CrossTableRequest Request(int dice, const EventTexts& a, const EventTexts& b) {
  return {dice, EventOf(a), EventOf(b)};
}

// The cells counted throw by throw: every ordered throw of the dice tested against A and B.
Cells CountedThrowByThrow(const CrossTableRequest& request) {
  EventSpec a = request.eventA;
  EventSpec b = request.eventB;
  ParseEventLists(a);
  ParseEventLists(b);
  Cells cells{};
  ForEveryThrow(request.dice, [&](AppState& s) {
    const bool inA = ThrowMeets(s, a);
    const bool inB = ThrowMeets(s, b);
    for (int r : {inA ? 0 : 1, 2}) {
      for (int k : {inB ? 0 : 1, 2}) ++cells[r][k];
    }
  });
  return cells;
}

// Whether the pattern text, given or not, can be read for the dice.
bool Parses(int dice, const std::string& pattern) {
  OwnPatternTable table;
  ParsePatternText(pattern, dice, table.Parse());
  return !table.retry;
}

// Whether the event's pattern, when given, can be read for the dice.
bool PatternReads(int dice, const EventSpec& event) {
  return !IsGiven(event.PatternText) || Parses(dice, event.PatternText);
}

std::string Describe(const EventSpec& e) {
  std::ostringstream out;
  out << "pattern \"" << e.PatternText << "\" sum \"" << e.SumText << "\" variation \"" << e.VariationText
      << "\" width \"" << e.WidthText << "\" max \"" << e.MaxText << "\" min \"" << e.MinText << "\"";
  return out.str();
}

// Independence by the table's cells: every inner cell over all outcomes is its row's total times its
// column's total, over all outcomes squared.
bool EveryCellIsItsShare(const CrossCounts& c) {
  for (CrossRow row : {CrossRow::A, CrossRow::NotA}) {
    for (CrossColumn column : {CrossColumn::B, CrossColumn::NotB}) {
      const int64_t cell = int64_t{c.Cell(row, column)} * c.OutcomeCount;
      if (cell != int64_t{c.Cell(row, CrossColumn::Total)} * c.Cell(CrossRow::Total, column)) return false;
    }
  }
  return true;
}

}  // namespace

// The lesson: two dice, A the pip sum 7, B the highest pip 6.
TEST(CrossTable, SumSevenAndHighestSixAreDependent) {
  const CrossCounts c = CountCrossTable(Request(2, {.sum = "7"}, {.max = "6"}));
  EXPECT_EQ(CellsOf(c), (Cells{{{2, 4, 6}, {9, 21, 30}, {11, 25, 36}}}));
  EXPECT_FALSE(Independent(c));
  const IndependenceSides sides = SidesOfIndependence(c);
  EXPECT_EQ(sides.both, 72);     // 2 · 36
  EXPECT_EQ(sides.product, 66);  // 6 · 11
}

// The help's pair of independent events: two dice, A the width 2, B the highest pip 5.
TEST(CrossTable, WidthTwoAndHighestFiveAreIndependent) {
  const CrossCounts c = CountCrossTable(Request(2, {.width = "2"}, {.max = "5"}));
  EXPECT_EQ(CellsOf(c), (Cells{{{2, 6, 8}, {7, 21, 28}, {9, 27, 36}}}));
  EXPECT_TRUE(Independent(c));
  EXPECT_EQ(SidesOfIndependence(c).both, 72);
  EXPECT_EQ(SidesOfIndependence(c).product, 72);
}

// Six dice, A not all ones, B not all sixes: the two sides pass 32 bits and differ by one, so A and
// B are (barely) dependent.
TEST(CrossTable, SixDiceCompareBeyondThirtyTwoBits) {
  const CrossCounts c = CountCrossTable(Request(6, {.sum = "7.."}, {.sum = "..35"}));
  EXPECT_EQ(c.CountA, 46655);
  EXPECT_EQ(c.CountB, 46655);
  EXPECT_EQ(c.CountAB, 46654);
  const IndependenceSides sides = SidesOfIndependence(c);
  EXPECT_EQ(sides.both, int64_t{46654} * 46656);
  EXPECT_EQ(sides.product, sides.both + 1);
  EXPECT_GT(sides.both, int64_t{INT32_MAX});
  EXPECT_FALSE(Independent(c));
}

TEST(CrossTable, NoDiceCountNothing) {
  for (int dice : {0, -1, 7}) {
    EXPECT_EQ(CountCrossTable(Request(dice, {.sum = "7"}, {.max = "6"})), CrossCounts{}) << dice;
  }
}

// Among the events of one criterion with a single value, two dice have exactly two pairs of
// independent events that may or may not occur: the width 2 with the highest pip 5 and with the
// lowest pip 2. And for any number of dice, no one and no six (-1-6) is independent of an even pip
// (2/4/6).
TEST(CrossTable, SearchFindsTheIndependentPairs) {
  struct Single {
    std::string name;
    EventSpec event;
  };
  std::vector<Single> singles;
  const auto add = [&singles](const std::string& name, std::string EventSpec::*text, int lo, int hi) {
    for (int v = lo; v <= hi; ++v) {
      EventSpec e;
      e.*text = std::to_string(v);
      singles.push_back({name + " " + std::to_string(v), e});
    }
  };
  add("sum", &EventSpec::SumText, 2, 12);
  add("variation", &EventSpec::VariationText, 1, 2);
  add("width", &EventSpec::WidthText, 0, 5);
  add("max", &EventSpec::MaxText, 1, 6);
  add("min", &EventSpec::MinText, 1, 6);
  std::vector<std::string> found;
  for (size_t i = 0; i < singles.size(); ++i) {
    for (size_t j = i + 1; j < singles.size(); ++j) {
      const CrossCounts c = CountCrossTable({2, singles[i].event, singles[j].event});
      const bool uncertain =
          c.CountA > 0 && c.CountA < c.OutcomeCount && c.CountB > 0 && c.CountB < c.OutcomeCount;
      if (uncertain && Independent(c)) found.push_back(singles[i].name + " & " + singles[j].name);
    }
  }
  EXPECT_EQ(found, (std::vector<std::string>{"width 2 & max 5", "width 2 & min 2"}));

  for (int dice = 1; dice <= MaxDice; ++dice) {
    const CrossCounts c = CountCrossTable(Request(dice, {.pattern = "-1-6"}, {.pattern = "2/4/6"}));
    EXPECT_TRUE(c.CountA > 0 && c.CountB < c.OutcomeCount) << dice;
    EXPECT_TRUE(Independent(c)) << dice;
  }
}

// Random pairs of events as a lesson states them, 1 to 6 dice: each cell is the direct count, the
// totals are what the enumerations count where they read the events as the table does, and the
// exact check is the check cell by cell.
TEST(CrossTable, EveryCellIsTheDirectCount) {
  struct Row {
    int dice;
    int pairs;
  };
  std::mt19937 random(37);
  RandomEvents events(random);
  for (const Row row : {Row{1, 200}, Row{2, 200}, Row{3, 100}, Row{4, 40}, Row{5, 12}, Row{6, 4}}) {
    for (int k = 0; k < row.pairs; ++k) {
      const CrossTableRequest request{row.dice, events.Event(), events.Event()};
      SCOPED_TRACE(std::to_string(row.dice) + " dice, A: " + Describe(request.eventA) +
                   ", B: " + Describe(request.eventB));
      const CrossCounts c = CountCrossTable(request);
      EXPECT_EQ(CellsOf(c), CountedThrowByThrow(request));
      EXPECT_EQ(Independent(c), EveryCellIsItsShare(c));

      // The enumerations parse every pattern text, given or not, and read a pattern after an
      // unreadable one as unreadable too, so they count as the table does when both texts parse.
      if (!Parses(row.dice, request.eventA.PatternText) || !Parses(row.dice, request.eventB.PatternText))
        continue;
      AppState s;
      s.BinomialTable = {};
      s.EventMode = EventModes::TwoEvents;
      s.DiceCount = row.dice;
      s.EventA = request.eventA;
      s.EventB = request.eventB;
      ParseEventLists(s.EventA);
      ParseEventLists(s.EventB);
      LoadEvent(s, s.EventA);
      EnumerateOneEvent(s);
      EXPECT_EQ(c.CountA, s.EventCount);
      LoadEvent(s, s.EventB);
      EnumerateOneEvent(s);
      EXPECT_EQ(c.CountB, s.EventCount);
      EnumerateTwoEvents(s);
      EXPECT_EQ(c.CountAB, s.CountAB);
      if (HasFailure()) return;
    }
  }
}

// The classic questions: de Méré's at least one six with four dice, Galileo's 9 and 10 with three.
TEST(DiceCountTable, AnswersTheClassicQuestions) {
  const std::vector<DiceCountRow> six = CountForEveryDiceCount(MakeEvent({.pattern = "6"}));
  ASSERT_EQ(six.size(), 6u);
  const int32_t expected[] = {1, 11, 91, 671, 4651, 31031};  // 6^n - 5^n
  int32_t outcomes = 1;
  for (int n = 1; n <= 6; ++n) {
    outcomes *= 6;
    const DiceCountRow& row = six[static_cast<size_t>(n - 1)];
    EXPECT_EQ(row.dice, n);
    EXPECT_TRUE(row.fits);
    EXPECT_EQ(row.count, expected[n - 1]) << n;
    EXPECT_EQ(row.outcomes, outcomes) << n;
  }
  EXPECT_EQ(CountForEveryDiceCount(EventOf({.sum = "9"}))[2].count, 25);
  EXPECT_EQ(CountForEveryDiceCount(EventOf({.sum = "10"}))[2].count, 27);
}

// A pattern fits only the dice enough for each of its groups; the value lists read for every count,
// also one that is read as no values at all.
TEST(DiceCountTable, LeavesOutTheCountsAPatternDoesNotFit) {
  const std::vector<DiceCountRow> abc = CountForEveryDiceCount(EventOf({.pattern = "abc", .max = "5"}));
  EXPECT_FALSE(abc[0].fits);
  EXPECT_EQ(abc[0].error, "Udtrykket kan ikke fortolkes med 1 terninger");
  EXPECT_FALSE(abc[1].fits);
  EXPECT_EQ(abc[1].error, "Udtrykket kan ikke fortolkes med 2 terninger");
  EXPECT_EQ(abc[0].count + abc[1].count, 0);
  EXPECT_TRUE(abc[2].fits);
  EXPECT_EQ(abc[2].count, 36);  // three different pips, the highest 5
  EXPECT_TRUE(abc[2].error.empty());

  for (const DiceCountRow& row : CountForEveryDiceCount(EventOf({.sum = "5..3"}))) {
    EXPECT_TRUE(row.fits) << row.dice;
    EXPECT_EQ(row.count, 0) << row.dice;
  }
  // A blank pattern is not given, so it is not read.
  for (const DiceCountRow& row : CountForEveryDiceCount(EventOf({.pattern = " ", .min = "2"}))) {
    EXPECT_TRUE(row.fits) << row.dice;
  }
}

// Random events on every count: each row is what the enumeration counts for that many dice.
TEST(DiceCountTable, EveryRowIsTheEnumerationsCount) {
  std::mt19937 random(1296);
  RandomEvents events(random);
  for (int k = 0; k < 60; ++k) {
    const EventSpec event = events.Event();
    SCOPED_TRACE(Describe(event));
    const std::vector<DiceCountRow> rows = CountForEveryDiceCount(event);
    ASSERT_EQ(rows.size(), 6u);
    for (const DiceCountRow& row : rows) {
      EXPECT_EQ(row.fits, PatternReads(row.dice, event)) << row.dice;
      if (!row.fits) continue;
      AppState s;
      s.BinomialTable = {};
      s.EventMode = EventModes::OneEvent;
      s.DiceCount = row.dice;
      LoadEvent(s, event);
      EnumerateOneEvent(s);
      EXPECT_EQ(row.count, s.EventCount) << row.dice;
    }
    if (HasFailure()) return;
  }
}

// The simulation counts the throws of neither A nor B itself, the generator's throws unchanged; the
// runs' cells add up over a showing.
TEST(Simulation, TwoEventsCountTheThrowsOfNeither) {
  AppState s;
  s.EventMode = EventModes::TwoEvents;
  s.DiceCount = 2;
  s.EventA = MakeEvent({.sum = "7"});
  s.EventB = MakeEvent({.max = "6"});
  s.RandomState = 99;
  const std::vector<Throw> throws = NextThrows(99, 2, 500);
  const auto a = [](const Throw& t) { return t[1] + t[2] == 7; };
  const auto b = [](const Throw& t) { return t[1] == 6 || t[2] == 6; };
  const int neither = CountWhere(throws, [&](const Throw& t) { return !a(t) && !b(t); });

  ASSERT_EQ(ReadThrowCount(s, "200"), ThrowCountCheck::Accepted);
  SimulationSteps steps(s);
  steps.Step(17);
  const std::vector<Throw> first(throws.begin(), throws.begin() + 17);
  EXPECT_EQ(steps.Neither(), CountWhere(first, [&](const Throw& t) { return !a(t) && !b(t); }));
  const SimulationRun one = steps.Finish();
  ASSERT_EQ(ReadThrowCount(s, "300"), ThrowCountCheck::Accepted);
  const SimulationRun two = SimulateThrows(s);
  EXPECT_EQ(s.RandomState, StateAfter(99, 2 * 500));
  EXPECT_EQ(one.Neither + two.Neither, neither);

  const ThrownCross thrown = CrossOfRuns({one, two});
  EXPECT_EQ(thrown.runs, 2);
  EXPECT_EQ(thrown.throws, 500);
  EXPECT_EQ(thrown.neither, neither);
  EXPECT_EQ(thrown.both, CountWhere(throws, [&](const Throw& t) { return a(t) && b(t); }));
  EXPECT_EQ(thrown.onlyA, CountWhere(throws, [&](const Throw& t) { return a(t) && !b(t); }));
  EXPECT_EQ(thrown.onlyB, CountWhere(throws, [&](const Throw& t) { return !a(t) && b(t); }));
  EXPECT_EQ(thrown.AsCounts().OutcomeCount, 500);

  // A run of one event has no cells.
  OneEventRun single(2, {.sum = "7"});
  EXPECT_EQ(CrossOfRuns({single.Run("50")}).runs, 0);
}

// The simulation's report blocks: a run thrown at once, a run split into steps and a run while it
// plays, with the throws and counts behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ChartData.h"
#include "engine/NumberFormat.h"
#include "reports/SimulationReport.h"
#include "tests/SimulationRuns.h"

namespace {

// The block of a run of the count as typed, which must be accepted.
LineList Block(OneEventRun& run, const std::string& countText) {
  EXPECT_EQ(ReadThrowCount(run.s, countText), ThrowCountCheck::Accepted);
  return RunSimulation(run.s, countText);
}

}  // namespace

TEST(Simulation, FirstRunAfterStartThrowsTheGeneratorsFirstPips) {
  OneEventRun run(2, {});  // no criterion: the event occurs in every throw, and each is listed
  const LineList block = Block(run, "10");
  ASSERT_EQ(run.examples.lines.size(), 10u);
  EXPECT_EQ(run.examples.lines[0], "11");
  EXPECT_EQ(run.examples.lines[1], "62");
  EXPECT_EQ(run.examples.lines[2], "25");
  const std::vector<Throw> throws = NextThrows(0, 2, 10);
  for (size_t i = 0; i < throws.size(); ++i) EXPECT_EQ(run.examples.lines[i], ThrowDigits(throws[i], 2)) << i;
  EXPECT_EQ(block, (LineList{" ", " Antal kast: 10", " ", " Antal forekomster af hændelsen: 10", " ",
                             " 90%-konfidensinterval: 0.742 .. 1.000"}));
  EXPECT_EQ(run.s.EventCount, 4321);
}

TEST(Simulation, OneEventReportBlocks) {
  struct Case {
    const char* name;
    EventTexts event;
    const char* countLine;
    const char* intervalLine;
  };
  const Case cases[] = {
      // The worked example: the lower die is 3 in 17 of the first 100 throws.
      {"lower die 3",
       {.min = "3"},
       " Antal forekomster af hændelsen: 17",
       " 90%-konfidensinterval: 0.112 .. 0.244"},
      {"always",
       {.pattern = "0"},
       " Antal forekomster af hændelsen: 100",
       " 90%-konfidensinterval: 0.971 .. 1.000"},
      {"never", {.sum = "1"}, " Antal forekomster af hændelsen: 0", " 90%-konfidensinterval: 0.000 .. 0.029"},
  };
  for (const Case& c : cases) {
    OneEventRun run(2, c.event);
    EXPECT_EQ(Block(run, "100"), (LineList{" ", " Antal kast: 100", " ", c.countLine, " ", c.intervalLine}))
        << c.name;
    EXPECT_EQ(run.s.EventCount, 4321) << c.name;
    EXPECT_EQ(run.s.SimThrowCount, 100) << c.name;
  }
}

TEST(Simulation, CountIsRepeatedAsTypedAndTheCombinedEventIsNamed) {
  OneEventRun run(3, {.sum = "9", .max = "4..6"}, /*combined=*/true);
  const std::vector<Throw> throws = NextThrows(0, 3, 100);
  const int expected = CountWhere(throws, [](const Throw& t) {
    return t[1] + t[2] + t[3] == 9 && std::max({t[1], t[2], t[3]}) >= 4;
  });
  const LineList block = Block(run, "0100");
  ASSERT_EQ(block.size(), 6u);
  EXPECT_EQ(block[1], " Antal kast: 0100");
  EXPECT_EQ(block[3], " Antal forekomster af kombineret hændelse: " + std::to_string(expected));
  EXPECT_EQ(run.s.RandomState, StateAfter(0, 300));
}

TEST(Simulation, ExamplesListGrowsOnlyWhileItIsShort) {
  OneEventRun run(2, {});
  for (int i = 0; i < ExampleLimit - 1; ++i) run.examples.Add("66");
  Block(run, "100");
  ASSERT_EQ(run.examples.Count(), ExampleLimit);
  EXPECT_EQ(run.examples.lines.back(), "11");

  OneEventRun unlisted(2, {});
  unlisted.s.Examples.OneEvent = nullptr;
  EXPECT_EQ(Block(unlisted, "100")[3], " Antal forekomster af hændelsen: 100");
}

TEST(Simulation, TwoEventsCountedThrowByThrow) {
  AppState s;
  VectorExampleList one, listA, listB, listAB;
  s.EventMode = EventModes::TwoEvents;
  s.DiceCount = 3;
  s.EventA = MakeEvent({.pattern = "aa", .sum = "10..18"});  // a pair, and a sum of 10 or more
  s.EventB = MakeEvent({.pattern = "6-5"});                  // a six and no five
  s.Examples = {&one, &listA, &listB, &listAB};
  s.EventCount = 4321;
  s.RandomState = 12345;

  const std::vector<Throw> throws = NextThrows(12345, 3, 2000);
  auto a = [](const Throw& t) {
    return (t[1] == t[2] || t[2] == t[3] || t[1] == t[3]) && t[1] + t[2] + t[3] >= 10;
  };
  auto b = [](const Throw& t) {
    const bool six = t[1] == 6 || t[2] == 6 || t[3] == 6;
    const bool five = t[1] == 5 || t[2] == 5 || t[3] == 5;
    return six && !five;
  };
  const int countA = CountWhere(throws, a);
  const int countB = CountWhere(throws, b);
  const int countAB = CountWhere(throws, [&](const Throw& t) { return a(t) && b(t); });
  ASSERT_GT(countAB, 0);

  ASSERT_EQ(ReadThrowCount(s, "2000"), ThrowCountCheck::Accepted);
  const LineList block = RunSimulation(s, "2000");
  EXPECT_EQ(s.CountA, countA);
  EXPECT_EQ(s.CountB, countB);
  EXPECT_EQ(s.CountAB, countAB);
  EXPECT_LE(s.CountAB, std::min(s.CountA, s.CountB));
  ASSERT_EQ(block.size(), 12u);
  EXPECT_EQ(block[1], " Antal kast: 2000");
  EXPECT_EQ(block[3], " Antal forekomster af A: " + std::to_string(countA));
  EXPECT_EQ(block[6], " Antal forekomster af B: " + std::to_string(countB));
  EXPECT_EQ(block[9], " Antal forekomster af A*B: " + std::to_string(countAB));
  for (size_t line : {4u, 7u, 10u}) EXPECT_EQ(block[line].rfind(" 90%-konfidensinterval: ", 0), 0u) << line;
  for (size_t line : {0u, 2u, 5u, 8u, 11u}) EXPECT_EQ(block[line], " ") << line;

  // Nothing is listed in two-event mode, the report's counts stay, and B is left loaded.
  EXPECT_EQ(one.Count() + listA.Count() + listB.Count() + listAB.Count(), 0);
  EXPECT_EQ(s.EventCount, 4321);
  EXPECT_EQ(s.WorkingEvent.PatternText, "6-5");
  EXPECT_FALSE(s.RetryFlag);
}

TEST(Simulation, RefusesToRunOutsideItsLimits) {
  struct Case {
    const char* name;
    int32_t throwCount;
    int32_t dice;
  };
  const Case cases[] = {{"9 throws", 9, 2},  {"2001 throws", 2001, 2}, {"negative", -10, 2},
                        {"no dice", 100, 0}, {"seven dice", 100, 7},   {"negative dice", 100, -1}};
  for (const Case& c : cases) {
    OneEventRun run(2, {});
    run.s.SimThrowCount = c.throwCount;
    run.s.DiceCount = c.dice;
    run.s.CountA = 5;
    run.s.RandomState = 99;
    EXPECT_TRUE(RunSimulation(run.s, "x").empty()) << c.name;
    EXPECT_EQ(run.s.RandomState, 99u) << c.name;
    EXPECT_EQ(run.s.CountA, 5) << c.name;
    EXPECT_EQ(run.s.EventCount, 4321) << c.name;
    EXPECT_EQ(run.examples.Count(), 0) << c.name;
  }
}

// A run whose event A cannot be read with the dice count of the moment counts as the parse rules
// say, but leaves the flag and the message as it found them, for the windows used next.
TEST(Simulation, APatternThatCannotBeReadLeavesNoFlagBehind) {
  AppState s;
  s.EventMode = EventModes::TwoEvents;
  s.DiceCount = 2;  // the report was made for three dice
  s.EventA = MakeEvent({.pattern = "abc"});
  s.EventB = MakeEvent({.max = "6"});
  s.ErrorText = "earlier";
  ASSERT_EQ(ReadThrowCount(s, "100"), ThrowCountCheck::Accepted);
  const LineList block = RunSimulation(s, "100");
  ASSERT_EQ(block.size(), 12u);
  EXPECT_EQ(s.CountA, 0);
  EXPECT_GT(s.CountB, 0);
  EXPECT_FALSE(s.RetryFlag);
  EXPECT_EQ(s.ErrorText, "earlier");
}

// A run split into steps of any size throws, counts and reports exactly as a run thrown at once,
// and between steps the state holds the counts so far and the report's own EventCount.
TEST(SimulationSteps, AnySplitGivesTheRunOfOneGo) {
  const auto twoEvents = [](AppState& s) {
    SumSevenAndLowerDieThree(s);
    s.EventCount = 4321;
  };
  const auto oneEvent = [](AppState& s) { LowerDieThreeReported(s); };
  for (const auto& prepare :
       {std::function<void(AppState&)>(oneEvent), std::function<void(AppState&)>(twoEvents)}) {
    AppState once;
    prepare(once);
    once.RandomState = 777;
    ASSERT_EQ(ReadThrowCount(once, "0250"), ThrowCountCheck::Accepted);
    const SimulationRun whole = SimulateThrows(once);
    for (int32_t step : {1, 7, 250}) {
      AppState s;
      prepare(s);
      s.RandomState = 777;
      ASSERT_EQ(ReadThrowCount(s, "0250"), ThrowCountCheck::Accepted);
      const int32_t reported = s.EventCount;
      SimulationSteps run(s);
      ASSERT_FALSE(run.Refused());
      while (!run.Done()) {
        const int32_t left = run.Throws() - run.Thrown();
        ASSERT_EQ(run.Step(step), std::min(step, left)) << step;
        EXPECT_EQ(s.EventCount, reported);
        if (s.EventMode == EventModes::TwoEvents) {
          EXPECT_EQ(s.CountA, run.Running()[0].back());
        }
      }
      EXPECT_EQ(run.Step(5), 0);
      const SimulationRun split = run.Finish();
      EXPECT_EQ(SimulationBlock(split, "0250", s.CombinedEvent),
                SimulationBlock(whole, "0250", once.CombinedEvent))
          << step;
      EXPECT_EQ(split.Running, whole.Running) << step;
      EXPECT_EQ(s.RandomState, once.RandomState) << step;
      EXPECT_EQ(s.CountAB, once.CountAB) << step;
      EXPECT_EQ(s.EventCount, reported);
      EXPECT_TRUE(SimulationBlock(run.Finish(), "0250", s.CombinedEvent).empty());  // a run is finished once
    }
  }
}

// The counts after each throw are those of the same throws drawn and judged apart.
TEST(SimulationSteps, RunningCountsFollowTheThrows) {
  AppState s;
  SumSevenAndLowerDieThree(s);
  s.RandomState = 4242;
  ASSERT_EQ(ReadThrowCount(s, "300"), ThrowCountCheck::Accepted);
  const SimulationRun run = SimulateThrows(s);
  const std::vector<Throw> throws = NextThrows(4242, 2, 300);
  ASSERT_EQ(run.Running.size(), 3u);
  int a = 0, b = 0, ab = 0;
  for (size_t i = 0; i < throws.size(); ++i) {
    const Throw& t = throws[i];
    const bool isA = t[1] + t[2] == 7;
    const bool isB = std::min(t[1], t[2]) == 3;
    a += isA;
    b += isB;
    ab += isA && isB;
    ASSERT_EQ(run.Running[0][i], a) << i;
    ASSERT_EQ(run.Running[1][i], b) << i;
    ASSERT_EQ(run.Running[2][i], ab) << i;
  }
  EXPECT_EQ(SimulationBlock(run, "300", s.CombinedEvent)[3], " Antal forekomster af A: " + std::to_string(a));
}

TEST(SimulationSteps, PlayingLinesShowTheThrowsMadeSoFar) {
  OneEventRun one(2, {.min = "3"});
  ASSERT_EQ(ReadThrowCount(one.s, "0100"), ThrowCountCheck::Accepted);
  SimulationSteps run(one.s);
  run.Step(40);
  const int32_t count = run.Running()[0].back();
  EXPECT_EQ(PlayingBlock(run, one.s.CombinedEvent),
            (LineList{" ", " Antal kast: 40 af 100", " ",
                      " Antal forekomster af hændelsen: " + std::to_string(count), " "}));

  AppState s;
  SumSevenAndLowerDieThree(s);
  ASSERT_EQ(ReadThrowCount(s, "10"), ThrowCountCheck::Accepted);
  SimulationSteps two(s);
  EXPECT_EQ(PlayingBlock(two, s.CombinedEvent),
            (LineList{" ", " Antal kast: 0 af 10", " ", " Antal forekomster af A: 0", " ",
                      " Antal forekomster af B: 0", " ", " Antal forekomster af A*B: 0", " "}));
}

// The simulation chart's worked example (tests/engine/ChartDataTest): its point is the block's count
// and its bar the block's interval.
TEST(Simulation, WorkedExampleBlockHoldsTheChartsPoint) {
  AppState s;
  LowerDieThreeReported(s);
  SimulationChart chart = StartSimulationChart(s);
  ASSERT_EQ(ReadThrowCount(s, "100"), ThrowCountCheck::Accepted);
  const SimulationRun run = SimulateThrows(s);
  AddSimulationRun(chart, run);
  ASSERT_EQ(chart.Series[0].Points.size(), 1u);
  const SimulationPoint& point = chart.Series[0].Points[0];
  const LineList block = SimulationBlock(run, "100", s.CombinedEvent);
  ASSERT_EQ(block.size(), 6u);
  EXPECT_EQ(block.back(), " 90%-konfidensinterval: 0.112 .. 0.244");
  EXPECT_EQ(block[3], " Antal forekomster af hændelsen: 17");
  EXPECT_EQ(block.back(),
            " 90%-konfidensinterval: " + Fixed(point.Lower, 5, 3) + " .. " + Fixed(point.Upper, 5, 3));
  EXPECT_EQ(block[3], " Antal forekomster af hændelsen: " + Plain(point.Count));
}

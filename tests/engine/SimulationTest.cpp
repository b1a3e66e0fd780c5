// The simulation: reading the number of throws and the start value, and the generator running on
// from run to run. The runs' blocks are tested with the reports (tests/reports/SimulationReportTest).
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Simulation.h"
#include "tests/SimulationRuns.h"

// The rows pair both edges of 10..2000 with their neighbours: 10 and 2000 pass, 9 and 2001 do not.
// A number out of range is stored all the same, held at the 32-bit limits when it is longer than
// they allow, while a text that is no number stores 0. The check, not the stored value, therefore
// tells "0" from "12a".
TEST(ReadThrowCount, ReadsTheNumberAndJudgesIt) {
  constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();
  constexpr int32_t Min32 = std::numeric_limits<int32_t>::min();
  struct Case {
    const char* text;
    ThrowCountCheck check;
    int32_t read;
  };
  const Case cases[] = {
      {"10", ThrowCountCheck::Accepted, 10},
      {"2000", ThrowCountCheck::Accepted, 2000},
      {"0100", ThrowCountCheck::Accepted, 100},
      {"  500", ThrowCountCheck::Accepted, 500},
      {"+20", ThrowCountCheck::Accepted, 20},
      {"9", ThrowCountCheck::OutOfRange, 9},
      {"2001", ThrowCountCheck::OutOfRange, 2001},
      {"0", ThrowCountCheck::OutOfRange, 0},
      {"-50", ThrowCountCheck::OutOfRange, -50},
      {"99999999999999999999", ThrowCountCheck::OutOfRange, Max32},
      {"-99999999999999999999", ThrowCountCheck::OutOfRange, Min32},
      {"", ThrowCountCheck::NotANumber, 0},
      {" ", ThrowCountCheck::NotANumber, 0},
      {"-", ThrowCountCheck::NotANumber, 0},
      {"12a", ThrowCountCheck::NotANumber, 0},
      {"100 ", ThrowCountCheck::NotANumber, 0},
      {"1 00", ThrowCountCheck::NotANumber, 0},
      {"\t100", ThrowCountCheck::NotANumber, 0},
      {"1e3", ThrowCountCheck::NotANumber, 0},
  };
  for (const Case& c : cases) {
    AppState s;
    // No row expects 777, so a reading that left the count untouched would fail even in the rows
    // where 0 is expected.
    s.SimThrowCount = 777;
    EXPECT_EQ(ReadThrowCount(s, c.text), c.check) << '"' << c.text << '"';
    EXPECT_EQ(s.SimThrowCount, c.read) << '"' << c.text << '"';
  }
  EXPECT_EQ(ThrowCountMessage(ThrowCountCheck::NotANumber), "Skriv et antal kast");
  EXPECT_EQ(ThrowCountMessage(ThrowCountCheck::OutOfRange), "Antal kast i [10..2000]");
  EXPECT_EQ(ThrowCountMessage(ThrowCountCheck::Accepted), "");
}

// Both runs feed one example list and one generator, so a generator started afresh for the second
// run would show in the state and in the examples alike.
TEST(Simulation, GeneratorRunsOnFromRunToRun) {
  OneEventRun run(2, {.sum = "7"});
  run.Run("10");
  run.Run("25");
  // Two dice take one number each, so 10 + 25 throws draw 2 * 35 = 70 numbers from start state 0.
  EXPECT_EQ(run.s.RandomState, StateAfter(0, 70));
  // The examples are the throws with sum 7 among all 35, in order.
  std::vector<std::string> expected;
  // The same 35 throws are drawn again in one go; the dice of a throw are counted from 1.
  for (const Throw& t : NextThrows(0, 2, 35)) {
    if (t[1] + t[2] == 7) expected.push_back(ThrowDigits(t, 2));
  }
  EXPECT_EQ(run.examples.lines, expected);
}

// Blanks around the digits are dropped, but a blank between them or any sign is refused, even the
// "+" that a throw count may have. The largest value is 2^32 - 1 = 4294967295; one more is
// refused, not wrapped to 0.
TEST(ReadStartValue, DigitsUpToThirtyTwoBits) {
  struct Case {
    const char* text;
    StartValueCheck check;
    uint32_t value;
  };
  const Case cases[] = {
      {"", StartValueCheck::NotGiven, 0},          {"   ", StartValueCheck::NotGiven, 0},
      {"0", StartValueCheck::Accepted, 0},         {"00042", StartValueCheck::Accepted, 42},
      {" 17 ", StartValueCheck::Accepted, 17},     {"4294967295", StartValueCheck::Accepted, 4294967295u},
      {"4294967296", StartValueCheck::Refused, 0}, {"99999999999999999999999", StartValueCheck::Refused, 0},
      {"-1", StartValueCheck::Refused, 0},         {"+5", StartValueCheck::Refused, 0},
      {"1 2", StartValueCheck::Refused, 0},        {"12a", StartValueCheck::Refused, 0},
      {"ﾠ", StartValueCheck::Refused, 0},
  };
  for (const Case& c : cases) {
    const StartValue read = ReadStartValue(c.text);
    // Value is 0 for an absent, a refused and a real start value of 0, so only Check tells them
    // apart.
    EXPECT_EQ(read.Check, c.check) << '"' << c.text << '"';
    EXPECT_EQ(read.Value, c.value) << '"' << c.text << '"';
  }
}

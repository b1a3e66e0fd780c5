// The one-event report's lines, built from AppState without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "reports/OneEventReport.h"
#include "tests/TestEvents.h"

namespace {

// Fills in only what the report reads as input; the counts and flags the tests check afterwards
// are written by the report itself.
AppState StateWith(int dice, const EventSpec& event) {
  AppState s;
  s.EventMode = EventModes::OneEvent;
  s.DiceCount = dice;
  s.WorkingEvent = event;
  return s;
}

// Takes the six criteria by position, in the order pattern, sum, variation, width, max, min. An
// empty text means that the criterion is not used.
EventSpec Event(std::string pattern, std::string sum, std::string variation, std::string width,
                std::string max, std::string min) {
  return EventOf({std::move(pattern), std::move(sum), std::move(variation), std::move(width), std::move(max),
                  std::move(min)});
}

}  // namespace

TEST(ProbabilityLineTest, CountOverOutcomesReducedWhenItReduces) {
  struct Case {
    const char* name;
    std::string label;
    int32_t count;
    int32_t outcomes;
    std::string line;
  };
  const std::string one(OneEventProbabilityLabel);
  // The reduced fraction appears only when it differs: 6/36 becomes 1/6, while 11/36 has no common
  // factor and goes straight to the decimal. Counts of 0 and of all outcomes give a bare 0 or 1.
  // Close to either end three decimals would hide the value, so 1295/1296 is written 0.9992284 and
  // not 0.999.
  const Case cases[] = {
      {"never", one, 0, 36, "      Sandsynlighed: 0"},
      {"always", one, 216, 216, "      Sandsynlighed: 1"},
      {"reduces", one, 6, 36, "      Sandsynlighed: 6/36= 1/6  ( 0.167 )"},
      {"does not reduce", one, 11, 36, "      Sandsynlighed: 11/36  ( 0.306 )"},
      {"seven decimals near 0", one, 1, 46656, "      Sandsynlighed: 1/46656  ( 0.0000214 )"},
      {"seven decimals near 1", one, 1295, 1296, "      Sandsynlighed: 1295/1296  ( 0.9992284 )"},
      {"other label", " P(A):", 6, 36, " P(A): 6/36= 1/6  ( 0.167 )"},
      {"other label, never", "    P(B):", 0, 7776, "    P(B): 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProbabilityLine(c.label, c.count, c.outcomes), c.line) << c.name;
}

TEST(OneEventReportTest, EveryCriterionInReportOrderWithItsTextAsTyped) {
  AppState s = StateWith(3, Event("6", "3,5..7", "2", "..1", "6", "1"));
  const LineList lines = OneEventReportLines(s);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(LineList(lines.begin(), lines.begin() + 4),
            (LineList{" ", " Antal terninger: 3", " ", " Øjental: 6"}));
  LineList heads;
  // Picks the criterion lines out of the report. The heading of the combined block drops out
  // because its colon ends the line and has no space after it.
  for (const std::string& line : lines) {
    if (line.starts_with(" ") && line.find(": ") != std::string::npos &&
        line.find("Sandsynlighed") == std::string::npos)
      heads.push_back(line);
  }
  EXPECT_EQ(heads, (LineList{" Antal terninger: 3", " Øjental: 6", " Øjentalsum: 3,5..7", " Variation: 2",
                             " Bredde: ..1", " Max: 6", " Min: 1"}));
  // At least one six with three dice: 216 less the 5^3 = 125 throws without any, which is 91.
  EXPECT_EQ(lines.at(4), "      Sandsynlighed: 91/216  ( 0.421 )");
  // The very last line is the probability of the combination, so these two stand just before it.
  EXPECT_EQ(LineList(lines.end() - 3, lines.end() - 1), (LineList{" ", " Kombineret hændelse:"}));
  // The call also writes its results to the state; other reports, such as the waiting time, start
  // from these fields.
  EXPECT_EQ(s.OutcomeCount, 216);
  EXPECT_TRUE(s.CombinedEvent);
  EXPECT_EQ(s.Probability, static_cast<double>(s.EventCount) / 216);
}

TEST(OneEventReportTest, OneCriterionHasNoCombinedBlock) {
  AppState s = StateWith(2, Event("", "7", "", "", "", ""));
  // Set beforehand to show that the report clears the flag itself and does not keep the value from
  // an earlier event.
  s.CombinedEvent = true;
  EXPECT_EQ(OneEventReportLines(s), (LineList{" ", " Antal terninger: 2", " ", " Øjentalsum: 7",
                                              "      Sandsynlighed: 6/36= 1/6  ( 0.167 )", " "}));
  EXPECT_FALSE(s.CombinedEvent);
  EXPECT_EQ(s.Probability, 6.0 / 36);
}

TEST(OneEventReportTest, UnreadableListIsReportedWithProbabilityZero) {
  // The range runs downwards and cannot be read. The criterion then counts no outcomes, and since
  // the combination needs both criteria it is 0 as well, although Max 6 alone is possible.
  AppState s = StateWith(2, Event("", "5..3", "", "", "6", ""));
  const LineList lines = OneEventReportLines(s);
  EXPECT_EQ(lines.at(3), " Øjentalsum: 5..3");
  EXPECT_EQ(lines.at(4), "      Sandsynlighed: 0");
  EXPECT_EQ(lines.back(), "      Sandsynlighed: 0");
  EXPECT_EQ(s.Probability, 0.0);
}

TEST(OneEventReportTest, CertainCriteriaAndCombinationGiveOne) {
  AppState s = StateWith(2, Event("", "", "1,2", "", "1..6", "..6"));
  const LineList lines = OneEventReportLines(s);
  // Two dice show at most two different faces, and the ranges for Max and Min cover all values, so
  // the three criteria and their combination make four lines with 1.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "      Sandsynlighed: 1"), 4);
  EXPECT_EQ(lines.back(), "      Sandsynlighed: 1");
  EXPECT_EQ(s.Probability, 1.0);
}

TEST(OneEventReportTest, SixDiceCountEveryOutcome) {
  AppState s = StateWith(6, Event("aabbcc", "", "", "", "", ""));
  const LineList lines = OneEventReportLines(s);
  EXPECT_EQ(s.OutcomeCount, 46656);
  // Three faces out of six can be chosen in 20 ways, and three pairs be ordered in 6!/(2!·2!·2!) =
  // 90 ways, which gives 1800.
  EXPECT_EQ(lines.at(4), "      Sandsynlighed: 1800/46656= 25/648  ( 0.0386 )");
}

TEST(OneEventReportTest, UnreadablePatternGivesOneBlankLineAndKeepsTheLastResults) {
  // Three different letters need three dice, so the pattern cannot be read with two. The fields
  // set next hold values the call must keep or change.
  AppState s = StateWith(2, Event("abc", "7", "", "", "", ""));
  s.Probability = 0.25;
  s.CombinedEvent = true;
  s.CancelFlag = true;
  // The report stops at the pattern: the sum is not reported, the retry flag and the error text
  // tell the caller what happened, and the earlier probability and combined flag stay. The cancel
  // flag is cleared so that this does not pass for a cancelled entry.
  EXPECT_EQ(OneEventReportLines(s), LineList{" "});
  EXPECT_TRUE(s.RetryFlag);
  EXPECT_FALSE(s.CancelFlag);
  EXPECT_EQ(s.ErrorText, "Udtrykket kan ikke fortolkes med 2 terninger");
  EXPECT_EQ(s.Probability, 0.25);
  EXPECT_TRUE(s.CombinedEvent);
}

TEST(OneEventReportTest, ExamplesListIsClearedAndRefilled) {
  VectorExampleList examples;
  // A leftover entry that would show up in the list below if the report only added to it.
  examples.Add("from an earlier report");
  AppState s = StateWith(2, Event("", "7", "", "", "", ""));
  // The state holds only a pointer, so the list must live as long as the state is used for
  // reports.
  s.Examples.OneEvent = &examples;
  OneEventReportLines(s);
  // The examples are ordered throws, so 16 and 61 both appear: all six ways to get 7.
  EXPECT_EQ(examples.lines, std::vector<std::string>({"16", "25", "34", "43", "52", "61"}));

  s.WorkingEvent.PatternText = "-1/2";
  // The six examples from the first call must be gone, even though this call adds none of its own.
  OneEventReportLines(s);
  EXPECT_TRUE(examples.lines.empty());
}

// The two-event report's lines, stored lines and probabilities, built from AppState without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reports/TwoEventReport.h"
#include "tests/TestEvents.h"

namespace {

// The rule under each event's criteria.
const std::string Rule(43, '_');

// The state the two-event dialog leaves after an accepted OK.
AppState StateWith(int dice, const EventTexts& a, const EventTexts& b) {
  AppState s;
  s.EventMode = EventModes::TwoEvents;
  s.DiceCount = dice;
  // The six texts go by position. The reports below show the first as the pip pattern (Øjental),
  // the second as the pip sum, the fifth as Max and the sixth as Min; an empty text leaves that
  // criterion out.
  s.EventA = EventOf(a);
  s.EventB = EventOf(b);
  // An event counts as combined from two criteria up, so sum 7 alone gives false, and sum 7 with
  // Max 6 gives true. The flags must be set here because the report chooses between the prefixed
  // and the "Kombineret" layout.
  s.CombinedA = GivenCount(s.EventA) > 1;
  s.CombinedB = GivenCount(s.EventB) > 1;
  return s;
}

// The order matters to callers that pick by index: union, A without B, B without A, A given B, B
// given A. Part(..., 2, 3) therefore yields the last three.
LineList StoredLines(const AppState& s) {
  return {s.UnionLine, s.OnlyALine, s.OnlyBLine, s.CondABLine, s.CondBALine};
}

LineList Part(const LineList& lines, size_t from, size_t count) {
  // A range past the end gives an empty list, so a report that is too short fails its comparison
  // instead of reading beyond the vector.
  if (from + count > lines.size()) return {};
  return LineList(lines.begin() + static_cast<std::ptrdiff_t>(from),
                  lines.begin() + static_cast<std::ptrdiff_t>(from + count));
}

bool Contains(const LineList& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// An absent line gives lines.size(), not an error, so a caller must compare the result with the
// size before indexing with it.
size_t IndexOf(const LineList& lines, const std::string& line) {
  return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

}  // namespace

TEST(AlignedLineTest, HeadFractionReducedFractionAndDecimal) {
  struct Case {
    const char* name;
    std::string head;
    int32_t x;
    int32_t y;
    std::string line;
  };
  // The third column is filled only when the fraction reduces: 1800/46656 divides by 72 to 25/648,
  // while 2/11 leaves it blank and keeps the decimal in place. Small decimals show three
  // significant digits; values at or very near 1 show seven decimals, so 46655/46656 does not read
  // as 1.
  const Case cases[] = {
      {"reduces", " P(A*B)=   ", 2, 36, " P(A*B)=        2/36=          1/18   ( 0.0556 )"},
      {"does not reduce", " P(A|B)=   ", 2, 11, " P(A|B)=        2/11                  ( 0.182 )"},
      {"short denominator", " P(B|A)=   ", 2, 6, " P(B|A)=        2/6=           1/3    ( 0.333 )"},
      {"certain, reduces", " P(A/B)=   ", 36, 36, " P(A/B)=       36/36=          1/1    ( 1.0000000 )"},
      {"certain, one outcome", " P(B|A)=   ", 1, 1, " P(B|A)=        1/1                   ( 1.0000000 )"},
      {"widest numbers", " P(A-B)=   ", 46655, 46656, " P(A-B)=    46655/46656               ( 0.9999786 )"},
      {"widest reduced", " P(B-A)=   ", 1800, 46656, " P(B-A)=     1800/46656=      25/648  ( 0.0386 )"},
  };
  for (const Case& c : cases) EXPECT_EQ(AlignedProbabilityLine(c.head, c.x, c.y), c.line) << c.name;
}

// Whatever the counts, the reduced numerator ends in column 32 and "( " stands in columns 39-40.
TEST(AlignedLineTest, AlignedColumnsHoldForEveryCount) {
  // The denominators are the outcome counts of zero to six dice, 6^0 to 6^6, plus 11, which is no
  // power of six and stands for the count of a conditioning event.
  for (int y : {1, 6, 11, 36, 216, 1296, 7776, 46656}) {
    for (int x : {1, 2, 5, 6, 35, 36, 215, 648, 1000, 7775, 23328, 46655, 46656}) {
      if (x > y) continue;
      const std::string line = AlignedProbabilityLine(" P(A/B)=   ", x, y);
      // find counts from 0, so 38 is column 39. The blank in "( " keeps the search from stopping
      // at the parenthesis of "P(A/B)".
      EXPECT_EQ(line.find("( "), 38u) << x << "/" << y;
      const size_t equals = line.find('=', 11);  // after the head's own "="
      // A fraction that cannot be reduced has no second "=", and then there is no reduced column
      // to check.
      if (equals != std::string::npos) {
        const size_t reduced = line.find('/', equals);
        EXPECT_EQ(reduced, 32u) << x << "/" << y;
        EXPECT_TRUE(line.at(31) >= '0' && line.at(31) <= '9') << x << "/" << y;
      }
    }
  }
}

TEST(TwoEventReportTest, ExampleOneLineForLine) {
  VectorExampleList a, b, ab;
  // This leftover line must be gone afterwards: the exact comparison of a.lines below fails if the
  // report appends to the list instead of emptying it first.
  a.Add("from an earlier report");
  AppState s = StateWith(2, {"", "7", "", "", "", ""}, {"", "", "", "", "6", ""});
  s.Examples = {nullptr, &a, &b, &ab};
  const TwoEventReport report = TwoEventReportLines(s);
  const LineList expected = {
      " ",
      " Antal terninger: 2",
      Rule,
      " ",
      " A: Øjentalsum: 7",
      " P(A): 6/36= 1/6  ( 0.167 )",
      " ",
      Rule,
      " ",
      " B: Max: 6",
      " P(B): 11/36  ( 0.306 )",
      " ",
      Rule,
      " ",
      " P(A*B)=        2/36=          1/18   ( 0.0556 )",
      " ",
  };
  EXPECT_EQ(report.lines, expected);
  // Six outcomes have sum 7, eleven have a highest die of 6, and two (16 and 61) have both. That
  // gives 6 + 11 - 2 = 15 for the union, 6 - 2 = 4 for only A and 11 - 2 = 9 for only B, with 11
  // and 6 as the denominators of the conditional lines.
  EXPECT_EQ(StoredLines(s), (LineList{
                                " P(A/B)=       15/36=          5/12   ( 0.417 )",
                                " P(A-B)=        4/36=          1/9    ( 0.111 )",
                                " P(B-A)=        9/36=          1/4    ( 0.250 )",
                                " P(A|B)=        2/11                  ( 0.182 )",
                                " P(B|A)=        2/6=           1/3    ( 0.333 )",
                            }));
  EXPECT_TRUE(report.messages.empty());
  EXPECT_TRUE(report.condABEnabled && report.condBAEnabled);
  EXPECT_EQ(s.OutcomeCount, 36);
  // Exact equality holds only while the report divides the same two numbers once; reaching the
  // value by another route could differ in the last bit.
  EXPECT_EQ(s.ProbabilityA, 6.0 / 36);
  EXPECT_EQ(s.ProbabilityB, 11.0 / 36);
  EXPECT_EQ(s.ProbabilityAB, 2.0 / 36);
  EXPECT_EQ(s.Probability, s.ProbabilityB);
  EXPECT_EQ(s.FractionTextA, "6/36");
  EXPECT_EQ(s.FractionTextB, "11/36");
  // Unlike the texts of A and B, this one has its numerator right-aligned in six characters, as in
  // the aligned lines.
  EXPECT_EQ(s.FractionTextAB, "     2/36");
  EXPECT_FALSE(s.CombinedEvent);
  EXPECT_EQ(s.WorkingEvent.MaxText, "6");  // B is the event left loaded
  EXPECT_FALSE(s.RetryFlag);

  EXPECT_EQ(a.lines, std::vector<std::string>({"16", "25", "34", "43", "52", "61"}));
  EXPECT_EQ(b.Count(), 11);
  EXPECT_EQ(ab.lines, std::vector<std::string>({"16", "61"}));
}

TEST(TwoEventReportTest, CombinedEventsHaveNoPrefixAndAKombineretBlock) {
  AppState s = StateWith(2, {"", "7", "", "", "6", ""}, {"aa", "", "", "", "", "3"});
  const LineList lines = TwoEventReportLines(s).lines;
  // Four lines come first: a blank, the dice count, the rule and a blank. Each criterion then
  // shows its own probability before the block that gives the probability of both together.
  EXPECT_EQ(Part(lines, 4, 9), (LineList{
                                   " Øjentalsum: 7",
                                   " Sandsynlighed: 6/36= 1/6  ( 0.167 )",
                                   " ",
                                   " Max: 6",
                                   " Sandsynlighed: 11/36  ( 0.306 )",
                                   " ",
                                   " A: Kombineret hændelse ",
                                   "    P(A): 2/36= 1/18  ( 0.0556 )",
                                   Rule,
                               }));
  // Min 3 has 4*4 - 3*3 = 7 outcomes, and of the six pairs only 33 is among them, hence 1/36. A
  // pair never sums to 7, which makes A*B zero further down.
  EXPECT_EQ(Part(lines, 13, 10), (LineList{
                                     " ",
                                     " Øjental: aa",
                                     " Sandsynlighed: 6/36= 1/6  ( 0.167 )",
                                     " ",
                                     " Min: 3",
                                     " Sandsynlighed: 7/36  ( 0.194 )",
                                     " ",
                                     " B: Kombineret hændelse ",
                                     "    P(B): 1/36  ( 0.0278 )",
                                     Rule,
                                 }));
  EXPECT_TRUE(s.CombinedEvent);
  EXPECT_EQ(s.Probability, 1.0 / 36);
  EXPECT_EQ(lines.at(24), " P(A*B)=   0");
}

TEST(TwoEventReportTest, ExclusiveEventsGiveZeroLines) {
  struct Case {
    const char* name;
    std::string sumB;
    bool condAB;
    std::string onlyB;
  };
  // Sum 12 has the single outcome 66, so P(A|B) is a true 0/1. Sum 13 cannot occur with two dice,
  // so nothing is left to condition on: the line still reads 0, but condABEnabled turns false.
  const Case cases[] = {
      {"both possible", "12", true, " P(B-A)=        1/36                  ( 0.0278 )"},
      {"B impossible", "13", false, " P(B-A)=   0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppState s = StateWith(2, {"", "2", "", "", "", ""}, {"", c.sumB, "", "", "", ""});
    const TwoEventReport report = TwoEventReportLines(s);
    EXPECT_EQ(report.lines.at(report.lines.size() - 2), " P(A*B)=   0");
    EXPECT_EQ(Part(StoredLines(s), 2, 3), (LineList{c.onlyB, " P(A|B)=   0", " P(B|A)=   0"}));
    EXPECT_EQ(s.OnlyALine, " P(A-B)=        1/36                  ( 0.0278 )");
    EXPECT_EQ(s.ProbabilityAB, 0.0);
    EXPECT_EQ(s.FractionTextAB, "     0/36");
    EXPECT_EQ(report.condABEnabled, c.condAB);
    EXPECT_TRUE(report.condBAEnabled);
    if (!c.condAB) {
      EXPECT_TRUE(Contains(report.lines, " P(B): 0"));
    }
  }
}

// With three dice, 666 is one outcome of 216 and Max 6 has 216 - 125 = 91. As A lies inside B, the
// union equals B, nothing of A is left outside B, and B is certain given A.
TEST(TwoEventReportTest, EventContainedInAnother) {
  AppState s = StateWith(3, {"666", "", "", "", "", ""}, {"", "", "", "", "6", ""});
  const TwoEventReport report = TwoEventReportLines(s);
  EXPECT_EQ(s.OnlyALine, " P(A-B)=   0");
  EXPECT_EQ(s.CondBALine, " P(B|A)=        1/1                   ( 1.0000000 )");
  EXPECT_EQ(s.UnionLine, " P(A/B)=       91/216                 ( 0.421 )");
  EXPECT_EQ(s.CondABLine, " P(A|B)=        1/91                  ( 0.0110 )");
  EXPECT_EQ(report.lines.at(report.lines.size() - 2), " P(A*B)=        1/216                 ( 0.00463 )");
}

TEST(TwoEventReportTest, EventWithNoCriterionAddsOnlyItsSeparatorAndAlwaysOccurs) {
  AppState s = StateWith(2, {"", "", "", "", "", ""}, {"", "7", "", "", "", ""});
  const LineList lines = TwoEventReportLines(s).lines;
  EXPECT_EQ(Part(lines, 0, 6), (LineList{" ", " Antal terninger: 2", Rule, " ", Rule, " "}));
  EXPECT_EQ(lines.at(6), " B: Øjentalsum: 7");
  EXPECT_EQ(s.ProbabilityA, 1.0);
  EXPECT_EQ(s.FractionTextA, "36/36");
  EXPECT_EQ(s.UnionLine, " P(A/B)=       36/36=          1/1    ( 1.0000000 )");
  EXPECT_EQ(s.CondABLine, " P(A|B)=        6/6=           1/1    ( 1.0000000 )");

  // A criterion holding just a blank counts as not given, so B behaves like the empty A above.
  AppState t = StateWith(2, {"", "7", "", "", "", ""}, {"", " ", "", "", "", ""});
  const LineList linesB = TwoEventReportLines(t).lines;
  EXPECT_EQ(Part(linesB, 7, 3), (LineList{Rule, " ", Rule}));
  EXPECT_EQ(t.Probability, 1.0);
}

TEST(TwoEventReportTest, PatternErrors) {
  const std::string minus = "Ikke minus i skråstregudtryk";
  const std::string entries = "Udtrykket kan ikke fortolkes med 2 terninger";
  struct Case {
    const char* name;
    std::string patternA;
    std::string patternB;
    std::vector<std::string> messages;
  };
  // A's failure also affects B: a valid "6" still brings a second message, and "6abc" repeats A's
  // text, whereas "abc" reports its own. With a valid A, B's error appears once.
  const Case cases[] = {
      {"A only: its message twice", "-1/2", "6", {minus, minus}},
      {"B fails in its first step", "-1/2", "abc", {minus, entries}},
      {"B fails in a later step", "-1/2", "6abc", {minus, minus}},
      {"B alone", "6", "-1/2", {minus}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppState s = StateWith(2, {c.patternA, "", "", "", "", ""}, {c.patternB, "", "", "", "6", ""});
    const TwoEventReport report = TwoEventReportLines(s);
    EXPECT_EQ(report.messages, c.messages);
    EXPECT_TRUE(s.RetryFlag);
    const LineList& lines = report.lines;
    // A has one criterion and B two in each case, which fixes the count at 21 and lets the checks
    // below index from the end.
    ASSERT_EQ(lines.size(), 21u);  // completed all the same
    // A failed pattern matches nothing, and after A's failure B's own pattern matches nothing either.
    const size_t lineB = IndexOf(lines, " Øjental: " + c.patternB);
    ASSERT_LT(lineB + 1, lines.size());
    EXPECT_EQ(lines.at(lineB + 1), " Sandsynlighed: 0");
    const size_t maxLine = IndexOf(lines, " Max: 6");
    ASSERT_LT(maxLine + 1, lines.size());
    EXPECT_EQ(lines.at(maxLine + 1), " Sandsynlighed: 11/36  ( 0.306 )");
    EXPECT_EQ(lines.at(lines.size() - 2), " P(A*B)=   0");
  }
}

TEST(TwoEventReportTest, CancelledOrRetriedBeforeTheReportGivesOneBlankLine) {
  AppState s = StateWith(2, {"", "7", "", "", "", ""}, {"", "", "", "", "6", ""});
  // PatternErrors shows the report setting this flag; here it is set on entry and stops the report
  // before it touches the stored lines. A state left by a pattern error therefore needs the flag
  // cleared before another report.
  s.RetryFlag = true;
  s.UnionLine = "kept";
  const TwoEventReport report = TwoEventReportLines(s);
  EXPECT_EQ(report.lines, LineList{" "});
  EXPECT_EQ(s.UnionLine, "kept");
  EXPECT_TRUE(report.condABEnabled && report.condBAEnabled);
}

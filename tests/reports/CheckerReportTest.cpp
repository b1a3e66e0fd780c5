// The throw checkers' reports, built from the state, the examples lists and the fields' texts.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "reports/CheckerReport.h"
#include "tests/TestEvents.h"

namespace {

VectorExampleList Examples(LineList lines) {
  VectorExampleList list;
  list.lines = std::move(lines);
  return list;
}

}  // namespace

TEST(CheckerReportTest, OneEventListsTheExamplesAndTheGivenFieldsInFieldOrder) {
  AppState s;
  s.DiceCount = 3;
  s.WorkingEvent = EventOf({.pattern = "aab", .sum = "10"});  // only the pattern is reported
  s.ResultLines = {"left from the last report"};
  const VectorExampleList examples = Examples({"113", "121"});
  BuildCheckerReport(s, examples, {"123 Nej", "", " ", "112 Ja", "  "});
  EXPECT_EQ(s.ResultLines, (LineList{" ", " Antal terninger: 3", " Hændelse: aab", " ", "113", "121", " ",
                                     " Undersøgelse:", "     123 Nej", "     112 Ja", "       "}));
}

TEST(CheckerReportTest, OneEventWithoutExamplesOrFields) {
  AppState s;
  s.DiceCount = 2;
  BuildCheckerReport(s, VectorExampleList{}, {});
  EXPECT_EQ(s.ResultLines, (LineList{" ", " Antal terninger: 2", " Hændelse: ", " ", " ", " Undersøgelse:"}));
}

// Event B's pattern stands twice: under A's and over B's examples. The A*B column is not reported.
TEST(CheckerReportTest, TwoEventsListAThenB) {
  AppState s;
  s.DiceCount = 2;
  s.EventA = EventOf({.pattern = "aa"});
  s.EventB = EventOf({.pattern = "6"});
  const VectorExampleList examplesA = Examples({"11", "22"});
  const VectorExampleList examplesB = Examples({"16"});
  BuildTwoEventCheckerReport(s, examplesA, examplesB, {"33 Ja", " "}, {"", "61 Ja"});
  EXPECT_EQ(s.ResultLines, (LineList{" ", " Antal terninger: 2", " ", " Hændelse A: aa", " Hændelse B: 6",
                                     "11", "22", " ", " Undersøgelse af A:", "     33 Ja", " ",
                                     " Hændelse B: 6", "16", " ", " Undersøgelse af B:", "     61 Ja"}));
}

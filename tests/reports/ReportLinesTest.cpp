// The heading block and the print list that printing and the clipboard copy take.
#include <gtest/gtest.h>

#include <string>

#include "reports/ReportLines.h"

TEST(ReportLinesTest, AGivenHeadingStandsOverABlankLine) {
  struct Case {
    const char* name;
    std::string heading;
    LineList block;
  };
  const Case cases[] = {
      {"none", "", {}},
      {"a single blank is none", " ", {}},
      {"two blanks are one", "  ", {"  ", " "}},
      {"a tab sorts before a blank", "\t", {}},
      {"letters", "Klasse 3b, Ærø", {"Klasse 3b, Ærø", " "}},
  };
  for (const Case& c : cases) EXPECT_EQ(HeadingBlock(c.heading), c.block) << c.name;
}

TEST(ReportLinesTest, PrintLinesTakeTheListThePrintSourceNames) {
  AppState s;
  s.ResultLines = {" r"};
  s.AltResultLines = {" w1", " w2"};
  s.PrintLines = {"left from the last print"};
  BuildPrintLines(s, "H");
  EXPECT_EQ(s.PrintLines, (LineList{"H", " ", " r"}));
  s.PrintSource = true;
  BuildPrintLines(s, "");
  EXPECT_EQ(s.PrintLines, (LineList{" w1", " w2"}));
  EXPECT_EQ(s.ResultLines, LineList{" r"});  // the lists printed from are left as they were
  EXPECT_EQ(s.AltResultLines, (LineList{" w1", " w2"}));
}

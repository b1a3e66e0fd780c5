// The cross table window's report: the lesson's table line for line, the totals and the combined
// probabilities of the two-event report for random pairs of events, the independence check in
// words, the frequency tree, the simulated table with its expected counts, the table of 1 to 6
// dice with what it leaves out, and both as tables for spreadsheets.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/CrossTable.h"
#include "engine/DiceCountTable.h"
#include "engine/NumberFormat.h"
#include "reports/Answers.h"
#include "reports/CrossTableReport.h"
#include "reports/DiceCountReport.h"
#include "reports/ReportTables.h"
#include "reports/TwoEventReport.h"
#include "tests/TestEvents.h"

namespace {

CrossTableRequest Request(int dice, const EventTexts& a, const EventTexts& b) {
  return {dice, EventOf(a), EventOf(b)};
}

LineList Report(const CrossTableRequest& request) {
  return CrossTableReportLines(request, CountCrossTable(request));
}

// The lines from the first that starts with first, count of them.
LineList LinesFrom(const LineList& lines, const std::string& first, size_t count) {
  for (size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].starts_with(first)) {
      return LineList(lines.begin() + static_cast<std::ptrdiff_t>(k),
                      lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), k + count)));
    }
  }
  return {};
}

int64_t CountOf(const std::string& fractionText) { return ReadFraction(fractionText).value().Count; }

}  // namespace

// The lesson: two dice, A the pip sum 7, B the highest pip 6; the cells 2, 4, 9 and 21.
TEST(CrossTableReportTest, TheLessonLineForLine) {
  const LineList lines = Report(Request(2, {.sum = "7"}, {.max = "6"}));
  const LineList head = {" ",
                         " Krydstabel     Antal terninger: 2",
                         " ",
                         " A: Øjentalsum: 7",
                         " B: Max: 6",
                         "___________________________________________",
                         " ",
                         " Udfald             B      ikke B       I alt",
                         " A                  2           4           6",
                         " ikke A             9          21          30",
                         " I alt             11          25          36",
                         " ",
                         " Som sandsynligheder: udfald/36",
                         "                     B       ikke B        I alt",
                         " A          2/36= 1/18    4/36= 1/9    6/36= 1/6",
                         " ikke A      9/36= 1/4  21/36= 7/12   30/36= 5/6",
                         " I alt           11/36        25/36            1",
                         " ",
                         " Som decimaltal",
                         "                    B      ikke B       I alt",
                         " A             0.0556       0.111       0.167",
                         " ikke A         0.250       0.583       0.833",
                         " I alt          0.306       0.694           1"};
  ASSERT_GE(lines.size(), head.size());
  EXPECT_EQ(LineList(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
  EXPECT_EQ(
      LinesFrom(lines, " Aflæst", 9),
      (LineList{" Aflæst i tabellen", " P(A og B)    = 2/36= 1/18  ( 0.0556 )",
                "   cellen A, B ud af alle 36 udfald", " P(A eller B) = 15/36= 5/12  ( 0.417 )",
                "   de tre celler med A eller B: 2 + 4 + 9 = 15", " P(A givet B) = 2/11  ( 0.182 )",
                "   cellen A, B ud af søjlen B i alt: 2 ud af 11", " P(B givet A) = 2/6= 1/3  ( 0.333 )",
                "   cellen A, B ud af rækken A i alt: 2 ud af 6"}));
  EXPECT_EQ(
      LinesFrom(lines, " Uafhængighed", 4),
      (LineList{" Uafhængighed: er P(A og B) = P(A) · P(B)?", " A og B er afhængige",
                " P(A og B) = 2/36, P(A) · P(B) = 66/1296", " I hele tal: 2 · 36 = 72, men 6 · 11 = 66"}));
  EXPECT_EQ(
      LinesFrom(lines, " Frekvenstræ", 8),
      (LineList{" Frekvenstræ", " Alle udfald: 36", "    A: 6", "       A og B: 2", "       A og ikke B: 4",
                "    ikke A: 30", "       ikke A og B: 9", "       ikke A og ikke B: 21"}));
  EXPECT_EQ(lines.back(), "       ikke A og ikke B: 21");
  EXPECT_EQ(CrossTableAnswer(lines),
            (LineList{"A og B er afhængige", "P(A og B) = 2/36, P(A) · P(B) = 66/1296"}));
}

// The help's independent pair, and events that never or always occur: their conditions have no
// outcome to count among, and an impossible or certain event is independent of any other.
TEST(CrossTableReportTest, IndependentImpossibleAndCertainEvents) {
  const LineList independent = Report(Request(2, {.width = "2"}, {.max = "5"}));
  EXPECT_EQ(CrossTableAnswer(independent),
            (LineList{"A og B er uafhængige", "P(A og B) = 2/36, P(A) · P(B) = 72/1296"}));
  EXPECT_EQ(LinesFrom(independent, " I hele tal", 1), LineList{" I hele tal: 2 · 36 = 72 og 8 · 9 = 72"});

  const LineList never = Report(Request(2, {.sum = "13"}, {}));
  EXPECT_EQ(LinesFrom(never, " P(A og B)", 1), LineList{" P(A og B)    = 0/36 = 0"});
  EXPECT_EQ(LinesFrom(never, " P(A eller B)", 1), LineList{" P(A eller B) = 36/36 = 1"});
  EXPECT_EQ(LinesFrom(never, " P(B givet A)", 2),
            (LineList{" P(B givet A) = 0", "   A indtræffer aldrig: rækken A har intet udfald"}));
  EXPECT_EQ(LinesFrom(never, " B: ", 1), LineList{" B: intet kriterium: alle udfald tæller med"});
  EXPECT_EQ(CrossTableAnswer(never)[0], "A og B er uafhængige");
  EXPECT_EQ(LinesFrom(Report(Request(2, {.sum = "7"}, {.sum = "1"})), " P(A givet B)", 2),
            (LineList{" P(A givet B) = 0", "   B indtræffer aldrig: søjlen B har intet udfald"}));
  EXPECT_EQ(Report(Request(0, {.sum = "7"}, {})), LineList{" "});
}

// With six dice the fractions grow, and each table's columns widen to its widest cell: every line
// of a table ends where its head ends, each cell right-aligned under its column's word.
TEST(CrossTableReportTest, ColumnsWidenToTheirWidestCell) {
  const LineList lines = Report(Request(6, {.sum = "7.."}, {.pattern = "aa"}));
  for (const char* title : {" Udfald", " Som sandsynligheder", " Som decimaltal"}) {
    // The head row is the first line of the counts' table, the line under the title of the others.
    LineList table = LinesFrom(lines, title, 5);
    if (std::string(title) == " Udfald") {
      table.pop_back();
    } else {
      table.erase(table.begin());
    }
    ASSERT_EQ(table.size(), 4u) << title;
    for (const std::string& line : table) EXPECT_EQ(line.size(), table[0].size()) << line;
  }
  EXPECT_EQ(LinesFrom(lines, " Som sandsynligheder", 5)[4],
            " I alt     45936/46656= 319/324      720/46656= 5/324                     1");
}

// For random pairs of events of 1 to 6 dice whose report stands, the table's totals are the
// report's counts, and its readings are the report's combined lines.
TEST(CrossTableReportTest, TotalsAndReadingsAreTheReports) {
  std::mt19937 random(3737);
  RandomEvents events(random);
  int stood = 0;
  for (int k = 0; k < 240; ++k) {
    const int dice = 1 + k % MaxDice;
    AppState s;
    s.BinomialTable = {};
    s.EventMode = EventModes::TwoEvents;
    s.DiceCount = dice;
    s.EventA = events.Event();
    s.EventB = events.Event();
    const CrossTableRequest request{dice, s.EventA, s.EventB};
    TwoEventReportLines(s);
    if (s.RetryFlag) continue;  // no report stands, so no table is asked for
    ++stood;
    SCOPED_TRACE(std::to_string(dice) + " dice, report " + s.FractionTextA + ", " + s.FractionTextB);
    const CrossCounts c = CountCrossTable(request);
    EXPECT_EQ(c.OutcomeCount, s.OutcomeCount);
    EXPECT_EQ(c.Cell(CrossRow::A, CrossColumn::Total), CountOf(s.FractionTextA));
    EXPECT_EQ(c.Cell(CrossRow::Total, CrossColumn::B), CountOf(s.FractionTextB));
    EXPECT_EQ(c.Cell(CrossRow::A, CrossColumn::B), CountOf(s.FractionTextAB));
    EXPECT_EQ(
        AlignedOrZero(HeadAorB, c.OutcomeCount - c.Cell(CrossRow::NotA, CrossColumn::NotB), c.OutcomeCount),
        s.UnionLine);
    EXPECT_EQ(AlignedOrZero(HeadAnotB, c.Cell(CrossRow::A, CrossColumn::NotB), c.OutcomeCount), s.OnlyALine);
    EXPECT_EQ(AlignedOrZero(HeadBnotA, c.Cell(CrossRow::NotA, CrossColumn::B), c.OutcomeCount), s.OnlyBLine);
    // A given B is a cell over its column's total, B given A over its row's.
    EXPECT_EQ(AlignedOrZero(HeadAgivenB, c.Cell(CrossRow::A, CrossColumn::B),
                            c.Cell(CrossRow::Total, CrossColumn::B)),
              s.CondABLine);
    EXPECT_EQ(AlignedOrZero(HeadBgivenA, c.Cell(CrossRow::A, CrossColumn::B),
                            c.Cell(CrossRow::A, CrossColumn::Total)),
              s.CondBALine);
    // The tree's branches add up to the nodes they leave.
    const std::vector<TreeNode> tree = FrequencyTree(c);
    ASSERT_EQ(tree.size(), 7u);
    EXPECT_EQ(tree[0].count, tree[1].count + tree[4].count);
    EXPECT_EQ(tree[1].count, tree[2].count + tree[3].count);
    EXPECT_EQ(tree[4].count, tree[5].count + tree[6].count);
    EXPECT_EQ(tree[1].count, c.CountA);
    EXPECT_EQ(tree[2].count, c.CountAB);
    if (HasFailure()) return;
  }
  EXPECT_GT(stood, 120);
}

// The simulated table: the throws of the four cells and the counts expected over as many throws.
TEST(CrossTableReportTest, SimulatedTableBesideTheExpectedCounts) {
  const CrossCounts exact = CountCrossTable(Request(2, {.sum = "7"}, {.max = "6"}));
  const ThrownCross thrown{3, 300, 17, 33, 75, 175};
  EXPECT_EQ(
      SimulatedCrossLines(thrown, exact),
      (LineList{" Krydstabel over kastene", " 3 kørsler, 300 kast", " ", " Kastet         B  ikke B   I alt",
                " A             17      33      50", " ikke A        75     175     250",
                " I alt         92     208     300", " ", " Forventet: kast · sandsynlighed",
                "                B  ikke B   I alt", " A           16.7    33.3    50.0",
                " ikke A      75.0   175.0   250.0", " I alt       91.7   208.3   300.0"}));
  EXPECT_EQ(SimulatedCrossLines({1, 10, 1, 0, 2, 7}, exact)[1], " 1 kørsel, 10 kast");
  EXPECT_EQ(SimulatedCrossLines({}, exact),
            (LineList{" Krydstabel over kastene", " Ingen kast endnu i denne visning."}));
}

// De Méré's question answers itself in the row of four dice, the report's row marked.
TEST(DiceCountReportTest, AtLeastOneSixForEveryCount) {
  const DiceCountRequest request{4, EventOf({.pattern = "6"})};
  const LineList lines = DiceCountReportLines(request, CountForEveryDiceCount(request.event));
  EXPECT_EQ(lines, (LineList{" ", " Hændelsen for 1 til 6 terninger     Rapporten: 4 terninger", " ",
                             " Øjental: 6", "___________________________________________", " ",
                             " Terninger   Gunstige   Udfald i alt   Sandsynlighed",
                             "         1          1              6   1/6  ( 0.167 )",
                             "         2         11             36   11/36  ( 0.306 )",
                             "         3         91            216   91/216  ( 0.421 )",
                             "         4        671           1296   671/1296  ( 0.518 )   (rapporten)",
                             "         5       4651           7776   4651/7776  ( 0.598 )",
                             "         6      31031          46656   31031/46656  ( 0.665 )", " ",
                             " Intet antal terninger er udeladt: kriterierne kan læses for dem alle."}));
  EXPECT_EQ(DiceCountAnswer(lines),
            (LineList{"Hændelsen for 1 til 6 terninger", "Rapporten: 4 terninger",
                      "Intet antal terninger er udeladt: kriterierne kan læses for dem alle."}));
}

// A pattern's counts left out, each with the message the event dialog would show, and said why;
// the impossible and the certain event written with their fraction.
TEST(DiceCountReportTest, LeftOutCountsAndWhy) {
  const DiceCountRequest request{3, EventOf({.pattern = "abc", .sum = "9..12"})};
  const LineList lines = DiceCountReportLines(request, CountForEveryDiceCount(request.event));
  EXPECT_EQ(
      LinesFrom(lines, " Terninger", 4),
      (LineList{DiceCountColumnHeads, "         1   udeladt: Udtrykket kan ikke fortolkes med 1 terninger",
                "         2   udeladt: Udtrykket kan ikke fortolkes med 2 terninger",
                "         3         72            216   72/216= 1/3  ( 0.333 )   (rapporten)"}));
  EXPECT_EQ(LinesFrom(lines, " Udeladt", 3),
            (LineList{" Udeladt: 1 og 2 terninger. Mønsteret abc under Øjental kan ikke",
                      " fortolkes med så få terninger: en gruppe i mønsteret har flere",
                      " forskellige øjental, bogstaver og nuller, end der er terninger."}));
  EXPECT_EQ(
      DiceCountAnswer(lines).back(),
      "Udeladt: 1 og 2 terninger. Mønsteret abc under Øjental kan ikke fortolkes med så få terninger: en "
      "gruppe i mønsteret har flere forskellige øjental, bogstaver og nuller, end der er terninger.");
  const std::vector<DiceCountRow> fourDifferent = CountForEveryDiceCount(EventOf({.pattern = "abcd"}));
  EXPECT_EQ(LeftOutLines(EventOf({.pattern = "abcd"}), fourDifferent)[0],
            " Udeladt: 1, 2 og 3 terninger. Mønsteret abcd under Øjental kan ikke");
  EXPECT_EQ(LeftOutLines(EventOf({.pattern = "ab"}), CountForEveryDiceCount(EventOf({.pattern = "ab"})))[0],
            " Udeladt: 1 terning. Mønsteret ab under Øjental kan ikke");

  const DiceCountRow never{2, true, "", 0, 36};
  const DiceCountRow always{2, true, "", 36, 36};
  EXPECT_EQ(DiceCountRowLine(never, 3), "         2          0             36   0/36 = 0");
  EXPECT_EQ(DiceCountRowLine(always, 2), "         2         36             36   36/36 = 1   (rapporten)");
}

TEST(CrossTableReportTest, TablesForSpreadsheets) {
  const CrossTableRequest request = Request(2, {.sum = "7"}, {.max = "6"});
  const DataTable table = CrossDataTable(request, CountCrossTable(request));
  EXPECT_EQ(TableAsTsv(table, ','),
            "Krydstabel\tAntal terninger:\t2\n"
            "\n"
            "Ordnede udfald\n"
            "\tB\tikke B\tI alt\n"
            "A\t2\t4\t6\n"
            "ikke A\t9\t21\t30\n"
            "I alt\t11\t25\t36\n"
            "\n"
            "Sandsynlighed\n"
            "\tB\tikke B\tI alt\n"
            "A\t0,0555555555555556\t0,111111111111111\t0,166666666666667\n"
            "ikke A\t0,25\t0,583333333333333\t0,833333333333333\n"
            "I alt\t0,305555555555556\t0,694444444444444\t1\n"
            "\n"
            "Uafhængighed\tA og B er afhængige\n"
            "\tTæller\tNævner\tSandsynlighed\n"
            "P(A og B)\t2\t36\t0,0555555555555556\n"
            "P(A) · P(B)\t66\t1296\t0,0509259259259259\n");
  EXPECT_TRUE(CrossDataTable({}, CountCrossTable({})).Empty());

  const DiceCountRequest dice{3, EventOf({.pattern = "abc"})};
  EXPECT_EQ(TableAsTsv(DiceCountDataTable(dice, CountForEveryDiceCount(dice.event)), '.'),
            "Hændelsen for 1 til 6 terninger\tRapporten:\t3\n"
            "\n"
            "Terninger\tGunstige\tUdfald i alt\tSandsynlighed\n"
            "1\tudeladt: Udtrykket kan ikke fortolkes med 1 terninger\n"
            "2\tudeladt: Udtrykket kan ikke fortolkes med 2 terninger\n"
            "3\t120\t216\t0.555555555555556\n"
            "4\t1080\t1296\t0.833333333333333\n"
            "5\t7320\t7776\t0.941358024691358\n"
            "6\t45720\t46656\t0.979938271604938\n");
}

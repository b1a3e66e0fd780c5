// The tables for spreadsheets: numbers written as numbers in each style, CSV read back as written,
// and the tables of the distribution, waiting-time and simulation windows from the engine's results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/Distribution.h"
#include "engine/Waiting.h"
#include "reports/DataTable.h"
#include "reports/ReportTables.h"
#include "tests/CsvReader.h"

namespace {

// A table whose texts need every kind of care in a CSV file.
DataTable AwkwardTable() {
  // The first section has a title, a header and rows; the second has rows only. The cells cover a
  // negative integer, both separators in the header, doubled quotes, a line break inside a text, a
  // blank cell and a fraction with no finite decimal form, so each output format meets its hard
  // cases in one table.
  TableSection section;
  section.title = {TableCell::Text("Øjentalsum-fordeling"), TableCell::Text("Antal terninger:"),
                   TableCell::Integer(2)};
  section.header = {"Værdi", "a;b", "c,d"};
  section.rows = {{TableCell::Integer(-3), TableCell::Decimal(0.5), TableCell::Text("sagde \"ja\"")},
                  {TableCell::Text("to\nlinjer"), TableCell::Blank(), TableCell::Decimal(1.0 / 36)}};
  // Title and header stay empty here, so the expected outputs below go straight from the
  // separating empty line to the row "Middelværdi".
  TableSection moments;
  moments.rows = {{TableCell::Text("Middelværdi"), TableCell::Decimal(7.0)}};
  return DataTable{{section, moments}};
}

// Gives one column of a section as plain texts. Each row is put alone in a table without title or
// header, written as tab-separated text with a decimal point and read back, so the first record is
// that row and the expected numbers are in the written form. The at() calls throw if a row has no
// such column, which fails the test instead of reading past the end.
std::vector<std::string> Column(const TableSection& section, size_t column) {
  std::vector<std::string> cells;
  for (const TableRow& row : section.rows) cells.push_back(TableAsTsv(DataTable{{{{}, {}, {row}}}}, '.'));
  std::vector<std::string> values;
  for (const std::string& line : cells) values.push_back(ReadCsv(line, '\t').at(0).at(column));
  return values;
}

}  // namespace

// One value, the decimal sign to write it with, and the exact text expected.
struct DecimalCase {
  double value;
  char point;
  const char* text;
};

class DecimalTextTest : public testing::TestWithParam<DecimalCase> {};

// The digits counted are significant ones, so leading zeros after the decimal sign come on top:
// 1/36 gives 0.0277777777777778, which is fifteen digits from the first 2 onwards.
TEST_P(DecimalTextTest, WritesFifteenDigitsAtMostWithoutExponent) {
  EXPECT_EQ(DecimalText(GetParam().value, GetParam().point), GetParam().text);
}

// The edge cases are negative zero, which loses its sign; whole numbers, which get no decimal sign
// even when a comma is asked for; 1e-9 and 1e16, which many formatters would write with an
// exponent; and not-a-number and infinity, which become an empty text because a spreadsheet cell
// could not read them as numbers. 252/36*5/6 is 35/6, cut to 5.83333333333333.
INSTANTIATE_TEST_SUITE_P(
    Values, DecimalTextTest,
    testing::Values(DecimalCase{0.0, '.', "0"}, DecimalCase{-0.0, '.', "0"}, DecimalCase{7.0, '.', "7"},
                    DecimalCase{7.0, ',', "7"}, DecimalCase{1.0 / 36, '.', "0.0277777777777778"},
                    DecimalCase{1.0 / 36, ',', "0,0277777777777778"}, DecimalCase{2.5, ',', "2,5"},
                    DecimalCase{-1.25, '.', "-1.25"}, DecimalCase{979776.0 / 46656, '.', "21"},
                    DecimalCase{252.0 / 36 * 5 / 6, '.', "5.83333333333333"},
                    DecimalCase{1e-9, '.', "0.000000001"}, DecimalCase{1e16, '.', "10000000000000000"},
                    DecimalCase{std::numeric_limits<double>::quiet_NaN(), '.', ""},
                    DecimalCase{std::numeric_limits<double>::infinity(), '.', ""}));

TEST(DataTableTest, CsvReadsBackCellForCellInBothStyles) {
  const DataTable table = AwkwardTable();
  // Pairs a CSV style with the separator to read it back by and with the two decimals as that
  // style writes them.
  struct Style {
    CsvStyle style;
    char separator;
    const char* half;
    const char* thirtySixth;
  };
  // The separator has to differ from the decimal sign: with a decimal comma the cells are parted
  // by semicolons, otherwise 0,5 would read back as two cells.
  for (const Style& s : {Style{CsvStyle::Danish, ';', "0,5", "0,0277777777777778"},
                         Style{CsvStyle::International, ',', "0.5", "0.0277777777777778"}}) {
    const std::string csv = TableAsCsv(table, s.style);
    const CsvRecords records = ReadCsv(csv, s.separator);
    // The blank cell comes back as an empty text, and the empty line between the two sections
    // reads back as a record holding one empty cell. The line break inside "to\nlinjer" must not
    // end its record.
    const CsvRecords expected = {{"Øjentalsum-fordeling", "Antal terninger:", "2"},
                                 {"Værdi", "a;b", "c,d"},
                                 {"-3", s.half, "sagde \"ja\""},
                                 {"to\nlinjer", "", s.thirtySixth},
                                 {""},
                                 {"Middelværdi", "7"}};
    // The whole CSV text is printed on failure, since a misplaced quote shifts the records after
    // it.
    EXPECT_EQ(records, expected) << csv;
    // Only the cells that need it are quoted.
    EXPECT_NE(csv.find("\"sagde \"\"ja\"\"\""), std::string::npos);
    // A line break is a reason for quotes, and the break itself is kept inside them.
    EXPECT_NE(csv.find("\"to\nlinjer\""), std::string::npos);
    // Letters outside ASCII are no reason for quotes.
    EXPECT_EQ(csv.find("\"Øjentalsum-fordeling\""), std::string::npos);
    // The length is counted in bytes: Ø takes two in UTF-8 and the other nineteen characters one
    // each, which makes 21. A byte-order mark would push the title along and break the comparison.
    EXPECT_EQ(csv.substr(0, 21), "Øjentalsum-fordeling");  // UTF-8 as it is, no byte-order mark
  }
  // Which header needs quotes depends on the style: the semicolon in "a;b" matters for Danish, the
  // comma in "c,d" for International. Both lines also show that records end in a carriage return
  // and line feed.
  EXPECT_NE(TableAsCsv(table, CsvStyle::Danish).find("\"a;b\";c,d\r\n"), std::string::npos);
  EXPECT_NE(TableAsCsv(table, CsvStyle::International).find("a;b,\"c,d\"\r\n"), std::string::npos);
}

// Tab-separated text has no quoting here, so the line break inside a cell turns into a space to
// keep the row on one line, and the quotes in the third line stay as they are. The blank cell
// shows as two tabs in a row, which keeps the fraction in the third column.
TEST(DataTableTest, TsvHasOneLineARowAndOneCellAColumn) {
  const std::string tsv = TableAsTsv(AwkwardTable(), ',');
  EXPECT_EQ(tsv,
            "Øjentalsum-fordeling\tAntal terninger:\t2\n"
            "Værdi\ta;b\tc,d\n"
            "-3\t0,5\tsagde \"ja\"\n"
            "to linjer\t\t0,0277777777777778\n"
            "\n"
            "Middelværdi\t7\n");
}

// A numeric cell carries its value in attributes written with a decimal point, while the visible
// text follows the asked decimal sign. The program that takes the table can then read the number
// without depending on its own decimal sign.
TEST(DataTableTest, HtmlCarriesEachNumbersValueBesideItsText) {
  const std::string html = TableAsHtml(AwkwardTable(), ',');
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  // The search text stops at "<td align" because the third title cell is a number and goes on with
  // its number attributes.
  EXPECT_NE(html.find("<tr><td><b>Øjentalsum-fordeling</b></td><td><b>Antal terninger:</b></td><td align"),
            std::string::npos);
  // The gap between sections is a row with one empty cell, kept inside the same table element.
  EXPECT_NE(html.find("<tr><td></td></tr>\n<tr><td>Middelværdi</td>"),
            std::string::npos);                                                // between sections
  // The second search begins one character past the first hit, so it finds nothing only if there
  // is a single table.
  EXPECT_EQ(html.find("<table", html.find("<table") + 1), std::string::npos);  // one grid
  EXPECT_NE(html.find("<th>Værdi</th><th>a;b</th><th>c,d</th>"), std::string::npos);
  EXPECT_NE(
      html.find(
          "sdval=\"0.0277777777777778\" sdnum=\"1033;\" x:num=\"0.0277777777777778\">0,0277777777777778<"),
      std::string::npos);
  EXPECT_NE(html.find("<td>sagde &quot;ja&quot;</td>"), std::string::npos);
  EXPECT_NE(html.find("<td></td>"), std::string::npos);
  EXPECT_EQ(html.find("<td>0,5</td>"), std::string::npos);  // a number is never a bare text
}

// The heading becomes a section of its own in front, so two sections become three and the text
// starts with "7.b" and the empty line that parts sections. An empty or blank heading adds
// nothing, and an empty table stays empty, so a heading alone does not count as content.
TEST(DataTableTest, AGivenHeadingHeadsTheTable) {
  EXPECT_EQ(WithHeading(AwkwardTable(), "7.b").sections.size(), 3u);
  EXPECT_EQ(TableAsTsv(WithHeading(AwkwardTable(), "7.b"), '.').substr(0, 5), "7.b\n\n");
  for (const char* none : {"", " "}) EXPECT_EQ(WithHeading(AwkwardTable(), none).sections.size(), 2u);
  EXPECT_TRUE(WithHeading(DataTable{}, "7.b").Empty());
}

TEST(ReportTablesTest, DistributionOfTwoDiceSum) {
  AppState s;
  // Without a computed distribution there is no table at all, not one with headings only.
  EXPECT_TRUE(DistributionDataTable(s).Empty());
  s.DistributionKind = SumDistribution;
  s.DistributionTitle = "Øjentalsum-fordeling";
  ComputeDistribution(s, *DistributionDice::Of(2));
  const DataTable table = DistributionDataTable(s);
  ASSERT_EQ(table.sections.size(), 2u);
  const CsvRecords records = ReadCsv(TableAsCsv(table, CsvStyle::International), ',');
  // Title, header, the eleven sums 2 to 12, the empty line between the sections and the three
  // moments: 17 records.
  ASSERT_EQ(records.size(), 1u + 1u + 11u + 1u + 3u);
  EXPECT_EQ(records[0], (std::vector<std::string>{"Øjentalsum-fordeling", "Antal terninger:", "2"}));
  EXPECT_EQ(records[1], (std::vector<std::string>{"Værdi", "Antal", "Udfald i alt", "Sandsynlighed",
                                                  "Kumuleret antal", "Kumuleret sandsynlighed"}));
  EXPECT_EQ(records[2],
            (std::vector<std::string>{"2", "1", "36", "0.0277777777777778", "1", "0.0277777777777778"}));
  // Sum 7 is the sixth value, so it stands at index 7 after title and header. Its cumulative count
  // is 1+2+3+4+5+6 = 21, and 21/36 gives 0.583333333333333.
  EXPECT_EQ(records[7],
            (std::vector<std::string>{"7", "6", "36", "0.166666666666667", "21", "0.583333333333333"}));
  EXPECT_EQ(records[12], (std::vector<std::string>{"12", "1", "36", "0.0277777777777778", "36", "1"}));
  EXPECT_EQ(records[13], std::vector<std::string>{""});
  // The mean is given as a fraction too: 252 is the sum of each value times its count, and 252/36
  // is 7. Variance and standard deviation have no such fraction, so their two middle cells stay
  // blank and keep the number in the fourth column.
  EXPECT_EQ(records[14], (std::vector<std::string>{"Middelværdi", "252", "36", "7"}));
  EXPECT_EQ(records[15], (std::vector<std::string>{"Varians", "", "", "5.83333333333333"}));
  EXPECT_EQ(records[16], (std::vector<std::string>{"Standardafvigelse", "", "", "2.41522945769824"}));
}

TEST(ReportTablesTest, WaitingTimeOfOneSixth) {
  AppState s;
  s.EventCount = 6;
  s.OutcomeCount = 36;
  s.Probability = 6.0 / 36;
  const DataTable table = OneEventWaitingTable(s);
  // In order: the probability, the throws needed for each percentage, the moments, and the
  // throw-by-throw table.
  ASSERT_EQ(table.sections.size(), 4u);
  EXPECT_EQ(table.sections[0].title[0].text, "Ventetid");
  EXPECT_EQ(Column(table.sections[0], 0), std::vector<std::string>{"6"});
  EXPECT_EQ(Column(table.sections[0], 1), std::vector<std::string>{"36"});
  EXPECT_EQ(Column(table.sections[1], 0),
            (std::vector<std::string>{"1", "5", "10", "25", "50", "75", "90", "95", "99"}));
  // The smallest number of throws whose chance of at least one hit reaches the percentage. For 50
  // it is 4, since 1-(5/6)^3 is 0.421 and 1-(5/6)^4 is 0.518.
  EXPECT_EQ(Column(table.sections[1], 2),
            (std::vector<std::string>{"1", "1", "1", "2", "4", "8", "13", "17", "26"}));
  // For p = 1/6 the mean is 1/p = 6, the variance (1-p)/p² = 30 and the deviation its square root.
  EXPECT_EQ(Column(table.sections[2], 1), (std::vector<std::string>{"6", "30", "5.47722557505166"}));
  const std::vector<TableRow>& throws = table.sections[3].rows;
  ASSERT_EQ(throws.size(), 55u);  // up to WaitLimit, where a range open at its top ends
  EXPECT_EQ(throws[0][0].integer, 1);
  EXPECT_DOUBLE_EQ(throws[0][1].decimal, 1.0 / 6);
  // First hit on the third throw: two misses and a hit, 5/6 · 5/6 · 1/6 = 25/216. Row n-1 holds
  // throw n.
  EXPECT_DOUBLE_EQ(throws[2][1].decimal, 25.0 / 216);
  // The cumulative column gives a range by subtraction: throws 3 to 5 are the value at 5 less the
  // value at 2, (5/6)^2 - (5/6)^5.
  EXPECT_NEAR(throws[4][2].decimal - throws[1][2].decimal, 0.2926, 5e-5);  // the range 3..5
  EXPECT_GE(throws.back()[2].decimal, WaitLimitFraction);
}

TEST(ReportTablesTest, AnEventWithNothingToWaitForHasItsProbabilityOnly) {
  AppState s;
  s.EventMode = EventModes::TwoEvents;
  s.FractionTextA = "6/36";
  s.ProbabilityA = 6.0 / 36;
  s.FractionTextB = "36/36";
  s.ProbabilityB = 1.0;
  // The padding in front of the count must not reach the table, where the cell is the plain number
  // 0.
  s.FractionTextAB = "     0/36";
  const DataTable table = TwoEventWaitingTable(s);
  // A has the full four sections. B is certain and A*B impossible, so each has one section with
  // its probability.
  ASSERT_EQ(table.sections.size(), 4u + 1u + 1u);
  EXPECT_EQ(table.sections[4].title[0].text, "Hændelse B");
  EXPECT_EQ(table.sections[5].title[0].text, "Hændelse A*B");
  EXPECT_EQ(Column(table.sections[5], 0), std::vector<std::string>{"0"});
  EXPECT_EQ(Column(table.sections[5], 2), std::vector<std::string>{"0"});
}

// Up to the row limit each throw has its row; beyond it the list is thinned but still starts at 1
// and ends at the last throw. The largest int32_t is among the cases because stepping past it
// would overflow.
TEST(ReportTablesTest, WaitingTableThrowsAreBounded) {
  EXPECT_TRUE(WaitingTableThrows(0).empty());
  EXPECT_EQ(WaitingTableThrows(3), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(WaitingTableThrows(MaxWaitingTableRows).size(), static_cast<size_t>(MaxWaitingTableRows));
  for (int32_t last : {MaxWaitingTableRows + 1, 462000, std::numeric_limits<int32_t>::max()}) {
    const std::vector<int32_t> throws = WaitingTableThrows(last);
    EXPECT_LE(throws.size(), static_cast<size_t>(MaxWaitingTableRows) + 2);
    EXPECT_EQ(throws.front(), 1);
    EXPECT_EQ(throws.back(), last);
    EXPECT_TRUE(std::is_sorted(throws.begin(), throws.end()));
    // is_sorted accepts equal neighbours, so this check is what rules out a repeated throw, for
    // example the last one added twice.
    EXPECT_EQ(std::adjacent_find(throws.begin(), throws.end()), throws.end());
  }
  // The rarest event of six dice.
  AppState s;
  s.Probability = 1.0 / 46656;
  s.EventCount = 1;
  s.OutcomeCount = 46656;
  EXPECT_LE(OneEventWaitingTable(s).sections[3].rows.size(), static_cast<size_t>(MaxWaitingTableRows) + 2);
}

TEST(ReportTablesTest, SimulationRunsWithTheirIntervalsAndTheExactProbability) {
  AppState s;
  // No runs give an empty table.
  EXPECT_TRUE(SimulationDataTable(s, {}).Empty());
  s.EventMode = EventModes::OneEvent;
  s.DiceCount = 2;
  s.EventCount = 6;
  s.OutcomeCount = 36;
  s.Probability = 6.0 / 36;
  SimulationRun run;
  run.Throws = 100;
  run.Counts = {{IntervalEventCount, 17, ConfidenceInterval{0.112, 0.244}}};
  const SimulationRun refused;
  const CsvRecords records =
      ReadCsv(TableAsCsv(SimulationDataTable(s, {run, refused, run}), CsvStyle::Danish), ';');
  // Title, header and one row for each of the two accepted runs.
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[1], (std::vector<std::string>{"Kørsel", "Hændelse", "Antal kast", "Antal forekomster",
                                                  "Relativ hyppighed", "Nedre grænse", "Øvre grænse",
                                                  "Nøjagtig sandsynlighed"}));
  // The relative frequency is 17/100. The exact probability comes from the state and not from the
  // run.
  EXPECT_EQ(records[2], (std::vector<std::string>{"1", "Hændelsen", "100", "17", "0,17", "0,112", "0,244",
                                                  "0,166666666666667"}));
  EXPECT_EQ(records[3][0], "2");  // the refused run has no number

  // Two events: a row for each of A, B and A*B; an exact probability the report does not give
  // for these dice is left empty.
  s.EventMode = EventModes::TwoEvents;
  // Only A gets a fraction text and a probability; B and A*B are left without, so the last column
  // is blank for them instead of showing 0, which would read as an impossible event.
  s.FractionTextA = "6/36";
  s.ProbabilityA = 6.0 / 36;
  run.Counts = {{IntervalCountA, 20, std::nullopt},
                {IntervalCountB, 30, std::nullopt},
                {IntervalCountAB, 5, std::nullopt}};
  const DataTable two = SimulationDataTable(s, {run});
  ASSERT_EQ(two.sections[0].rows.size(), 3u);
  EXPECT_EQ(Column(two.sections[0], 1), (std::vector<std::string>{"A", "B", "A*B"}));
  EXPECT_EQ(Column(two.sections[0], 7), (std::vector<std::string>{"0.166666666666667", "", ""}));
}

// The outcome listing as a table: each group's combinations with their orderings and running total,
// then the sums as counts over the outcomes; three dice, pip sum 10 (six combinations, 27 throws).
TEST(ReportTablesTest, OutcomesByGroupAndTheirSums) {
  EXPECT_TRUE(OutcomeDataTable(OutcomeListing{}).Empty());
  OutcomeRequest request;
  request.dice = 3;
  request.event.SumText = "10";
  const CsvRecords records =
      ReadCsv(TableAsCsv(OutcomeDataTable(ListOutcomes(request)), CsvStyle::Danish), ';');
  // A lower bound is enough here to make the fixed indexes below valid.
  ASSERT_GE(records.size(), 12u);
  EXPECT_EQ(records[0], (std::vector<std::string>{"Udfald", "Antal terninger:", "3"}));
  EXPECT_EQ(records[3], (std::vector<std::string>{"Kombination", "Rækkefølger", "Løbende sum"}));
  EXPECT_EQ(records[4][0], "1 3 6");
  // The sixth combination closes the running total: 1 3 6, 1 4 5 and 2 3 5 have 6 orderings each,
  // 2 2 6, 2 4 4 and 3 3 4 have 3 each, and 18 + 9 = 27.
  EXPECT_EQ(records[9][2], "27");
  // 27 of 6^3 = 216 outcomes is 0.125.
  EXPECT_EQ(records.back(), (std::vector<std::string>{"I alt", "27", "216", "0,125"}));
}

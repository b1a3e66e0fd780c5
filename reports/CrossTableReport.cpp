// The cross table window's report.
#include "reports/CrossTableReport.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "engine/Erkl.h"
#include "reports/OutcomeReport.h"

namespace {

const std::string CrossSeparator(43, '_');

// AddTable and WidthOf both walk these orders. The totals come last, so they stand at the bottom
// and right edges of each table.
constexpr std::array<CrossRow, CrossSize> Rows = {CrossRow::A, CrossRow::NotA, CrossRow::Total};
constexpr std::array<CrossColumn, CrossSize> Columns = {CrossColumn::B, CrossColumn::NotB,
                                                        CrossColumn::Total};

// The first column holds the row's name; each later column a cell, right-aligned under its head.
constexpr size_t NameWidth = 8;
constexpr size_t CellWidth = 12;  // the least: "46656/46656" and a blank

// The parts one after the other; "a" + text makes GCC 12 warn falsely (-Wrestrict).
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

// Widths are counted in bytes, so a Danish letter, two bytes in UTF-8, would leave the column one
// blank short. A text wider than width is kept whole.
std::string Padded(std::string text, size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

std::string RightAligned(const std::string& text, size_t width) {
  // A text as wide as its column or wider still gets one blank in front, so two cells never run
  // together; the line then grows instead of losing digits.
  return Joined({std::string(text.size() >= width ? 1 : width - text.size(), ' '), text});
}

// The head row of a table: its title in the name column, the columns' words after it.
std::string HeadLine(std::string_view title, size_t nameWidth, size_t cellWidth) {
  // The one extra in the width is the blank that starts the line. AddTable pads its row names the
  // same way, which keeps heads and cells aligned.
  std::string line = Padded(Joined({" ", title}), nameWidth + 1);
  for (CrossColumn column : Columns) line += RightAligned(CrossColumnName(column), cellWidth);
  return line;
}

// A table of the three rows, each cell written by cell.
template <typename CellText>
void AddTable(LineList& lines, std::string_view title, size_t cellWidth, CellText cell) {
  lines.push_back(HeadLine(title, NameWidth, cellWidth));
  for (CrossRow row : Rows) {
    std::string line = Padded(Joined({" ", CrossRowName(row)}), NameWidth + 1);
    for (CrossColumn column : Columns) line += RightAligned(cell(row, column), cellWidth);
    lines.push_back(line);
  }
}

// The counts are 64-bit because IndependenceSidesLine passes n · n: with 46656 outcomes that is
// 2176782336, more than an int32_t holds.
std::string Fraction(int64_t count, int64_t outcomes) { return Plain(count) + "/" + Plain(outcomes); }

// A probability as the report writes it, without its decimal: 0, 1, or count/outcomes with the
// reduced fraction after "= " when it reduces.
std::string ReportFraction(int32_t count, int32_t outcomes) {
  if (count == 0) return "0";
  if (count == outcomes) return "1";
  // A divisor of 1 means there is nothing to reduce: 5/36 stays "5/36", while 4/36 has the divisor
  // 4 and becomes "4/36= 1/9".
  const int32_t g = Gcd(count, outcomes);
  std::string text = Fraction(count, outcomes);
  if (g >= 2) text += Joined({"= ", Plain(count / g), "/", Plain(outcomes / g)});
  return text;
}

// The width of a table's columns: its widest cell and two blanks, at least CellWidth.
template <typename CellText>
size_t WidthOf(CellText cell) {
  // The reduced part can outgrow the least width: "23328/46656= 1/2" has 16 characters and asks
  // for 18. AddTable calls cell again to write the texts, so cell must give the same text both
  // times.
  size_t width = CellWidth;
  for (CrossRow row : Rows) {
    for (CrossColumn column : Columns) width = std::max(width, cell(row, column).size() + 2);
  }
  return width;
}

// A probability as a decimal: 0 and 1 as they are, else with the report's decimals.
std::string Decimal(int32_t count, int32_t outcomes) {
  if (count == 0) return "0";
  if (count == outcomes) return "1";
  // The cast must come before the division; two integers would divide to 0 for every count below
  // outcomes.
  return ProbabilityText(static_cast<double>(count) / outcomes);
}

// The reading of one combined probability: its line, and where in the table it comes from.
void AddReading(LineList& lines, std::string_view label, int32_t count, int32_t outcomes,
                const std::string& where) {
  lines.push_back(OutcomeTotalLine(label, count, outcomes));
  lines.push_back(Joined({"   ", where}));
}

void AddReadings(LineList& lines, const CrossCounts& c) {
  const int32_t n = c.OutcomeCount;
  const int32_t k = c.CountAB;
  const int32_t onlyA = c.Cell(CrossRow::A, CrossColumn::NotB);
  const int32_t onlyB = c.Cell(CrossRow::NotA, CrossColumn::B);
  // The three cells share no outcome, so adding them counts nothing twice: 2 in both, 4 in A only
  // and 9 in B only give 15. Adding the totals of A and B would count the 2 twice.
  const int32_t either = k + onlyA + onlyB;
  lines.push_back(" Aflæst i tabellen");
  AddReading(lines, " P(A og B)    =", k, n, "cellen A, B ud af alle " + Plain(n) + " udfald");
  AddReading(lines, " P(A eller B) =", either, n,
             Joined({"de tre celler med A eller B: ", Plain(k), " + ", Plain(onlyA), " + ", Plain(onlyB),
                     " = ", Plain(either)}));
  // The count of B is the denominator of P(A givet B). When it is 0 the line is written as a plain
  // 0 with the reason below it, and no fraction over 0 is formed.
  if (c.CountB == 0) {
    lines.push_back(" P(A givet B) = 0");
    lines.push_back("   B indtræffer aldrig: søjlen B har intet udfald");
  } else {
    // The denominator is the column's total, not n: with 2 outcomes in both and 11 in B the line
    // is about 2 out of 11.
    AddReading(lines, " P(A givet B) =", k, c.CountB,
               "cellen A, B ud af søjlen B i alt: " + Plain(k) + " ud af " + Plain(c.CountB));
  }
  // The same guard for the other direction, where the count of A is the denominator.
  if (c.CountA == 0) {
    lines.push_back(" P(B givet A) = 0");
    lines.push_back("   A indtræffer aldrig: rækken A har intet udfald");
  } else {
    AddReading(lines, " P(B givet A) =", k, c.CountA,
               "cellen A, B ud af rækken A i alt: " + Plain(k) + " ud af " + Plain(c.CountA));
  }
}

void AddIndependence(LineList& lines, const CrossCounts& c) {
  const IndependenceSides sides = SidesOfIndependence(c);
  lines.push_back(" Uafhængighed: er P(A og B) = P(A) · P(B)?");
  lines.push_back(Joined({" ", IndependenceVerdict(c)}));
  lines.push_back(Joined({" ", IndependenceSidesLine(c)}));
  // P(A og B) = P(A) · P(B), multiplied by n · n on both sides, compares whole numbers, so no
  // rounding can decide the answer. With n = 36, 2 in both, 6 in A and 11 in B it sets 2 · 36 = 72
  // against 6 · 11 = 66. Equal sides are joined by "og", different ones by "men".
  lines.push_back(Joined({" I hele tal: ", Plain(c.CountAB), " · ", Plain(c.OutcomeCount), " = ",
                          Plain(sides.both), Independent(c) ? " og " : ", men ", Plain(c.CountA), " · ",
                          Plain(c.CountB), " = ", Plain(sides.product)}));
}

}  // namespace

std::string CrossRowName(CrossRow row) {
  switch (row) {
    case CrossRow::A:
      return "A";
    case CrossRow::NotA:
      return "ikke A";
    case CrossRow::Total:
      break;
  }
  // Total leaves the switch and ends here, so the function has a return on every path.
  return "I alt";
}

std::string CrossColumnName(CrossColumn column) {
  switch (column) {
    case CrossColumn::B:
      return "B";
    case CrossColumn::NotB:
      return "ikke B";
    case CrossColumn::Total:
      break;
  }
  return "I alt";
}

// AddIndependence picks its "og" or "men" by the same Independent call, so the verdict and the
// whole-number line cannot disagree.
std::string IndependenceVerdict(const CrossCounts& counts) {
  return Independent(counts) ? "A og B er uafhængige" : "A og B er afhængige";
}

std::string IndependenceSidesLine(const CrossCounts& c) {
  // n is widened to 64 bits before n * n is formed below. The fractions are left unreduced, so
  // their denominators show n and n · n.
  const int64_t n = c.OutcomeCount;
  return "P(A og B) = " + Fraction(c.CountAB, n) +
         ", P(A) · P(B) = " + Fraction(SidesOfIndependence(c).product, n * n);
}

// The nodes are listed depth first, each parent directly before its own children.
// FrequencyTreeLines relies on that order, since indentation alone shows which node a line belongs
// to.
std::vector<TreeNode> FrequencyTree(const CrossCounts& c) {
  std::vector<TreeNode> nodes;
  nodes.push_back({0, "Alle udfald", "Alle udfald", c.OutcomeCount});
  // Total is left out of both loops because it is no branch; the row's total is instead the count
  // of its level 1 node.
  for (CrossRow row : {CrossRow::A, CrossRow::NotA}) {
    const std::string a = CrossRowName(row);
    nodes.push_back({1, a, a, c.Cell(row, CrossColumn::Total)});
    for (CrossColumn column : {CrossColumn::B, CrossColumn::NotB}) {
      const std::string b = CrossColumnName(column);
      nodes.push_back({2, b, a + " og " + b, c.Cell(row, column)});
    }
  }
  return nodes;
}

LineList FrequencyTreeLines(const CrossCounts& counts) {
  LineList lines;
  for (const TreeNode& node : FrequencyTree(counts)) {
    // Three blanks a level after the leading one: a node of level 2 starts after seven blanks.
    lines.push_back(Joined(
        {" ", std::string(static_cast<size_t>(3 * node.level), ' '), node.path, ": ", Plain(node.count)}));
  }
  return lines;
}

LineList CrossTableReportLines(const CrossTableRequest& request, const CrossCounts& c) {
  LineList lines{" "};
  // Without outcomes the report is a single blank line. The return also keeps a zero n away from
  // the divisions further down.
  if (c.OutcomeCount <= 0) return lines;
  lines.push_back(" Krydstabel     Antal terninger: " + Plain(request.dice));
  lines.push_back(" ");
  AddCriteria(lines, request.eventA, " A:");
  AddCriteria(lines, request.eventB, " B:");
  lines.push_back(CrossSeparator);
  lines.push_back(" ");
  AddTable(lines, "Udfald", CellWidth, [&c](CrossRow r, CrossColumn k) { return Plain(c.Cell(r, k)); });
  lines.push_back(" ");
  lines.push_back(" Som sandsynligheder: udfald/" + Plain(c.OutcomeCount));
  // Kept in a variable because it is used twice, first to measure the column width and then to
  // write the cells.
  const auto fraction = [&c](CrossRow r, CrossColumn k) {
    return ReportFraction(c.Cell(r, k), c.OutcomeCount);
  };
  AddTable(lines, "", WidthOf(fraction), fraction);
  lines.push_back(" ");
  lines.push_back(" Som decimaltal");
  AddTable(lines, "", CellWidth,
           [&c](CrossRow r, CrossColumn k) { return Decimal(c.Cell(r, k), c.OutcomeCount); });
  lines.push_back(" ");
  AddReadings(lines, c);
  lines.push_back(" ");
  AddIndependence(lines, c);
  lines.push_back(" ");
  lines.push_back(" Frekvenstræ");
  // The returned list lives until the loop ends and is used nowhere else, so its strings can be
  // moved out.
  for (std::string& line : FrequencyTreeLines(c)) lines.push_back(std::move(line));
  return lines;
}

LineList SimulatedCrossLines(const ThrownCross& thrown, const CrossCounts& exact) {
  LineList lines{" Krydstabel over kastene"};
  // Both conditions are needed: no runs means nothing to show, and exact.OutcomeCount is the
  // divisor of the expected counts.
  if (thrown.runs == 0 || exact.OutcomeCount <= 0) {
    lines.push_back(" Ingen kast endnu i denne visning.");
    return lines;
  }
  // In the form of CrossCounts the throws are read through the same Cell calls as the exact
  // counts, so both tables have matching cells.
  const CrossCounts counts = thrown.AsCounts();
  lines.push_back(Joined({" ", Plain(thrown.runs), thrown.runs == 1 ? " kørsel, " : " kørsler, ",
                          Plain(thrown.throws), " kast"}));
  lines.push_back(" ");
  // A count of eight digits or more fills the column and pushes the rest of its row to the right.
  constexpr size_t width = 8;
  AddTable(lines, "Kastet", width, [&counts](CrossRow r, CrossColumn k) { return Plain(counts.Cell(r, k)); });
  lines.push_back(" ");
  lines.push_back(" Forventet: kast · sandsynlighed");
  AddTable(lines, "", width, [&](CrossRow r, CrossColumn k) {
    // The cast makes the whole product floating point, so nothing is cut off before the division:
    // 1000 throws and a cell of 2 out of 36 give 55.6.
    return Fixed(static_cast<double>(thrown.throws) * exact.Cell(r, k) / exact.OutcomeCount, 1, 1);
  });
  return lines;
}

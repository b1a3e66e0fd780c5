// The report windows' tables as data.
#include "reports/ReportTables.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/ChartData.h"
#include "engine/Distribution.h"
#include "engine/NumberFormat.h"
#include "engine/Waiting.h"
#include "reports/CrossTableReport.h"
#include "reports/OutcomeReport.h"

namespace {

TableCell Text(std::string text) { return TableCell::Text(std::move(text)); }
TableCell Integer(int64_t value) { return TableCell::Integer(value); }
TableCell Decimal(double value) { return TableCell::Decimal(value); }

// The count and outcomes of a fraction text, or blank cells where the text is not one.
TableRow FractionCells(const std::string& fractionText) {
  // Both ways out return exactly two cells, so the probability appended after them stays in the
  // third column even when the text cannot be read as a fraction.
  const std::optional<CountFraction> fraction = ReadFraction(fractionText);
  if (!fraction) return {TableCell::Blank(), TableCell::Blank()};
  return {Integer(fraction->Count), Integer(fraction->Outcomes)};
}

// Appends the sections of one event: the fraction with p, then the fractiles, the moments and the
// single throws. fraction must hold the two count cells; it is taken by value because p is added
// to it before it is moved into the table. Calls for several events put their sections one after
// another in the same table.
void AppendWaitingSectionsFrom(DataTable& table, std::string_view name, TableRow fraction, double p) {
  TableSection head;
  head.title = {Text(std::string(name))};
  head.header = {"Antal udfald", "Udfald i alt", "Sandsynlighed p"};
  fraction.push_back(Decimal(p));
  head.rows.push_back(std::move(fraction));
  table.sections.push_back(std::move(head));
  // Written as a negation so that a p that is not a number stops here too. Below, p = 0 would
  // divide by zero, and p = 1 would make logMiss minus infinity, which times the 0 of the first
  // throw is not a number.
  if (!(p > 0.0 && p < 1.0)) return;  // nothing to wait for: no table, as in the report

  TableSection fractiles;
  fractiles.header = {"Fraktil (%)", "Fra kast", "Til kast"};
  // Starts at 1, so the first entry of FractileFractions gets no row.
  for (size_t i = 1; i < FractileFractions.size(); ++i) {
    const ThrowSpan span = ThrowsForFraction(p, FractileFractions[i]);
    // Rounded and not cut, because a product such as 100.0 * 0.29 lands just below 29 and a plain
    // cast would give 28.
    fractiles.rows.push_back(
        {Integer(std::llround(100.0 * FractileFractions[i])), Integer(span.First), Integer(span.Last)});
  }
  table.sections.push_back(std::move(fractiles));

  // The variance (1 - p) / p², divided in two steps so that p · p is never formed and cannot
  // underflow for a very small p. For p = 1/6 it is 5/6 · 6 · 6 = 30, beside a mean of 6.
  const double variance = ((1.0 - p) / p) / p;
  TableSection moments;
  moments.rows = {{Text("Middeltal"), Decimal(1.0 / p)},
                  {Text("Varians"), Decimal(variance)},
                  {Text("Standardafvigelse"), Decimal(std::sqrt(variance))}};
  table.sections.push_back(std::move(moments));

  TableSection throws;
  throws.header = {"Kast", "Sandsynlighed", "Kumuleret sandsynlighed"};
  // log1p keeps the digits of a small p that would be lost in rounding 1 - p first.
  const double logMiss = std::log1p(-p);
  // In a long table the throws are thinned out. The cumulative column still counts the throws
  // without a row, so it is then not the sum of the column beside it.
  for (const int32_t t : WaitingTableThrows(WaitLimitFor(p))) {
    // The event fails t - 1 times and then comes: p · (1 - p)^(t - 1). For p = 1/6 and t = 3 that
    // is 1/6 · 25/36, about 0.116.
    const double exactly = p * std::exp(static_cast<double>(t - 1) * logMiss);
    throws.rows.push_back({Integer(t), Decimal(exactly), Decimal(WaitingCdf(p, t))});
  }
  table.sections.push_back(std::move(throws));
}

}  // namespace

// Without outcomes the table comes back with no sections, which also keeps n = 0 out of the
// divisions below. Otherwise there are two sections, the rows with their running totals and the
// moments.
DataTable DistributionDataTable(const AppState& s) {
  DataTable table;
  const int32_t n = s.OutcomeCount;
  if (n <= 0) return table;
  const DistributionRows counted = CountedRows(s);
  TableSection rows;
  rows.title = {Text(s.DistributionTitle), Text("Antal terninger:"), Integer(s.DiceCount)};
  rows.header = {"Værdi",         "Antal",           "Udfald i alt",
                 "Sandsynlighed", "Kumuleret antal", "Kumuleret sandsynlighed"};
  for (const DistributionRow& row : counted.Rows) {
    rows.rows.push_back({Integer(row.Value), Integer(row.Count), Integer(n),
                         Decimal(static_cast<double>(row.Count) / n), Integer(row.Total),
                         Decimal(static_cast<double>(row.Total) / n)});
  }
  table.sections.push_back(std::move(rows));

  // The report's sums. The variance as one division of whole numbers (S2 n - S1^2 stays below 2^53),
  // so that a spreadsheet gets 35/6 and not the last digits' noise of S2 / n - mean^2.
  const double mean = counted.S1 / n;
  // Two dice have S1 = 252, S2 = 1974 and n = 36: (71064 - 63504) / 1296 = 7560 / 1296 = 35/6. The
  // divisor is formed as a double because six dice give n = 46656, whose square does not fit in 32
  // bits.
  const double variance = (counted.S2 * n - counted.S1 * counted.S1) / (static_cast<double>(n) * n);
  TableSection moments;
  // The mean is shown with its fraction, 252 of 36 for two dice. The other two rows have blanks
  // there so that their numbers stay in the same column. The root is taken of at least 0, so a
  // negative variance cannot give a result that is not a number.
  moments.rows = {{Text("Middelværdi"), Integer(std::llround(counted.S1)), Integer(n), Decimal(mean)},
                  {Text("Varians"), TableCell::Blank(), TableCell::Blank(), Decimal(variance)},
                  {Text("Standardafvigelse"), TableCell::Blank(), TableCell::Blank(),
                   Decimal(std::sqrt(std::max(variance, 0.0)))}};
  table.sections.push_back(std::move(moments));
  return table;
}

void AppendWaitingSections(DataTable& table, std::string_view name, int64_t count, int64_t outcomes,
                           double p) {
  AppendWaitingSectionsFrom(table, name, {Integer(count), Integer(outcomes)}, p);
}

DataTable OneEventWaitingTable(const AppState& s) {
  DataTable table;
  AppendWaitingSections(table, "Ventetid", s.EventCount, s.OutcomeCount, s.Probability);
  return table;
}

// The counts of the two events are read back from the fraction texts in the state, while the
// probabilities are taken as numbers. An unreadable text therefore blanks the two count cells
// only, and the sections still follow from p.
DataTable TwoEventWaitingTable(const AppState& s) {
  DataTable table;
  AppendWaitingSectionsFrom(table, "Hændelse A", FractionCells(s.FractionTextA), s.ProbabilityA);
  AppendWaitingSectionsFrom(table, "Hændelse B", FractionCells(s.FractionTextB), s.ProbabilityB);
  AppendWaitingSectionsFrom(table, "Hændelse A*B", FractionCells(s.FractionTextAB), s.ProbabilityAB);
  return table;
}

// Gives ascending throws without repeats, from 1 to lastThrow, and nothing when lastThrow is below
// 1. Up to MaxWaitingTableRows every throw is listed; beyond that only every step-th, with the
// first and the last always kept.
std::vector<int32_t> WaitingTableThrows(int32_t lastThrow) {
  std::vector<int32_t> throws;
  if (lastThrow < 1) return throws;
  if (lastThrow <= MaxWaitingTableRows) {
    for (int32_t t = 1; t <= lastThrow; ++t) throws.push_back(t);
    return throws;
  }
  // Division rounded up. If the limit were 10 and lastThrow 25, step would be 34 / 10 = 3 and the
  // throws 1, 3, 6 and so on to 24, then 25. step is at least 2 here, so the 1 added first is not
  // repeated.
  const int64_t step = (int64_t{lastThrow} + MaxWaitingTableRows - 1) / MaxWaitingTableRows;
  throws.push_back(1);
  // t is 64 bits wide so that the last addition cannot overflow when lastThrow is near the 32-bit
  // limit. Stopping before lastThrow keeps it from being listed twice.
  for (int64_t t = step; t < lastThrow; t += step) throws.push_back(static_cast<int32_t>(t));
  throws.push_back(lastThrow);
  return throws;
}

// One row for each count of each run. Counts and intervals come from the runs, but the exact
// probability and the series names come from s, so s must still hold the report the runs belong
// to.
DataTable SimulationDataTable(const AppState& s, const std::vector<SimulationRun>& runs) {
  DataTable table;
  if (runs.empty()) return table;
  TableSection section;
  section.title = {Text("Simulering"), Text("Antal terninger:"), Integer(s.DiceCount)};
  section.header = {"Kørsel",
                    "Hændelse",
                    "Antal kast",
                    "Antal forekomster",
                    "Relativ hyppighed",
                    "Nedre grænse",
                    "Øvre grænse",
                    "Nøjagtig sandsynlighed"};
  int64_t number = 0;
  for (const SimulationRun& run : runs) {
    // Skipped before the number goes up, so the numbering has no gap: with the second of three
    // runs refused, the others are 1 and 2. It also keeps zero out of the division by run.Throws.
    if (run.Throws <= 0) continue;  // a refused run has no counts
    ++number;
    for (const SimulatedCount& count : run.Counts) {
      TableRow row = {Integer(number), Text(SeriesName(count.Which, s.CombinedEvent)), Integer(run.Throws),
                      Integer(count.Count), Decimal(static_cast<double>(count.Count) / run.Throws)};
      if (count.Interval) {
        row.push_back(Decimal(count.Interval->Lower));
        row.push_back(Decimal(count.Interval->Upper));
      } else {
        // Two blanks stand in for a missing interval; without them the exact probability would
        // slide in under "Nedre grænse".
        row.push_back(TableCell::Blank());
        row.push_back(TableCell::Blank());
      }
      const std::optional<double> exact = ReportedProbability(s, count.Which);
      row.push_back(exact ? Decimal(*exact) : TableCell::Blank());
      section.rows.push_back(std::move(row));
    }
  }
  table.sections.push_back(std::move(section));
  return table;
}

// Builds a title section, a section for each group and a closing section of sums. The check on
// outcomes protects the division in sumRow.
DataTable OutcomeDataTable(const OutcomeListing& listing) {
  DataTable table;
  if (listing.outcomes <= 0) return table;
  table.sections.push_back({{Text("Udfald"), Text("Antal terninger:"), Integer(listing.dice)}, {}, {}});
  for (size_t g = 0; g < listing.groups.size(); ++g) {
    TableSection section;
    section.title = {Text(OutcomeGroupTitle(listing.groups[g]))};
    section.header = {"Kombination", "Rækkefølger", "Løbende sum"};
    // All rows are searched for each group, so unlike AddRows this does not depend on their order,
    // and a group without rows still gets its title and header.
    for (const OutcomeRow& row : listing.rows) {
      if (row.group != static_cast<int>(g)) continue;
      section.rows.push_back({Text(row.pips), Integer(row.orderings), Integer(row.runningTotal)});
    }
    table.sections.push_back(std::move(section));
  }
  TableSection sums;
  sums.header = {"", "Ordnede udfald", "Udfald i alt", "Sandsynlighed"};
  // Every sum is set against all ordered outcomes and not against its group, so the groups'
  // probabilities can be compared with the total row: a subtotal of 90 with three dice gives 90 /
  // 216.
  const auto sumRow = [&listing](std::string name, int32_t count) {
    return TableRow{Text(std::move(name)), Integer(count), Integer(listing.outcomes),
                    Decimal(static_cast<double>(count) / listing.outcomes)};
  };
  for (const OutcomeGroup& group : listing.groups) {
    sums.rows.push_back(sumRow(OutcomeGroupTitle(group), group.subtotal));
  }
  sums.rows.push_back(sumRow("I alt", listing.total));
  table.sections.push_back(std::move(sums));
  return table;
}

DataTable CrossDataTable(const CrossTableRequest& request, const CrossCounts& c) {
  DataTable table;
  if (c.OutcomeCount <= 0) return table;
  table.sections.push_back({{Text("Krydstabel"), Text("Antal terninger:"), Integer(request.dice)}, {}, {}});
  constexpr CrossRow rows[] = {CrossRow::A, CrossRow::NotA, CrossRow::Total};
  constexpr CrossColumn columns[] = {CrossColumn::B, CrossColumn::NotB, CrossColumn::Total};
  // Built from the same columns array that the loop below runs through, so heads and cells keep
  // the same order. The empty first head stands over the row names.
  const std::vector<std::string> header = {"", CrossColumnName(columns[0]), CrossColumnName(columns[1]),
                                           CrossColumnName(columns[2])};
  TableSection counts{{Text("Ordnede udfald")}, header, {}};
  TableSection probabilities{{Text("Sandsynlighed")}, header, {}};
  // Both tables are filled in one pass, so each probability sits in the same place as the count it
  // comes from.
  for (CrossRow row : rows) {
    TableRow countRow{Text(CrossRowName(row))};
    TableRow probabilityRow{Text(CrossRowName(row))};
    for (CrossColumn column : columns) {
      countRow.push_back(Integer(c.Cell(row, column)));
      probabilityRow.push_back(Decimal(static_cast<double>(c.Cell(row, column)) / c.OutcomeCount));
    }
    counts.rows.push_back(std::move(countRow));
    probabilities.rows.push_back(std::move(probabilityRow));
  }
  table.sections.push_back(std::move(counts));
  table.sections.push_back(std::move(probabilities));

  const IndependenceSides sides = SidesOfIndependence(c);
  // 64 bits, because n * n below reaches 46656² = 2176782336 for six dice, more than a signed
  // 32-bit number holds.
  const int64_t n = c.OutcomeCount;
  TableSection independence{
      {Text("Uafhængighed"), Text(IndependenceVerdict(c))}, {"", "Tæller", "Nævner", "Sandsynlighed"}, {}};
  independence.rows.push_back(
      {Text("P(A og B)"), Integer(c.CountAB), Integer(n), Decimal(static_cast<double>(c.CountAB) / n)});
  // The product of two counts belongs over n²: 18 and 12 of 36 give 216 / 1296 = 1/6, the same as
  // 6 / 36 in the row above when the events are independent.
  independence.rows.push_back({Text("P(A) · P(B)"), Integer(sides.product), Integer(n * n),
                               Decimal(static_cast<double>(sides.product) / static_cast<double>(n * n))});
  table.sections.push_back(std::move(independence));
  return table;
}

// The title section carries the number of dice in the report itself, while the rows run over the
// dice counts that were tried. No rows give a table without sections.
DataTable DiceCountDataTable(const DiceCountRequest& request, const std::vector<DiceCountRow>& rows) {
  DataTable table;
  if (rows.empty()) return table;
  table.sections.push_back(
      {{Text("Hændelsen for 1 til 6 terninger"), Text("Rapporten:"), Integer(request.dice)}, {}, {}});
  TableSection section;
  section.header = {"Terninger", "Gunstige", "Udfald i alt", "Sandsynlighed"};
  for (const DiceCountRow& row : rows) {
    // Only a row that fits has its count and outcomes read and divided. Any other keeps its number
    // of dice and has the reason in the second cell, so the row is shorter than the header.
    if (row.fits) {
      section.rows.push_back({Integer(row.dice), Integer(row.count), Integer(row.outcomes),
                              Decimal(static_cast<double>(row.count) / row.outcomes)});
    } else {
      section.rows.push_back({Integer(row.dice), Text("udeladt: " + row.error)});
    }
  }
  table.sections.push_back(std::move(section));
  return table;
}

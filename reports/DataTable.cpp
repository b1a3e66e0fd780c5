// The table's writers.
#include "reports/DataTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "engine/AppState.h"

namespace {

// The most decimals a number is written with: a waiting time's smallest probabilities keep ten
// significant digits.
constexpr int MaxDecimals = 24;
// A double carries 15 decimal digits faithfully; more would bring out its binary rounding, such as
// 0.10000000000000001 for 0.1.
constexpr int SignificantDigits = 15;

std::string CellText(const TableCell& cell, char point) {
  switch (cell.kind) {
    case TableCell::Kind::Text:
      return cell.text;
    case TableCell::Kind::Integer:
      return std::to_string(cell.integer);
    case TableCell::Kind::Decimal:
      return DecimalText(cell.decimal, point);
    case TableCell::Kind::Empty:
      break;
  }
  return {};
}

// A decimal that is not finite does not count as a number, because DecimalText writes it as empty
// text and the HTML cell would carry an empty value.
bool IsNumber(const TableCell& cell) {
  return cell.kind == TableCell::Kind::Integer ||
         (cell.kind == TableCell::Kind::Decimal && std::isfinite(cell.decimal));
}

std::vector<TableCell> HeaderCells(const std::vector<std::string>& header) {
  std::vector<TableCell> cells;
  cells.reserve(header.size());
  for (const std::string& name : header) cells.push_back(TableCell::Text(name));
  return cells;
}

// Every line of the table in order, an empty line between two sections; writeLine gets the cells.
void ForEachLine(const DataTable& table, const std::function<void(const TableRow&)>& writeLine) {
  bool first = true;
  for (const TableSection& section : table.sections) {
    // An empty row makes the writer put out its line end alone, which is the blank line between
    // sections.
    if (!first) writeLine({});
    first = false;
    if (!section.title.empty()) writeLine(section.title);
    if (!section.header.empty()) writeLine(HeaderCells(section.header));
    for (const TableRow& row : section.rows) writeLine(row);
  }
}

// Works in one pass, so the & of an entity just written is not escaped again. The bytes of UTF-8
// letters beyond ASCII match no case and pass through unchanged.
std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string CsvField(const std::string& text, char separator) {
  // Quotes are added just where the style needs them: 0,25 stays bare between semicolons but would
  // be quoted between commas. A text a"b becomes "a""b".
  if (text.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

}  // namespace

DataTable WithHeading(DataTable table, std::string_view heading) {
  if (table.Empty() || !IsGiven(heading)) return table;
  // With no header or rows of its own, the heading comes out as one title line, followed by the
  // blank line that separates sections.
  table.sections.insert(table.sections.begin(),
                        TableSection{{TableCell::Text(std::string(heading))}, {}, {}});
  return table;
}

std::string DecimalText(double value, char point) {
  if (!std::isfinite(value)) return {};
  // Must come before the logarithm, which is minus infinity for zero and cannot be converted to an
  // int. It catches negative zero too.
  if (value == 0.0) return "0";
  // The power of ten of the leading digit: 1234.5 gives 3 and so 11 decimals, 0.00123 gives -3 and
  // so 17. From 1e15 up the clamp gives 0 decimals; below 1e-10 it stops at 24 and significant
  // digits are lost.
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  const int decimals = std::clamp(SignificantDigits - 1 - magnitude, 0, MaxDecimals);
  // std::to_chars writes as printf in the "C" locale, whatever locale the program runs in.
  char buffer[400];
  // The buffer holds the longest result: the largest double has 309 digits before the point and
  // gets no decimals.
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (error != std::errc()) return {};
  std::string text(buffer, end);
  // Zeros are stripped only behind a point, or 1000000000000000 would shrink to 1.
  // 2.50000000000000 becomes 2.5, and 3.00000000000000 becomes 3 once its bare point is dropped.
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative value such as -1e-30 rounds to zeros at 24 decimals and would keep its sign.
  if (text == "-0") return "0";
  // Done last, because the steps above look for '.'.
  std::replace(text.begin(), text.end(), '.', point);
  return text;
}

std::string TableAsTsv(const DataTable& table, char point) {
  std::string tsv;
  ForEachLine(table, [&tsv, point](const TableRow& row) {
    for (size_t i = 0; i < row.size(); ++i) {
      if (i > 0) tsv += '\t';
      std::string text = CellText(row[i], point);
      std::replace_if(
          text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
      tsv += text;
    }
    tsv += '\n';
  });
  return tsv;
}

std::string TableAsHtml(const DataTable& table, char point) {
  std::string html =
      "<!DOCTYPE html>\n<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n<head><meta "
      "charset=\"utf-8\"></head>\n<body>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
  const auto cell = [point](const TableCell& c, const char* tag, bool bold) {
    const std::string open = std::string("<") + tag;
    const std::string close = std::string("</") + tag + ">";
    std::string shown = HtmlEscaped(CellText(c, point));
    if (bold && !shown.empty()) shown = "<b>" + shown + "</b>";
    if (!IsNumber(c)) return open + ">" + shown + close;
    // The attributes take a decimal point whatever the cell shows: with a comma as point, 0.25 is
    // shown as 0,25 and carried as 0.25.
    const std::string value = CellText(c, '.');
    return open + " align=\"right\" sdval=\"" + value + "\" sdnum=\"1033;\" x:num=\"" + value + "\">" +
           shown + close;
  };
  const auto line = [&cell](const TableRow& row, const char* tag, bool bold) {
    std::string tr = "<tr>";
    for (const TableCell& c : row) tr += cell(c, tag, bold);
    return tr + "</tr>\n";
  };
  // One table, as the tab-separated text has it, so that a spreadsheet gets one grid of columns.
  bool first = true;
  for (const TableSection& section : table.sections) {
    // Matches the blank line that ForEachLine writes. The sections are walked here directly
    // because titles, headers and rows need different tags.
    if (!first) html += "<tr><td></td></tr>\n";
    first = false;
    if (!section.title.empty()) html += line(section.title, "td", true);
    if (!section.header.empty()) html += line(HeaderCells(section.header), "th", false);
    for (const TableRow& row : section.rows) html += line(row, "td", false);
  }
  return html + "</table>\n</body>\n</html>\n";
}

std::string TableAsCsv(const DataTable& table, CsvStyle style) {
  const char separator = style == CsvStyle::Danish ? ';' : ',';
  // The two characters change together, so that a decimal comma does not meet a comma between
  // cells.
  const char point = style == CsvStyle::Danish ? ',' : '.';
  std::string csv;
  ForEachLine(table, [&csv, separator, point](const TableRow& row) {
    for (size_t i = 0; i < row.size(); ++i) {
      if (i > 0) csv += separator;
      csv += CsvField(CellText(row[i], point), separator);
    }
    csv += "\r\n";
  });
  return csv;
}

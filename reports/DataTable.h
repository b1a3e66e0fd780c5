// A report's table as data for a spreadsheet or a word processor: sections of a title, a header and
// rows of typed cells (text, whole number, decimal number), and its writers as tab-separated text,
// an HTML table and CSV in the Danish or the international style.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One cell. A number keeps its value, so each writer writes it as a number of its own style.
struct TableCell {
  enum class Kind { Empty, Text, Integer, Decimal };
  Kind kind = Kind::Empty;
  std::string text;
  int64_t integer = 0;
  double decimal = 0.0;

  static TableCell Blank() { return {}; }
  static TableCell Text(std::string text) { return {Kind::Text, std::move(text), 0, 0.0}; }
  static TableCell Integer(int64_t value) { return {Kind::Integer, {}, value, 0.0}; }
  static TableCell Decimal(double value) { return {Kind::Decimal, {}, 0, value}; }
};

using TableRow = std::vector<TableCell>;

// A part of a table: its title row (the table's name and what it is of), the names of its columns
// and its rows; each may be empty.
struct TableSection {
  TableRow title;
  std::vector<std::string> header;
  std::vector<TableRow> rows;
};

// The sections one under the other, an empty line between two. No section: no table yet.
struct DataTable {
  std::vector<TableSection> sections;

  bool Empty() const { return sections.empty(); }
};

// table headed by the user's heading as a section of its own, when the heading is given (IsGiven);
// an empty table stays empty.
DataTable WithHeading(DataTable table, std::string_view heading);

// A decimal number with 15 significant digits at most, in fixed notation without trailing zeros,
// with point as its decimal point; "-0" is "0", and a value that is not finite is the empty text.
std::string DecimalText(double value, char point = '.');

// One line a row and one cell a column, cells between tabs, no padding; a tab or line break inside
// a text becomes a blank. Decimals take point.
std::string TableAsTsv(const DataTable& table, char point);

// An HTML document of the table: one table with the rows of the tab-separated text, the titles in
// bold and the header as heading cells. A number's cell shows it with point and carries its value for
// spreadsheets (sdval, x:num), so that it pastes as a number whatever the spreadsheet's language.
std::string TableAsHtml(const DataTable& table, char point);

// The two kinds of CSV: Danish spreadsheets read semicolons between cells and a decimal comma,
// international ones commas and a decimal point.
enum class CsvStyle { Danish, International };

// CSV of the table (RFC 4180): lines end in CR LF, and a cell holding the separator, a quote or a
// line break is quoted with its quotes doubled. UTF-8, as the texts are.
std::string TableAsCsv(const DataTable& table, CsvStyle style);

// The throw checkers' reports.
#include "reports/CheckerReport.h"

#include "engine/NumberFormat.h"

namespace {

// Writes the throw checkers' reports into the ResultLines of AppState: the dice count and pip
// patterns first, then the examples and the throw fields that are given. Both builders clear the
// list before they fill it, so a new report replaces the old one, and both use the same two
// helpers for examples and fields.
void AppendExamples(LineList& lines, const ExampleList& examples) {
  for (int i = 0; i < examples.Count(); ++i) lines.push_back(examples.Line(i));
}

// Each given field text, indented by five blanks and otherwise unchanged.
void AppendFields(LineList& lines, const FieldTexts& fields) {
  for (const std::string& text : fields) {
    if (IsGiven(text)) lines.push_back("     " + text);
  }
}

}  // namespace

void BuildCheckerReport(AppState& s, const ExampleList& examples, const FieldTexts& fields) {
  LineList& lines = s.ResultLines;
  lines.clear();
  lines.push_back(" ");
  lines.push_back(" Antal terninger: " + Plain(s.DiceCount));
  lines.push_back(" Hændelse: " + s.WorkingEvent.PatternText);
  lines.push_back(" ");
  AppendExamples(lines, examples);
  lines.push_back(" ");
  lines.push_back(" Undersøgelse:");
  // With no field given the report ends at the heading above.
  AppendFields(lines, fields);
}

void BuildTwoEventCheckerReport(AppState& s, const ExampleList& examplesA, const ExampleList& examplesB,
                                const FieldTexts& fieldsA, const FieldTexts& fieldsB) {
  LineList& lines = s.ResultLines;
  // Built once because it is written twice: under A's pattern in the head, and again above B's
  // examples, which would otherwise follow A's fields unnamed.
  const std::string lineB = " Hændelse B: " + s.EventB.PatternText;
  lines.clear();
  lines.push_back(" ");
  lines.push_back(" Antal terninger: " + Plain(s.DiceCount));
  lines.push_back(" ");
  lines.push_back(" Hændelse A: " + s.EventA.PatternText);
  lines.push_back(lineB);
  AppendExamples(lines, examplesA);
  lines.push_back(" ");
  lines.push_back(" Undersøgelse af A:");
  AppendFields(lines, fieldsA);
  lines.push_back(" ");
  lines.push_back(lineB);
  AppendExamples(lines, examplesB);
  lines.push_back(" ");
  lines.push_back(" Undersøgelse af B:");
  AppendFields(lines, fieldsB);
}

// The report of one event for 1 to 6 dice.
#include "reports/DiceCountReport.h"

#include "engine/Erkl.h"
#include "reports/OutcomeReport.h"

namespace {

const std::string DiceSeparator(43, '_');

std::string Dice(int32_t n) { return Plain(n) + (n == 1 ? " terning" : " terninger"); }

// "1", "1 og 2", "1, 2 og 3".
std::string Listed(const std::vector<int32_t>& numbers) {
  std::string text;
  for (size_t k = 0; k < numbers.size(); ++k) {
    // The separator goes before a number, so the first gets none and the last gets "og". For 1, 2,
    // 3 the second is preceded by ", " and the third by " og ". An empty list gives an empty text.
    if (k > 0) text += k + 1 == numbers.size() ? " og " : ", ";
    text += Plain(numbers[k]);
  }
  return text;
}

}  // namespace

std::string DiceCountRowLine(const DiceCountRow& row, int32_t reportedDice) {
  std::string line(" ");
  line += Int(row.dice, 9);
  // A row that does not fit ends here with its error; its count and outcomes are not used.
  if (!row.fits) return line + "   udeladt: " + row.error;
  // The widths 9, 11 and 15 match the words of DiceCountColumnHeads with the blanks before them,
  // so a change to either must be made in both.
  line += Int(row.count, 11) + Int(row.outcomes, 15) + "  ";
  line += OutcomeTotalLine("", row.count, row.outcomes);
  if (row.dice == reportedDice) line += "   (rapporten)";
  return line;
}

LineList LeftOutLines(const EventSpec& event, const std::vector<DiceCountRow>& rows) {
  std::vector<int32_t> left;
  for (const DiceCountRow& row : rows) {
    if (!row.fits) left.push_back(row.dice);
  }
  if (left.empty()) return {" Intet antal terninger er udeladt: kriterierne kan læses for dem alle."};
  // Only the number 1 standing alone takes the singular; "1 og 2" takes "terninger".
  const std::string dice = left.size() == 1 && left[0] == 1 ? "1 terning" : Listed(left) + " terninger";
  // One sentence spread over three entries, because each entry is a line of the window.
  return {" Udeladt: " + dice + ". Mønsteret " + event.PatternText + " under Øjental kan ikke",
          " fortolkes med så få terninger: en gruppe i mønsteret har flere",
          " forskellige øjental, bogstaver og nuller, end der er terninger."};
}

LineList DiceCountReportLines(const DiceCountRequest& request, const std::vector<DiceCountRow>& rows) {
  LineList lines{" "};
  lines.push_back(" Hændelsen for 1 til 6 terninger     Rapporten: " + Dice(request.dice));
  lines.push_back(" ");
  AddCriteria(lines, request.event, "");
  lines.push_back(DiceSeparator);
  lines.push_back(" ");
  lines.push_back(DiceCountColumnHeads);
  // Rows appear in the order given, and request.dice decides which of them is marked as the
  // report's.
  for (const DiceCountRow& row : rows) lines.push_back(DiceCountRowLine(row, request.dice));
  lines.push_back(" ");
  for (std::string& line : LeftOutLines(request.event, rows)) lines.push_back(std::move(line));
  return lines;
}

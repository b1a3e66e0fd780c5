// The help document against the engine: every example it marks (pattern and list counts, refused
// patterns, reports, combined lines, value lists, the outcome window, a distribution table, the
// waiting-time report and its answers, a confidence interval, the cross table of two events and
// the table of one event for 1 to 6 dice) is worked out again and compared.
#include <QFile>
#include <QRegularExpression>
#include <QVariantMap>
#include <QtTest>
#include <map>

#include "engine/Binomial.h"
#include "engine/CrossTable.h"
#include "engine/DiceCountTable.h"
#include "engine/Distribution.h"
#include "engine/Erkl.h"
#include "engine/NumberFormat.h"
#include "engine/OutcomeList.h"
#include "engine/Waiting.h"
#include "reports/CrossTableReport.h"
#include "reports/DiceCountReport.h"
#include "reports/DistributionReport.h"
#include "reports/OneEventReport.h"
#include "reports/OutcomeReport.h"
#include "reports/TwoEventReport.h"
#include "reports/WaitingReport.h"
#include "tests/gui/WindowTestMain.h"

namespace {

// The criteria as the marks name them, in the order of the dialogs.
const QStringList CriterionNames = {"pattern", "sum", "variation", "width", "max", "min"};
// The criterion text of an event that mark k names.
std::string EventSpec::*CriterionText(int k) { return NamedCriteria[static_cast<size_t>(k)].text; }

// One element of the help that carries marks. MarkedExamples fills it, and Check judges the text
// against the attributes.
struct MarkedExample {
  // Keys keep their "data-" prefix and values are already decoded. The map sorts by key, so the
  // order of the attributes in the HTML does not matter later.
  QVariantMap attributes;
  QString text;  // the element's text without its tags; null when the element is not closed
};

// Works on its own copy of the text. The ampersand is replaced last on purpose: "&amp;lt;" must
// end as "&lt;", and with "&amp;" first it would be decoded twice and end as "<".
QString Decode(QString text) {
  return text.replace("&lt;", "<")
      .replace("&gt;", ">")
      .replace("&quot;", "\"")
      .replace("&nbsp;", " ")
      .replace("&amp;", "&");
}

// Returns an empty string when the resource cannot be opened. MarkedExamples then finds nothing,
// which theExamplesAreMarked reports as a failure.
QString HelpHtml() {
  QFile file(QStringLiteral(":/help/zerbo.html"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The text from the end of a start tag of element name to the close tag that balances it.
QString ElementText(const QString& html, const QString& name, qsizetype from) {
  // The name must be followed by a blank or ">", so that a search for "p" does not count a "<pre>"
  // as a nested element.
  const QRegularExpression open("<" + name + R"([\s>])", QRegularExpression::CaseInsensitiveOption);
  const QRegularExpression close("</" + name + R"(\s*>)", QRegularExpression::CaseInsensitiveOption);
  // The start tag before from is already open, so the count begins at 1. In "a<b>x</b>y</b>" the
  // inner start tag raises it to 2, the first close tag brings it back to 1 and the second to 0,
  // where the element ends.
  int depth = 1;
  qsizetype position = from;
  while (true) {
    const QRegularExpressionMatch closing = close.match(html, position);
    // With no close tag left the result is a null string, which Check tells apart from an element
    // that is merely empty.
    if (!closing.hasMatch()) return {};
    const QRegularExpressionMatch opening = open.match(html, position);
    // Both searches start at the same position, and the nearer tag is handled first. Taking the
    // close tag first would end the element at the end of a nested one of the same name.
    if (opening.hasMatch() && opening.capturedStart() < closing.capturedStart()) {
      ++depth;
      position = opening.capturedEnd();
      continue;
    }
    if (--depth == 0) {
      QString inner = html.mid(from, closing.capturedStart() - from);
      // Cells and blocks stand apart in the text; inline tags such as code do not.
      inner.replace(QRegularExpression(R"(</?(td|th|tr|li|p|br|div|table)\b[^>]*>)"), " ");
      // Must come after the block tags have become blanks; otherwise "<td>2</td><td>4</td>" would
      // read as "24".
      inner.remove(QRegularExpression("<[^>]*>"));
      // Decoding waits until the tags are gone, since a decoded "<" in the text could otherwise be
      // taken for the start of a tag and removed.
      return Decode(inner);
    }
    position = closing.capturedEnd();
  }
}

// Every element with a data- attribute, in the order of the document.
QList<MarkedExample> MarkedExamples(QString html) {
  // Marks inside HTML comments are not examples. The match is the shortest possible and may span
  // lines, so text between two comments survives.
  html.remove(QRegularExpression("<!--.*?-->", QRegularExpression::DotMatchesEverythingOption));
  // Group 1 is the element name and group 2 its attributes. An attribute value must write ">" as
  // "&gt;", because a bare one ends the match.
  static const QRegularExpression startTag(R"(<([a-zA-Z][a-zA-Z0-9]*)(\s[^>]*)?>)");
  // Only values in double quotes are recognised; a mark written with single quotes or without
  // quotes is not picked up.
  static const QRegularExpression attribute(R"(([a-zA-Z][\w-]*)\s*=\s*"([^"]*)\")");
  QList<MarkedExample> examples;
  // The search goes on right behind each start tag, not behind the element, so a marked element
  // inside another marked one becomes an example of its own.
  for (auto tags = startTag.globalMatch(html); tags.hasNext();) {
    const QRegularExpressionMatch tag = tags.next();
    if (!tag.captured(2).contains("data-")) continue;
    MarkedExample example;
    for (auto pairs = attribute.globalMatch(tag.captured(2)); pairs.hasNext();) {
      const QRegularExpressionMatch pair = pairs.next();
      if (pair.captured(1).startsWith("data-"))
        example.attributes[pair.captured(1)] = Decode(pair.captured(2));
    }
    example.text = ElementText(html, tag.captured(1), tag.capturedEnd());
    examples << example;
  }
  return examples;
}

// A missing attribute and an empty one both give an empty string. Where the difference matters, as
// with data-report, the callers ask a.contains with the full name instead.
QString Attribute(const QVariantMap& a, const QString& name) { return a.value("data-" + name).toString(); }

// Lines with their right blanks dropped, and without empty lines at either end.
QStringList Trimmed(QStringList lines) {
  // Only blanks at the right are dropped. Indentation stays and is part of what the reports are
  // compared on.
  for (QString& line : lines) line.remove(QRegularExpression(" +$"));
  while (!lines.isEmpty() && lines.first().isEmpty()) lines.removeFirst();
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// Brings the engine's lines into the same trimmed form as the help text, so that both sides of a
// comparison are treated alike.
QStringList ReportText(const LineList& lines) {
  QStringList text;
  for (const std::string& line : lines) text << QString::fromStdString(line);
  return Trimmed(text);
}

// Compares line by line and describes the first difference; an empty result means that the two are
// equal. Empty lines at either end and blanks at the right do not count, but inner empty lines and
// indentation do.
QString CompareReport(const LineList& report, const QString& shown) {
  const QStringList expected = ReportText(report);
  const QStringList actual = Trimmed(shown.split('\n'));
  // Runs to the end of the longer side, so that a line missing from the help or one too many there
  // shows up as "(no line)" instead of going unnoticed.
  for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
    const QString want = expected.value(i, "(no line)");
    const QString have = actual.value(i, "(no line)");
    if (want != have)
      return QString("report line %1 is \"%2\" in the help, \"%3\" by the engine").arg(i + 1).arg(have, want);
  }
  return {};
}

// Runs of blanks and line breaks in the text shrink to one blank before the search, but part is
// taken as it is and must have single blanks itself. This is a plain substring search: "2" is also
// found in "12".
bool Mentions(const QString& text, const QString& part) { return text.simplified().contains(part); }

// Reads the list with the engine's parser and writes the result with commas, so "0..1" must match
// a data-values of "0,1". The list must also stand in the text as the mark spells it.
QString CheckList(const QVariantMap& a, const QString& text) {
  const QString source = Attribute(a, "list");
  ValueList list;
  ParseValueList(source.toStdString(), list);
  QStringList values;
  // The values are counted from 1, so the loop runs from 1 up to and including Count.
  for (int k = 1; k <= list.Count; ++k) values << QString::number(list.Values[k]);
  // A list the parser refuses reads as "ingen", so a mark can state that a list is invalid.
  const QString read = list.Valid ? values.join(',') : QStringLiteral("ingen");
  if (read != Attribute(a, "values")) return QString("the list reads as %1").arg(read);
  if (!Mentions(text, source)) return "the text does not show the list";
  return {};
}

// The combined line of the two-event report that the mark names, as the report left it.
QString CombinedLine(const AppState& s, const LineList& lines, const QString& head) {
  // This line is looked up by its head among the report's lines. The other five are read from
  // fields of s, so TwoEventReportLines must have run on the same s before this call.
  if (head == "P(A*B)") {
    for (const std::string& line : lines) {
      if (line.rfind(HeadAandB, 0) == 0) return QString::fromStdString(line);
    }
    return {};
  }
  const std::map<QString, const std::string*> stored = {{"P(A/B)", &s.UnionLine},
                                                        {"P(A-B)", &s.OnlyALine},
                                                        {"P(B-A)", &s.OnlyBLine},
                                                        {"P(A|B)", &s.CondABLine},
                                                        {"P(B|A)", &s.CondBALine}};
  const auto found = stored.find(head);
  // An unknown head gives an empty string, which CheckTwoEvents turns into a message.
  return found == stored.end() ? QString() : QString::fromStdString(*found->second);
}

// Sets up both events from the data-a- and data-b- marks, runs the two-event report once, and then
// compares either the whole report or the fraction in one combined line.
QString CheckTwoEvents(AppState& s, const QVariantMap& a, const QString& text) {
  int given[2] = {0, 0};
  for (int k = 0; k < CriterionNames.size(); ++k) {
    const QString textA = Attribute(a, "a-" + CriterionNames[k]);
    const QString textB = Attribute(a, "b-" + CriterionNames[k]);
    // The call binds tighter than the member pointer operator, so CriterionText(k) picks the field
    // first and that field of the event is then assigned. Criteria without a mark are set to empty
    // text.
    s.EventA.*CriterionText(k) = textA.toStdString();
    s.EventB.*CriterionText(k) = textB.toStdString();
    given[0] += IsGiven(textA.toStdString()) ? 1 : 0;
    given[1] += IsGiven(textB.toStdString()) ? 1 : 0;
  }
  s.EventMode = EventModes::TwoEvents;
  // An event counts as combined from two criteria on: a sum alone gives 1 and false, a sum with a
  // max gives 2 and true.
  s.CombinedA = given[0] > 1;
  s.CombinedB = given[1] > 1;
  const TwoEventReport report = TwoEventReportLines(s);
  // Looked at before any line is read, so that a refused pattern is reported as such and not as a
  // missing line or a wrong fraction.
  if (!report.messages.empty())
    return "a pattern is refused: " + QString::fromStdString(report.messages.front());
  if (a.contains("data-report")) return CompareReport(report.lines, text);
  if (!a.contains("data-line")) return "two events need data-report or data-line";
  const QString line = CombinedLine(s, report.lines, Attribute(a, "line"));
  if (line.isEmpty()) return "no combined line " + Attribute(a, "line");
  // The second alternative takes a line that ends in "= 0" and has no fraction. Group 1 is then
  // empty, and the mark must say "0".
  const QRegularExpressionMatch fraction = QRegularExpression(R"((\d+)/(\d+)|= +0$)").match(line);
  const QString stated =
      fraction.captured(1).isEmpty() ? "0" : fraction.captured(1) + "/" + fraction.captured(2);
  if (stated != Attribute(a, "fraction")) return "the engine's line is \"" + line + "\"";
  if (!Mentions(text, stated)) return "the text does not show " + stated;
  return {};
}

// The waiting time of the event just reported: the window's report, range answers with their
// percentages ("3..5:29.26;7:5.58"), the open upper end, percent answers with their left and
// middle ranges ("50:1 .. 4:2 .. 8").
QString CheckWaiting(AppState& s, const QVariantMap& a, const QString& text) {
  // The report of the event must already have run on s, as CheckOneEvent sees to, because the
  // probability used here is the one it left there.
  if (a.contains("data-waiting")) return CompareReport(OneEventWaitingReport(s).lines, text);
  const double p = s.Probability;
  s.EventMode = EventModes::OneEvent;
  s.WaitLimit = WaitLimitFor(p);
  if (a.contains("data-limit")) {
    if (QString::number(s.WaitLimit) != Attribute(a, "limit"))
      return QString("WaitLimit is %1").arg(s.WaitLimit);
    if (!Mentions(text, Attribute(a, "limit"))) return "the text does not show the limit";
  }
  // For p = 1/6, throws 3 to 5 have (5/6)^2 - (5/6)^5 = 0.6944 - 0.4019 = 0.2926, hence
  // "3..5:29.26". Empty parts are skipped, so a semicolon at the end does no harm.
  for (const QString& answer : Attribute(a, "ranges").split(';', Qt::SkipEmptyParts)) {
    const QStringList parts = answer.split(':');
    s.WaitInput = parts.value(0).toStdString();
    RangeToPercentLine(s);
    const QString percent = parts.value(1) + " %";
    // Tested before WaitLine is compared, so a refused range is reported as refused.
    if (s.CancelFlag) return "the range " + parts.value(0) + " is refused";
    // The blank after the percent sign is part of the comparison, and the line must begin with the
    // percentage, so a matching number further along does not count.
    if (!QString::fromStdString(s.WaitLine).simplified().startsWith(percent + " "))
      return "the range " + parts.value(0) + " gives " + QString::fromStdString(s.WaitLine).simplified();
    if (!Mentions(text, parts.value(0)) || !Mentions(text, percent))
      return "the text does not show " + answer;
  }
  // For p = 1/6 and 50 percent, 1 - (5/6)^4 = 0.518 is the first to reach one half, so the left
  // range is "1 .. 4". The quarters are reached at throws 2 (0.306) and 8 (0.767), so the middle
  // range is "2 .. 8".
  for (const QString& answer : Attribute(a, "percents").split(';', Qt::SkipEmptyParts)) {
    const QStringList parts = answer.split(':');
    const auto ranges = AcceptedPercentRanges(p, parts.value(0).toStdString());
    // The result is empty for a percentage that is not accepted, so it must be tested before the
    // ranges are read.
    if (!ranges) return "the percentage " + parts.value(0) + " is refused";
    const QString left = QString("1 .. %1").arg(ranges->Left);
    const QString middle = QString("%1 .. %2").arg(ranges->Low).arg(ranges->High);
    if (left != parts.value(1) || middle != parts.value(2))
      return "the percentage " + parts.value(0) + " gives " + left + " and " + middle;
    if (!Mentions(text, left) || !Mentions(text, middle)) return "the text does not show " + answer;
  }
  return {};
}

// The outcome window's list of a one-event report.
QString CheckOutcomes(const QVariantMap& a, const QString& text, int dice) {
  OutcomeRequest request;
  request.source = OutcomeSource::OneEvent;
  request.dice = dice;
  for (int k = 0; k < CriterionNames.size(); ++k)
    request.event.*CriterionText(k) = Attribute(a, CriterionNames[k]).toStdString();
  // The same request goes to the listing and to the report, so that the heading and the outcomes
  // belong to the same event.
  return CompareReport(OutcomeReportLines(request, ListOutcomes(request)), text);
}

// A distribution table, named as the menu "Fordelinger" names it.
QString CheckDistribution(const QVariantMap& a, const QString& text, int dice) {
  // Each name used in a mark leads to the engine's kind and to the title for the table. The titles
  // are written out here, so a title changed elsewhere must be changed here too.
  const std::map<QString, std::pair<int32_t, std::string>> kinds = {
      {"sum", {SumDistribution, "Øjentalsum-fordeling"}},
      {"width", {WidthDistribution, "Bredde-fordeling =Max-min"}},
      {"variation", {VariationDistribution, "Variations-fordeling"}},
      {"max", {MaxDistribution, "Max-fordeling"}},
      {"min", {MinDistribution, "Min-fordeling"}}};
  const auto kind = kinds.find(Attribute(a, "distribution"));
  // Of gives no value for a number of dice it does not accept, and the count may only be
  // dereferenced after the test below.
  const std::optional<DistributionDice> count = DistributionDice::Of(dice);
  if (kind == kinds.end() || !count) return "no such distribution";
  AppState s;
  s.DistributionKind = kind->second.first;
  s.DistributionTitle = kind->second.second;
  // Kind and title are set before this, and the table is built from the same s afterwards; the
  // three steps depend on that order.
  ComputeDistribution(s, *count);
  return CompareReport(BuildDistributionTable(s), text);
}

// The lines of text, trimmed, stand one after the other in report.
QString CheckExcerpt(const LineList& report, const QString& text) {
  const QStringList lines = ReportText(report);
  const QStringList excerpt = Trimmed(text.split('\n'));
  // Without this test an empty excerpt would match at once, since a slice of no lines equals an
  // empty list.
  if (excerpt.isEmpty()) return "an empty excerpt";
  // Written as a sum so that an excerpt longer than the report gives no round at all and falls
  // through to the message.
  for (qsizetype at = 0; at + excerpt.size() <= lines.size(); ++at) {
    if (lines.mid(at, excerpt.size()) == excerpt) return {};
  }
  return "the excerpt is not in the window's report; its first line is \"" + excerpt.first() + "\"";
}

// The cross table of two events: its four inner cells (A and B, A only, B only, neither), whether
// A and B are independent, and an excerpt of the window's report.
QString CheckCross(const QVariantMap& a, const QString& text, int dice) {
  CrossTableRequest request;
  request.dice = dice;
  for (int k = 0; k < CriterionNames.size(); ++k) {
    request.eventA.*CriterionText(k) = Attribute(a, "a-" + CriterionNames[k]).toStdString();
    request.eventB.*CriterionText(k) = Attribute(a, "b-" + CriterionNames[k]).toStdString();
  }
  const CrossCounts c = CountCrossTable(request);
  // An excerpt is compared instead of the cells. The value of data-cross is not read then and may
  // be empty.
  if (a.contains("data-excerpt")) return CheckExcerpt(CrossTableReportLines(request, c), text);
  // The order of the cells is fixed by the mark. For sum 7 and max 6 with two dice it is "2 4 9
  // 21": both, A only, B only and neither, together 36.
  const QString cells = QString("%1 %2 %3 %4")
                            .arg(c.Cell(CrossRow::A, CrossColumn::B))
                            .arg(c.Cell(CrossRow::A, CrossColumn::NotB))
                            .arg(c.Cell(CrossRow::NotA, CrossColumn::B))
                            .arg(c.Cell(CrossRow::NotA, CrossColumn::NotB));
  if (cells != Attribute(a, "cross")) return "the cells are " + cells;
  // The text must show each number, but in no particular order, since a table in the help has
  // other words and totals between them.
  for (const QString& cell : cells.split(' ')) {
    if (!Mentions(text, cell)) return "the text does not show " + cell;
  }
  const QString verdict = QString::fromStdString(IndependenceVerdict(c));
  // The mark holds only the last word of the verdict. With cells 2 4 9 21, A has 6 outcomes and B
  // has 11; 6 * 11 = 66 differs from 2 * 36 = 72, so the word is "afhængige".
  if (a.contains("data-verdict") && verdict != "A og B er " + Attribute(a, "verdict"))
    return "the engine says " + verdict;
  if (a.contains("data-verdict") && !Mentions(text, verdict)) return "the text does not say " + verdict;
  return {};
}

// The table of one event for 1 to 6 dice: rows as "dice:count/outcomes" (each shown in the text),
// the numbers left out, or an excerpt of the window's report.
QString CheckDiceTable(const QVariantMap& a, const QString& text, int dice) {
  DiceCountRequest request;
  request.dice = dice;
  for (int k = 0; k < CriterionNames.size(); ++k)
    request.event.*CriterionText(k) = Attribute(a, CriterionNames[k]).toStdString();
  // The row for n dice stands at index n - 1. The dice count of the request itself is used only
  // for the report.
  const std::vector<DiceCountRow> rows = CountForEveryDiceCount(request.event);
  if (a.contains("data-excerpt")) return CheckExcerpt(DiceCountReportLines(request, rows), text);
  for (const QString& row : Attribute(a, "dicetable").split(';', Qt::SkipEmptyParts)) {
    const QStringList parts = row.split(':');
    const int n = parts.value(0).toInt();
    // Guards the index below. Text that is not a number turns into 0 and is refused here as well.
    if (n < 1 || n > MaxDice) return "no dice count " + parts.value(0);
    const DiceCountRow& counted = rows[static_cast<size_t>(n - 1)];
    const QString fraction = QString("%1/%2").arg(counted.count).arg(counted.outcomes);
    // A number of dice that the event does not fit has no fraction to compare; it belongs in
    // data-left.
    if (!counted.fits) return QString("%1 dice are left out").arg(n);
    if (fraction != parts.value(1)) return QString("%1 dice give %2").arg(n).arg(fraction);
    if (!Mentions(text, fraction)) return "the text does not show " + fraction;
  }
  // The numbers are collected in the order of the rows and joined by commas, so the mark must list
  // them rising and without blanks.
  if (a.contains("data-left")) {
    QStringList left;
    for (const DiceCountRow& row : rows) {
      if (!row.fits) left << QString::number(row.dice);
    }
    if (left.join(',') != Attribute(a, "left")) return "left out: " + left.join(',');
  }
  return {};
}

// The confidence interval line of a simulation with hits occurrences in throws throws.
QString CheckInterval(const QVariantMap& a, const QString& text) {
  AppState s;
  s.SimThrowCount = Attribute(a, "throws").toInt();
  s.EventCount = Attribute(a, "hits").toInt();
  // The result may be empty, which is reported before the bounds are read.
  const std::optional<ConfidenceInterval> interval = ComputeConfidenceInterval(s, IntervalEventCount);
  if (!interval) return "no interval";
  const QString line = QString::fromStdString(" 90%-konfidensinterval: " + Fixed(interval->Lower, 5, 3) +
                                              " .. " + Fixed(interval->Upper, 5, 3));
  // The whole line must be equal, including the blank in front; a line that merely contains the
  // interval is not enough.
  if (!Trimmed(text.split('\n')).contains(line)) return "the engine's line is \"" + line + "\"";
  return {};
}

// Runs the one-event report on s and then follows the first kind of mark that applies: refusal,
// whole report, waiting time, count, probability. The waiting-time checks use what the report left
// in s.
QString CheckOneEvent(AppState& s, const QVariantMap& a, const QString& text) {
  QStringList criteria;
  for (int k = 0; k < CriterionNames.size(); ++k) {
    const QString criterion = Attribute(a, CriterionNames[k]);
    s.WorkingEvent.*CriterionText(k) = criterion.toStdString();
    // Only the criteria that are given are remembered, because the text of a count or probability
    // example must show each of them.
    if (!criterion.isEmpty()) criteria << criterion;
  }
  s.EventMode = EventModes::OneEvent;
  const LineList lines = OneEventReportLines(s);
  const QString error = QString::fromStdString(s.ErrorText);
  // Comes first because a refusal is the wanted result here. The message must match exactly, and a
  // pattern that is accepted fails the example.
  if (a.contains("data-error")) {
    if (!s.RetryFlag) return QString("accepted, %1 outcomes").arg(s.EventCount);
    if (error != Attribute(a, "error")) return "refused with \"" + error + "\"";
    if (!Mentions(text, Attribute(a, "pattern"))) return "the text does not show the pattern";
    return {};
  }
  // From here on the event must have been accepted; otherwise the counts and lines below would be
  // compared for an event that was refused.
  if (s.RetryFlag) return "refused with \"" + error + "\"";
  if (a.contains("data-report")) return CompareReport(lines, text);
  // These marks leave before the test that the text shows the criteria, so a waiting-time example
  // need not repeat its event.
  for (const char* waiting : {"data-waiting", "data-ranges", "data-limit", "data-percents"}) {
    if (a.contains(waiting)) return CheckWaiting(s, a, text);
  }
  for (const QString& criterion : criteria) {
    if (!Mentions(text, criterion)) return "the text does not show " + criterion;
  }
  if (a.contains("data-count")) {
    if (s.EventCount != Attribute(a, "count").toInt()) return QString("%1 outcomes").arg(s.EventCount);
    const QString stated = QString("%1 af %2").arg(s.EventCount).arg(s.OutcomeCount);
    // The phrase may not touch another digit on either side; otherwise "1 af 36" would be found
    // inside "11 af 36". It consists of digits, blanks and letters only, so it needs no escaping
    // in the expression.
    if (!text.simplified().contains(QRegularExpression("(^|\\D)" + stated + "(\\D|$)"))) {
      return "the text does not say " + stated;
    }
    return {};
  }
  if (a.contains("data-probability")) {
    const QString decimal = QString::fromStdString(ProbabilityText(s.Probability));
    if (decimal != Attribute(a, "probability")) return "the probability is " + decimal;
    if (!Mentions(text, decimal)) return "the text does not show " + decimal;
    return {};
  }
  // An example with nothing to compare is a failure, so that a forgotten mark does not pass
  // unnoticed.
  return "no data-count, data-probability, data-error or data-report";
}

// A new kind of mark must be added to this list as well as to Check. Criteria are accepted in
// three forms, such as data-sum, data-a-sum and data-b-sum.
bool KnownAttribute(const QString& name) {
  static const QStringList plain = {
      "data-dice",     "data-count",    "data-probability",  "data-error",    "data-report",  "data-line",
      "data-fraction", "data-list",     "data-values",       "data-outcomes", "data-waiting", "data-ranges",
      "data-limit",    "data-percents", "data-distribution", "data-throws",   "data-hits",    "data-cross",
      "data-verdict",  "data-excerpt",  "data-dicetable",    "data-left"};
  if (plain.contains(name)) return true;
  for (const char* prefix : {"data-", "data-a-", "data-b-"}) {
    for (const QString& criterion : CriterionNames) {
      if (name == QLatin1String(prefix) + criterion) return true;
    }
  }
  return false;
}

// Empty when the example holds; otherwise what the engine says instead.
QString Check(const QVariantMap& a, const QString& text) {
  // Names are tested before any branch can return. A misspelt mark would otherwise be ignored and
  // the example would pass without the check it asks for.
  for (const QString& name : a.keys()) {
    if (!KnownAttribute(name)) return "unknown mark " + name;
  }
  if (text.isNull()) return "the element is not closed";
  // Lists and intervals have no dice, so they are handled before the dice count is demanded.
  if (a.contains("data-list")) return CheckList(a, text);
  if (a.contains("data-throws")) return CheckInterval(a, text);
  const int dice = Attribute(a, "dice").toInt();
  // A missing or unreadable data-dice gives 0 and is refused here as well.
  if (dice < 1 || dice > MaxDice) return "no dice count 1..6";
  if (a.contains("data-outcomes")) return CheckOutcomes(a, text, dice);
  if (a.contains("data-distribution")) return CheckDistribution(a, text, dice);
  // Must stand before the search for data-a- and data-b- below: a cross table carries those marks
  // too and would otherwise be checked as a two-event report.
  if (a.contains("data-cross")) return CheckCross(a, text, dice);
  if (a.contains("data-dicetable")) return CheckDiceTable(a, text, dice);
  // Each example starts from a fresh state, so nothing an earlier example left behind can
  // influence it.
  AppState s;
  s.DiceCount = dice;
  for (const QString& name : a.keys()) {
    if (name.startsWith("data-a-") || name.startsWith("data-b-")) return CheckTwoEvents(s, a, text);
  }
  return CheckOneEvent(s, a, text);
}

// Makes a short name such as "count=10 dice=2 width=..1". The map gives the keys in sorted order,
// so the name is the same however the attributes are ordered in the HTML; theExamplesAreMarked
// relies on that.
QString Describe(const QVariantMap& a) {
  QStringList parts;
  for (auto it = a.cbegin(); it != a.cend(); ++it) {
    // A report mark is shown as the bare word. Other marks without a value keep the equals sign,
    // as in "outcomes=". Five characters are cut off, the length of "data-".
    parts << (it.key() == "data-report" ? QStringLiteral("report")
                                        : it.key().mid(5) + "=" + it.value().toString());
  }
  return parts.join(' ');
}

}  // namespace

// Tests the help in three steps: enough examples are found and certain ones are among them, each
// found example holds, and deliberately wrong ones fail in Check. Qt Test runs a slot once per row
// of the slot with the same name and "_data", so one failing example does not stop the others.
class HelpDocumentTest : public QObject {
  Q_OBJECT

 private slots:
  // The mended examples are among the marked ones, and a broken mark cannot hide the rest.
  void theExamplesAreMarked() {
    const QString html = HelpHtml();
    QVERIFY(!html.isEmpty());
    const QList<MarkedExample> examples = MarkedExamples(html);
    // A lower bound, so that a change in the HTML which hides most marks from the expressions
    // fails here instead of leaving markedExampleHolds with few rows.
    QVERIFY2(examples.size() >= 50, qPrintable(QString::number(examples.size())));
    QStringList described;
    for (const MarkedExample& example : examples) described << Describe(example.attributes);
    // The names must match Describe in full, with the marks in sorted order. Width ..1 counts 10
    // and width 0..1 counts 16 with two dice: 10 throws differ by one, and the 6 doubles come in
    // only when 0 is in the list.
    for (const char* expected :
         {"list=..1 values=1", "list=0..1 values=0,1", "count=10 dice=2 width=..1",
          "count=16 dice=2 width=0..1", "count=31 dice=3 pattern=6aa", "count=27 dice=2 pattern=1/-2",
          "count=67 dice=3 pattern=2-1/3", "dice=2 error=Ikke minus i skråstregudtryk pattern=-1/2",
          "dice=2 error=Ikke minus i skråstregudtryk pattern=0-1/2", "dice=3 outcomes= sum=10",
          "dice=2 sum=7 waiting=", "dice=2 distribution=sum", "hits=17 throws=100",
          "a-sum=7 b-max=6 cross=2 4 9 21 dice=2 verdict=afhængige",
          "a-width=2 b-max=5 cross=2 6 7 21 dice=2 verdict=uafhængige",
          "dice=4 dicetable=4:671/1296 pattern=6"}) {
      QVERIFY2(described.contains(QString::fromUtf8(expected)), expected);
    }
  }

  void markedExampleHolds_data() {
    QTest::addColumn<QVariantMap>("attributes");
    QTest::addColumn<QString>("text");
    int n = 0;
    for (const MarkedExample& example : MarkedExamples(HelpHtml())) {
      // The running number keeps the row names distinct when two examples carry the same marks.
      QTest::addRow("%d %s", ++n, qPrintable(Describe(example.attributes)))
          << example.attributes << example.text;
    }
  }

  void markedExampleHolds() {
    QFETCH(QVariantMap, attributes);
    QFETCH(QString, text);
    const QString problem = Check(attributes, text);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
  }

  // The checker itself catches a wrong count, a wrong text and a pattern that is not refused.
  void wrongExamplesAreCaught_data() {
    QTest::addColumn<QVariantMap>("attributes");
    QTest::addColumn<QString>("text");
    // At least one six falls in 36 - 25 = 11 of 36 throws, so a count of 12 is wrong even though
    // the text agrees with it.
    QTest::newRow("count") << QVariantMap{{"data-dice", "2"}, {"data-pattern", "6"}, {"data-count", "12"}}
                           << "6 2 12 af 36";
    // Here the mark has the right count, 11, and only the text is out of step.
    QTest::newRow("text behind the count")
        << QVariantMap{{"data-dice", "2"}, {"data-pattern", "6"}, {"data-count", "11"}} << "6 2 12 af 36";
    // The count is right, but the text shows "6" where the pattern is "66".
    QTest::newRow("pattern not shown")
        << QVariantMap{{"data-dice", "2"}, {"data-pattern", "66"}, {"data-count", "1"}} << "6 1 af 36";
    // This pattern is accepted and counts 27 outcomes with two dice, so a mark that expects a
    // refusal must fail.
    QTest::newRow("not refused") << QVariantMap{{"data-dice", "2"},
                                                {"data-pattern", "1/-2"},
                                                {"data-error", "Ikke minus i skråstregudtryk"}}
                                 << "1/-2";
    QTest::newRow("list") << QVariantMap{{"data-list", "..1"}, {"data-values", "0,1"}} << "..1";
    // Sum 7 has 6 outcomes and max 6 has 11, with 2 in common, so the union is 6 + 11 - 2 = 15 and
    // not 16.
    QTest::newRow("combined line") << QVariantMap{{"data-dice", "2"},
                                                  {"data-a-sum", "7"},
                                                  {"data-b-max", "6"},
                                                  {"data-line", "P(A/B)"},
                                                  {"data-fraction", "16/36"}}
                                   << "16/36";
    QTest::newRow("report")
        << QVariantMap{{"data-dice", "2"}, {"data-sum", "7"}, {"data-report", ""}}
        << "\n Antal terninger: 2\n\n Øjentalsum: 7\n      Sandsynlighed: 6/36  ( 0.167 )\n";
    // Count and text are both right; only the unknown name data-sums can make this row fail.
    QTest::newRow("unknown mark") << QVariantMap{{"data-dice", "2"}, {"data-sums", "7"}, {"data-count", "6"}}
                                  << "7 6 af 36";
    QTest::newRow("outcome window")
        << QVariantMap{{"data-dice", "3"}, {"data-sum", "10"}, {"data-outcomes", ""}}
        << "\n Udfald bag sandsynligheden     Antal terninger: 3\n\n Øjentalsum: 10\n\n"
           " 6 kombinationer af øjne giver 27 ordnede kast af 216.\n";
    // The mark asks for two dice while the text has the heading for three.
    QTest::newRow("distribution table") << QVariantMap{{"data-dice", "2"}, {"data-distribution", "sum"}}
                                        << "\nØjentalsum-fordeling     Antal terninger: 3\n";
    QTest::newRow("waiting report") << QVariantMap{{"data-dice", "2"},
                                                   {"data-sum", "7"},
                                                   {"data-waiting", ""}}
                                    << "\n Sandsynlighed: p = 6/36 = 0.167\n";
    // The exact value is 29.257 percent, which rounds to 29.26, so a mark that cuts it off is
    // caught.
    QTest::newRow("range answer") << QVariantMap{{"data-dice", "2"},
                                                 {"data-sum", "7"},
                                                 {"data-ranges", "3..5:29.25"}}
                                  << "3..5 29.25 %";
    // An even pip sum of two dice (p = 1/2): the median is throw 1, not 2.
    QTest::newRow("percent answer") << QVariantMap{{"data-dice", "2"},
                                                   {"data-sum", "2,4,6,8,10,12"},
                                                   {"data-percents", "50:1 .. 2:1 .. 2"}}
                                    << "2,4,6,8,10,12 50 1 .. 2";
    QTest::newRow("interval") << QVariantMap{{"data-throws", "100"}, {"data-hits", "17"}}
                              << " 90%-konfidensinterval: 0.111 .. 0.244";
    // The last two cells are swapped: B only is 9 and neither is 21.
    QTest::newRow("cross cells") << QVariantMap{{"data-dice", "2"},
                                                {"data-a-sum", "7"},
                                                {"data-b-max", "6"},
                                                {"data-cross", "2 4 21 9"}}
                                 << "2 4 21 9";
    QTest::newRow("independence") << QVariantMap{{"data-dice", "2"},
                                                 {"data-a-sum", "7"},
                                                 {"data-b-max", "6"},
                                                 {"data-cross", "2 4 9 21"},
                                                 {"data-verdict", "uafhængige"}}
                                  << "2 4 9 21 A og B er uafhængige";
    // The row total is wrong: 2 + 4 is 6, not 7.
    QTest::newRow("cross excerpt") << QVariantMap{{"data-dice", "2"},
                                                  {"data-a-sum", "7"},
                                                  {"data-b-max", "6"},
                                                  {"data-cross", ""},
                                                  {"data-excerpt", ""}}
                                   << " A                  2           4           7\n";
    // 5^4 = 625 is the number of throws without a six; with at least one there are 1296 - 625 =
    // 671.
    QTest::newRow("dice table row") << QVariantMap{{"data-dice", "4"},
                                                   {"data-pattern", "6"},
                                                   {"data-dicetable", "4:625/1296"}}
                                    << "625/1296";
    // The row itself holds, 6 * 5 * 4 = 120 of 216, so the check gets as far as data-left, and the
    // list there is what is wrong.
    QTest::newRow("left out") << QVariantMap{{"data-dice", "3"},
                                             {"data-pattern", "abc"},
                                             {"data-dicetable", "3:120/216"},
                                             {"data-left", "1"}}
                              << "120/216";
  }

  // Asks only for some message, not for a certain one. A new row should therefore have a single
  // fault, or it may pass for another reason than the one its name gives.
  void wrongExamplesAreCaught() {
    QFETCH(QVariantMap, attributes);
    QFETCH(QString, text);
    QVERIFY(!Check(attributes, text).isEmpty());
  }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included at its end, after the class is complete.
ZERBO_TEST_GUILESS_MAIN(HelpDocumentTest)
#include "HelpDocumentTest.moc"

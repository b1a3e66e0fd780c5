// The one-event report's lines, built from AppState without a window.
#include <QtTest>

#include "LineLists.h"
#include "reports/OneEventReport.h"
#include "tests/TestEvents.h"
#include "tests/gui/WindowTestMain.h"

namespace {

// Sets just the mode, dice count and event; the other fields keep their defaults. Each test gets
// its own state because OneEventReportLines writes its results back into it.
AppState StateWith(int dice, const EventSpec& event) {
  AppState s;
  s.EventMode = EventModes::OneEvent;
  s.DiceCount = dice;
  s.WorkingEvent = event;
  return s;
}

// Takes the criteria by position in report order, without a dice count, which goes to StateWith
// instead.
EventSpec Event(std::string pattern, std::string sum, std::string variation, std::string width,
                std::string max, std::string min) {
  return EventOf({std::move(pattern), std::move(sum), std::move(variation), std::move(width), std::move(max),
                  std::move(min)});
}

}  // namespace

// The tests look at both results of OneEventReportLines: the lines it returns and what it leaves
// in the state, such as counts, probability, flags and error text. Fields are often preset to the
// opposite value, to show whether the call writes them.
class OneEventReportTest : public QObject {
  Q_OBJECT

 private slots:
  void probabilityLine_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("outcomes");
    QTest::addColumn<QString>("line");
    // The size is passed along, so the conversion does not rely on a terminating null after the
    // label.
    const QString one = QString::fromUtf8(OneEventProbabilityLabel.data(), OneEventProbabilityLabel.size());
    // A count of 0 or of all outcomes gives a bare 0 or 1, without fraction or decimals.
    QTest::newRow("never") << one << 0 << 36 << "      Sandsynlighed: 0";
    QTest::newRow("always") << one << 216 << 216 << "      Sandsynlighed: 1";
    QTest::newRow("reduces") << one << 6 << 36 << "      Sandsynlighed: 6/36= 1/6  ( 0.167 )";
    QTest::newRow("does not reduce") << one << 11 << 36 << "      Sandsynlighed: 11/36  ( 0.306 )";
    // Ordinary values have three significant digits, such as 0.0386. Close to 0 or 1 seven
    // decimals are used: 1/46656 = 0.00002143... becomes 0.0000214.
    QTest::newRow("seven decimals near 0")
        << one << 1 << 46656 << "      Sandsynlighed: 1/46656  ( 0.0000214 )";
    QTest::newRow("seven decimals near 1")
        << one << 1295 << 1296 << "      Sandsynlighed: 1295/1296  ( 0.9992284 )";
    QTest::newRow("other label") << " P(A):" << 6 << 36 << " P(A): 6/36= 1/6  ( 0.167 )";
    QTest::newRow("other label, never") << "    P(B):" << 0 << 7776 << "    P(B): 0";
  }

  void probabilityLine() {
    QFETCH(QString, label);
    QFETCH(int, count);
    QFETCH(int, outcomes);
    QFETCH(QString, line);
    QCOMPARE(QString::fromStdString(ProbabilityLine(label.toStdString(), count, outcomes)), line);
  }

  void everyCriterionInReportOrderWithItsTextAsTyped() {
    AppState s = StateWith(3, Event("6", "3,5..7", "2", "..1", "6", "1"));
    const QStringList lines = Lines(OneEventReportLines(s));
    QCOMPARE(lines.mid(0, 4), QStringList({" ", " Antal terninger: 3", " ", " Øjental: 6"}));
    QStringList heads;
    for (const QString& line : lines) {
      // Keeps the dice count and the criteria. The heading of the combined block drops out because
      // no space follows its colon.
      if (line.startsWith(" ") && line.contains(": ") && !line.contains("Sandsynlighed")) heads << line;
    }
    QCOMPARE(heads, QStringList({" Antal terninger: 3", " Øjental: 6", " Øjentalsum: 3,5..7", " Variation: 2",
                                 " Bredde: ..1", " Max: 6", " Min: 1"}));
    // At least one 6 among three dice: 216 - 5*5*5 = 91.
    QCOMPARE(lines.at(4), QStringLiteral("      Sandsynlighed: 91/216  ( 0.421 )"));
    QCOMPARE(lines.mid(lines.size() - 3, 2), QStringList({" ", " Kombineret hændelse:"}));
    QCOMPARE(s.OutcomeCount, 216);
    QVERIFY(s.CombinedEvent);
    QCOMPARE(s.Probability, static_cast<double>(s.EventCount) / 216);
  }

  void oneCriterionHasNoCombinedBlock() {
    AppState s = StateWith(2, Event("", "7", "", "", "", ""));
    // Preset to true, so the false below must come from the report itself.
    s.CombinedEvent = true;
    QCOMPARE(Lines(OneEventReportLines(s)), QStringList({" ", " Antal terninger: 2", " ", " Øjentalsum: 7",
                                                         "      Sandsynlighed: 6/36= 1/6  ( 0.167 )", " "}));
    QVERIFY(!s.CombinedEvent);
    QCOMPARE(s.Probability, 6.0 / 36);
  }

  void unreadableListIsReportedWithProbabilityZero() {
    AppState s = StateWith(2, Event("", "5..3", "", "", "6", ""));
    const QStringList lines = Lines(OneEventReportLines(s));
    // The reversed range is shown as typed and matches nothing. The combination with max 6
    // therefore also gets 0, although max 6 alone is possible.
    QCOMPARE(lines.at(3), QStringLiteral(" Øjentalsum: 5..3"));
    QCOMPARE(lines.at(4), QStringLiteral("      Sandsynlighed: 0"));
    QCOMPARE(lines.last(), QStringLiteral("      Sandsynlighed: 0"));
    QCOMPARE(s.Probability, 0.0);
  }

  void certainCriteriaAndCombinationGiveOne() {
    AppState s = StateWith(2, Event("", "", "1,2", "", "1..6", "..6"));
    const QStringList lines = Lines(OneEventReportLines(s));
    // Three criteria that two dice always meet, plus their combination, make four lines.
    QCOMPARE(lines.count("      Sandsynlighed: 1"), 4);
    QCOMPARE(lines.last(), QStringLiteral("      Sandsynlighed: 1"));
    QCOMPARE(s.Probability, 1.0);
  }

  void sixDiceCountEveryOutcome() {
    AppState s = StateWith(6, Event("aabbcc", "", "", "", "", ""));
    const QStringList lines = Lines(OneEventReportLines(s));
    QCOMPARE(s.OutcomeCount, 46656);
    // Three pairs: 20 choices of three faces times 6!/(2!*2!*2!) = 90 orders gives 1800, and
    // dividing both numbers by 72 gives 25/648.
    QCOMPARE(lines.at(4), QStringLiteral("      Sandsynlighed: 1800/46656= 25/648  ( 0.0386 )"));
  }

  void unreadablePatternGivesOneBlankLineAndKeepsTheLastResults() {
    AppState s = StateWith(2, Event("abc", "7", "", "", "", ""));
    // Recognisable values set beforehand: the probability and CombinedEvent must survive a pattern
    // that cannot be read, while CancelFlag must be cleared and RetryFlag set.
    s.Probability = 0.25;
    s.CombinedEvent = true;
    s.CancelFlag = true;
    QCOMPARE(Lines(OneEventReportLines(s)), QStringList({" "}));
    QVERIFY(s.RetryFlag);
    QVERIFY(!s.CancelFlag);
    QCOMPARE(QString::fromStdString(s.ErrorText),
             QStringLiteral("Udtrykket kan ikke fortolkes med 2 terninger"));
    QCOMPARE(s.Probability, 0.25);
    QVERIFY(s.CombinedEvent);
  }

  void examplesListIsClearedAndRefilled() {
    VectorExampleList examples;
    examples.Add("from an earlier report");
    AppState s = StateWith(2, Event("", "7", "", "", "", ""));
    // The state only points to the list, which is declared before it and so outlives it.
    s.Examples.OneEvent = &examples;
    OneEventReportLines(s);
    QCOMPARE(examples.lines, std::vector<std::string>({"16", "25", "34", "43", "52", "61"}));

    // The second call fails on the pattern, yet the six throws from the first are gone: the list
    // is emptied even when no report is made.
    s.WorkingEvent.PatternText = "-1/2";
    OneEventReportLines(s);
    QVERIFY(examples.lines.empty());
  }
};

ZERBO_TEST_APPLESS_MAIN(OneEventReportTest)
#include "OneEventReportTest.moc"

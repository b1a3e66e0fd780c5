// The two-event report's lines, stored lines and probabilities, built from AppState without a window.
#include <QtTest>

#include "LineLists.h"
#include "reports/TwoEventReport.h"
#include "tests/TestEvents.h"
#include "tests/gui/WindowTestMain.h"

namespace {

// QString::fromStdString reads the bytes as UTF-8, so the Danish letters in the report's
// std::string lines match the literals here.
QString Q(const std::string& text) { return QString::fromStdString(text); }

using Criteria = EventTexts;

// The texts are positional. In the cases below the first becomes Øjental, the second Øjentalsum,
// the fifth Max and the sixth Min; an empty text leaves that criterion out.
EventSpec Event(const Criteria& c) { return EventOf(c); }

// The state the two-event dialog leaves after an accepted OK.
AppState StateWith(int dice, const Criteria& a, const Criteria& b) {
  AppState s;
  s.EventMode = EventModes::TwoEvents;
  s.DiceCount = dice;
  s.EventA = Event(a);
  s.EventB = Event(b);
  // An event is combined when more than one criterion is given: sum 7 alone counts 1 and stays
  // single, sum 7 with Max 6 counts 2. The flags must follow the specs set just above, because
  // they decide which block layout the report uses.
  s.CombinedA = GivenCount(s.EventA) > 1;
  s.CombinedB = GivenCount(s.EventB) > 1;
  return s;
}

// The order is fixed as union, A-B, B-A, A|B, B|A. Callers compare by position, and one drops the
// first two with mid(2), so a new line belongs at the end.
QStringList StoredLines(const AppState& s) {
  return {Q(s.UnionLine), Q(s.OnlyALine), Q(s.OnlyBLine), Q(s.CondABLine), Q(s.CondBALine)};
}

}  // namespace

// QtTest runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Most tests build a state with StateWith, run TwoEventReportLines on it once, and
// then check both the returned lines and what the call wrote back into the state.
class TwoEventReportTest : public QObject {
  Q_OBJECT

 private slots:
  void alignedLine_data() {
    QTest::addColumn<QString>("head");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("line");
    // The head is 11 characters and the count is right-aligned in the six after it, so every
    // numerator ends at index 16. 2/36 shares the factor 2 and gets the reduced form 1/18.
    QTest::newRow("reduces") << " P(A*B)=   " << 2 << 36
                             << " P(A*B)=        2/36=          1/18   ( 0.0556 )";
    // 2 and 11 share no factor, so the "=" and the reduced fraction give way to blanks and the
    // parenthesis keeps its column.
    QTest::newRow("does not reduce") << " P(A|B)=   " << 2 << 11
                                     << " P(A|B)=        2/11                  ( 0.182 )";
    QTest::newRow("short denominator")
        << " P(B|A)=   " << 2 << 6 << " P(B|A)=        2/6=           1/3    ( 0.333 )";
    // 36/36 still reduces, to 1/1, while 1/1 in the next row has nothing to reduce and shows no
    // second fraction.
    QTest::newRow("certain, reduces")
        << " P(A/B)=   " << 36 << 36 << " P(A/B)=       36/36=          1/1    ( 1.0000000 )";
    QTest::newRow("certain, one outcome")
        << " P(B|A)=   " << 1 << 1 << " P(B|A)=        1/1                   ( 1.0000000 )";
    // Five digits on both sides is the widest case. Three significant digits would round
    // 46655/46656 to 1.00; the seven decimals keep it apart from a certain event.
    QTest::newRow("widest numbers") << " P(A-B)=   " << 46655 << 46656
                                    << " P(A-B)=    46655/46656               ( 0.9999786 )";
    // The common factor is 72: 1800/72 = 25 and 46656/72 = 648.
    QTest::newRow("widest reduced") << " P(B-A)=   " << 1800 << 46656
                                    << " P(B-A)=     1800/46656=      25/648  ( 0.0386 )";
  }

  void alignedLine() {
    QFETCH(QString, head);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, line);
    QCOMPARE(Q(AlignedProbabilityLine(head.toStdString(), x, y)), line);
  }

  // Whatever the counts, the reduced numerator ends in column 32 and "( " stands in columns 39-40.
  void alignedColumnsHoldForEveryCount() {
    // The denominators are the powers of 6 for up to six dice, plus 11, a count that a conditional
    // probability can divide by.
    for (int y : {1, 6, 11, 36, 216, 1296, 7776, 46656}) {
      for (int x : {1, 2, 5, 6, 35, 36, 215, 648, 1000, 7775, 23328, 46655, 46656}) {
        // A count is part of its denominator's outcomes, so fractions above 1 are not formed.
        if (x > y) continue;
        const QString line = Q(AlignedProbabilityLine(" P(A/B)=   ", x, y));
        // indexOf counts from 0, so index 38 is column 39, and index 31 below is column 32.
        QCOMPARE(line.indexOf("( "), 38);
        const int equals = line.indexOf('=', 11);  // after the head's own "="
        // A fraction that does not reduce has no second "=", and then only the parenthesis is
        // checked.
        if (equals >= 0) {
          const int reduced = line.indexOf('/', equals);
          QCOMPARE(reduced, 32);
          QVERIFY(line.at(31).isDigit());
        }
      }
    }
  }

  void exampleOneLineForLine() {
    VectorExampleList a, b, ab;
    // The leftover line must be gone from the list compared at the end, which shows that the
    // report empties a list before filling it.
    a.Add("from an earlier report");
    AppState s = StateWith(2, {"", "7", "", "", "", ""}, {"", "", "", "", "6", ""});
    // The state only borrows these pointers, so the lists have to outlive the report call. The
    // slots after the null one receive the outcomes of A, B and A*B.
    s.Examples = {nullptr, &a, &b, &ab};
    const TwoEventReport report = TwoEventReportLines(s);
    // Sum 7 has 6 outcomes, and Max 6 has 36 - 25 = 11. Only the A*B line appears in the report;
    // the other five are stored in the state.
    const QStringList expected = {
        " ",
        " Antal terninger: 2",
        Separator,
        " ",
        " A: Øjentalsum: 7",
        " P(A): 6/36= 1/6  ( 0.167 )",
        " ",
        Separator,
        " ",
        " B: Max: 6",
        " P(B): 11/36  ( 0.306 )",
        " ",
        Separator,
        " ",
        " P(A*B)=        2/36=          1/18   ( 0.0556 )",
        " ",
    };
    QCOMPARE(Lines(report.lines), expected);
    // With 2 common outcomes: union 6 + 11 - 2 = 15, A-B 6 - 2 = 4, B-A 11 - 2 = 9. The
    // conditional lines divide the same 2 by B's 11 and by A's 6.
    QCOMPARE(StoredLines(s), QStringList({
                                 " P(A/B)=       15/36=          5/12   ( 0.417 )",
                                 " P(A-B)=        4/36=          1/9    ( 0.111 )",
                                 " P(B-A)=        9/36=          1/4    ( 0.250 )",
                                 " P(A|B)=        2/11                  ( 0.182 )",
                                 " P(B|A)=        2/6=           1/3    ( 0.333 )",
                             }));
    QVERIFY(report.messages.empty());
    QVERIFY(report.condABEnabled && report.condBAEnabled);
    QCOMPARE(s.OutcomeCount, 36);
    QCOMPARE(s.ProbabilityA, 6.0 / 36);
    QCOMPARE(s.ProbabilityB, 11.0 / 36);
    QCOMPARE(s.ProbabilityAB, 2.0 / 36);
    // B is worked out after A, so the shared Probability ends with B's value.
    QCOMPARE(s.Probability, s.ProbabilityB);
    QCOMPARE(Q(s.FractionTextA), QStringLiteral("6/36"));
    QCOMPARE(Q(s.FractionTextB), QStringLiteral("11/36"));
    // Unlike the fractions of A and B, this one keeps its numerator padded to six characters.
    QCOMPARE(Q(s.FractionTextAB), QStringLiteral("     2/36"));
    QVERIFY(!s.CombinedEvent);
    QCOMPARE(Q(s.WorkingEvent.MaxText), QStringLiteral("6"));  // B is the event left loaded
    QVERIFY(!s.RetryFlag);

    // Each entry is one ordered outcome, so 16 and 61 count separately. Those two are also the
    // only ones of A that contain a 6, hence the list for A*B.
    QCOMPARE(a.lines, std::vector<std::string>({"16", "25", "34", "43", "52", "61"}));
    QCOMPARE(b.Count(), 11);
    QCOMPARE(ab.lines, std::vector<std::string>({"16", "61"}));
  }

  void combinedEventsHaveNoPrefixAndAKombineretBlock() {
    AppState s = StateWith(2, {"", "7", "", "", "6", ""}, {"aa", "", "", "", "", "3"});
    const QStringList lines = Lines(TwoEventReportLines(s).lines);
    // Skipping the four opening lines reaches A's block. Each criterion gets its own probability
    // first; the combined one is smaller, since only 16 and 61 have both sum 7 and Max 6.
    QCOMPARE(lines.mid(4, 9), QStringList({
                                  " Øjentalsum: 7",
                                  " Sandsynlighed: 6/36= 1/6  ( 0.167 )",
                                  " ",
                                  " Max: 6",
                                  " Sandsynlighed: 11/36  ( 0.306 )",
                                  " ",
                                  " A: Kombineret hændelse ",
                                  "    P(A): 2/36= 1/18  ( 0.0556 )",
                                  Separator,
                              }));
    // A's nine lines end at index 12. Of the pairs only 33 has Min 3, which gives 1/36.
    QCOMPARE(lines.mid(13, 10), QStringList({
                                    " ",
                                    " Øjental: aa",
                                    " Sandsynlighed: 6/36= 1/6  ( 0.167 )",
                                    " ",
                                    " Min: 3",
                                    " Sandsynlighed: 7/36  ( 0.194 )",
                                    " ",
                                    " B: Kombineret hændelse ",
                                    "    P(B): 1/36  ( 0.0278 )",
                                    Separator,
                                }));
    QVERIFY(s.CombinedEvent);
    QCOMPARE(s.Probability, 1.0 / 36);
    // B's block ends at index 22 and a blank line follows. The outcome 33 has sum 6, so nothing is
    // shared with A, and a zero count is written as a bare 0.
    QCOMPARE(lines.at(24), QStringLiteral(" P(A*B)=   0"));
  }

  void exclusiveEventsGiveZeroLines_data() {
    QTest::addColumn<QString>("sumB");
    QTest::addColumn<bool>("condAB");
    QTest::addColumn<QString>("onlyB");
    // A is the single outcome 11 and sum 12 is the single outcome 66, so they exclude each other.
    // Two dice cannot give 13, so there B has no outcomes and A|B has nothing to divide by.
    QTest::newRow("both possible") << "12" << true << " P(B-A)=        1/36                  ( 0.0278 )";
    QTest::newRow("B impossible") << "13" << false << " P(B-A)=   0";
  }

  void exclusiveEventsGiveZeroLines() {
    QFETCH(QString, sumB);
    QFETCH(bool, condAB);
    QFETCH(QString, onlyB);
    AppState s = StateWith(2, {"", "2", "", "", "", ""}, {"", sumB.toStdString(), "", "", "", ""});
    const TwoEventReport report = TwoEventReportLines(s);
    // The report ends with a blank line, so the A*B line is the last but one.
    QCOMPARE(Q(report.lines.at(report.lines.size() - 2)), QStringLiteral(" P(A*B)=   0"));
    QCOMPARE(StoredLines(s).mid(2), QStringList({onlyB, " P(A|B)=   0", " P(B|A)=   0"}));
    QCOMPARE(Q(s.OnlyALine), QStringLiteral(" P(A-B)=        1/36                  ( 0.0278 )"));
    QCOMPARE(s.ProbabilityAB, 0.0);
    QCOMPARE(Q(s.FractionTextAB), QStringLiteral("     0/36"));
    // The flag follows whether B can occur, not whether the result is zero: with sum 12 it stays
    // on although P(A|B) is 0.
    QCOMPARE(report.condABEnabled, condAB);
    QVERIFY(report.condBAEnabled);
    if (!condAB) QVERIFY(Lines(report.lines).contains(" P(B): 0"));
  }

  void eventContainedInAnother() {
    // 666 is one of the 216 - 125 = 91 outcomes with Max 6. A-B is therefore empty, the union
    // equals B, and B given A is 1/1.
    AppState s = StateWith(3, {"666", "", "", "", "", ""}, {"", "", "", "", "6", ""});
    const TwoEventReport report = TwoEventReportLines(s);
    QCOMPARE(Q(s.OnlyALine), QStringLiteral(" P(A-B)=   0"));
    QCOMPARE(Q(s.CondBALine), QStringLiteral(" P(B|A)=        1/1                   ( 1.0000000 )"));
    QCOMPARE(Q(s.UnionLine), QStringLiteral(" P(A/B)=       91/216                 ( 0.421 )"));
    QCOMPARE(Q(s.CondABLine), QStringLiteral(" P(A|B)=        1/91                  ( 0.0110 )"));
    QCOMPARE(Q(report.lines.at(report.lines.size() - 2)),
             QStringLiteral(" P(A*B)=        1/216                 ( 0.00463 )"));
  }

  void eventWithNoCriterionAddsOnlyItsSeparatorAndAlwaysOccurs() {
    AppState s = StateWith(2, {"", "", "", "", "", ""}, {"", "7", "", "", "", ""});
    const QStringList lines = Lines(TwoEventReportLines(s).lines);
    // The second separator is all that A contributes; B's block starts right after the blank line
    // that follows it.
    QCOMPARE(lines.mid(0, 6), QStringList({" ", " Antal terninger: 2", Separator, " ", Separator, " "}));
    QCOMPARE(lines.at(6), QStringLiteral(" B: Øjentalsum: 7"));
    QCOMPARE(s.ProbabilityA, 1.0);
    QCOMPARE(Q(s.FractionTextA), QStringLiteral("36/36"));
    QCOMPARE(Q(s.UnionLine), QStringLiteral(" P(A/B)=       36/36=          1/1    ( 1.0000000 )"));
    // A holds for all 36 outcomes, so the common count equals B's own 6.
    QCOMPARE(Q(s.CondABLine), QStringLiteral(" P(A|B)=        6/6=           1/1    ( 1.0000000 )"));

    // A single space counts as not given, just like an empty text, and here the rule is tried on
    // B.
    AppState t = StateWith(2, {"", "7", "", "", "", ""}, {"", " ", "", "", "", ""});
    const QStringList linesB = Lines(TwoEventReportLines(t).lines);
    QCOMPARE(linesB.mid(7, 3), QStringList({Separator, " ", Separator}));
    QCOMPARE(t.Probability, 1.0);
  }

  void patternErrors_data() {
    QTest::addColumn<QString>("patternA");
    QTest::addColumn<QString>("patternB");
    QTest::addColumn<QStringList>("messages");
    const QString minus = QStringLiteral("Ikke minus i skråstregudtryk");
    const QString entries = QStringLiteral("Udtrykket kan ikke fortolkes med 2 terninger");
    // "6" is a valid pattern, as the last row shows, yet A's failure carries over and its message
    // is reported again for B.
    QTest::newRow("A only: its message twice") << "-1/2"
                                               << "6" << QStringList({minus, minus});
    // An error in B's first step replaces the one carried over from A; in the next row, where B
    // fails later, A's message is repeated instead.
    QTest::newRow("B fails in its first step") << "-1/2"
                                               << "abc" << QStringList({minus, entries});
    QTest::newRow("B fails in a later step") << "-1/2"
                                             << "6abc" << QStringList({minus, minus});
    QTest::newRow("B alone") << "6"
                             << "-1/2" << QStringList({minus});
  }

  void patternErrors() {
    QFETCH(QString, patternA);
    QFETCH(QString, patternB);
    QFETCH(QStringList, messages);
    // A has one criterion and B two, so B is combined and its lines carry no " B: " prefix.
    AppState s = StateWith(2, {patternA.toStdString(), "", "", "", "", ""},
                           {patternB.toStdString(), "", "", "", "6", ""});
    const TwoEventReport report = TwoEventReportLines(s);
    QStringList shown;
    for (const std::string& message : report.messages) shown << Q(message);
    QCOMPARE(shown, messages);
    QVERIFY(s.RetryFlag);
    const QStringList lines = Lines(report.lines);
    // That is 4 opening lines, 4 for A, a blank, 9 for the combined B, and 3 for A*B with its
    // blanks.
    QCOMPARE(lines.size(), 21);  // completed all the same
    // A failed pattern matches nothing, and after A's failure B's own pattern matches nothing either.
    const qsizetype lineB = lines.indexOf(" Øjental: " + patternB);
    // The search compares whole lines. A's line starts with " A: ", so the hit is B's even when
    // the patterns look alike.
    QCOMPARE(lines.at(lineB + 1), QStringLiteral(" Sandsynlighed: 0"));
    // The failure stays with the pattern criterion; Max 6 is still counted normally.
    QCOMPARE(lines.at(lines.indexOf(" Max: 6") + 1), QStringLiteral(" Sandsynlighed: 11/36  ( 0.306 )"));
    QCOMPARE(lines.at(lines.size() - 2), QStringLiteral(" P(A*B)=   0"));
  }

  void cancelledOrRetriedBeforeTheReportGivesOneBlankLine() {
    AppState s = StateWith(2, {"", "7", "", "", "", ""}, {"", "", "", "", "6", ""});
    // With the flag already set, the call returns before it touches the stored lines, and both
    // conditional flags keep their enabled value.
    s.RetryFlag = true;
    s.UnionLine = "kept";
    const TwoEventReport report = TwoEventReportLines(s);
    QCOMPARE(Lines(report.lines), QStringList({" "}));
    QCOMPARE(Q(s.UnionLine), QStringLiteral("kept"));
    QVERIFY(report.condABEnabled && report.condBAEnabled);
  }
};

ZERBO_TEST_APPLESS_MAIN(TwoEventReportTest)
#include "TwoEventReportTest.moc"

// The waiting-time windows' lines built without a window: reports, request answers, and the
// print and clipboard assemblies.
#include <QtTest>

#include "LineLists.h"
#include "reports/WaitingReport.h"
#include "tests/gui/WindowTestMain.h"

namespace {

// A row such as "    25 %               1 .. 2" has 29 characters, so 11 blanks bring the moments
// to column 41. A row with a longer range would need fewer.
const QString Blanks11(11, ' ');

// Two dice and the pip sum 7: 6 of 36 outcomes.
AppState SumSeven() {
  // The counts give the printed fraction and Probability drives the table. Nothing here ties them
  // together, so a test that changes the event has to set both.
  AppState s;
  s.EventMode = EventModes::OneEvent;
  s.EventCount = 6;
  s.OutcomeCount = 36;
  s.Probability = 6.0 / 36;
  return s;
}

// No counts or fraction texts are set, because each column gets its fraction as an argument.
AppState TwoEvents(double pa, double pb, double pab) {
  AppState s;
  s.EventMode = EventModes::TwoEvents;
  s.ProbabilityA = pa;
  s.ProbabilityB = pb;
  s.ProbabilityAB = pab;
  return s;
}

// Each range ends at the first trial where 1 - (5/6)^n reaches the percentage: for 50 %, n = 3
// gives 0.421 and n = 4 gives 0.518. The mean is 1/p = 6, the variance (1 - p)/p² = 30. In this
// narrower layout the moments stand below the rows, not beside them.
const QStringList TwoEventSumSevenColumn = {
    " ",
    " Sandsynlighed: p = 6/36 = 0.167",
    " ",
    "    Fraktil     Talområde",
    "     1 %          1 .. 1",
    "     5 %          1 .. 1",
    "    10 %          1 .. 1",
    "    25 %          1 .. 2",
    "    50 %          1 .. 4",
    "    75 %          1 .. 8",
    "    90 %          1 .. 13",
    "    95 %          1 .. 17",
    "    99 %          1 .. 26",
    " ",
    "   Middeltal :      6.00",
    "   Varians   :     30.00",
    "   Stand.afv.:      5.48",
};

}  // namespace

// Lets a test table hold the enum as a column. The macro has to stand at global scope, outside the
// unnamed namespace, and before the tests that use it.
Q_DECLARE_METATYPE(WaitingRequestKind)

class WaitingReportTest : public QObject {
  Q_OBJECT

 private slots:
  void oneEventWorkedExampleLineForLine() {
    AppState s = SumSeven();
    // A leftover value, so that the 55 checked below can only come from this report.
    s.WaitLimit = 7;
    const WaitingReport report = OneEventWaitingReport(s);
    QCOMPARE(Lines(report.lines), QStringList({
                                      " ",
                                      " Sandsynlighed: p = 6/36 = 0.167",
                                      " ",
                                      "    Fraktil          Talområde",
                                      "     1 %               1 .. 1",
                                      "     5 %               1 .. 1",
                                      "    10 %               1 .. 1",
                                      "    25 %               1 .. 2" + Blanks11 + "   Middeltal :      6.00",
                                      "    50 %               1 .. 4" + Blanks11 + "   Varians   :     30.00",
                                      "    75 %               1 .. 8" + Blanks11 + "   Stand.afv.:      5.48",
                                      "    90 %               1 .. 13",
                                      "    95 %               1 .. 17",
                                      "    99 %               1 .. 26",
                                  }));
    QVERIFY(report.takesRequests);
    QVERIFY(report.message.empty());
    // The chance of still waiting after 55 trials, (5/6)^55, is about 0.00004, so a range cut off
    // there loses next to nothing.
    QCOMPARE(s.WaitLimit, 55);
    // The ninth row is stored at index 9, so the stored rows are numbered from 1.
    QCOMPARE(s.FractileLines[9], std::string("    99 %               1 .. 26"));
  }

  // The moments start in column 41 whatever the number of digits of the rows.
  void oneEventMomentsStandInColumn41() {
    const QStringList prefixes = {"   Middeltal :", "   Varians   :", "   Stand.afv.:"};
    // The probabilities run from short ranges to five-digit ones: at 1/46656 the 50 % row ends
    // beyond 32000.
    for (const double p : {0.5, 1.0 / 6, 1.0 / 1296, 1.0 / 46656}) {
      AppState s = SumSeven();
      // Only the probability changes. The fraction still reads 6/36, which does not matter for the
      // columns checked here.
      s.Probability = p;
      const QStringList lines = Lines(OneEventWaitingReport(s).lines);
      // Four opening lines and the rows for 1, 5 and 10 % come first, so index 7 is the 25 % row.
      // Each prefix is 14 characters long.
      for (int i = 0; i < 3; ++i) QCOMPARE(lines[7 + i].mid(40, 14), prefixes[i]);
    }
  }

  void eventThatNeverOrAlwaysOccursHasNoTable_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    // With p = 0 the wait never ends and with p = 1 it is always one trial, so the report stops
    // after the probability line and returns a message.
    QTest::newRow("never") << 0 << " Sandsynlighed: p = 0/36 = 0.0000000"
                           << " Hændelsen indtræffer ikke i nogen forsøg. ";
    QTest::newRow("always") << 36 << " Sandsynlighed: p = 36/36 = 1.0000000"
                            << " Hændelsen indtræffer i alle forsøg. ";
  }

  void eventThatNeverOrAlwaysOccursHasNoTable() {
    QFETCH(int, count);
    QFETCH(QString, line);
    QFETCH(QString, message);
    AppState s = SumSeven();
    s.EventCount = count;
    // Kept in step with the count, since the printed fraction and the value after it come from
    // different fields.
    s.Probability = count / 36.0;
    s.WaitLimit = 7;
    const WaitingReport report = OneEventWaitingReport(s);
    QCOMPARE(Lines(report.lines), QStringList({" ", line, " "}));
    QCOMPARE(QString::fromStdString(report.message), message);
    QVERIFY(!report.takesRequests);
    // Without a table the limit is left alone, so the earlier 7 survives.
    QCOMPARE(s.WaitLimit, 7);

    // The two-event column has to treat the same two cases in the same way, with the fraction
    // passed in as text.
    const WaitingReport column = TwoEventWaitingColumn(s, count / 36.0, std::to_string(count) + "/36");
    QCOMPARE(Lines(column.lines), QStringList({" ", line, " "}));
    QCOMPARE(QString::fromStdString(column.message), message);
    QVERIFY(!column.takesRequests);
  }

  // Two dice, A: sum 7, B: a pair, so A*B never occurs.
  void twoEventWorkedExampleColumnByColumn() {
    // A pair has an even sum, so it can never be 7, and the common probability is 0.
    AppState s = TwoEvents(6.0 / 36, 6.0 / 36, 0);
    const WaitingReport a = TwoEventWaitingColumn(s, s.ProbabilityA, "6/36");
    QCOMPARE(Lines(a.lines), TwoEventSumSevenColumn);
    QVERIFY(a.message.empty());
    QCOMPARE(s.WaitLimit, 55);
    const WaitingReport ab = TwoEventWaitingColumn(s, s.ProbabilityAB, "0/36");
    QCOMPARE(Lines(ab.lines), QStringList({" ", " Sandsynlighed: p = 0/36 = 0.0000000", " "}));
    QCOMPARE(ab.message, std::string(NeverOccursText));
    // Each column call writes its own probability into the shared state, even when it makes no
    // table. The limit still belongs to A, the last column that had one.
    QCOMPARE(s.Probability, 0.0);
    QCOMPARE(s.WaitLimit, 55);
  }

  void oneEventRequestsUnderOneHeading() {
    AppState s = SumSeven();
    // Has to run before the requests: it sets the limit that ends the open range "10..".
    OneEventWaitingReport(s);
    // The flag is passed by reference through the whole loop. The first accepted answer brings the
    // heading and clears it, so the other three add one line each.
    bool pending = true;
    QStringList added;
    const std::pair<const char*, WaitingRequestKind> requests[] = {{"3..5", WaitingRequestKind::Range},
                                                                   {"10..", WaitingRequestKind::Range},
                                                                   {"50", WaitingRequestKind::Percent},
                                                                   {"90", WaitingRequestKind::Percent}};
    for (const auto& [input, kind] : requests) {
      s.WaitInput = input;
      const WaitingAnswer answer = OneEventWaitingRequest(s, kind, pending);
      QVERIFY(answer.message.empty());
      added << Lines(answer.lines);
    }
    QVERIFY(!pending);
    // The range 3 .. 5 has probability (5/6)² - (5/6)⁵ = 0.6944 - 0.4019 = 0.2926. The middle area
    // for 50 % leaves 25 % on either side, so it runs from the 25 % fractile 2 to the 75 %
    // fractile 8.
    QCOMPARE(added,
             QStringList({" ", " ", " Procentværdi    Venstreområde    Midterområde    Indtastet område", " ",
                          "   29.26 %" + Blanks42 + "    3 .. 5", "   19.38 %" + Blanks42 + "   10 .. 55",
                          "   50.00 %          1 .. 4          2 .. 8",
                          "   90.00 %          1 .. 13         1 .. 17"}));
  }

  void refusedRequestAddsNothing_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<WaitingRequestKind>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("range from 0") << "0..5" << WaitingRequestKind::Range
                                  << "Talområdet kan ikke starte ved 0";
    // With no digits before the dot the start counts as 0, so the message is the same as for
    // "0..5".
    QTest::newRow("single dot") << "." << WaitingRequestKind::Range << "Talområdet kan ikke starte ved 0";
    QTest::newRow("five digits") << "12345" << WaitingRequestKind::Range << "Fejl i indtastning.";
    // Just over the highest percentage accepted, which is 99.9.
    QTest::newRow("above 99.9") << "99.91" << WaitingRequestKind::Percent << "Højeste procent er 99.9";
    QTest::newRow("two points") << "1.2.3" << WaitingRequestKind::Percent << "Fejl i indtastning.";
  }

  void refusedRequestAddsNothing() {
    QFETCH(QString, input);
    QFETCH(WaitingRequestKind, kind);
    QFETCH(QString, message);
    // Both request functions must refuse the same inputs with the same messages, so each row runs
    // in both modes.
    for (const EventModes mode : {EventModes::OneEvent, EventModes::TwoEvents}) {
      AppState s = SumSeven();
      s.EventMode = mode;
      OneEventWaitingReport(s);
      s.WaitInput = input.toStdString();
      bool pending = true;
      const WaitingAnswer answer = mode == EventModes::OneEvent
                                       ? OneEventWaitingRequest(s, kind, pending)
                                       : TwoEventWaitingRequest(s, 1.0 / 6, kind, pending);
      QCOMPARE(QString::fromStdString(answer.message), message);
      QVERIFY(answer.lines.empty());
      QVERIFY(pending);  // the next accepted request still brings the heading
    }
  }

  // Each two-event request works with its column's probability and limit.
  void twoEventRequestsUseTheirColumnsProbability() {
    AppState s = TwoEvents(6.0 / 36, 0.5, 1.0 / 36);
    // If a request used this leftover limit, the open range of A below would not end at 55.
    TwoEventWaitingColumn(s, s.ProbabilityAB, "1/36");  // leaves the limit of A*B
    const QStringList heading = {" ", " ", " Procent       Talområde", " "};
    struct Request {
      double p;
      // Each column has its own flag, so a heading shown for A does not use up the one for B.
      bool* pending;
      WaitingRequestKind kind;
      std::string input;
      QStringList lines;
      int32_t limit;
    };
    bool pendingA = true;
    bool pendingB = true;
    // The requests go A, B, A. The third has no heading because A's flag is already cleared, and
    // its limit must be back at 55 after B's 15. The star marks what was typed: the range in one
    // kind of request, the percentage in the other.
    const Request requests[] = {
        {s.ProbabilityA, &pendingA, WaitingRequestKind::Range, "10..",
         heading + QStringList("   19.38 %      10 .. 55 *"), 55},
        {s.ProbabilityB, &pendingB, WaitingRequestKind::Percent, "90",
         heading + QStringList("   90.00 %*      1 .. 4"), 15},
        {s.ProbabilityA, &pendingA, WaitingRequestKind::Range, "2", {"   13.89 %       2 .. 2 *"}, 55},
    };
    for (const Request& r : requests) {
      s.WaitInput = r.input;
      QCOMPARE(Lines(TwoEventWaitingRequest(s, r.p, r.kind, *r.pending).lines), r.lines);
      // The request stores its column's probability in the state, so the value left by the
      // previous column cannot leak into it.
      QCOMPARE(s.Probability, r.p);
      QCOMPARE(s.WaitLimit, r.limit);
    }
  }

  void printAndClipboardAssemblies_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("headingBlock");
    QTest::newRow("no heading") << "" << QStringList();
    // Only an empty text or exactly one blank means no heading; two blanks are kept as one, so the
    // text is not trimmed first. A heading that counts is followed by a blank line.
    QTest::newRow("one blank is no heading") << " " << QStringList();
    QTest::newRow("heading") << "Klasse 3b" << QStringList({"Klasse 3b", " "});
    QTest::newRow("two blanks") << "  " << QStringList({"  ", " "});
  }

  void printAndClipboardAssemblies() {
    QFETCH(QString, heading);
    QFETCH(QStringList, headingBlock);
    const QStringList report = {" ", " Sandsynlighed: p = 6/36 = 0.167", " "};
    const QStringList a = {"a1", "a2"};
    const QStringList b = {"b1"};
    const QStringList ab = {"ab1", "ab2"};
    const std::string head = heading.toStdString();

    // The printed form never contains the heading, while the clipboard form places it between the
    // opening blank line and the report.
    QCOMPARE(Lines(OneEventAltResultLines(Std(report))), QStringList(" ") + report);
    QCOMPARE(Lines(OneEventClipboardLines(head, Std(report))), QStringList(" ") + headingBlock + report);

    // Each section is a title, a blank line and the column. Blank lines stand between the sections
    // but not after the last.
    const QStringList sections = {" Hændelse A",   " ", "a1",  "a2", " ", " Hændelse B", " ", "b1", " ",
                                  " Hændelse A*B", " ", "ab1", "ab2"};
    QCOMPARE(Lines(TwoEventAltResultLines(Std(a), Std(b), Std(ab))), sections);
    // One more blank line stands before the sections than in the one-event form, so without a
    // heading the text opens with two.
    QCOMPARE(Lines(TwoEventClipboardLines(head, Std(a), Std(b), Std(ab))),
             QStringList(" ") + headingBlock + QStringList(" ") + sections);
  }
};

ZERBO_TEST_APPLESS_MAIN(WaitingReportTest)
#include "WaitingReportTest.moc"

// The waiting-time windows' lines built without a window: reports, request answers, and the
// print and clipboard assemblies.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "reports/WaitingReport.h"

namespace {

// A table row that ends in a one-digit throw has 29 characters, so eleven blanks bring the moments
// to column 41.
const std::string Blanks11(11, ' ');
// After the ten characters of the percentage, these blanks skip the left and middle ranges, so a
// typed range lands under the last heading.
const std::string Blanks42(42, ' ');

// Two dice and the pip sum 7: 6 of 36 outcomes.
AppState SumSeven() {
  // Count, outcomes and probability are set separately and must agree: the first report line shows
  // the fraction as well as the decimal. A test that changes one must change the others if it
  // reads that line.
  AppState s;
  s.EventMode = EventModes::OneEvent;
  s.EventCount = 6;
  s.OutcomeCount = 36;
  s.Probability = 6.0 / 36;
  return s;
}

AppState TwoEvents(double pa, double pb, double pab) {
  AppState s;
  s.EventMode = EventModes::TwoEvents;
  s.ProbabilityA = pa;
  s.ProbabilityB = pb;
  s.ProbabilityAB = pab;
  return s;
}

// An upper end is the first throw n where 1 - (5/6)^n reaches the percentage: for 50 % three
// throws give 0.421 and four give 0.518, so the row ends at 4. The moments are 1/p = 6, (1-p)/p^2
// = 30 and its root 5.48; here they stand below the table, not beside it.
const LineList TwoEventSumSevenColumn = {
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

// The first list is taken by value, so the caller's own list stays unchanged and calls can be
// nested.
LineList Joined(LineList first, const LineList& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

TEST(WaitingReportLines, OneEventWorkedExampleLineForLine) {
  AppState s = SumSeven();
  // A stale limit on purpose: the report must replace it with the one for p = 1/6, which is 55.
  s.WaitLimit = 7;
  const WaitingReport report = OneEventWaitingReport(s);
  EXPECT_EQ(report.lines, (LineList{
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
  EXPECT_TRUE(report.takesRequests);
  EXPECT_TRUE(report.message.empty());
  EXPECT_EQ(s.WaitLimit, 55);
  // The table has nine rows and the 99 % row is the ninth, so the stored rows are not counted from
  // 0.
  EXPECT_EQ(s.FractileLines[9], "    99 %               1 .. 26");
}

// The moments start in column 41 whatever the number of digits of the rows.
TEST(WaitingReportLines, OneEventMomentsStandInColumn41) {
  const std::string prefixes[] = {"   Middeltal :", "   Varians   :", "   Stand.afv.:"};
  for (const double p : {0.5, 1.0 / 6, 1.0 / 1296, 1.0 / 46656}) {
    AppState s = SumSeven();
    // The counts stay at 6 of 36, which does no harm since only the moments are read. At 1/46656
    // the upper ends in these rows have five digits, so the gap must shrink from eleven blanks to
    // seven.
    s.Probability = p;
    const LineList lines = OneEventWaitingReport(s).lines;
    // Indexes 7 to 9 are the 25, 50 and 75 % rows, and 14 is the length of each prefix. substr
    // throws if a row is shorter than 40 characters.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(lines.at(7 + i).substr(40, 14), prefixes[i]) << p;
  }
}

TEST(WaitingReportLines, EventThatNeverOrAlwaysOccursHasNoTable) {
  struct Case {
    const char* name;
    int count;
    std::string line;
    std::string message;
  };
  const Case cases[] = {
      {"never", 0, " Sandsynlighed: p = 0/36 = 0.0000000", " Hændelsen indtræffer ikke i nogen forsøg. "},
      {"always", 36, " Sandsynlighed: p = 36/36 = 1.0000000", " Hændelsen indtræffer i alle forsøg. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppState s = SumSeven();
    s.EventCount = c.count;
    // The division gives exactly 0.0 and 1.0, the two values for which there is no waiting table
    // and no request is taken.
    s.Probability = c.count / 36.0;
    s.WaitLimit = 7;
    const WaitingReport report = OneEventWaitingReport(s);
    EXPECT_EQ(report.lines, (LineList{" ", c.line, " "}));
    EXPECT_EQ(report.message, c.message);
    EXPECT_FALSE(report.takesRequests);
    // No limit is worked out without a table, so the earlier value stays.
    EXPECT_EQ(s.WaitLimit, 7);

    const WaitingReport column = TwoEventWaitingColumn(s, c.count / 36.0, std::to_string(c.count) + "/36");
    EXPECT_EQ(column.lines, (LineList{" ", c.line, " "}));
    EXPECT_EQ(column.message, c.message);
    EXPECT_FALSE(column.takesRequests);
  }
}

// Two dice, A: sum 7, B: a pair, so A*B never occurs.
TEST(WaitingReportLines, TwoEventWorkedExampleColumnByColumn) {
  AppState s = TwoEvents(6.0 / 36, 6.0 / 36, 0);
  const WaitingReport a = TwoEventWaitingColumn(s, s.ProbabilityA, "6/36");
  EXPECT_EQ(a.lines, TwoEventSumSevenColumn);
  EXPECT_TRUE(a.message.empty());
  EXPECT_EQ(s.WaitLimit, 55);
  // The column stores its own probability in the state, but an event that never occurs sets no
  // limit, so A's 55 remains. WaitLimit after several columns is thus not necessarily that of the
  // last one.
  const WaitingReport ab = TwoEventWaitingColumn(s, s.ProbabilityAB, "0/36");
  EXPECT_EQ(ab.lines, (LineList{" ", " Sandsynlighed: p = 0/36 = 0.0000000", " "}));
  EXPECT_EQ(ab.message, std::string(NeverOccursText));
  EXPECT_EQ(s.Probability, 0.0);
  EXPECT_EQ(s.WaitLimit, 55);
}

TEST(WaitingRequestAnswers, OneEventRequestsUnderOneHeading) {
  AppState s = SumSeven();
  // The report has to run before the requests, because it sets the limit that "10.." uses as its
  // upper end.
  OneEventWaitingReport(s);
  bool pending = true;
  LineList added;
  LineList spoken;
  // The range 3..5 has (5/6)^2 - (5/6)^5 = 0.2926. An open range counts all later throws, (5/6)^9
  // = 0.1938, though it is printed as ending at 55. The middle range leaves half of the rest on
  // each side: 50 % runs from the 25 % to the 75 % fractile, 2 .. 8.
  const std::pair<const char*, WaitingRequestKind> requests[] = {{"3..5", WaitingRequestKind::Range},
                                                                 {"10..", WaitingRequestKind::Range},
                                                                 {"50", WaitingRequestKind::Percent},
                                                                 {"90", WaitingRequestKind::Percent}};
  for (const auto& [input, kind] : requests) {
    s.WaitInput = input;
    const WaitingAnswer answer = OneEventWaitingRequest(s, kind, pending);
    EXPECT_TRUE(answer.message.empty()) << input;
    added = Joined(added, answer.lines);
    spoken = Joined(spoken, answer.spoken);
  }
  EXPECT_FALSE(pending);
  // A screen reader is told each number with its column's name, and no heading.
  EXPECT_EQ(spoken, (LineList{"Indtastet område 3 .. 5: 29.26 %", "Indtastet område 10 .. 55: 19.38 %",
                              "50.00 %: venstreområde 1 .. 4, midterområde 2 .. 8",
                              "90.00 %: venstreområde 1 .. 13, midterområde 1 .. 17"}));
  // Four requests share one heading of four lines, since the first accepted one clears the pending
  // flag.
  EXPECT_EQ(added,
            (LineList{" ", " ", " Procentværdi    Venstreområde    Midterområde    Indtastet område", " ",
                      "   29.26 %" + Blanks42 + "    3 .. 5", "   19.38 %" + Blanks42 + "   10 .. 55",
                      "   50.00 %          1 .. 4          2 .. 8",
                      "   90.00 %          1 .. 13         1 .. 17"}));
}

TEST(WaitingRequestAnswers, RefusedRequestAddsNothing) {
  struct Case {
    const char* name;
    std::string input;
    WaitingRequestKind kind;
    std::string message;
  };
  // A single dot is read as a range starting at 0, not as a typing error, and 99.91 is refused
  // rather than rounded down to 99.9.
  const Case cases[] = {
      {"range from 0", "0..5", WaitingRequestKind::Range, "Talområdet kan ikke starte ved 0"},
      {"single dot", ".", WaitingRequestKind::Range, "Talområdet kan ikke starte ved 0"},
      {"five digits", "12345", WaitingRequestKind::Range, "Fejl i indtastning."},
      {"above 99.9", "99.91", WaitingRequestKind::Percent, "Højeste procent er 99.9"},
      {"two points", "1.2.3", WaitingRequestKind::Percent, "Fejl i indtastning."},
  };
  for (const Case& c : cases) {
    for (const EventModes mode : {EventModes::OneEvent, EventModes::TwoEvents}) {
      SCOPED_TRACE(std::string(c.name) + (mode == EventModes::OneEvent ? ", one event" : ", two events"));
      AppState s = SumSeven();
      s.EventMode = mode;
      // Run in both modes to give the state a limit; the two-event request is handed its
      // probability as an argument instead.
      OneEventWaitingReport(s);
      s.WaitInput = c.input;
      bool pending = true;
      const WaitingAnswer answer = mode == EventModes::OneEvent
                                       ? OneEventWaitingRequest(s, c.kind, pending)
                                       : TwoEventWaitingRequest(s, 1.0 / 6, c.kind, pending);
      EXPECT_EQ(answer.message, c.message);
      EXPECT_TRUE(answer.lines.empty());
      EXPECT_TRUE(answer.spoken.empty());
      EXPECT_TRUE(pending);  // the next accepted request still brings the heading
    }
  }
}

// Each two-event request works with its column's probability and limit.
TEST(WaitingRequestAnswers, TwoEventRequestsUseTheirColumnsProbability) {
  AppState s = TwoEvents(6.0 / 36, 0.5, 1.0 / 36);
  TwoEventWaitingColumn(s, s.ProbabilityAB, "1/36");  // leaves the limit of A*B
  const LineList heading = {" ", " ", " Procent       Talområde", " "};
  struct Request {
    double p;
    // Each column has its own flag, so B's first request brings a heading although A's has already
    // been shown, and A's second request brings none.
    bool* pending;
    WaitingRequestKind kind;
    std::string input;
    LineList lines;
    int32_t limit;
    std::string spoken;
  };
  bool pendingA = true;
  bool pendingB = true;
  // The asterisk follows the value the user typed: the range in a range request, the percentage in
  // a percent request. For B, 90 % ends at throw 4, because 1 - 0.5^3 = 0.875 falls short and 1 -
  // 0.5^4 = 0.9375 does not.
  const Request requests[] = {
      {s.ProbabilityA, &pendingA, WaitingRequestKind::Range, "10..",
       Joined(heading, {"   19.38 %      10 .. 55 *"}), 55, "Talområde 10 .. 55: 19.38 %"},
      {s.ProbabilityB, &pendingB, WaitingRequestKind::Percent, "90",
       Joined(heading, {"   90.00 %*      1 .. 4"}), 15, "90.00 %: talområde 1 .. 4"},
      {s.ProbabilityA,
       &pendingA,
       WaitingRequestKind::Range,
       "2",
       {"   13.89 %       2 .. 2 *"},
       55,
       "Talområde 2 .. 2: 13.89 %"},
  };
  for (const Request& r : requests) {
    s.WaitInput = r.input;
    const WaitingAnswer answer = TwoEventWaitingRequest(s, r.p, r.kind, *r.pending);
    EXPECT_EQ(answer.lines, r.lines) << r.input;
    EXPECT_EQ(answer.spoken, LineList{r.spoken}) << r.input;
    EXPECT_EQ(s.Probability, r.p) << r.input;
    // The limit has to follow the probability of the request: 55 for A, 15 for B and 55 again,
    // whatever the previous column or request left behind.
    EXPECT_EQ(s.WaitLimit, r.limit) << r.input;
  }
}

TEST(WaitingPrintLines, PrintAndClipboardAssemblies) {
  struct Case {
    const char* name;
    std::string heading;
    LineList headingBlock;
  };
  // Just the empty text and one single blank mean no heading; two blanks already count as one. A
  // heading is followed by a blank line of its own.
  const Case cases[] = {
      {"no heading", "", {}},
      {"one blank is no heading", " ", {}},
      {"heading", "Klasse 3b", {"Klasse 3b", " "}},
      {"two blanks", "  ", {"  ", " "}},
  };
  const LineList report = {" ", " Sandsynlighed: p = 6/36 = 0.167", " "};
  const LineList a = {"a1", "a2"};
  const LineList b = {"b1"};
  const LineList ab = {"ab1", "ab2"};
  // Blank lines separate the sections, with none before the first or after the last.
  const LineList sections = {" Hændelse A",   " ", "a1",  "a2", " ", " Hændelse B", " ", "b1", " ",
                             " Hændelse A*B", " ", "ab1", "ab2"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OneEventAltResultLines(report), Joined({" "}, report));
    EXPECT_EQ(OneEventClipboardLines(c.heading, report), Joined(Joined({" "}, c.headingBlock), report));
    EXPECT_EQ(TwoEventAltResultLines(a, b, ab), sections);
    // The clipboard text has one more blank line ahead of the sections, so without a heading it
    // starts with two, and with one there are two between the heading and "Hændelse A".
    EXPECT_EQ(TwoEventClipboardLines(c.heading, a, b, ab),
              Joined(Joined(Joined({" "}, c.headingBlock), {" "}), sections));
  }
}

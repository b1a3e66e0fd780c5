// The answers as a screen reader is told them: the lines of each report that answer its question,
// in the words of the screen without the blanks that align them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/Answers.h"
#include "reports/OneEventReport.h"
#include "reports/TwoEventReport.h"
#include "tests/TestEvents.h"

namespace {

TEST(SpokenTest, RunsOfBlanksBecomeOneAndTheEndsLoseTheirs) {
  const struct {
    std::string line, spoken;
  } cases[] = {
      {"      Sandsynlighed: 27/216= 1/8  ( 0.125 )", "Sandsynlighed: 27/216= 1/8 ( 0.125 )"},
      {" P(A*B)=        2/36=          1/18   ( 0.0556 )", "P(A*B)= 2/36= 1/18 ( 0.0556 )"},
      {"    3.23 %   10 .. 10 *  ", "3.23 % 10 .. 10 *"},
      {"Ja", "Ja"},
      {"   ", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Spoken(c.line), c.spoken) << '"' << c.line << '"';
  EXPECT_EQ(SpokenLines({" ", " Antal kast: 20", "", " 90%-konfidensinterval:  0.105 .. 0.455"}),
            (LineList{"Antal kast: 20", "90%-konfidensinterval: 0.105 .. 0.455"}));
}

LineList OneEventReportOf(int dice, const EventTexts& e) {
  AppState s;
  s.EventMode = EventModes::OneEvent;
  s.DiceCount = dice;
  s.WorkingEvent = EventOf(e);
  return OneEventReportLines(s);
}

// One criterion: its probability line; several: the combined event's, the last of the report.
TEST(OneEventAnswerTest, TheEventsProbabilityLine) {
  EXPECT_EQ(OneEventAnswer(OneEventReportOf(3, {.sum = "10"})),
            LineList{"Sandsynlighed: 27/216= 1/8 ( 0.125 )"});
  EXPECT_EQ(OneEventAnswer(OneEventReportOf(2, {.sum = "7", .max = "6"})),
            LineList{"Sandsynlighed: 2/36= 1/18 ( 0.0556 )"});
  EXPECT_EQ(OneEventAnswer(OneEventReportOf(2, {.sum = "13"})), LineList{"Sandsynlighed: 0"});
  // A refused pattern leaves a report of one blank line, and no answer.
  EXPECT_EQ(OneEventAnswer(OneEventReportOf(2, {.pattern = "abc"})), LineList{});
}

TEST(TwoEventAnswerTest, PofAPofBAndPofBoth) {
  AppState s;
  s.EventMode = EventModes::TwoEvents;
  s.DiceCount = 2;
  s.EventA = EventOf({.sum = "7"});
  s.EventB = EventOf({.max = "6"});
  EXPECT_EQ(
      TwoEventAnswer(TwoEventReportLines(s).lines),
      (LineList{"P(A): 6/36= 1/6 ( 0.167 )", "P(B): 11/36 ( 0.306 )", "P(A*B)= 2/36= 1/18 ( 0.0556 )"}));
  // A combined event's own line, not those of its criteria, as the dialog states it.
  s.EventA = EventOf({.sum = "7", .min = "3"});
  s.CombinedA = true;
  EXPECT_EQ(TwoEventAnswer(TwoEventReportLines(s).lines),
            (LineList{"P(A): 2/36= 1/18 ( 0.0556 )", "P(B): 11/36 ( 0.306 )", "P(A*B)= 0"}));
}

TEST(TitleAnswerTest, TheFirstLineThatIsNotBlankWithWhatStandsBesideIt) {
  EXPECT_EQ(TitleAnswer({" ", "Øjentalsum-fordeling     Antal terninger: 3", " "}),
            (LineList{"Øjentalsum-fordeling", "Antal terninger: 3"}));
  EXPECT_EQ(TitleAnswer({" Hændelsen for 1 til 6 terninger     Rapporten: 4 terninger   "}),
            (LineList{"Hændelsen for 1 til 6 terninger", "Rapporten: 4 terninger"}));
  EXPECT_EQ(TitleAnswer({"  Ventetid  for A "}), LineList{"Ventetid for A"});
  EXPECT_EQ(TitleAnswer({" ", ""}), LineList{});
}

TEST(ThrowAnswerTest, TheThrowAColonAndTheAnswer) {
  EXPECT_EQ(ThrowAnswer("136", "136 Ja"), "136: Ja");
  EXPECT_EQ(ThrowAnswer("66", "66 Nej"), "66: Nej");
  EXPECT_EQ(ThrowAnswer("12", "21 Ja"), "21 Ja");
  EXPECT_EQ(ThrowAnswer("", " Ja"), "Ja");
}

}  // namespace

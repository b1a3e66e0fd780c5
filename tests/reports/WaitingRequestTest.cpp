// The two waiting-time requests: a throw range answered with its probability, a percentage with its ranges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Waiting.h"
#include "reports/WaitingReport.h"

namespace {

const std::string Gap42(42, ' ');
constexpr EventModes One = EventModes::OneEvent;
constexpr EventModes Two = EventModes::TwoEvents;

class WaitingRequest : public ::testing::Test {
 protected:
  WaitingRequest() {
    s.Probability = 1.0 / 6;
    s.WaitLimit = WaitLimitFor(s.Probability);
    s.WaitLine = "earlier line";
  }

  void Range(const std::string& input, EventModes mode = One) {
    s.EventMode = mode;
    s.WaitInput = input;
    RangeToPercentLine(s);
  }

  void Percent(const std::string& input, EventModes mode = One) {
    s.EventMode = mode;
    s.WaitInput = input;
    PercentToRangeLine(s);
  }

  // A refused request leaves the line as it was and says what the window shows.
  void ExpectRefused(const std::string& input, int32_t status, std::string_view message) {
    EXPECT_TRUE(s.CancelFlag) << input;
    EXPECT_EQ(s.RangeStatus, status) << input;
    EXPECT_EQ(s.ErrorText, message) << input;
    EXPECT_EQ(s.WaitLine, "earlier line") << input;
    EXPECT_EQ(s.WaitLimit, 55) << input;
  }

  AppState s;
};

struct LineCase {
  std::string input;
  EventModes mode;
  std::string line;
};

TEST_F(WaitingRequest, RangesGiveTheirProbability) {
  const LineCase cases[] = {
      {"3..5", One, "   29.26 %" + Gap42 + "    3 .. 5"},
      {"10..", One, "   19.38 %" + Gap42 + "   10 .. 55"},
      {"..2", One, "   30.56 %" + Gap42 + "    1 .. 2"},
      {"3..5", Two, "   29.26 %       3 .. 5 *"},
      {"10..", Two, "   19.38 %      10 .. 55 *"},
      {"..2", Two, "   30.56 %       1 .. 2 *"},
      {"7", One, "    5.58 %" + Gap42 + "    7 .. 7"},      // exactly throw 7
      {"9..4", One, "   23.26 %" + Gap42 + "    9 .. 4"},   // throw 9 or later
      {"60..", One, "    0.00 %" + Gap42 + "   60 .. 55"},  // beyond WaitLimit: throw 60 or later
      {"..", One, "  100.00 %" + Gap42 + "    1 .. 0"},     // throw 1 or later
      {"3.5", One, "   11.57 %" + Gap42 + "    3 .. 3"},    // pieces are read as far as they go
      {"3x..9", One,
       "   69.44 %" + Gap42 + "    3 .. 55"},  // a malformed lower end leaves the upper end open
      {" 4..06", One, "   24.38 %" + Gap42 + "    4 .. 6"},
      {"1..2147483647", One, "  100.00 %" + Gap42 + "    1 .. 2147483647"},
  };
  for (const LineCase& c : cases) {
    Range(c.input, c.mode);
    EXPECT_FALSE(s.CancelFlag) << c.input;
    EXPECT_EQ(s.WaitLine, c.line) << c.input;
  }
}

TEST_F(WaitingRequest, RangeLineHasItsLowerEndInColumns53To57) {
  Range("123..4567");
  EXPECT_EQ(s.WaitLine.substr(52, 5), "  123");
}

TEST_F(WaitingRequest, RangesStartingAtZeroAreRejectedWithTheirMessage) {
  for (const char* input : {"0", "0..5", ".", ".5", "00.."}) {
    s.RangeStatus = 0;
    Range(input);
    ExpectRefused(input, -1, RangeZeroErrorText);
  }
}

TEST_F(WaitingRequest, UnreadableRangesAreInputErrors) {
  // Five characters without "..", signs, and numbers beyond 32 bits.
  for (const char* input : {"12345", "3.5.7", "-3", "+3", "3..-5", "-3..", "..-2", "..+2", "..2147483648",
                            "2147483648..", "1..99999999999"}) {
    s.RangeStatus = -1;  // left by an earlier rejection
    s.ErrorText = RangeZeroErrorText;
    Range(input);
    ExpectRefused(input, 0, InputErrorText);
  }
}

TEST_F(WaitingRequest, PercentagesGiveLeftAndMiddleRanges) {
  const LineCase cases[] = {
      {"50", One, "   50.00 %          1 .. 4          2 .. 8"},
      {"90", One, "   90.00 %          1 .. 13         1 .. 17"},
      {"50", Two, "   50.00 %*      1 .. 4"},
      {"90", Two, "   90.00 %*      1 .. 13"},
      {"0", One, "    0.00 %          1 .. 0          4 .. 4"},  // the median twice
      {"99.9", One, "   99.90 %          1 .. 38         1 .. 42"},
      {"12.5", One, "   12.50 %          1 .. 1          4 .. 5"},
      {".5", Two, "    0.50 %*      1 .. 1"},
      {"50.", Two, "   50.00 %*      1 .. 4"},
      {" 0050", Two, "   50.00 %*      1 .. 4"},
      {"0." + std::string(400, '0') + "1", Two, "    0.00 %*      1 .. 0"},
  };
  for (const LineCase& c : cases) {
    s.RangeStatus = -1;
    Percent(c.input, c.mode);
    EXPECT_FALSE(s.CancelFlag) << c.input;
    EXPECT_EQ(s.RangeStatus, 0) << c.input;
    EXPECT_EQ(s.WaitLine, c.line) << c.input;
  }
}

TEST_F(WaitingRequest, MiddleRangeStartsInColumn38) {
  for (const char* input : {"50", "90", "99.9"}) {
    Percent(input);
    EXPECT_EQ(s.WaitLine.find(" .. ", 25), 37u) << input;
  }
}

// An even pip sum of two dice, p = 1/2, comes at the first throw with 50 %: the left range ends at
// throw 1, where the odd whole fractile once ended a throw too far.
TEST_F(WaitingRequest, AnExactFractileEndsAtItsOwnThrow) {
  s.Probability = 0.5;
  s.WaitLimit = WaitLimitFor(s.Probability);
  Percent("50");
  EXPECT_EQ(s.WaitLine, "   50.00 %          1 .. 1          1 .. 2");
}

TEST_F(WaitingRequest, PercentagesAbove99Point9AreRejectedWithTheirMessage) {
  for (const std::string& input :
       std::vector<std::string>{"99.91", "100", "1000000", "1" + std::string(400, '0')}) {
    Percent(input);
    ExpectRefused(input, -1, PercentTooHighErrorText);
  }
}

TEST_F(WaitingRequest, MalformedPercentagesAreInputErrors) {
  for (const char* input : {"1.2.3", "100.2.3", ".", "", "abc", "-5", "+5", "5e1", "5 ", "1,5"}) {
    Percent(input);
    ExpectRefused(input, 0, InputErrorText);
  }
}

TEST_F(WaitingRequest, NoRequestIsAnsweredForACertainOrImpossibleEvent) {
  for (double p : {0.0, 1.0}) {
    s.Probability = p;
    Range("3..5");
    ExpectRefused("3..5", 0, InputErrorText);
    Percent("50");
    ExpectRefused("50", 0, InputErrorText);
  }
}

}  // namespace

// Fuzzes the waiting-time range and percentage requests with any text and any probability.
// Lines: the probability as "k/n", the layout ("2" for two events, else one), then one request a
// line: "%" and a percentage, or a throw range.
#include <charconv>
#include <string>
#include <vector>

#include "engine/Waiting.h"
#include "fuzz/FuzzInput.h"
#include "reports/WaitingReport.h"

namespace {

// "k/n" with 0 < k < n <= 46656 gives k / n; anything else 1/6. The windows ask about no other
// probabilities: each is a count of outcomes of at most six dice over the outcomes, or over the
// outcomes of a condition. (Far below 1/46656 the left and middle ranges of a percentage line
// grow so long that no blank is left between them.)
double ProbabilityFrom(const std::string& text) {
  const size_t slash = text.find('/');
  int64_t k = 0;
  int64_t n = 0;
  if (slash != std::string::npos && slash <= 5 && text.size() - slash - 1 <= 5) {
    const auto [kEnd, kError] = std::from_chars(text.data(), text.data() + slash, k);
    const auto [nEnd, nError] = std::from_chars(text.data() + slash + 1, text.data() + text.size(), n);
    const bool read = kError == std::errc() && nError == std::errc() && kEnd == text.data() + slash &&
                      nEnd == text.data() + text.size();
    if (read && k > 0 && k < n && n <= 46656) return static_cast<double>(k) / static_cast<double>(n);
  }
  return 1.0 / 6.0;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// A whole number written by Int or Plain.
int64_t Whole(const std::string& word) {
  int64_t value = -1;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  FUZZ_CHECK(error == std::errc() && end == word.data() + word.size());
  return value;
}

// A percentage written by Fixed(x, 8, 2): 0 to 100 with two decimals.
void CheckPercent(const std::string& line, const std::string& word) {
  FUZZ_CHECK(line.size() >= 8 && line.substr(0, 8).find_first_not_of(' ') != std::string::npos);
  double value = -1.0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  FUZZ_CHECK(error == std::errc() && end == word.data() + word.size());
  FUZZ_CHECK(value >= 0.0 && value <= 100.0);
  FUZZ_CHECK(word.size() >= 4 && word[word.size() - 3] == '.');
}

void CheckRangeLine(const AppState& s) {
  const std::vector<std::string> w = Words(s.WaitLine);
  const bool two = s.EventMode == EventModes::TwoEvents;
  FUZZ_CHECK(w.size() == (two ? 6u : 5u));
  CheckPercent(s.WaitLine, w[0]);
  FUZZ_CHECK(w[1] == "%" && w[3] == "..");
  FUZZ_CHECK(Whole(w[2]) >= 1 && Whole(w[4]) >= 0);
  if (two) {
    FUZZ_CHECK(w[5] == "*");
  } else {
    FUZZ_CHECK(s.WaitLine.substr(10, 42) == std::string(42, ' '));  // lo stands in columns 53 to 57
  }
}

void CheckPercentLine(const AppState& s) {
  const std::vector<std::string> w = Words(s.WaitLine);
  const bool two = s.EventMode == EventModes::TwoEvents;
  FUZZ_CHECK(w.size() == (two ? 5u : 8u));
  CheckPercent(s.WaitLine, w[0]);
  FUZZ_CHECK(w[1] == (two ? "%*" : "%") && w[2] == "1" && w[3] == "..");
  const int64_t left = Whole(w[4]);
  FUZZ_CHECK(left >= 0 && left <= s.WaitLimit);
  if (two) return;
  const int64_t low = Whole(w[5]);
  const int64_t high = Whole(w[7]);
  FUZZ_CHECK(w[6] == "..");
  FUZZ_CHECK(low >= 0 && low <= high && high <= s.WaitLimit);
  if (w[4].size() + w[5].size() <= 12) FUZZ_CHECK(s.WaitLine.find(" .. ", 24) == 37);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzLines in(data, size);
  AppState& s = FreshState();
  s.Probability = ProbabilityFrom(in.Line(0));
  s.EventMode = in.Line(1) == "2" ? EventModes::TwoEvents : EventModes::OneEvent;

  // The window's report: moments, fractile rows, and the open upper end of a range.
  ComputeWaitingMoments(s);
  FUZZ_CHECK(s.MeanText.rfind("   Middeltal :", 0) == 0);
  int32_t lastBefore = 0;
  for (int i = 1; i <= 9; ++i) {
    BuildFractileRow(s, i, s.EventMode == EventModes::TwoEvents ? " %   " : " %        ");
    const int32_t last = ThrowsForFraction(s.Probability, FractileFractions[static_cast<size_t>(i)]).Last;
    FUZZ_CHECK(last >= lastBefore);
    lastBefore = last;
  }
  s.WaitLimit = WaitLimitFor(s.Probability);
  FUZZ_CHECK(s.WaitLimit >= lastBefore);
  const auto fractiles = s.FractileLines;
  const double p = s.Probability;
  const int32_t waitLimit = s.WaitLimit;

  for (size_t i = 2; i < in.Count(); ++i) {
    const std::string request = in.Line(i);
    const bool percent = !request.empty() && request[0] == '%';
    s.WaitInput = percent ? request.substr(1) : request;
    const std::string lineBefore = s.WaitLine;
    if (percent) {
      PercentToRangeLine(s);
    } else {
      RangeToPercentLine(s);
    }
    if (s.CancelFlag) {
      // Refused: the message of its own, or the window's general one; the line stays.
      FUZZ_CHECK(s.WaitLine == lineBefore);
      FUZZ_CHECK(s.RangeStatus == 0 || s.RangeStatus == -1);
      if (s.RangeStatus == -1) {
        FUZZ_CHECK(s.ErrorText == (percent ? PercentTooHighErrorText : RangeZeroErrorText));
      } else {
        FUZZ_CHECK(s.ErrorText == InputErrorText);
      }
    } else if (percent) {
      CheckPercentLine(s);
    } else {
      CheckRangeLine(s);
    }
    FUZZ_CHECK(s.Probability == p && s.WaitLimit == waitLimit && s.FractileLines == fractiles);
  }
  return 0;
}

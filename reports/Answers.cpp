// The answers as they are spoken.
#include "reports/Answers.h"

#include <algorithm>

#include "reports/GuessReport.h"
#include "reports/OneEventReport.h"
#include "reports/TwoEventReport.h"

namespace {

// The blanks that part a title from what stands beside it on its line.
constexpr std::string_view TitleGap = "   ";

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

}  // namespace

std::string Spoken(std::string_view line) {
  std::string spoken;
  spoken.reserve(line.size());
  bool blank = false;
  for (const char c : line) {
    if (c == ' ') {
      blank = !spoken.empty();
      continue;
    }
    if (blank) spoken += ' ';
    blank = false;
    spoken += c;
  }
  return spoken;
}

LineList SpokenLines(const LineList& lines) {
  LineList spoken;
  for (const std::string& line : lines) {
    std::string words = Spoken(line);
    if (!words.empty()) spoken.push_back(std::move(words));
  }
  return spoken;
}

LineList OneEventAnswer(const LineList& report) {
  const auto last = std::find_if(report.rbegin(), report.rend(), [](const std::string& line) {
    return StartsWith(line, OneEventProbabilityLabel);
  });
  if (last == report.rend()) return {};
  return {Spoken(*last)};
}

LineList TwoEventAnswer(const LineList& report) {
  LineList answer;
  for (const std::string& line : report) {
    std::string words = Spoken(line);
    if (StartsWith(words, "P(A):") || StartsWith(words, "P(B):") || StartsWith(words, Spoken(HeadAandB))) {
      answer.push_back(std::move(words));
    }
  }
  return answer;
}

LineList GuessAnswer(const LineList& lines) {
  LineList answer;
  for (const std::string& line : lines) {
    if (StartsWith(line, GuessLineStart)) answer.push_back(Spoken(line));
  }
  return answer;
}

LineList CrossTableAnswer(const LineList& report) {
  for (size_t k = 0; k + 1 < report.size(); ++k) {
    if (StartsWith(Spoken(report[k]), "A og B er ")) return {Spoken(report[k]), Spoken(report[k + 1])};
  }
  return {};
}

LineList DiceCountAnswer(const LineList& report) {
  LineList answer = TitleAnswer(report);
  for (size_t k = 0; k < report.size(); ++k) {
    std::string words = Spoken(report[k]);
    if (StartsWith(words, "Udeladt:") || StartsWith(words, "Intet antal")) {
      // The note runs on over the lines that follow it up to a blank one: read as one sentence.
      for (++k; k < report.size() && !Spoken(report[k]).empty(); ++k) words += ' ' + Spoken(report[k]);
      answer.push_back(std::move(words));
      break;
    }
  }
  return answer;
}

LineList TitleAnswer(const LineList& report) {
  for (const std::string& line : report) {
    // A wide gap parts the title from what stands beside it ("Antal terninger: 3"): each is a
    // line of its own, so that the two are not read as one sentence.
    LineList parts;
    size_t start = 0;
    for (size_t gap = line.find(TitleGap); gap != std::string::npos; gap = line.find(TitleGap, start)) {
      parts.push_back(line.substr(start, gap - start));
      start = line.find_first_not_of(' ', gap);
      if (start == std::string::npos) start = line.size();
    }
    parts.push_back(line.substr(start));
    LineList answer = SpokenLines(parts);
    if (!answer.empty()) return answer;
  }
  return {};
}

std::string ThrowAnswer(std::string_view throwText, std::string_view answered) {
  if (throwText.empty() || !StartsWith(answered, throwText)) return Spoken(answered);
  return std::string(throwText) + ": " + Spoken(answered.substr(throwText.size()));
}

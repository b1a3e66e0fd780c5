// AppState: the one record that holds all state of the current work, with its event types and limits.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Fixed limits of the data model. Arrays counted from 1 have one slot more; slot 0 stays unused.
inline constexpr int MaxDice = 6;
inline constexpr int FaceCount = 6;
inline constexpr int MaxPatternGroups = 20;
inline constexpr int MaxGroupEntries = 6;
inline constexpr int MaxListValues = 36;
inline constexpr int ExampleLimit = 25;
inline constexpr int DistributionSlots = 37;  // index 0..36
inline constexpr int MaxBinomialN = 100000;   // BinomialTable holds the entries -1..MaxBinomialN

// The six criteria of an event, in the order of CriterionHits and HitCounters.
enum Criterion : int { CritSum = 0, CritVariation, CritPattern, CritWidth, CritMax, CritMin, CriterionCount };

// The parsed form of one numeric criterion text.
struct ValueList {
  int32_t Count = 0;
  bool Valid = false;
  std::array<int32_t, MaxListValues + 1> Values{};  // slots 1..36; slots above Count hold 0

  bool operator==(const ValueList&) const = default;
};

// One event: six criterion texts and the five parsed value lists.
struct EventSpec {
  std::string PatternText;
  std::string SumText;
  std::string VariationText;
  std::string WidthText;
  std::string MaxText;
  std::string MinText;
  ValueList SumList;
  ValueList VariationList;
  ValueList WidthList;
  ValueList MaxList;
  ValueList MinList;

  bool operator==(const EventSpec&) const = default;
};

// The six criteria in the order the dialogs and the reports list them (pattern, sum, variation,
// width, max, min): each with its slot in CriterionHits, its text and its value list (none for the
// pattern). Code that handles every criterion goes through this table.
struct EventCriterion {
  Criterion criterion;
  std::string EventSpec::*text;
  ValueList EventSpec::*list;  // null for the pattern
};
inline constexpr std::array<EventCriterion, CriterionCount> EventCriteria{{
    {CritPattern, &EventSpec::PatternText, nullptr},
    {CritSum, &EventSpec::SumText, &EventSpec::SumList},
    {CritVariation, &EventSpec::VariationText, &EventSpec::VariationList},
    {CritWidth, &EventSpec::WidthText, &EventSpec::WidthList},
    {CritMax, &EventSpec::MaxText, &EventSpec::MaxList},
    {CritMin, &EventSpec::MinText, &EventSpec::MinList},
}};

// The six criterion texts of an event in the order of EventCriteria.
using CriterionTexts = std::array<std::string, CriterionCount>;

// The event with these texts, its value lists not read yet.
EventSpec EventWithTexts(const CriterionTexts& texts);
// How many of the six criteria of event are given; more than one make a combined event.
int GivenCount(const EventSpec& event);

// One group of a parsed pip pattern.
struct PatternGroup {
  std::string Letters;  // distinct letters in order of first appearance
  bool HasDigits = false;
  bool HasLetters = false;
  bool Positive = false;  // false for a group introduced by "-"
  int32_t DigitEntryCount = 0;
  int32_t LetterEntryCount = 0;
  int32_t ZeroCount = 0;
  std::array<int32_t, MaxGroupEntries + 1> DigitMult{};   // slots 1..6
  std::array<int32_t, MaxGroupEntries + 1> DigitValue{};  // slots 1..6
  std::array<int32_t, MaxGroupEntries + 1> LetterMult{};  // slots 1..6, sorted descending after the parse

  bool operator==(const PatternGroup&) const = default;
};

// A list of example throws (the throw checkers' lists). The engine writes the lists through this
// interface only; the windows implement it with their memos, tests with a vector.
class ExampleList {
 public:
  virtual ~ExampleList() = default;
  virtual int Count() const = 0;
  virtual void Add(std::string_view line) = 0;
  virtual void Clear() = 0;
  virtual std::string Line(int index) const = 0;  // index 0..Count()-1
  // Brings the list's view back to its first line; nothing to do for a plain list.
  virtual void ShowFirstLine() {}
};

// An ExampleList kept in memory.
class VectorExampleList final : public ExampleList {
 public:
  int Count() const override { return static_cast<int>(lines.size()); }
  void Add(std::string_view line) override { lines.emplace_back(line); }
  void Clear() override { lines.clear(); }
  std::string Line(int index) const override { return lines.at(static_cast<size_t>(index)); }

  std::vector<std::string> lines;
};

// Where the enumerations list their example throws; a null list is not written.
struct ExampleLists {
  ExampleList* OneEvent = nullptr;  // one-event throw checker
  ExampleList* A = nullptr;         // two-event throw checker: throws of A
  ExampleList* B = nullptr;         // throws of B
  ExampleList* AB = nullptr;        // throws of A and B together

  bool operator==(const ExampleLists&) const = default;
};

using LineList = std::vector<std::string>;

// The guesses of a lesson in the mode "Gæt først": how many were made, and how many of them were
// exact, at most 0.01 and at most 0.05 from the answer (an exact guess counts in all three). It
// lives as long as the program runs.
struct GuessScore {
  int32_t Guesses = 0;
  int32_t Exact = 0;
  int32_t WithinHundredth = 0;
  int32_t WithinTwentieth = 0;

  bool operator==(const GuessScore&) const = default;
};

// What the current work is about: no event yet, one event, or two events A and B. Kept as the
// numbers 0, 1 and 2.
enum class EventModes : int32_t { None = 0, OneEvent = 1, TwoEvents = 2 };

struct AppState {
  AppState() : BinomialTable(MaxBinomialN + 2, 0.0) {}

  // Mode, size and results of the current work.
  EventModes EventMode = EventModes::None;
  int32_t DiceCount = 0;  // 0 = not chosen yet
  int32_t OutcomeCount = 0;
  int32_t DistributionKind = 0;
  double Probability = 0.0;
  double ProbabilityA = 0.0;
  double ProbabilityB = 0.0;
  double ProbabilityAB = 0.0;

  // Events.
  EventSpec WorkingEvent;
  EventSpec EventA;
  EventSpec EventB;
  bool CombinedEvent = false;
  bool CombinedA = false;
  bool CombinedB = false;

  // Pattern table of WorkingEvent (slots 1..20).
  std::array<PatternGroup, MaxPatternGroups + 1> PatternGroups{};
  std::array<bool, MaxPatternGroups + 1> SlashAfter{};
  int32_t GroupCount = 0;
  std::array<bool, MaxPatternGroups + 1> GroupResults{};
  std::array<bool, MaxPatternGroups + 1> ChainResults{};

  // The current throw (slots 1..6).
  std::array<int32_t, MaxDice + 1> Throw{};
  std::array<int32_t, FaceCount + 1> FaceCounts{};
  std::array<int32_t, FaceCount + 1> SortedCounts{};
  std::array<int32_t, FaceCount + 1> WorkCounts{};
  std::array<int32_t, FaceCount + 1> SortBuffer{};
  std::array<bool, CriterionCount> CriterionHits{};
  bool EventOccurs = false;

  // Counters.
  std::array<int32_t, CriterionCount> HitCounters{};
  int32_t EventCount = 0;
  int32_t CountAB = 0;
  int32_t CountA = 0;
  int32_t CountB = 0;
  int32_t SimThrowCount = 0;
  std::array<int32_t, DistributionSlots> DistributionTable{};

  // Flags.
  bool CancelFlag = false;
  bool RetryFlag = false;
  bool QuietMode = false;
  bool PrintSource = false;  // print from AltResultLines instead of ResultLines

  // Texts.
  std::string ErrorText;
  std::string WaitInput;
  std::string WaitLine;
  std::array<std::string, 9 + 1> FractileLines{};  // slots 1..9
  std::string MeanText;
  std::string VarianceText;
  std::string StdDevText;
  std::string FractionTextA;
  std::string FractionTextB;
  std::string FractionTextAB;
  std::string UnionLine;
  std::string OnlyALine;
  std::string OnlyBLine;
  std::string CondABLine;
  std::string CondBALine;
  std::string DistributionTitle;

  // Waiting-time and simulation values.
  int32_t RangeStatus = 0;
  int32_t WaitLimit = 0;
  // P(X <= j) for j = -1..MaxBinomialN, stored at index j + 1; one table for the whole run.
  std::vector<double> BinomialTable;
  uint32_t RandomState = 0;  // state of the pip generator; never seeded

  // Line lists.
  LineList ResultLines;
  LineList AltResultLines;
  LineList PrintLines;

  // The lesson mode "Gæt først": every answer waits for the pupil's guess. Off at start, never stored.
  bool GuessFirst = false;
  GuessScore Guesses;

  // The examples lists the enumerations write to.
  ExampleLists Examples;

  // Every field alike: the tests compare a state before and after work that must leave it alone.
  bool operator==(const AppState&) const = default;
};

// A criterion, typed field or heading takes part when its text sorts after a single blank.
bool IsGiven(std::string_view text);

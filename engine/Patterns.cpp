// Pip pattern expressions: parsing PatternText of WorkingEvent into the pattern table, and testing a throw.
#include "engine/Patterns.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/PatternTable.h"

namespace {

const char* const MinusInSlashMessage = "Ikke minus i skr\xc3\xa5stregudtryk";
const char* const BadCharacterMessage = "Udtrykket indeholder et ugyldigt tegn";
const char* const TooManyGroupsMessage = "Udtrykket har mere end 20 grupper";

bool IsPip(char c) { return c >= '1' && c <= '6'; }
bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }

void Fail(const PatternParse& p, std::string message) {
  p.error = std::move(message);
  p.retry = true;
}

void AddDigitRun(PatternGroup& g, int value, int length) {
  for (int k = 1; k <= g.DigitEntryCount; ++k) {
    if (g.DigitValue[k] == value) {
      g.DigitMult[k] += length;
      return;
    }
  }
  // The six slots hold the six pip values, so a new value always finds one.
  if (g.DigitEntryCount == MaxGroupEntries) return;
  ++g.DigitEntryCount;
  g.DigitValue[g.DigitEntryCount] = value;
  g.DigitMult[g.DigitEntryCount] = length;
}

// Adds a run of one letter to the group. A seventh distinct letter finds no slot: it is not
// stored and stops the run (returns false), and the parse then ends on the entry count, whatever
// letters follow. So Letters never holds more than six letters, and every known letter has a slot.
bool AddLetterRun(PatternGroup& g, char letter, int length) {
  const size_t known = g.Letters.find(letter);
  if (known != std::string::npos) {
    g.LetterMult[known + 1] += length;
    return true;
  }
  if (g.LetterEntryCount == MaxGroupEntries) return false;
  g.Letters += letter;
  ++g.LetterEntryCount;
  g.LetterMult[g.LetterEntryCount] = length;
  return true;
}

// Reads the run of characters accepted by `in` from pos and hands each run of one repeated
// character to `add`, until the run ends or `add` refuses; returns the position after what was read.
template <typename InRun, typename Add>
size_t ReadRun(const std::string& text, size_t pos, InRun in, Add add) {
  while (pos < text.size() && in(text[pos])) {
    const char c = text[pos];
    size_t end = pos;
    while (end < text.size() && text[end] == c) ++end;
    const bool goOn = add(c, static_cast<int>(end - pos));
    pos = end;
    if (!goOn) break;
  }
  return pos;
}

bool SetHit(const PatternGroup& g, const FaceCountArray& counts) {
  const int entries = std::min<int>(g.DigitEntryCount, MaxGroupEntries);
  for (int k = 1; k <= entries; ++k) {
    if (counts[static_cast<size_t>(std::clamp<int32_t>(g.DigitValue[k], 0, FaceCount))] < g.DigitMult[k])
      return false;
  }
  return true;
}

// Groups mixing digits and letters, with zeros, or empty: letters claim whole faces, lowest first.
// work starts as a copy of the face counts and ends with the claimed faces set to -1.
bool MixedGroupHolds(const PatternGroup& g, const FaceCountArray& faceCounts, FaceCountArray& work) {
  work = faceCounts;
  bool ok = SetHit(g, faceCounts);
  const int letters = std::min<int>(g.LetterEntryCount, MaxGroupEntries);
  for (int k = 1; k <= letters; ++k) {
    bool found = false;
    for (int f = 1; f <= FaceCount; ++f) {
      if (work[f] >= g.LetterMult[k]) {
        work[f] = -1;
        found = true;
        break;
      }
    }
    ok = ok && found;
  }
  if (g.ZeroCount > 0) {
    int free = 0;
    for (int f = 1; f <= FaceCount; ++f) {
      if (work[f] > 0) free += work[f];
    }
    ok = ok && free >= g.ZeroCount;
  }
  return ok;
}

void SortSixDescending(FaceCountArray& counts) {
  for (int i = 2; i <= FaceCount; ++i) {
    const int32_t v = counts[i];
    int j = i - 1;
    while (j >= 1 && counts[j] < v) {
      counts[j + 1] = counts[j];
      --j;
    }
    counts[j + 1] = v;
  }
}

// What a pattern test leaves besides its result: the scratch counts and each group's and chain's result.
struct PatternTrace {
  FaceCountArray workCounts{};
  FaceCountArray sortBuffer{};
  std::array<bool, MaxPatternGroups + 1> groupResults{};
  std::array<bool, MaxPatternGroups + 1> chainResults{};
};

// The pattern test on face counts, sortedCounts (the counts in descending order) and firstSort
// (the face counts as the sort before the first group leaves them). With Trace, trace receives
// what the test leaves in the shared state; without, nothing but the result is kept.
template <bool Trace>
bool MatchGroups(const PatternGroupArray& groups, const SlashArray& slashAfter, int32_t groupCount,
                 const FaceCountArray& faceCounts, const FaceCountArray& sortedCounts,
                 const FaceCountArray& firstSort, PatternTrace* trace) {
  const int count = std::clamp<int32_t>(groupCount, 0, MaxPatternGroups);
  // The working counts are sorted before every group; sorted they stay so until a group claims
  // faces, so they are sorted again only then.
  FaceCountArray work = firstSort;
  bool workSorted = true;
  if constexpr (Trace) {
    if (count > 0) trace->sortBuffer = firstSort;
  }
  int digitOnlyGroups = 0;
  bool matches = count > 0;
  bool chainHolds = false;
  int chain = 0;
  for (int j = 1; j <= count; ++j) {
    const PatternGroup& g = groups[j];
    const bool digitOnly = g.HasDigits && !g.HasLetters && g.ZeroCount == 0;
    const bool letterOnly = g.HasLetters && !g.HasDigits && g.ZeroCount == 0;
    // Only a letter-only group after two digit-only groups reads the sorted working counts, so
    // without a trace they are sorted only for it.
    const bool readsWork = letterOnly && digitOnlyGroups >= 2;
    if (!workSorted && (Trace || readsWork)) {
      SortSixDescending(work);
      if constexpr (Trace) trace->sortBuffer = work;
      workSorted = true;
    }
    bool ok;
    if (digitOnly) {
      ++digitOnlyGroups;
      ok = SetHit(g, faceCounts);
    } else if (letterOnly) {
      const FaceCountArray& counts = readsWork ? work : sortedCounts;
      const int letters = std::min<int>(g.LetterEntryCount, MaxGroupEntries);
      ok = true;
      for (int k = 1; k <= letters && ok; ++k) ok = counts[k] >= g.LetterMult[k];
    } else {
      ok = MixedGroupHolds(g, faceCounts, work);
      workSorted = false;
    }
    const bool result = g.Positive ? ok : !ok;

    // Groups joined by "/" form a chain that holds when any of its groups holds; every chain must hold.
    if (j == 1 || !slashAfter[j - 1]) {
      ++chain;
      chainHolds = false;
    }
    chainHolds = chainHolds || result;
    if constexpr (Trace) {
      trace->groupResults[j] = result;
      trace->chainResults[chain] = chainHolds;
    }
    if (j == count || !slashAfter[j]) matches = matches && chainHolds;
  }
  if constexpr (Trace) trace->workCounts = count > 0 ? work : faceCounts;
  return matches;
}

}  // namespace

void SortDescending(AppState& s, int lo, int hi) {
  // Insertion sort: the callers sort six slots, where it beats anything cleverer.
  for (int i = lo + 1; i <= hi; ++i) {
    const int32_t v = s.SortBuffer[i];
    int j = i - 1;
    while (j >= lo && s.SortBuffer[j] < v) {
      s.SortBuffer[j + 1] = s.SortBuffer[j];
      --j;
    }
    s.SortBuffer[j + 1] = v;
  }
}

void ParsePatternText(const std::string& text, int32_t dice, PatternParse p) {
  for (int j = 1; j <= MaxPatternGroups; ++j) {
    p.groups[j] = PatternGroup{};
    p.groups[j].Positive = true;
    p.slashAfter[j] = false;
  }
  size_t pos = 0;
  int j = 1;
  bool atGroupStart = true;
  bool minusSeen = false;
  bool seventhLetter = false;  // a group met a seventh distinct letter
  // Each pass is one step; a step reads a character or a run. An empty text makes one empty step.
  do {
    const int g = j;
    if (pos < text.size()) {
      const char c = text[pos];
      PatternGroup& group = p.groups[j];
      if (c == '0') {
        ++group.ZeroCount;
        ++pos;
      } else if (IsPip(c)) {
        pos = ReadRun(text, pos, IsPip, [&](char d, int n) {
          AddDigitRun(group, d - '0', n);
          return true;
        });
        group.HasDigits = true;
        atGroupStart = false;
      } else if (IsLetter(c)) {
        pos = ReadRun(text, pos, IsLetter, [&](char l, int n) {
          const bool stored = AddLetterRun(group, l, n);
          seventhLetter = seventhLetter || !stored;
          return stored;
        });
        group.HasLetters = true;
        atGroupStart = false;
      } else if (c == '-') {
        if (!atGroupStart && j == MaxPatternGroups) {
          Fail(p, TooManyGroupsMessage);
        } else {
          if (atGroupStart) {
            minusSeen = true;
          } else {
            ++j;
          }
          p.groups[j].Positive = false;
          ++pos;
        }
      } else if (c == '/') {
        if (minusSeen) {
          Fail(p, MinusInSlashMessage);
        } else if (j == MaxPatternGroups) {
          Fail(p, TooManyGroupsMessage);
        } else {
          p.slashAfter[j] = true;
          ++j;
          atGroupStart = true;
          ++pos;
        }
      } else {
        Fail(p, BadCharacterMessage);
      }
    }
    const PatternGroup& checked = p.groups[g];
    // A seventh letter fails whatever DiceCount holds: the group has no slot for it.
    if (checked.DigitEntryCount + checked.LetterEntryCount + checked.ZeroCount > dice || seventhLetter) {
      Fail(p, "Udtrykket kan ikke fortolkes med " + std::to_string(dice) + " terninger");
    }
  } while (pos < text.size() && !p.retry);

  p.groupCount = p.retry ? 0 : j;
  for (int k = 1; k <= MaxPatternGroups; ++k) {
    auto& mult = p.groups[k].LetterMult;
    std::sort(mult.begin() + 1, mult.end(), std::greater<>());
  }
}

void ParsePattern(AppState& s) {
  s.CancelFlag = false;
  ParsePatternText(s.WorkingEvent.PatternText, s.DiceCount,
                   {s.PatternGroups, s.SlashAfter, s.GroupCount, s.RetryFlag, s.ErrorText});
}

void TestPattern(AppState& s) { TestPatternTable(s, s.PatternGroups, s.SlashAfter, s.GroupCount); }

void TestPatternTable(AppState& s, const PatternGroupArray& groups, const SlashArray& slashAfter,
                      int32_t groupCount) {
  PatternTrace trace;
  trace.sortBuffer = s.SortBuffer;  // left alone when there is no group to sort for
  FaceCountArray firstSort = s.FaceCounts;
  SortSixDescending(firstSort);
  const bool matches =
      MatchGroups<true>(groups, slashAfter, groupCount, s.FaceCounts, s.SortedCounts, firstSort, &trace);
  s.WorkCounts = trace.workCounts;
  s.SortBuffer = trace.sortBuffer;
  s.GroupResults = trace.groupResults;
  s.ChainResults = trace.chainResults;
  s.CriterionHits[CritPattern] = matches;
}

bool PatternMatches(const PatternGroupArray& groups, const SlashArray& slashAfter, int32_t groupCount,
                    const FaceCountArray& faceCounts, const FaceCountArray& sortedCounts) {
  return MatchGroups<false>(groups, slashAfter, groupCount, faceCounts, sortedCounts, sortedCounts, nullptr);
}

// Parsing pip patterns and counting the outcomes that match them.
#include <gtest/gtest.h>

#include <string>

#include "engine/Enumeration.h"
#include "engine/Patterns.h"

namespace {

constexpr int Refused = -1;

// The number of outcomes of `dice` dice that match `pattern`, or Refused when it cannot be read.
int Matches(const std::string& pattern, int dice, std::string* error = nullptr) {
  AppState s;
  s.EventMode = EventModes::OneEvent;
  s.DiceCount = dice;
  s.WorkingEvent.PatternText = pattern;
  ParsePattern(s);
  if (error != nullptr) *error = s.ErrorText;
  if (s.RetryFlag) {
    EXPECT_EQ(s.GroupCount, 0) << pattern;
    return Refused;
  }
  EnumerateOneEvent(s);
  return s.EventCount;
}

const std::string NotThroughSlash = "Ikke minus i skr\xc3\xa5stregudtryk";

std::string TwentyGroups(const char* join) {
  std::string text = "1";
  for (int k = 2; k <= 20; ++k) text += std::string(join) + "1";
  return text;
}

}  // namespace

TEST(Pattern, CountsOfTheWorkedExamples) {
  struct Case {
    const char* pattern;
    int dice;
    int matches;
  };
  const Case cases[] = {
      {"6", 2, 11},
      {"66", 2, 1},
      {"6/5", 2, 20},
      {"65", 2, 2},
      {"6-5", 2, 9},
      {"-6", 2, 25},
      {"-6-5", 2, 16},
      {"aa", 2, 6},
      {"aa", 3, 96},
      {"ab", 2, 30},
      {"abc", 3, 120},
      {"aaa", 3, 6},
      {"aabb", 4, 90},
      {"aabbcc", 6, 1800},
      {"6aa", 3, 31},
      {"aa0", 3, 90},
      {"60", 2, 11},
      {"1/-2", 2, 27},
      {"2-1/3", 3, 67},
      {"a6-bb", 4, 240},
      {"1/", 2, 36},
      {"1-", 2, 0},
      {"666", 2, 0},
      {"aab", 2, 0},
      {"abc", 2, Refused},
      {"-1/2", 2, Refused},
      // Published counts: a full house, five different, exactly five alike.
      {"aaabb", 5, 300},
      {"abcde", 5, 720},
      {"aaaaa0", 6, 180},
      // A letter takes the lowest face that has enough dice.
      {"a000", 4, 900},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Matches(c.pattern, c.dice), c.matches) << c.pattern << " with " << c.dice;
}

TEST(Pattern, EquivalentAndDegenerateForms) {
  EXPECT_EQ(Matches("--1", 3), Matches("-1", 3));
  EXPECT_EQ(Matches("1--2", 3), 0);
  EXPECT_EQ(Matches("0", 3), 216);
  EXPECT_EQ(Matches("a", 3), 216);
  EXPECT_EQ(Matches("-a", 3), 0);
  EXPECT_EQ(Matches("6/6", 3), Matches("6", 3));
  EXPECT_EQ(Matches("6a6", 4), Matches("66a", 4));
  EXPECT_EQ(Matches("1/-2", 2), 27);  // "-" after "/" is allowed
  EXPECT_EQ(Matches(TwentyGroups("/"), 2), 11);
}

TEST(Pattern, ErrorsAndTheirMessages) {
  struct Case {
    std::string pattern;
    int dice;
    std::string message;
  };
  const Case cases[] = {
      {"abc", 2, "Udtrykket kan ikke fortolkes med 2 terninger"},
      {"000", 2, "Udtrykket kan ikke fortolkes med 2 terninger"},
      {"abcdefg", 6, "Udtrykket kan ikke fortolkes med 6 terninger"},  // a seventh letter
      {"-1/2", 2, NotThroughSlash},
      {"0-1/2", 2, NotThroughSlash},
      {"1/2/-3/4", 2, NotThroughSlash},
      {TwentyGroups("/") + "/", 2, "Udtrykket har mere end 20 grupper"},
      {TwentyGroups("-") + "-", 2, "Udtrykket har mere end 20 grupper"},
      {"12.3", 3, "Udtrykket indeholder et ugyldigt tegn"},
      {"1 2", 3, "Udtrykket indeholder et ugyldigt tegn"},
      {"A", 3, "Udtrykket indeholder et ugyldigt tegn"},
      {"7", 3, "Udtrykket indeholder et ugyldigt tegn"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(Matches(c.pattern, c.dice, &error), Refused) << c.pattern;
    EXPECT_EQ(error, c.message) << c.pattern;
  }
  EXPECT_EQ(Matches(TwentyGroups("-"), 2), 0);  // twenty groups fit
}

TEST(Pattern, GroupsCountTheirEntriesAndSortLetterMultiplicities) {
  AppState s;
  s.DiceCount = 6;
  s.WorkingEvent.PatternText = "abb1a/-0c665";
  ParsePattern(s);
  ASSERT_FALSE(s.RetryFlag);
  EXPECT_EQ(s.GroupCount, 2);
  EXPECT_TRUE(s.SlashAfter[1]);
  const PatternGroup& first = s.PatternGroups[1];
  EXPECT_EQ(first.Letters, "ab");
  EXPECT_EQ(first.LetterEntryCount, 2);
  EXPECT_EQ(first.LetterMult[1], 2);
  EXPECT_EQ(first.LetterMult[2], 2);
  EXPECT_EQ(first.DigitEntryCount, 1);
  EXPECT_TRUE(first.Positive);
  const PatternGroup& second = s.PatternGroups[2];
  EXPECT_FALSE(second.Positive);
  EXPECT_EQ(second.ZeroCount, 1);
  EXPECT_EQ(second.DigitEntryCount, 2);
  EXPECT_EQ(second.DigitValue[1], 6);
  EXPECT_EQ(second.DigitMult[1], 2);
  EXPECT_EQ(second.DigitValue[2], 5);
  EXPECT_EQ(second.DigitMult[2], 1);
}

TEST(Pattern, AParseThatStartsAfterAnErrorEndsAfterItsFirstStep) {
  AppState s;
  s.DiceCount = 2;
  s.RetryFlag = true;
  s.ErrorText = "earlier";
  s.CancelFlag = true;
  s.WorkingEvent.PatternText = "6/5";
  ParsePattern(s);
  EXPECT_EQ(s.GroupCount, 0);
  EXPECT_EQ(s.ErrorText, "earlier");
  EXPECT_FALSE(s.CancelFlag);

  s.WorkingEvent.PatternText = "abc";  // the error lies in the first step: its message replaces
  ParsePattern(s);
  EXPECT_EQ(s.ErrorText, "Udtrykket kan ikke fortolkes med 2 terninger");

  s.ErrorText = "earlier";
  s.WorkingEvent.PatternText = "1/-2/3";  // this error would come only later
  ParsePattern(s);
  EXPECT_EQ(s.ErrorText, "earlier");
  EXPECT_EQ(s.GroupCount, 0);
}

// Runs of letters with a seventh distinct letter, where a letter comes back after it: the parse
// ends with the entry-count message and no group but the first is touched.
TEST(Pattern, ASeventhLetterEndsTheParseWithoutWritingPastItsGroup) {
  struct Case {
    const char* pattern;
    int dice;
  };
  const Case cases[] = {
      {"abcdefghiai", 6},
      {"abcdefghah", 6},
      {"abcdefghah", 2},
      {"abcdefghijaj", 6},
      {"abcdefga", 6},
      {"aabbccddeeffggaa", 6},
      {"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz", 6},
      {"6abcdefgha/1", 6},
      {"1/abcdefgabcdefg-2", 6},
  };
  for (const Case& c : cases) {
    AppState s;
    s.DiceCount = c.dice;
    s.WorkingEvent.PatternText = c.pattern;
    ParsePattern(s);
    EXPECT_TRUE(s.RetryFlag) << c.pattern;
    EXPECT_EQ(s.GroupCount, 0) << c.pattern;
    EXPECT_EQ(s.ErrorText, "Udtrykket kan ikke fortolkes med " + std::to_string(c.dice) + " terninger")
        << c.pattern;
    int letterGroups = 0;
    for (int j = 1; j <= MaxPatternGroups; ++j) {
      const PatternGroup& g = s.PatternGroups[j];
      // The seventh letter is not stored: a group never holds more letters than it has slots.
      EXPECT_LE(g.Letters.size(), 6u) << c.pattern;
      EXPECT_EQ(g.LetterEntryCount, static_cast<int>(g.Letters.size())) << c.pattern;
      if (g.LetterEntryCount > 0) ++letterGroups;
      for (int k = 1; k <= MaxGroupEntries; ++k) EXPECT_LE(g.LetterMult[k], 64) << c.pattern;
    }
    EXPECT_EQ(letterGroups, 1) << c.pattern;
  }
}

// After two digit-only groups a letter-only group reads the working counts, in which an earlier
// group with letters and zeros has claimed its faces; before that it reads the sorted counts.
TEST(Pattern, ALetterGroupAfterTwoDigitGroupsReadsTheClaimedCounts) {
  // Doubles leave "a0" unmet with its face claimed, so "bb" finds no pair left: "-bb" holds.
  EXPECT_EQ(Matches("-2-3-a0-bb", 2), 4);  // 11, 44, 55, 66
  EXPECT_EQ(Matches("-2-a0-bb", 2), 0);    // here "bb" sees the pair of a double
}

// One event for every number of dice.
#include "engine/DiceCountTable.h"

#include "engine/Enumeration.h"
#include "engine/PatternTable.h"

std::vector<DiceCountRow> CountForEveryDiceCount(const EventSpec& event) {
  std::vector<DiceCountRow> rows;
  int32_t outcomes = 1;
  for (int dice = 1; dice <= MaxDice; ++dice) {
    outcomes *= FaceCount;
    DiceCountRow row;
    row.dice = dice;
    row.outcomes = outcomes;
    OwnPatternTable pattern;
    const ComboFlags occurs = ReadEventOnCombos(dice, event, &pattern);
    // A pattern that is not given is not read; its message does not count.
    if (IsGiven(event.PatternText) && pattern.retry) {
      row.fits = false;
      row.error = pattern.error;
    } else {
      row.count = OutcomesOf(dice, occurs);
    }
    rows.push_back(row);
  }
  return rows;
}

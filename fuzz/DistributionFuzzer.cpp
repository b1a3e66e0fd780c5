// Fuzzes the distribution window's dice-count field and the table it computes. Lines: the field's
// text, then the kind ("1".."5"; anything else an unknown kind).
#include <string>

#include "engine/Distribution.h"
#include "fuzz/FuzzInput.h"
#include "reports/DistributionReport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzLines in(data, size);
  AppState& s = FreshState();
  const std::string text = in.Line(0);
  const std::string kind = in.Line(1);
  s.DistributionKind = kind.size() == 1 && kind[0] >= '1' && kind[0] <= '5' ? kind[0] - '0' : 9;
  s.DistributionTitle = "Titel";
  s.DiceCount = 3;

  const std::optional<DistributionDice> dice = ReadDistributionDiceCount(text);
  const bool digit = text.size() == 1 && text[0] >= '1' && text[0] <= '6';
  FUZZ_CHECK(dice.has_value() == digit);
  if (!dice) {
    FUZZ_CHECK(s.DiceCount == 3);  // a refused text changes nothing
    return 0;
  }
  ComputeDistribution(s, *dice);
  FUZZ_CHECK(s.DiceCount == dice->Count() && s.OutcomeCount == OutcomesOf(s.DiceCount));
  int64_t total = 0;
  for (int32_t count : s.DistributionTable) {
    FUZZ_CHECK(count >= 0);
    total += count;
  }
  FUZZ_CHECK(total == (s.DistributionKind == 9 ? 0 : s.OutcomeCount));
  const LineList lines = BuildDistributionTable(s);
  int rows = 0;
  for (int32_t count : s.DistributionTable) rows += count > 0 ? 1 : 0;
  // Title block, a row per value that occurs, the moments block.
  if (rows > 0) FUZZ_CHECK(lines.size() == static_cast<size_t>(5 + rows + 4));
  return 0;
}

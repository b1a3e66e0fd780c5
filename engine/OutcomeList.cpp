// The outcomes behind a count.
#include "engine/OutcomeList.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "engine/Distribution.h"
#include "engine/Enumeration.h"
#include "engine/FaceCombos.h"

namespace {

// A combination picked for a group, with what the group is sorted by.
struct Picked {
  const FaceCombo* combo;
  int group;
};

// Whether event occurs on each combination of dice, its lists and pattern read as the report reads them.
ComboFlags Occurs(int dice, const EventSpec& event) { return ReadEventOnCombos(dice, event); }

// How a one-event listing is grouped: by the quantity of the first given criterion, or by the
// shape of the throw for a pattern.
struct Grouping {
  Criterion quantity = CritSum;
  int32_t (*key)(const FaceCombo&) = nullptr;  // null: one group for all
  bool shape = false;
};

int32_t SumKey(const FaceCombo& c) { return c.sum; }
int32_t VariationKey(const FaceCombo& c) { return c.variation; }
int32_t WidthKey(const FaceCombo& c) { return c.highest - c.lowest; }
int32_t HighestKey(const FaceCombo& c) { return c.highest; }
int32_t LowestKey(const FaceCombo& c) { return c.lowest; }
// The most alike dice first: "aaa" before "aab" before "abc".
int32_t ShapeKey(const FaceCombo& c) {
  int32_t key = 0;
  for (int f = 1; f <= FaceCount; ++f) key = key * (MaxDice + 1) + c.sorted[f];
  return -key;
}

Grouping GroupingOf(const EventSpec& event) {
  for (const EventCriterion& c : EventCriteria) {
    if (!IsGiven(event.*c.text)) continue;
    switch (c.criterion) {
      case CritPattern:
        return {CritPattern, ShapeKey, true};
      case CritSum:
        return {CritSum, SumKey};
      case CritVariation:
        return {CritVariation, VariationKey};
      case CritWidth:
        return {CritWidth, WidthKey};
      case CritMax:
        return {CritMax, HighestKey};
      case CritMin:
        return {CritMin, LowestKey};
      default:
        break;
    }
  }
  return {};
}

// The quantity of a distribution table of kind on a combination, as the criterion of that quantity.
std::pair<Criterion, int32_t (*)(const FaceCombo&)> DistributionQuantity(int32_t kind) {
  switch (kind) {
    case SumDistribution:
      return {CritSum, SumKey};
    case WidthDistribution:
      return {CritWidth, WidthKey};
    case VariationDistribution:
      return {CritVariation, VariationKey};
    case MaxDistribution:
      return {CritMax, HighestKey};
    case MinDistribution:
      return {CritMin, LowestKey};
    default:
      return {CritSum, nullptr};
  }
}

OutcomeGroup PartGroup(OutcomePart part) {
  OutcomeGroup group;
  group.kind = OutcomeGroupKind::Part;
  group.part = part;
  return group;
}

OutcomeGroup QuantityGroup(Criterion quantity, int32_t value) {
  OutcomeGroup group;
  group.kind = OutcomeGroupKind::Quantity;
  group.quantity = quantity;
  group.value = value;
  return group;
}

// Fills the listing's rows from picked, group by group in the order of the groups and each group
// in ascending order of its pips, with the running total and the groups' counts.
void FillRows(OutcomeListing& listing, const std::vector<Picked>& picked) {
  listing.rows.reserve(picked.size());
  for (const Picked& p : picked) {
    OutcomeRow row;
    row.counts = p.combo->counts;
    row.pips = PipsText(row.counts);
    row.orderings = p.combo->outcomes;
    row.group = p.group;
    listing.rows.push_back(std::move(row));
  }
  std::stable_sort(listing.rows.begin(), listing.rows.end(), [](const OutcomeRow& a, const OutcomeRow& b) {
    return a.group != b.group ? a.group < b.group : a.pips < b.pips;
  });
  int32_t running = 0;
  for (OutcomeRow& row : listing.rows) {
    running += row.orderings;
    row.runningTotal = running;
    OutcomeGroup& group = listing.groups[static_cast<size_t>(row.group)];
    ++group.combinations;
    group.subtotal += row.orderings;
  }
  listing.total = running;
}

// Groups keyed by a quantity or the shape, in ascending order of the key.
void ListKeyed(OutcomeListing& listing, const std::vector<const FaceCombo*>& combos,
               const Grouping& grouping) {
  std::vector<Picked> picked;
  if (grouping.key == nullptr) {
    listing.groups.push_back({});
    for (const FaceCombo* c : combos) picked.push_back({c, 0});
    FillRows(listing, picked);
    return;
  }
  std::map<int32_t, const FaceCombo*> keys;  // each key with a combination showing it
  for (const FaceCombo* c : combos) keys.emplace(grouping.key(*c), c);
  std::map<int32_t, int> index;
  for (const auto& [key, example] : keys) {
    index[key] = static_cast<int>(listing.groups.size());
    OutcomeGroup group = QuantityGroup(grouping.quantity, key);
    if (grouping.shape) {
      group.kind = OutcomeGroupKind::Shape;
      group.shape = example->sorted;
    }
    listing.groups.push_back(group);
  }
  for (const FaceCombo* c : combos) picked.push_back({c, index[grouping.key(*c)]});
  FillRows(listing, picked);
}

}  // namespace

std::string PipsText(const FaceCountArray& counts) {
  std::string text;
  for (int f = 1; f <= FaceCount; ++f) {
    for (int k = 0; k < counts[f]; ++k) {
      if (!text.empty()) text += ' ';
      text += static_cast<char>('0' + f);
    }
  }
  return text;
}

std::string ShapeText(const FaceCountArray& sortedCounts) {
  std::string text;
  for (int f = 1; f <= FaceCount; ++f)
    text.append(static_cast<size_t>(sortedCounts[f]), static_cast<char>('a' + f - 1));
  return text;
}

OutcomeListing ListOutcomes(const OutcomeRequest& request, bool listNeither) {
  OutcomeListing listing;
  listing.source = request.source;
  if (request.dice < 1 || request.dice > MaxDice) return listing;
  const int dice = request.dice;
  listing.dice = dice;
  listing.outcomes = 1;
  for (int d = 1; d <= dice; ++d) listing.outcomes *= FaceCount;
  const std::vector<FaceCombo>& combos = FaceCombos().combos[static_cast<size_t>(dice)];

  switch (request.source) {
    case OutcomeSource::OneEvent: {
      const ComboFlags occurs = Occurs(dice, request.event);
      std::vector<const FaceCombo*> met;
      for (size_t r = 0; r < combos.size(); ++r) {
        if (occurs[r]) met.push_back(&combos[r]);
      }
      ListKeyed(listing, met, GroupingOf(request.event));
      break;
    }
    case OutcomeSource::DistributionRow: {
      const auto [criterion, quantity] = DistributionQuantity(request.distributionKind);
      if (quantity == nullptr) break;
      std::vector<const FaceCombo*> met;
      for (const FaceCombo& c : combos) {
        if (quantity(c) == request.value) met.push_back(&c);
      }
      listing.groups.push_back(QuantityGroup(criterion, request.value));
      std::vector<Picked> picked;
      for (const FaceCombo* c : met) picked.push_back({c, 0});
      FillRows(listing, picked);
      break;
    }
    case OutcomeSource::TwoEvents: {
      const ComboFlags a = Occurs(dice, request.event);
      const ComboFlags b = Occurs(dice, request.eventB);
      listing.groups = {PartGroup(OutcomePart::Both), PartGroup(OutcomePart::OnlyA),
                        PartGroup(OutcomePart::OnlyB)};
      if (listNeither) listing.groups.push_back(PartGroup(OutcomePart::Neither));
      listing.neitherListed = listNeither;
      std::vector<Picked> picked;
      for (size_t r = 0; r < combos.size(); ++r) {
        const int32_t n = combos[r].outcomes;
        listing.countA += a[r] ? n : 0;
        listing.countB += b[r] ? n : 0;
        listing.countAB += a[r] && b[r] ? n : 0;
        const OutcomePart part = a[r] ? (b[r] ? OutcomePart::Both : OutcomePart::OnlyA)
                                      : (b[r] ? OutcomePart::OnlyB : OutcomePart::Neither);
        if (part == OutcomePart::Neither && !listNeither) continue;
        picked.push_back({&combos[r], static_cast<int>(part)});
      }
      FillRows(listing, picked);
      break;
    }
  }
  return listing;
}

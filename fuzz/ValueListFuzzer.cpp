// Fuzzes the value-list reader with any text.
#include "engine/ValueLists.h"
#include "fuzz/FuzzInput.h"

namespace {

bool SameList(const ValueList& a, const ValueList& b) {
  return a.Count == b.Count && a.Valid == b.Valid && a.Values == b.Values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  ValueList list;
  ParseValueList(text, list);
  FUZZ_CHECK(list.Count >= 0 && list.Count <= MaxListValues);
  FUZZ_CHECK(!list.Valid || list.Count >= 1);
  // Slot 0 is never used and the slots above Count hold 0.
  FUZZ_CHECK(list.Values[0] == 0);
  for (int k = list.Count + 1; k <= MaxListValues; ++k) FUZZ_CHECK(list.Values[k] == 0);

  // Every field is overwritten: what an earlier list held does not matter.
  ValueList earlier;
  earlier.Count = MaxListValues;
  earlier.Valid = true;
  earlier.Values.fill(-7);
  ParseValueList(text, earlier);
  FUZZ_CHECK(SameList(earlier, list));

  // One trailing comma is ignored.
  if (text.empty() || text.back() != ',') {
    ValueList withComma;
    ParseValueList(text + ",", withComma);
    FUZZ_CHECK(SameList(withComma, list));
  }
  return 0;
}

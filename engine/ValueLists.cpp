// Criterion value lists: texts such as "3,5..7,10.." read into a ValueList.
#include "engine/ValueLists.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/NumberFormat.h"

namespace {

constexpr int32_t OpenUpperEnd = 36;

// Reads a whole number as the standard conversion does; a value beyond the 32-bit range is an
// error.
bool ReadNumber(std::string_view text, int32_t& value) {
  const std::optional<int64_t> read = ReadInteger(text);
  if (!read || *read > INT32_MAX || *read < INT32_MIN) return false;
  value = static_cast<int32_t>(*read);
  return true;
}

// Appends the values lo..hi; a list that would grow past its slots is marked as overflowing
// and keeps the values it has.
void AppendRange(ValueList& list, int64_t lo, int64_t hi, bool& overflow) {
  for (int64_t v = lo; v <= hi; ++v) {
    if (list.Count == MaxListValues) {
      overflow = true;
      return;
    }
    list.Values[static_cast<size_t>(++list.Count)] = static_cast<int32_t>(v);
  }
}

}  // namespace

void ParseValueList(std::string_view text, ValueList& list) {
  std::string work(text);
  work += ',';
  list.Count = 0;
  list.Values.fill(0);

  bool lastReadOk = false;
  bool overflow = false;
  size_t start = 0;  // the work text is work[start..]
  do {
    const std::string_view rest = std::string_view(work).substr(start);
    const size_t comma = rest.find(',');  // always found: the text ends with one
    const size_t dots = rest.find("..");
    if (dots != std::string_view::npos && dots < comma) {
      int32_t lo = 0;
      int32_t hi = 0;
      if (dots == 0) {
        lo = 1;
        lastReadOk = ReadNumber(rest.substr(2, comma - 2), hi);
      } else if (dots + 2 == comma) {
        lastReadOk = ReadNumber(rest.substr(0, dots), lo);
        hi = OpenUpperEnd;
      } else {
        lastReadOk = ReadNumber(rest.substr(0, dots), lo);
        if (lastReadOk) lastReadOk = ReadNumber(rest.substr(dots + 2, comma - dots - 2), hi);
      }
      if (lastReadOk && hi >= lo) AppendRange(list, lo, hi, overflow);
    } else {
      int32_t value = 0;
      lastReadOk = ReadNumber(rest.substr(0, comma), value);
      if (lastReadOk) AppendRange(list, value, value, overflow);
    }
    start += comma + 1;
  } while (std::string_view(work).substr(start).compare(",") > 0);

  // A text that asks for more values than the list holds is refused as a whole, so that no
  // criterion silently loses part of what the user stated.
  list.Valid = list.Count >= 1 && lastReadOk && !overflow;
}

void ParseEventLists(EventSpec& event) {
  for (const EventCriterion& c : EventCriteria) {
    if (c.list) ParseValueList(event.*c.text, event.*c.list);
  }
}

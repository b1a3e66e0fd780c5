// An event stated as the texts of the event dialog's fields, for the engine tests.
#pragma once

#include <string>

#include "engine/AppState.h"
#include "engine/ValueLists.h"

struct EventTexts {
  std::string pattern{}, sum{}, variation{}, width{}, max{}, min{};
};

// The event with its texts set and its value lists read, as the dialogs hand it on.
inline EventSpec MakeEvent(const EventTexts& e) {
  EventSpec event;
  event.PatternText = e.pattern;
  event.SumText = e.sum;
  event.VariationText = e.variation;
  event.WidthText = e.width;
  event.MaxText = e.max;
  event.MinText = e.min;
  ParseEventLists(event);
  return event;
}

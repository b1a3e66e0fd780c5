// The rule that decides whether a criterion, field or heading text takes part, and the criteria
// of an event.
#include "engine/AppState.h"

bool IsGiven(std::string_view text) {
  // Byte-wise unsigned comparison with " ": std::string_view compares through char_traits<char>,
  // which compares as unsigned char.
  return text.compare(" ") > 0;
}

EventSpec EventWithTexts(const CriterionTexts& texts) {
  EventSpec event;
  for (size_t c = 0; c < EventCriteria.size(); ++c) event.*EventCriteria[c].text = texts[c];
  return event;
}

int GivenCount(const EventSpec& event) {
  int given = 0;
  for (const EventCriterion& criterion : EventCriteria) given += IsGiven(event.*criterion.text) ? 1 : 0;
  return given;
}

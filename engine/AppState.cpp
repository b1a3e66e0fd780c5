// The rule that decides whether a criterion, field or heading text takes part.
#include "engine/AppState.h"

bool IsGiven(std::string_view text) {
  // Byte-wise unsigned comparison with " ": std::string_view compares through char_traits<char>,
  // which compares as unsigned char.
  return text.compare(" ") > 0;
}

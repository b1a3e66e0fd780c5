// The throw checkers' test of one typed throw.
#include "engine/ThrowCheck.h"

#include "engine/Enumeration.h"

namespace {

std::string Answered(std::string_view text, bool occurs) {
  std::string answered(text);
  answered += occurs ? AnswerYes : AnswerNo;
  return answered;
}

}  // namespace

std::string TestThrow(AppState& s, std::string_view text) {
  if (!ReadThrow(s, text)) return std::string(text);
  CountFaces(s);
  s.QuietMode = true;
  RunCriterionTests(s);
  CombineAndCount(s);
  s.QuietMode = false;
  return Answered(text, s.EventOccurs);
}

std::string TestThrowOfEvent(AppState& s, const EventSpec& event, std::string_view text) {
  // ReadThrow refuses what is no throw before anything is loaded; TestThrow reads it again.
  if (!ReadThrow(s, text)) return std::string(text);
  const ParseFlagsKept kept(s);
  LoadEvent(s, event);
  return TestThrow(s, text);
}

std::string TestThrowOfBoth(AppState& s, std::string_view text) {
  std::string answerA = TestThrowOfEvent(s, s.EventA, text);
  if (!answerA.ends_with(AnswerYes)) return answerA;
  return TestThrowOfEvent(s, s.EventB, text);
}

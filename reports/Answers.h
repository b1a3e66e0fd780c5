// The answer of each report as a screen reader is told it (widgets/Announcer.h): the lines that
// answer the question, in the words on the screen, with the blanks that align them dropped.
#pragma once

#include <string>
#include <string_view>

#include "engine/AppState.h"

// line without blanks at its ends, each run of blanks inside it made one.
std::string Spoken(std::string_view line);

// The lines that are not blank, each spoken.
LineList SpokenLines(const LineList& lines);

// The one-event report's answer: the event's probability line, the combined event's when it has
// several criteria. None when the report has no probability (its pattern was refused).
LineList OneEventAnswer(const LineList& report);

// The two-event report's answer: the lines of P(A), P(B) and P(A*B).
LineList TwoEventAnswer(const LineList& report);

// The guess lines of "Gæt først" (reports/GuessReport.h) among lines, each spoken: what a guess's
// outcome adds to the answer it waited for.
LineList GuessAnswer(const LineList& lines);

// The cross table's answer: whether A and B are independent, and the two sides compared.
LineList CrossTableAnswer(const LineList& report);

// The table of 1 to 6 dice: its title, and what was left out and why.
LineList DiceCountAnswer(const LineList& report);

// The first line that is not blank: a table's title, and what stands beside it after a wide gap
// as a line of its own.
LineList TitleAnswer(const LineList& report);

// A throw checker's answer: the throw, a colon, and the answer the field shows after it, as
// "136: Ja"; answered as it stands when it does not begin with the throw.
std::string ThrowAnswer(std::string_view throwText, std::string_view answered);

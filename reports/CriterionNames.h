// The words for the six criteria, written once for every place that names a criterion: the reports'
// lines, the outcome groups' titles and the event dialogs' fields.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/AppState.h"

// One criterion of EventCriteria with its words.
struct NamedCriterion : EventCriterion {
  std::string_view name;        // "Øjentalsum": in the reports' lines and the outcome groups' titles
  std::string_view fieldLabel;  // "Øjentalsum:": the event dialogs' label of its field
  std::string_view spoken;      // "øjentalsum": what a screen reader calls its field, its label's word in it
};

// The criteria in the order of EventCriteria, the order the dialogs and the reports list them.
inline constexpr std::array<NamedCriterion, CriterionCount> NamedCriteria{{
    {EventCriteria[0], "Øjental", "Øjental:", "øjental"},
    {EventCriteria[1], "Øjentalsum", "Øjentalsum:", "øjentalsum"},
    {EventCriteria[2], "Variation", "Variation:", "variation"},
    {EventCriteria[3], "Bredde", "Bredde:", "bredde"},
    {EventCriteria[4], "Max", "Øjental. Max:", "max (højeste øjental)"},
    {EventCriteria[5], "Min", "Min:", "min (laveste øjental)"},
}};

// The words of criterion.
const NamedCriterion& NamedCriterionOf(Criterion criterion);

// The label that starts a criterion's line in the reports: " Øjentalsum: ".
std::string ReportLabel(const NamedCriterion& criterion);

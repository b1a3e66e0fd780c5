// The words for the criteria.
#include "reports/CriterionNames.h"

const NamedCriterion& NamedCriterionOf(Criterion criterion) {
  for (const NamedCriterion& named : NamedCriteria) {
    if (named.criterion == criterion) return named;
  }
  return NamedCriteria[0];  // every Criterion but CriterionCount has its row
}

std::string ReportLabel(const NamedCriterion& criterion) {
  std::string label(" ");
  label += criterion.name;
  label += ": ";
  return label;
}

// The page arithmetic of one print.
#include "reports/PageLayout.h"

#include <algorithm>
#include <limits>

#include "engine/Fractions.h"

namespace {

// The printer's metrics come from its driver. The sums run in 64 bits and are kept within the
// 32-bit fields, so no metric, however odd, makes the arithmetic overflow.
int32_t Within32Bits(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

PageLayout ComputePageLayout(int32_t pixelsPerInch, int32_t pageHeight, int32_t lineHeight,
                             int32_t lineCount) {
  PageLayout layout;
  // A font that measures no height would divide by zero; one pixel keeps the arithmetic sound.
  layout.LineHeight = MaxOf(lineHeight, 1);
  layout.LeftMargin = pixelsPerInch / 2;
  layout.TopMargin = pixelsPerInch;
  layout.BottomMargin = pixelsPerInch;
  layout.PrintableHeight =
      Within32Bits(int64_t{pageHeight} - int64_t{layout.TopMargin} - int64_t{layout.BottomMargin});
  layout.LinesPerPage = MaxOf(layout.PrintableHeight / layout.LineHeight, 1);
  layout.LineCount = MaxOf(lineCount, 0);
  layout.PageCount =
      Within32Bits((int64_t{layout.LineCount} + layout.LinesPerPage - 1) / layout.LinesPerPage);
  return layout;
}

int32_t ToPagePreset(const PageLayout& layout) {
  // An empty list with one line a page would give -1, a page no dialog can show; 0 is the lowest.
  return MaxOf(Within32Bits((int64_t{layout.LineCount} + layout.LinesPerPage - 2) / layout.LinesPerPage), 0);
}

PageRange ChoosePages(const PageLayout& layout, bool pageRangeChosen, int32_t fromPage, int32_t toPage) {
  if (!pageRangeChosen) return {1, layout.PageCount};
  return {fromPage, MinOf(layout.PageCount, toPage)};
}

int64_t LineIndexOf(const PageLayout& layout, int32_t page, int32_t slot) {
  return (static_cast<int64_t>(page) - 1) * layout.LinesPerPage + slot;
}

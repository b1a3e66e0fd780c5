// The page arithmetic of one print.
#include "output/PageLayout.h"

#include "engine/Fractions.h"

PageLayout ComputePageLayout(int32_t pixelsPerInch, int32_t pageHeight, int32_t lineHeight,
                             int32_t lineCount) {
  PageLayout layout;
  // A font that measures no height would divide by zero; one pixel keeps the arithmetic sound.
  layout.LineHeight = MaxOf(lineHeight, 1);
  layout.LeftMargin = pixelsPerInch / 2;
  layout.TopMargin = pixelsPerInch;
  layout.BottomMargin = pixelsPerInch;
  layout.PrintableHeight = pageHeight - layout.TopMargin - layout.BottomMargin;
  layout.LinesPerPage = MaxOf(layout.PrintableHeight / layout.LineHeight, 1);
  layout.LineCount = MaxOf(lineCount, 0);
  layout.PageCount = (layout.LineCount + layout.LinesPerPage - 1) / layout.LinesPerPage;
  return layout;
}

int32_t ToPagePreset(const PageLayout& layout) {
  // An empty list with one line a page would give -1, a page no dialog can show; 0 is the lowest.
  return MaxOf((layout.LineCount + layout.LinesPerPage - 2) / layout.LinesPerPage, 0);
}

PageRange ChoosePages(const PageLayout& layout, bool pageRangeChosen, int32_t fromPage, int32_t toPage) {
  if (!pageRangeChosen) return {1, layout.PageCount};
  return {fromPage, MinOf(layout.PageCount, toPage)};
}

int64_t LineIndexOf(const PageLayout& layout, int32_t page, int32_t slot) {
  return (static_cast<int64_t>(page) - 1) * layout.LinesPerPage + slot;
}

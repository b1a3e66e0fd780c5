// The page arithmetic of one print: line height, margins, lines per page, page count and range.
#pragma once

#include <cstdint>

// All lengths in printer pixels, measured from the printable area's top-left corner.
struct PageLayout {
  int32_t LineHeight = 1;
  int32_t LeftMargin = 0;
  int32_t TopMargin = 0;
  int32_t BottomMargin = 0;
  int32_t PrintableHeight = 0;
  int32_t LinesPerPage = 1;
  int32_t LineCount = 0;
  int32_t PageCount = 0;
};

// The layout for lineCount lines on a page of pageHeight pixels at pixelsPerInch, with lines
// lineHeight pixels high. A page always holds at least one line.
PageLayout ComputePageLayout(int32_t pixelsPerInch, int32_t pageHeight, int32_t lineHeight,
                             int32_t lineCount);

// The to-page the print dialog is preset to: the page count of all lines but the last, never
// below 0.
int32_t ToPagePreset(const PageLayout& layout);

// The pages to print, first to last; nothing is printed when Last < First.
struct PageRange {
  int32_t First = 1;
  int32_t Last = 0;
};

// All pages, or the dialog's from-page to its to-page cut to the page count.
PageRange ChoosePages(const PageLayout& layout, bool pageRangeChosen, int32_t fromPage, int32_t toPage);

// The index into the print list of line slot `slot` of page `page`; outside 0..LineCount-1 the
// slot stays empty.
int64_t LineIndexOf(const PageLayout& layout, int32_t page, int32_t slot);

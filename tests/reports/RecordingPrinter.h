// A ReportPrinter that records what would be printed and answers the print dialog as told.
#pragma once

#include <string>
#include <vector>

#include "reports/ReportPrinter.h"

class RecordingPrinter final : public ReportPrinter {
 public:
  struct Line {
    int page;  // counted from 0 within the print job
    int x;
    int y;
    std::string text;
  };

  // The printer's metrics.
  int32_t ppi = 600;
  int32_t pageHeight = 6600;
  int32_t lineHeight = 100;
  // The dialog's answer; cancel when !accept. pageHeightAfterDialog != 0 stands for another
  // printer chosen in the dialog.
  bool accept = true;
  PrintChoice answer;
  int32_t pageHeightAfterDialog = 0;
  bool beginFails = false;

  // What happened.
  int dialogRuns = 0;
  int32_t presetFrom = 0, presetTo = 0, presetLargest = 0;
  int begun = 0, ended = 0, newPages = 0;
  std::vector<Line> lines;

  bool RunDialog(int32_t fromPage, int32_t toPage, int32_t largestPage, PrintChoice& choice) override {
    ++dialogRuns;
    presetFrom = fromPage;
    presetTo = toPage;
    presetLargest = largestPage;
    if (!accept) return false;
    if (pageHeightAfterDialog != 0) pageHeight = pageHeightAfterDialog;
    choice = answer;
    return true;
  }
  int32_t PixelsPerInch() override { return ppi; }
  int32_t PageHeight() override { return pageHeight; }
  int32_t TextHeight(std::string_view) override { return lineHeight; }
  bool BeginDoc() override {
    if (beginFails) return false;
    ++begun;
    return true;
  }
  void NewPage() override { ++newPages; }
  bool EndDoc() override {
    ++ended;
    return true;
  }
  void TextOut(int32_t x, int32_t y, std::string_view text) override {
    lines.push_back({newPages, x, y, std::string(text)});
  }
};

// What printing needs from a printer and its print dialog; the program drives a real printer,
// the tests a recording fake.
#pragma once

#include <cstdint>
#include <string_view>

// What the user chose in the print dialog.
struct PrintChoice {
  bool PageRange = false;  // false: all pages
  int32_t FromPage = 0;
  int32_t ToPage = 0;
};

class ReportPrinter {
 public:
  virtual ~ReportPrinter() = default;

  // Runs the print dialog modally with the given presets. False when the user cancels.
  virtual bool RunDialog(int32_t fromPage, int32_t toPage, int32_t largestPage, PrintChoice& choice) = 0;

  // Vertical resolution of the printer in pixels per inch.
  virtual int32_t PixelsPerInch() = 0;
  // Height of the printable area in printer pixels.
  virtual int32_t PageHeight() = 0;
  // Height of text in the print font, in printer pixels.
  virtual int32_t TextHeight(std::string_view text) = 0;

  // Opens the print job; false when it cannot be opened.
  virtual bool BeginDoc() = 0;
  virtual void NewPage() = 0;
  // Closes the print job; false when the job failed.
  virtual bool EndDoc() = 0;
  // Writes text (UTF-8) with its top-left corner at (x, y) in printer pixels.
  virtual void TextOut(int32_t x, int32_t y, std::string_view text) = 0;
};

// The ReportPrinter of the program: the platform's print dialog on a QPrinter, drawn with QPainter.
#pragma once

#include <QFont>
#include <QPainter>

#include "reports/ReportPrinter.h"

class QPrinter;
class QWidget;

class QtReportPrinter final : public ReportPrinter {
 public:
  // The printer keeps the user's choices (printer, range mode) from one print to the next.
  QtReportPrinter(QPrinter& printer, const QFont& font, QWidget* dialogParent);

  bool RunDialog(int32_t fromPage, int32_t toPage, int32_t largestPage, PrintChoice& choice) override;
  // The pages the printer is set to print: all of them, or the range chosen in its last dialog.
  PrintChoice Choice() const;
  int32_t PixelsPerInch() override;
  int32_t PageHeight() override;
  int32_t TextHeight(std::string_view text) override;
  bool BeginDoc() override;
  void NewPage() override;
  bool EndDoc() override;
  void TextOut(int32_t x, int32_t y, std::string_view text) override;

 private:
  QPrinter& printer;
  QFont font;
  QWidget* dialogParent;
  QPainter painter;
  bool pageFailed = false;
};

// The ReportPrinter of the program: the platform's print dialog on a QPrinter, drawn with QPainter.
#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <memory>

#include "reports/ReportPrinter.h"

class QPrinter;
class QTemporaryFile;
class QWidget;

class QtReportPrinter final : public ReportPrinter {
 public:
  // The printer keeps the user's choices (printer, range mode) from one print to the next.
  QtReportPrinter(QPrinter& printer, const QFont& font, QWidget* dialogParent);
  ~QtReportPrinter() override;

  bool RunDialog(int32_t fromPage, int32_t toPage, int32_t largestPage, PrintChoice& choice) override;
  // The pages the printer is set to print: all of them, or the range chosen in its last dialog.
  PrintChoice Choice() const;
  int32_t PixelsPerInch() override;
  int32_t PageHeight() override;
  int32_t TextHeight(std::string_view text) override;
  // A print to a PDF file goes to a file of its own first; EndDoc writes it to the file chosen
  // whole or not at all (widgets/SaveFile.h), so a file there stays whole when the print fails.
  bool BeginDoc() override;
  void NewPage() override;
  bool EndDoc() override;
  void TextOut(int32_t x, int32_t y, std::string_view text) override;

 private:
  // Writes the pages of a print to a PDF file to the file chosen, if the print went there; whether
  // the print (printed) and that succeeded.
  bool EndPdf(bool printed);

  QPrinter& printer;
  QFont font;
  QWidget* dialogParent;
  QPainter painter;
  bool pageFailed = false;
  QString pdfFile;  // the PDF file chosen, while the pages go to pdfPages
  std::unique_ptr<QTemporaryFile> pdfPages;
};

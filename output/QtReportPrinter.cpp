// The print dialog, the printer's metrics and the drawing of the text lines.
#include "output/QtReportPrinter.h"

#include <QFontMetrics>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <algorithm>

namespace {

// Carries out the ReportPrinter calls on a QPrinter it refers to but does not own, drawing with
// one QPainter. The print dialog leaves its settings in that QPrinter, and Choice reads them back
// from there. Measuring needs no open job, but TextOut works only between BeginDoc and EndDoc,
// while the painter is active. A failed page change is remembered and reported by EndDoc.
QString FromUtf8(std::string_view text) {
  // The length is passed along because a string_view need not end in a null character.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtReportPrinter::QtReportPrinter(QPrinter& printer, const QFont& font, QWidget* dialogParent)
    : printer(printer), font(font), dialogParent(dialogParent) {}

bool QtReportPrinter::RunDialog(int32_t fromPage, int32_t toPage, int32_t largestPage, PrintChoice& choice) {
  QPrintDialog dialog(&printer, dialogParent);
  dialog.setObjectName("PrintDialog1");
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                    QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies);
  // The dialog's page fields start at page 1 and cannot show a to-page before the from-page (a
  // list of one line presets 0): they show the from-page then.
  dialog.setMinMax(1, std::max(largestPage, 1));
  dialog.setFromTo(fromPage, std::max(toPage, fromPage));
  // On cancel, choice keeps what the caller put in it.
  if (dialog.exec() != QDialog::Accepted) return false;
  choice = Choice();
  return true;
}

PrintChoice QtReportPrinter::Choice() const {
  return {printer.printRange() == QPrinter::PageRange, printer.fromPage(), printer.toPage()};
}

int32_t QtReportPrinter::PixelsPerInch() { return printer.logicalDpiY(); }

int32_t QtReportPrinter::PageHeight() { return printer.height(); }

int32_t QtReportPrinter::TextHeight(std::string_view text) {
  // Measured against the printer, so the height is in its pixels and not the screen's.
  return QFontMetrics(font, &printer).size(Qt::TextSingleLine, FromUtf8(text)).height();
}

bool QtReportPrinter::BeginDoc() {
  pageFailed = false;
  if (!painter.begin(&printer)) return false;
  // Font and pen are set for each job, as begin() resets the painter to its defaults.
  painter.setFont(font);
  painter.setPen(Qt::black);
  return true;
}

void QtReportPrinter::NewPage() {
  if (!printer.newPage()) pageFailed = true;
}

bool QtReportPrinter::EndDoc() {
  const bool ended = painter.end();
  return ended && !pageFailed && printer.printerState() != QPrinter::Error;
}

void QtReportPrinter::TextOut(int32_t x, int32_t y, std::string_view text) {
  // drawText takes the baseline, while y is the top of the line: y 600 with an ascent of 80 draws
  // at 680.
  painter.drawText(x, y + painter.fontMetrics().ascent(), FromUtf8(text));
}

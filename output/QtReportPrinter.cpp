// The print dialog, the printer's metrics and the drawing of the text lines.
#include "output/QtReportPrinter.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QTemporaryFile>
#include <algorithm>

#include "widgets/SaveFile.h"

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

QtReportPrinter::~QtReportPrinter() = default;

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
  // The preview draws into pages of its own with a paint engine of its own, not into the file.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
      printer.paintEngine() && printer.paintEngine()->type() == QPaintEngine::Pdf) {
    pdfPages = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("zerbo-XXXXXX.pdf")));
    if (!pdfPages->open()) {
      pdfPages.reset();
      return false;
    }
    pdfFile = printer.outputFileName();
    printer.setOutputFileName(pdfPages->fileName());
  }
  if (!painter.begin(&printer)) {
    EndPdf(false);
    return false;
  }
  painter.setFont(font);
  painter.setPen(Qt::black);
  return true;
}

void QtReportPrinter::NewPage() {
  if (!printer.newPage()) pageFailed = true;
}

bool QtReportPrinter::EndDoc() {
  const bool ended = painter.end();
  return EndPdf(ended && !pageFailed && printer.printerState() != QPrinter::Error);
}

bool QtReportPrinter::EndPdf(bool printed) {
  if (!pdfPages) return printed;
  printer.setOutputFileName(pdfFile);  // the next print dialog shows the file chosen
  QFile pages(pdfPages->fileName());
  const QByteArray pdf = printed && pages.open(QIODevice::ReadOnly) ? pages.readAll() : QByteArray();
  pdfPages.reset();
  // A PDF the printer finished begins with its header and ends with its end-of-file mark.
  return pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF") && WriteFileWhole(pdfFile, pdf);
}

void QtReportPrinter::TextOut(int32_t x, int32_t y, std::string_view text) {
  // drawText takes the baseline, while y is the top of the line: y 600 with an ascent of 80 draws
  // at 680.
  painter.drawText(x, y + painter.fontMetrics().ascent(), FromUtf8(text));
}

// The shared print, heading and copy commands.
#include "output/ReportOutput.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>

#include "output/Overskr.h"
#include "output/QtReportPrinter.h"
#include "reports/ReportLines.h"
#include "widgets/Messages.h"

void CopyMemoToResultLines(AppState& state, const QPlainTextEdit& memo) {
  state.ResultLines.clear();
  const QTextDocument* document = memo.document();
  // An empty memo holds one empty block but no line.
  if (document->isEmpty()) return;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    state.ResultLines.push_back(block.text().toStdString());
}

ReportOutput::ReportOutput(AppState& state, QWidget* owner)
    : state(state), owner(owner), printFont(QStringLiteral("Courier New")) {
  printFont.setStyleHint(QFont::TypeWriter);
  printFont.setPointSize(12);
}

ReportOutput::~ReportOutput() = default;

void ReportOutput::AttachHeadingDialog(TOverskrif* dialog) { headingDialog = dialog; }

std::string_view ReportOutput::Heading() const {
  return headingDialog ? std::string_view(headingDialog->Heading()) : std::string_view();
}

void ReportOutput::ShowHeadingDialog(QWidget* asker) {
  if (!headingDialog) return;
  // For the time it is shown the dialog belongs to the window that asks, so it stands over that
  // window, itself a modal window over the owner; then it goes back to its owner.
  QWidget* owner = headingDialog->parentWidget();
  if (!asker) asker = QApplication::activeWindow();
  if (asker) asker = asker->window();
  const Qt::WindowFlags flags = headingDialog->windowFlags();
  if (asker && asker != owner && asker != headingDialog) headingDialog->setParent(asker, flags);
  headingDialog->exec();
  if (headingDialog && headingDialog->parentWidget() != owner) headingDialog->setParent(owner, flags);
}

QPrinter& ReportOutput::Printer() {
  if (!printer) {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QStringLiteral("Zerbo"));
  }
  return *printer;
}

QWidget* ReportOutput::DialogParent() const {
  return QApplication::activeWindow() ? QApplication::activeWindow() : owner;
}

PrintOutcome ReportOutput::PrintReport() {
  QWidget* parent = DialogParent();
  QtReportPrinter device(Printer(), printFont, parent);
  const PrintOutcome outcome = ::PrintReport(state, Heading(), device);
  if (outcome == PrintOutcome::Failed)
    ShowMessage(parent, MessageCaption(parent), " Udskrivningen mislykkedes ");
  return outcome;
}

void ReportOutput::CopyReportToClipboard() { ::CopyReportToClipboard(state, Heading(), buffer); }

void ReportOutput::PreviewReport() {
  BuildPrintLines(state, Heading());
  QWidget* parent = DialogParent();
  QPrinter& target = Printer();
  // The preview shows every page. The range mode of the last print comes back afterwards, unless
  // the user printed from the preview: the choice made in its print dialog then stays.
  const QPrinter::PrintRange lastRange = target.printRange();
  target.setPrintRange(QPrinter::AllPages);

  QPrintPreviewDialog preview(&target, parent);
  preview.setObjectName(QStringLiteral("PreviewDialog"));
  if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
    preview.resize(screen->availableGeometry().size() * 9 / 10);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [this, &preview](QPrinter* pages) {
                     QtReportPrinter device(*pages, printFont, &preview);
                     if (PrintPages(state, device, device.Choice()) == PrintOutcome::Failed)
                       ShowMessage(&preview, MessageCaption(&preview), " Udskrivningen mislykkedes ");
                   });
  if (preview.exec() != QDialog::Accepted) target.setPrintRange(lastRange);
}

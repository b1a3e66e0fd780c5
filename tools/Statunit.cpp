// The one-event waiting-time window.
#include "tools/Statunit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "output/ReportOutput.h"
#include "reports/ReportTables.h"
#include "widgets/ChartPanel.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/FlowLayout.h"
#include "widgets/Fonts.h"
#include "widgets/Icons.h"
#include "widgets/Messages.h"
#include "widgets/ReportAndChart.h"
#include "widgets/Seam.h"

namespace {

// Room for a request line of the widest kind and for the fractile table.
constexpr int ReportColumns = 76;
constexpr int ReportRows = 34;
// The chart's width beside the report, or its height under it.
constexpr int WaitingChartWidth = 520;
constexpr int WaitingChartHeight = 280;

}  // namespace

TStatForm::TStatForm(Seam& seam)
    : ToolWindow("StatForm", QStringLiteral("Ventetid"), seam.Owner()), seam(seam) {
  setFont(CourierNew(13));

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Label1 = MakeLabel("Label1", QStringLiteral("Talområde: "), Panel1);
  Edit1 = MakeWaitingField("Edit1", Panel1);
  BitBtn1 = new QPushButton(OkIcon(), QStringLiteral("OK"), Panel1);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  Label2 = MakeLabel("Label2", QStringLiteral("Procent:"), Panel1);
  Edit2 = MakeWaitingField("Edit2", Panel1);
  BitBtn2 = new QPushButton(OkIcon(), QStringLiteral("OK"), Panel1);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  Label1->setBuddy(Edit1);
  Label2->setBuddy(Edit2);

  const ReportToolbar toolbar = BuildWaitingToolbar(
      this, seam.Output(), [this] { FillAltResultLines(); }, [this] { SpeedButton3Click(); },
      [this] { return table; });
  Bevel1 = toolbar.bevel;
  SpeedButton1 = toolbar.print;
  SpeedButton2 = toolbar.heading;
  SpeedButton3 = toolbar.copy;
  TableCopyButton = toolbar.tableCopy;
  TableSaveButton = toolbar.tableSave;
  SpeedButton4 = toolbar.close;

  Memo1 = MakeWaitingMemo("Memo1", this);
  Memo1->setAccessibleName(QStringLiteral("Ventetid"));
  Chart = new ChartPanel("Chart", this);
  ChartButton = AddChartButton(toolbar, [this](bool) { column.ShowChart(); });
  column = {Edit1, BitBtn1, Edit2, BitBtn2, Memo1, {}, false, Chart, ChartButton, {}, 0.0, false};
  const QFontMetrics metrics(font());
  const int memoWidth = metrics.horizontalAdvance(QString(ReportColumns, QChar('0')));
  const ReportAndChart both =
      PlaceReportAndChart(Memo1, Chart, memoWidth, seam.Owner()->screen()->availableGeometry().width(), this);
  BuildLayout(both.splitter);
  const int reportHeight = metrics.lineSpacing() * ReportRows;
  FitOnScreen(this, both.Wanted({memoWidth, reportHeight}, WaitingChartWidth, WaitingChartHeight) +
                        QSize(0, Panel1->sizeHint().height()));
  both.ShareWidth(memoWidth, WaitingChartWidth);

  ConnectRequest(Edit1, BitBtn1,
                 [this](const std::string& text) { Submit(WaitingRequestKind::Range, text); });
  ConnectRequest(Edit2, BitBtn2,
                 [this](const std::string& text) { Submit(WaitingRequestKind::Percent, text); });
  connect(Edit1, &FilteredLineEdit::DoubleClicked, Edit1, &QLineEdit::selectAll);
  connect(Edit2, &FilteredLineEdit::Clicked, Edit2, &QLineEdit::selectAll);
  // F1 in the range field, and anywhere in the window that leaves the key alone (the OK buttons,
  // the report, the chart); the percent field has none.
  connect(Edit1, &FilteredLineEdit::HelpRequested, this, [this] { this->seam.ShowHelp(this); });
}

void TStatForm::BuildLayout(QSplitter* reportAndChart) {
  // The toolbar and each field with its label and button side by side, in as many rows as the
  // window's width needs.
  auto* panelLayout = new FlowLayout(Panel1, 12);
  panelLayout->setContentsMargins(8, 6, 8, 6);
  panelLayout->addWidget(Bevel1);
  panelLayout->addWidget(KeptTogether(Panel1, {Label1, Edit1, BitBtn1}));
  panelLayout->addWidget(KeptTogether(Panel1, {Label2, Edit2, BitBtn2}));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1);
  layout->addWidget(reportAndChart, 1);
  setTabOrder(Edit1, BitBtn1);
  setTabOrder(BitBtn1, Edit2);
  setTabOrder(Edit2, BitBtn2);
}

// A key that no widget of the window takes comes here: F1 wherever the focus is, also on the chart
// after its context menu.
void TStatForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    seam.ShowHelp(this);
    return;
  }
  ToolWindow::keyPressEvent(event);
}

void TStatForm::FormActivate() {
  seam.State().PrintSource = true;
  column.TableHeaderPending = true;
  ShowWaitingReport();
}

void TStatForm::FormClose() { seam.State().PrintSource = false; }

void TStatForm::ShowWaitingReport() {
  const WaitingReport report = OneEventWaitingReport(seam.State());
  column.Show(report, seam.State().Probability);
  table = OneEventWaitingTable(seam.State());
  if (report.message.empty()) return;
  // The message stands over the window once it is on the screen.
  QTimer::singleShot(0, this, [this, message = report.message] {
    if (isVisible()) ShowMessage(this, "Ups ", message);
  });
}

void TStatForm::Submit(WaitingRequestKind kind, const std::string& text) {
  seam.State().WaitInput = text;
  HandleWaitingRequest(kind);
}

void TStatForm::HandleWaitingRequest(WaitingRequestKind kind) {
  if (column.Take(this, OneEventWaitingRequest(seam.State(), kind, column.TableHeaderPending))) {
    column.MarkThrows(WaitingRequestMarks(seam.State(), kind));
  }
}

void TStatForm::FillAltResultLines() { seam.State().AltResultLines = OneEventAltResultLines(column.lines); }

void TStatForm::SpeedButton3Click() {
  ClipboardBuffer& buffer = seam.Output().Buffer();
  buffer.Clear();
  buffer.AppendLines(OneEventClipboardLines(seam.Output().Heading(), column.lines));
  buffer.CopyToClipboard();
}

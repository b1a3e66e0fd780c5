// The one-event waiting-time window.
#include "tools/Statunit.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

#include "reports/ReportTables.h"
#include "widgets/ChartPanel.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/FlowLayout.h"
#include "widgets/Fonts.h"
#include "widgets/Icons.h"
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

TStatForm::TStatForm(Seam& seam) : WaitingWindow(seam, "StatForm", 1) {
  // The font comes first because the size sums further down measure with font(); Courier New gives
  // each character the same width, so a row of zeros stands for any text of that length.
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
  BitBtn1->setAccessibleName(QStringLiteral("OK for talområde"));
  BitBtn2->setAccessibleName(QStringLiteral("OK for procent"));

  BuildToolbar();
  BuildGuessRow(Panel1);

  Memo1 = MakeWaitingMemo("Memo1", this);
  Memo1->setAccessibleName(QStringLiteral("Ventetid"));
  Chart = new ChartPanel("Chart", this);
  AddChartToggle();
  // The entry copies the pointers as they are now, so the fields, buttons, memo, chart and chart
  // toggle have to be in place before this line. Giving Memo1 or Edit1 another widget later would
  // not reach the column.
  columns[0] = {.rangeField = Edit1,
                .rangeOk = BitBtn1,
                .percentField = Edit2,
                .percentOk = BitBtn2,
                .memo = Memo1,
                .chart = Chart,
                .chartButton = ChartButton};
  const QFontMetrics metrics(font());
  const int memoWidth = metrics.horizontalAdvance(QString(ReportColumns, QChar('0')));
  const ReportAndChart both =
      PlaceReportAndChart(Memo1, Chart, memoWidth, seam.Owner()->screen()->availableGeometry().width(), this);
  BuildLayout(both.splitter);
  const int reportHeight = metrics.lineSpacing() * ReportRows;
  // The wanted size covers the report and the chart only, so the height of Panel1 is added for the
  // strip above them. Its size hint comes from the flow layout, which is why BuildLayout runs
  // first.
  FitOnScreen(this, both.Wanted({memoWidth, reportHeight}, WaitingChartWidth, WaitingChartHeight) +
                        QSize(0, Panel1->sizeHint().height()));
  both.ShareWidth(memoWidth, WaitingChartWidth);

  // F1 in the range field, and anywhere in the window that leaves the key alone (the OK buttons,
  // the report, the chart); the percent field has none.
  ConnectColumn(0, false);
  // A double click in a QLineEdit selects one word by itself; here it takes the whole range, while
  // a single click still places the caret. The percent field selects everything on a single click.
  connect(Edit1, &FilteredLineEdit::DoubleClicked, Edit1, &QLineEdit::selectAll);
  connect(Edit2, &FilteredLineEdit::Clicked, Edit2, &QLineEdit::selectAll);
}

// Places widgets that already exist, among them Bevel1 and Guess.frame, so the constructor calls
// BuildToolbar and BuildGuessRow before it.
void TStatForm::BuildLayout(QSplitter* reportAndChart) {
  // The toolbar and each field with its label and button side by side, in as many rows as the
  // window's width needs.
  auto* panelLayout = new FlowLayout(Panel1, 12);
  panelLayout->setContentsMargins(8, 6, 8, 6);
  panelLayout->addWidget(Bevel1);
  panelLayout->addWidget(KeptTogether(Panel1, {Label1, Edit1, BitBtn1}));
  panelLayout->addWidget(KeptTogether(Panel1, {Label2, Edit2, BitBtn2}));
  panelLayout->addWidget(Guess.frame);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1);
  // The stretch of 1 gives spare height to the report and the chart, and the panel keeps the
  // height its rows need.
  layout->addWidget(reportAndChart, 1);
  // Each call puts its second widget right after its first, so the pairs have to be chained from
  // front to back.
  setTabOrder(Edit1, BitBtn1);
  setTabOrder(BitBtn1, Edit2);
  setTabOrder(Edit2, BitBtn2);
}

// Report and table are both worked out from the state as it is at this call. The message, if there
// is one, comes last, when the report has been handed on and guessing has started.
void TStatForm::ShowWaitingReport() {
  const WaitingReport report = OneEventWaitingReport(seam.State());
  ShowOrHoldBack(0, report, seam.State().Probability);
  table = OneEventWaitingTable(seam.State());
  StartGuessing();
  if (!report.message.empty()) ShowMessagesWhenShown({report.message});
}

// The column number only picks the heading flag; the answer itself rests on the shared state and
// the kind of request.
WaitingAnswer TStatForm::Answer(size_t c, WaitingRequestKind kind) {
  return OneEventWaitingRequest(seam.State(), kind, columns[c].TableHeaderPending);
}

// Print and copy both start from the lines kept in column 0, not from the text in Memo1; only the
// copy takes a heading.
LineList TStatForm::PrintedLines() const { return OneEventAltResultLines(columns[0].lines); }

LineList TStatForm::CopiedLines(std::string_view heading) const {
  return OneEventClipboardLines(heading, columns[0].lines);
}

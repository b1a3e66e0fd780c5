// The two-event waiting-time window.
#include "tools/Unit7.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "output/ReportOutput.h"
#include "reports/ReportTables.h"
#include "widgets/ChartPanel.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/Fonts.h"
#include "widgets/Icons.h"
#include "widgets/Messages.h"
#include "widgets/ReportAndChart.h"
#include "widgets/Seam.h"
#include "widgets/Zoom.h"

namespace {

// Room in each memo for the widest line of a column, a probability line over 46656 outcomes.
constexpr int ColumnCharacters = 46;
constexpr int ReportRows = 36;
// The height of the charts under the memos.
constexpr int ChartHeight = 300;

QToolButton* MakeOkButton(const char* name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(OkIcon());
  return button;
}

}  // namespace

TForm7::TForm7(Seam& seam) : ToolWindow("Form7", QStringLiteral("Ventetid"), seam.Owner()), seam(seam) {
  setFont(CourierNew(13));

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Label3 = MakeLabel("Label3", QStringLiteral("Hændelse A:"), Panel1);
  Label4 = MakeLabel("Label4", QStringLiteral("Hændelse B:"), Panel1);
  Label7 = MakeLabel("Label7", QStringLiteral("Hændelse A*B:"), Panel1);
  for (QLabel* heading : {Label3, Label4, Label7}) {
    heading->setFont(CourierNew(16, true));
    FollowZoom(heading);
  }
  Label1 = MakeLabel("Label1", QStringLiteral("Talområde:"), Panel1);
  Label5 = MakeLabel("Label5", QStringLiteral("Talområde:"), Panel1);
  Label8 = MakeLabel("Label8", QStringLiteral("Talområde:"), Panel1);
  Label2 = MakeLabel("Label2", QStringLiteral("Procent:"), Panel1);
  Label6 = MakeLabel("Label6", QStringLiteral("Procent:"), Panel1);
  Label9 = MakeLabel("Label9", QStringLiteral("Procent:"), Panel1);
  Edit1 = MakeWaitingField("Edit1", Panel1);
  Edit2 = MakeWaitingField("Edit2", Panel1);
  Edit3 = MakeWaitingField("Edit3", Panel1);
  Edit4 = MakeWaitingField("Edit4", Panel1);
  Edit5 = MakeWaitingField("Edit5", Panel1);
  Edit6 = MakeWaitingField("Edit6", Panel1);
  BitBtn1 = MakeOkButton("BitBtn1", Panel1);
  BitBtn2 = MakeOkButton("BitBtn2", Panel1);
  BitBtn3 = MakeOkButton("BitBtn3", Panel1);
  BitBtn4 = MakeOkButton("BitBtn4", Panel1);
  BitBtn5 = MakeOkButton("BitBtn5", Panel1);
  BitBtn6 = MakeOkButton("BitBtn6", Panel1);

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
  Memo2 = MakeWaitingMemo("Memo2", this);
  Memo3 = MakeWaitingMemo("Memo3", this);
  Memo1->setAccessibleName(QStringLiteral("Ventetid, hændelse A"));
  Memo2->setAccessibleName(QStringLiteral("Ventetid, hændelse B"));
  Memo3->setAccessibleName(QStringLiteral("Ventetid, hændelse A*B"));
  for (QPlainTextEdit* memo : {Memo2, Memo3}) memo->setFocusPolicy(Qt::StrongFocus);  // tab stops
  ChartA = new ChartPanel("ChartA", this);
  ChartB = new ChartPanel("ChartB", this);
  ChartAB = new ChartPanel("ChartAB", this);
  ChartButton = AddChartButton(toolbar, [this](bool) {
    for (WaitingColumn& column : columns) column.ShowChart();
  });
  columns[A] = {Edit1, BitBtn1, Edit2, BitBtn2, Memo1, {}, false, ChartA, ChartButton, "A", 0.0, false};
  columns[B] = {Edit3, BitBtn3, Edit4, BitBtn4, Memo2, {}, false, ChartB, ChartButton, "B", 0.0, false};
  columns[AB] = {Edit5, BitBtn5, Edit6, BitBtn6, Memo3, {}, false, ChartAB, ChartButton, "A*B", 0.0, false};
  // Each column's labels name its fields; a screen reader hears the event with each field.
  const std::array<std::array<QLabel*, 3>, 3> labels = {
      {{Label3, Label1, Label2}, {Label4, Label5, Label6}, {Label7, Label8, Label9}}};
  for (Column c : {A, B, AB}) {
    const QString event = QStringLiteral("Hændelse ") + QString::fromStdString(columns[c].name);
    labels[c][0]->setBuddy(columns[c].rangeField);
    labels[c][1]->setBuddy(columns[c].rangeField);
    labels[c][2]->setBuddy(columns[c].percentField);
    columns[c].rangeField->setAccessibleName(event + ", talområde");
    columns[c].percentField->setAccessibleName(event + ", procent");
    columns[c].rangeOk->setAccessibleName(event + ", OK for talområde");
    columns[c].percentOk->setAccessibleName(event + ", OK for procent");
  }
  BuildLayout();
  const QFontMetrics metrics(font());
  FitOnScreen(this, QSize(3 * metrics.horizontalAdvance(QString(ColumnCharacters, QChar('0'))),
                          metrics.lineSpacing() * ReportRows + ChartHeight + Panel1->sizeHint().height()));

  for (Column c : {A, B, AB}) {
    WaitingColumn& column = columns[c];
    ConnectRequest(column.rangeField, column.rangeOk, [this, c](const std::string& text) {
      this->seam.State().WaitInput = text;
      HandleWaitingRequest(c, WaitingRequestKind::Range);
    });
    ConnectRequest(column.percentField, column.percentOk, [this, c](const std::string& text) {
      this->seam.State().WaitInput = text;
      HandleWaitingRequest(c, WaitingRequestKind::Percent);
    });
    for (FilteredLineEdit* field : {column.rangeField, column.percentField}) {
      connect(field, &FilteredLineEdit::HelpRequested, this, [this] { this->seam.ShowHelp(this); });
    }
  }
}

void TForm7::BuildLayout() {
  // The inputs of each column stand over its memo: both rows share the margins and the stretch.
  auto* inputs = new QGridLayout;
  inputs->setContentsMargins(0, 0, 0, 0);
  inputs->setHorizontalSpacing(0);
  const QList<QList<QWidget*>> columnInputs = {{Label3, Label1, Edit1, BitBtn1, Label2, Edit2, BitBtn2},
                                               {Label4, Label5, Edit3, BitBtn3, Label6, Edit4, BitBtn4},
                                               {Label7, Label8, Edit5, BitBtn5, Label9, Edit6, BitBtn6}};
  for (qsizetype c = 0; c < columnInputs.size(); ++c) {
    const QList<QWidget*>& w = columnInputs[c];
    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 2, 8, 2);
    grid->addWidget(w[0], 0, 0, 1, 3);
    for (int row = 1; row <= 2; ++row) {
      grid->addWidget(w[3 * row - 2], row, 0);
      grid->addWidget(w[3 * row - 1], row, 1);
      grid->addWidget(w[3 * row], row, 2);
    }
    grid->setColumnStretch(3, 1);
    inputs->addLayout(grid, 0, static_cast<int>(c));
    inputs->setColumnStretch(static_cast<int>(c), 1);
  }

  auto* toolbarRow = new QHBoxLayout;
  toolbarRow->setContentsMargins(8, 0, 8, 0);
  toolbarRow->addWidget(Bevel1);
  toolbarRow->addStretch(1);
  auto* panelLayout = new QVBoxLayout(Panel1);
  panelLayout->setContentsMargins(0, 6, 0, 6);
  panelLayout->addLayout(toolbarRow);
  panelLayout->addLayout(inputs);

  Panel2 = new QFrame(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel3 = new QFrame(this);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel4 = new QFrame(this);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  auto* memos = new QHBoxLayout;
  memos->setSpacing(0);
  // Each chart stands under its own column's memo, so a column reads from top to bottom.
  const std::array<QFrame*, 3> panels = {Panel2, Panel3, Panel4};
  for (Column c : {A, B, AB}) {
    auto* holder = new QVBoxLayout(panels[c]);
    holder->setContentsMargins(0, 0, 0, 0);
    // No room beside a column: its chart goes under it.
    holder->addWidget(PlaceReportAndChart(columns[c].memo, columns[c].chart, 0, 0, panels[c]).splitter);
    memos->addWidget(panels[c], 1);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1);
  layout->addLayout(memos, 1);

  const QList<QWidget*> order = {Edit1, BitBtn1, Edit2, BitBtn2, Edit3, BitBtn3,
                                 Edit4, BitBtn4, Edit5, BitBtn5, Edit6, BitBtn6};
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

double TForm7::ColumnProbability(Column c) const {
  const AppState& s = seam.State();
  switch (c) {
    case A:
      return s.ProbabilityA;
    case B:
      return s.ProbabilityB;
    case AB:
      break;
  }
  return s.ProbabilityAB;
}

void TForm7::FormActivate() {
  seam.State().PrintSource = true;
  for (WaitingColumn& column : columns) column.TableHeaderPending = true;
  ShowWaitingReport();
}

void TForm7::FormClose() { seam.State().PrintSource = false; }

// A key that no widget of the window takes comes here: F1 wherever the focus is, as in the fields,
// also on a chart after its context menu.
void TForm7::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    seam.ShowHelp(this);
    return;
  }
  ToolWindow::keyPressEvent(event);
}

void TForm7::ShowWaitingReport() {
  AppState& s = seam.State();
  const std::string* fractions[] = {&s.FractionTextA, &s.FractionTextB, &s.FractionTextAB};
  std::vector<std::string> messages;
  for (Column c : {A, B, AB}) {
    const WaitingReport report = TwoEventWaitingColumn(s, ColumnProbability(c), *fractions[c]);
    columns[c].Show(report, ColumnProbability(c));
    if (!report.message.empty()) messages.push_back(report.message);
  }
  table = TwoEventWaitingTable(seam.State());
  if (messages.empty()) return;
  // The messages stand over the window once it is on the screen, one after the other.
  QTimer::singleShot(0, this, [this, messages] {
    for (const std::string& message : messages) {
      if (isVisible()) ShowMessage(this, "Ups ", message);
    }
  });
}

void TForm7::HandleWaitingRequest(Column c, WaitingRequestKind kind) {
  WaitingColumn& column = columns[c];
  if (column.Take(this, TwoEventWaitingRequest(seam.State(), ColumnProbability(c), kind,
                                               column.TableHeaderPending))) {
    column.MarkThrows(WaitingRequestMarks(seam.State(), kind));
  }
}

void TForm7::FillAltResultLines() {
  seam.State().AltResultLines = TwoEventAltResultLines(columns[A].lines, columns[B].lines, columns[AB].lines);
}

void TForm7::SpeedButton3Click() {
  ClipboardBuffer& buffer = seam.Output().Buffer();
  buffer.Clear();
  buffer.AppendLines(
      TwoEventClipboardLines(seam.Output().Heading(), columns[A].lines, columns[B].lines, columns[AB].lines));
  buffer.CopyToClipboard();
}

// The cross table window.
#include "tools/CrossTableWindow.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "output/ReportToolbar.h"
#include "reports/Answers.h"
#include "reports/CrossTableReport.h"
#include "reports/ReportTables.h"
#include "widgets/Announcer.h"
#include "widgets/Fonts.h"
#include "widgets/ReportMemo.h"
#include "widgets/Seam.h"
#include "widgets/Zoom.h"

namespace {

// The report's width in characters, its widest table with a margin, and the window's size where
// the screen has room for both.
constexpr int CrossReportColumns = 50;
constexpr int CrossWindowHeight = 560;
// Between the columns of the tree and between two leaves, in widths of the letter "0".
constexpr double ColumnGap = 3.0;
constexpr double LeafGap = 0.8;

// The width the report's columns take in its font, with its frame and scroll bar.
int ReportWidth(const QPlainTextEdit* memo) {
  return memo->fontMetrics().horizontalAdvance(QString(CrossReportColumns, QLatin1Char('0'))) +
         memo->frameWidth() * 2 + 24;
}

}  // namespace

FrequencyTreeView::FrequencyTreeView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Tree"));
  setAccessibleName(QStringLiteral("Frekvenstræ"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  FollowZoom(this, [this] {
    updateGeometry();
    update();
  });
}

void FrequencyTreeView::SetCounts(const CrossCounts& c) {
  counts = c;
  QStringList spoken;
  for (const std::string& line : SpokenLines(FrequencyTreeLines(c))) spoken << QString::fromStdString(line);
  setAccessibleDescription(spoken.join(QStringLiteral(", ")));
  update();
}

// A node holds its branch's word over its count, the widest of them "Alle udfald" or six digits.
QSizeF FrequencyTreeView::NodeSize() const {
  const QFontMetricsF metrics(font());
  QFont bold = font();
  bold.setBold(true);
  const QFontMetricsF boldMetrics(bold);
  const double width = std::max({boldMetrics.horizontalAdvance(QStringLiteral("Alle udfald")),
                                 metrics.horizontalAdvance(QStringLiteral("000000"))}) +
                       metrics.averageCharWidth() * 1.5;
  return {width, metrics.height() * 2 + metrics.height() * 0.6};
}

QSizeF FrequencyTreeView::Drawing() const {
  const QSizeF node = NodeSize();
  const double gap = QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0'));
  return {3 * node.width() + 2 * ColumnGap * gap + 2 * gap,
          4 * node.height() + 3 * LeafGap * node.height() / 2 + 2 * gap};
}

QSize FrequencyTreeView::sizeHint() const { return Drawing().toSize(); }

// The drawing shrinks to fit, so the tree takes less room than it would like: at a large zoom level
// on a small screen the report's columns come first.
QSize FrequencyTreeView::minimumSizeHint() const { return (Drawing() * 0.4).toSize(); }

void FrequencyTreeView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QSizeF drawing = Drawing();
  const double scale = std::min({1.0, width() / drawing.width(), height() / drawing.height()});
  p.translate((width() - drawing.width() * scale) / 2, (height() - drawing.height() * scale) / 2);
  p.scale(scale, scale);

  const QSizeF node = NodeSize();
  const double margin = QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0'));
  const double columnStep = node.width() + ColumnGap * margin;
  const double leafStep = node.height() * (1 + LeafGap / 2);
  // The leaves top to bottom; each node of A or not A stands between its two leaves, the root
  // between A and not A.
  const auto leafTop = [&](int leaf) { return margin + leaf * leafStep; };
  const double top[] = {(leafTop(0) + leafTop(3)) / 2,
                        (leafTop(0) + leafTop(1)) / 2,
                        leafTop(0),
                        leafTop(1),
                        (leafTop(2) + leafTop(3)) / 2,
                        leafTop(2),
                        leafTop(3)};

  const QColor ink = palette().color(QPalette::WindowText);
  const QColor field = palette().color(QPalette::Base);
  const std::vector<TreeNode> nodes = FrequencyTree(counts);
  std::vector<QRectF> boxes;
  for (size_t k = 0; k < nodes.size(); ++k) {
    boxes.emplace_back(QPointF(margin + nodes[k].level * columnStep, top[k]), node);
  }
  // The branches first, from the right edge of a node to the left edge of each node under it.
  p.setPen(QPen(ink, 1.4));
  const auto branch = [&](size_t from, size_t to) {
    const QRectF& a = boxes[from];
    const QRectF& b = boxes[to];
    p.drawLine(QPointF(a.right(), a.center().y()), QPointF(b.left(), b.center().y()));
  };
  for (size_t to : {1u, 4u}) branch(0, to);
  for (size_t to : {2u, 3u}) branch(1, to);
  for (size_t to : {5u, 6u}) branch(4, to);

  QFont bold = font();
  bold.setBold(true);
  const double lineHeight = QFontMetricsF(font()).height();
  for (size_t k = 0; k < nodes.size(); ++k) {
    const QRectF& box = boxes[k];
    p.setPen(QPen(ink, k == 2 ? 2.6 : 1.2));  // A and B, the cell the report counts P(A*B) by
    p.setBrush(field);
    p.drawRoundedRect(box, lineHeight / 3, lineHeight / 3);
    const QRectF inside = box.adjusted(0, lineHeight * 0.3, 0, -lineHeight * 0.3);
    p.setPen(palette().color(QPalette::Text));
    p.setFont(bold);
    p.drawText(QRectF(inside.left(), inside.top(), inside.width(), lineHeight), Qt::AlignCenter,
               QString::fromStdString(nodes[k].branch));
    p.setFont(font());
    p.drawText(QRectF(inside.left(), inside.top() + lineHeight, inside.width(), lineHeight), Qt::AlignCenter,
               QString::number(nodes[k].count));
  }
}

CrossTableWindow::CrossTableWindow(Seam& seam)
    : ToolWindow("CrossTableWindow", QStringLiteral("  Krydstabel"), seam.Owner()) {
  CrossMemo = MakeReportMemo(QStringLiteral("CrossMemo"), CourierNew(16), this);
  CrossMemo->setAccessibleName(QStringLiteral("Krydstabel"));
  auto* tree = new FrequencyTreeView(this);
  Tree = tree;

  ReportCommands commands = MemoCommands(seam.Output(), CrossMemo);
  commands.table = [this] { return CrossDataTable(request, counts); };
  const ReportToolbar toolbar = BuildReportToolbar(this, seam.Output(), commands);
  Bevel1 = toolbar.bevel;
  SpeedButton1 = toolbar.print;
  PreviewButton = toolbar.preview;
  SpeedButton2 = toolbar.heading;
  SpeedButton3 = toolbar.copy;
  TableCopyButton = toolbar.tableCopy;
  TableSaveButton = toolbar.tableSave;
  SpeedButton4 = toolbar.close;

  Body = new QSplitter(Qt::Horizontal, this);
  Body->setObjectName(QStringLiteral("Body"));
  Body->setChildrenCollapsible(false);
  Body->addWidget(CrossMemo);
  Body->addWidget(Tree);
  Body->setStretchFactor(0, 0);
  Body->setStretchFactor(1, 1);

  auto* top = new QHBoxLayout;
  top->addWidget(Bevel1);
  top->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(Body, 1);

  FitOnScreen(this, QSize(ReportWidth(CrossMemo) + tree->sizeHint().width() + 40, CrossWindowHeight));
  Body->setSizes({ReportWidth(CrossMemo), tree->sizeHint().width()});
  // At a larger level the report's columns need more room, and the tree shrinks to fit: the width
  // is shared again at each level and each size of the window.
  Zoom::Shared().Follow(this, [this] { ShareWidth(); });
  Body->installEventFilter(this);
}

bool CrossTableWindow::eventFilter(QObject* watched, QEvent* event) {
  // After the splitter has spread its new width by itself.
  if (watched == Body && event->type() == QEvent::Resize)
    QTimer::singleShot(0, this, [this] { ShareWidth(); });
  return ToolWindow::eventFilter(watched, event);
}

void CrossTableWindow::ShareWidth() {
  const int room = Body->width() - Body->handleWidth();
  if (room <= 0) return;
  const int report = std::min(ReportWidth(CrossMemo), room * 2 / 3);
  Body->setSizes({report, room - report});
}

void CrossTableWindow::ShowCrossTable(const CrossTableRequest& asked) {
  Load(asked);
  exec();
}

void CrossTableWindow::Load(const CrossTableRequest& asked) {
  request = asked;
  counts = CountCrossTable(request);
  lines = CrossTableReportLines(request, counts);
  ShowLines(CrossMemo, lines);
  static_cast<FrequencyTreeView*>(Tree)->SetCounts(counts);
}

void CrossTableWindow::FormActivate() {
  CrossMemo->setFocus();
  Announce(this, CrossTableAnswer(lines));
}

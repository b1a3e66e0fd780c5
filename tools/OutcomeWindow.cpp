// The outcome window.
#include "tools/OutcomeWindow.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <array>
#include <map>
#include <string>

#include "engine/NumberFormat.h"
#include "output/ReportToolbar.h"
#include "reports/OutcomeReport.h"
#include "reports/ReportTables.h"
#include "widgets/FlowLayout.h"
#include "widgets/Fonts.h"
#include "widgets/Icons.h"
#include "widgets/ReportMemo.h"
#include "widgets/Seam.h"
#include "widgets/Zoom.h"

namespace {

// The window's size where the screen has room: a row, the totals and the drawing side by side.
constexpr QSize PreferredSize(760, 540);
// The side of a drawn die in the dice pictures, in pixels.
constexpr int OutcomeDieSide = 18;

// The combination as a row of dice, the smallest pips on the left.
QImage DiceImage(const FaceCountArray& counts, int dice) {
  QImage image(dice * (OutcomeDieSide + 3) + 1, OutcomeDieSide + 2, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  int at = 0;
  for (int face = 1; face <= FaceCount; ++face) {
    for (int k = 0; k < counts[face]; ++k) {
      DrawDie(painter, QRectF(1 + at * (OutcomeDieSide + 3), 1, OutcomeDieSide, OutcomeDieSide), face,
              Qt::white, QColor(30, 30, 30));
      ++at;
    }
  }
  return image;
}

QString Escaped(const std::string& line) { return QString::fromStdString(line).toHtmlEscaped(); }

}  // namespace

// Two overlapping circles, A and B, with the ordered throws of A only, of both and of B only in
// their parts and of neither outside them. Drawn in the palette's text colour on the window.
class VennCounts : public QWidget {
 public:
  explicit VennCounts(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Venn"));
    setAccessibleName(QStringLiteral("A og B"));
    setMinimumSize(180, 150);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }

  void SetCounts(int32_t onlyA, int32_t both, int32_t onlyB, int32_t neither) {
    counts = {onlyA, both, onlyB, neither};
    setAccessibleDescription(
        QStringLiteral("A men ikke B: %1, A og B: %2, B men ikke A: %3, hverken A eller B: %4")
            .arg(onlyA)
            .arg(both)
            .arg(onlyB)
            .arg(neither));
    update();
  }

  QSize sizeHint() const override { return {180, 150}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    const QRectF frame = QRectF(rect()).adjusted(2, 2, -2, -2);
    p.drawRect(frame);
    const double r = 46;
    const QPointF a(frame.center().x() - 26, frame.center().y() + 8);
    const QPointF b(frame.center().x() + 26, frame.center().y() + 8);
    p.drawEllipse(a, r, r);
    p.drawEllipse(b, r, r);
    QFont font = this->font();
    font.setBold(true);
    p.setFont(font);
    const auto text = [&p](QPointF centre, const QString& s) {
      p.drawText(QRectF(centre.x() - 30, centre.y() - 10, 60, 20), Qt::AlignCenter, s);
    };
    text(QPointF(a.x() - 20, a.y() - r + 6), QStringLiteral("A"));
    text(QPointF(b.x() + 20, b.y() - r + 6), QStringLiteral("B"));
    font.setBold(false);
    p.setFont(font);
    text(QPointF(a.x() - 22, a.y() + 4), QString::number(counts[0]));
    text(QPointF((a.x() + b.x()) / 2, a.y() + 4), QString::number(counts[1]));
    text(QPointF(b.x() + 22, b.y() + 4), QString::number(counts[2]));
    text(QPointF(frame.left() + 24, frame.top() + 14), QString::number(counts[3]));
  }

 private:
  std::array<int32_t, 4> counts{};
};

OutcomeWindow::OutcomeWindow(Seam& seam)
    : ToolWindow("OutcomeWindow", QStringLiteral("  Udfald"), seam.Owner()) {
  OutcomeMemo = MakeReportMemo(QStringLiteral("OutcomeMemo"), CourierNew(16), this);
  OutcomeMemo->setAccessibleName(QStringLiteral("Udfald"));

  DicePictures = new QTextEdit(this);
  DicePictures->setObjectName(QStringLiteral("DicePictures"));
  DicePictures->setAccessibleName(QStringLiteral("Udfald som terninger"));
  DicePictures->setReadOnly(true);
  DicePictures->setLineWrapMode(QTextEdit::NoWrap);
  DicePictures->setFont(CourierNew(16));
  DicePictures->setFocusPolicy(Qt::ClickFocus);
  DicePictures->setTabChangesFocus(true);
  FollowZoom(DicePictures);
  DicePictures->hide();

  ReportCommands commands = MemoCommands(seam.Output(), OutcomeMemo);
  commands.table = [this] { return OutcomeDataTable(listing); };
  const ReportToolbar toolbar = BuildReportToolbar(this, seam.Output(), commands);
  Bevel1 = toolbar.bevel;
  SpeedButton1 = toolbar.print;
  SpeedButton2 = toolbar.heading;
  SpeedButton3 = toolbar.copy;
  SpeedButton4 = toolbar.close;

  DiceBox = new QCheckBox(QStringLiteral("Vis som &terninger"), this);
  DiceBox->setObjectName(QStringLiteral("DiceBox"));
  DiceBox->setToolTip(QStringLiteral("Vis hver kombination som tegnede terninger"));
  NeitherBox = new QCheckBox(QStringLiteral("Vis også &hverken A eller B"), this);
  NeitherBox->setObjectName(QStringLiteral("NeitherBox"));
  NeitherBox->setToolTip(QStringLiteral("Vis også de kast, hvor hverken A eller B indtræffer"));

  venn = new VennCounts(this);
  Venn = venn;
  BuildLayout();
  FitOnScreen(this, PreferredSize);

  connect(DiceBox, &QCheckBox::toggled, this, [this](bool shown) { ShowPictures(shown); });
  connect(NeitherBox, &QCheckBox::toggled, this, [this] { Refresh(); });
}

void OutcomeWindow::BuildLayout() {
  auto* top = new FlowLayout(nullptr, 24);
  top->addWidget(Bevel1);
  top->addWidget(DiceBox);
  top->addWidget(NeitherBox);

  auto* side = new QVBoxLayout;
  side->addWidget(Venn);
  side->addStretch(1);

  auto* body = new QHBoxLayout;
  body->addWidget(OutcomeMemo, 1);
  body->addWidget(DicePictures, 1);
  body->addLayout(side);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(body, 1);
  setTabOrder(DiceBox, NeitherBox);
}

void OutcomeWindow::ShowOutcomes(const OutcomeRequest& asked) {
  Load(asked);
  exec();
}

void OutcomeWindow::Load(const OutcomeRequest& asked) {
  request = asked;
  Refresh();
}

void OutcomeWindow::Refresh() {
  const bool twoEvents = request.source == OutcomeSource::TwoEvents;
  listing = ListOutcomes(request, twoEvents && NeitherBox->isChecked());
  lines = OutcomeReportLines(request, listing);
  ShowLines(OutcomeMemo, lines);
  NeitherBox->setVisible(twoEvents);
  Venn->setVisible(twoEvents);
  const int32_t a = listing.countA;
  const int32_t b = listing.countB;
  const int32_t k = listing.countAB;
  venn->SetCounts(a - k, k, b - k, listing.outcomes - (a + b - k));
  picturesFilled = false;
  if (DiceBox->isChecked()) FillPictures();
}

void OutcomeWindow::FormActivate() {
  QWidget* report = DiceBox->isChecked() ? static_cast<QWidget*>(DicePictures) : OutcomeMemo;
  report->setFocus();
}

void OutcomeWindow::ShowPictures(bool shown) {
  if (shown && !picturesFilled) FillPictures();
  const bool hadFocus = OutcomeMemo->hasFocus() || DicePictures->hasFocus();
  OutcomeMemo->setVisible(!shown);
  DicePictures->setVisible(shown);
  if (hadFocus) (shown ? static_cast<QWidget*>(DicePictures) : OutcomeMemo)->setFocus();
}

// The report's lines, with each combination's dice drawn before its row.
void OutcomeWindow::FillPictures() {
  std::map<std::string, const OutcomeRow*> rows;  // by the row's line
  for (const OutcomeRow& row : listing.rows) rows.emplace(OutcomeRowLine(row), &row);
  QTextDocument* document = DicePictures->document();
  document->clear();
  QString html = QStringLiteral("<div style=\"white-space:pre\">");
  for (const std::string& line : lines) {
    const auto row = rows.find(line);
    if (row == rows.end()) {
      html += QStringLiteral("<p style=\"margin:0\">%1</p>").arg(Escaped(line));
      continue;
    }
    const QString pips = QString::fromStdString(row->second->pips);
    const QUrl name(QStringLiteral("dice:") + pips);
    if (!document->resource(QTextDocument::ImageResource, name).isValid()) {
      document->addResource(QTextDocument::ImageResource, name, DiceImage(row->second->counts, listing.dice));
    }
    html += QStringLiteral("<p style=\"margin:0\"><img src=\"%1\" alt=\"%2\">%3</p>")
                .arg(name.toString(), pips, Escaped(line));
  }
  html += QStringLiteral("</div>");
  DicePictures->setHtml(html);
  picturesFilled = true;
}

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
#include <QTextBlockFormat>
#include <QTextCursor>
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
constexpr QSize PreferredSize(772, 540);
// The side of a drawn die in the dice pictures and the room between two, in pixels at the normal
// zoom level, and the room before the first die, which keeps it off the pictures' border.
constexpr int OutcomeDieSide = 18;
constexpr int OutcomeDieGap = 3;
constexpr int OutcomeDiceInset = 4;
// The lines of the dice pictures written in one pass of the event loop.
constexpr size_t PictureLinesAPass = 30;

// The face showing pips of a die side pixels high: drawn once for each side and kept, for every row
// of every listing shows the same six faces.
const QImage& DieFace(int side, int pips) {
  static std::map<std::pair<int, int>, QImage> faces;
  const auto [face, made] = faces.try_emplace({side, pips});
  if (made) {
    face->second = QImage(side + 2, side + 2, QImage::Format_ARGB32_Premultiplied);
    face->second.fill(Qt::transparent);
    QPainter painter(&face->second);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawDie(painter, QRectF(1, 1, side, side), pips, Qt::white, QColor(30, 30, 30));
  }
  return face->second;
}

// The combination as a row of dice side pixels high, the smallest pips on the left; no dice at all
// leaves the row's room empty, for the column heads over the rows.
QImage DiceImage(const FaceCountArray& counts, int dice, int side) {
  const int step = side + Zoom::Shared().Pixels(OutcomeDieGap);
  const int inset = Zoom::Shared().Pixels(OutcomeDiceInset);
  QImage image(inset + dice * step, side + 2, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  int at = 0;
  for (int face = 1; face <= FaceCount; ++face) {
    for (int k = 0; k < counts[face]; ++k) painter.drawImage(inset + at++ * step, 0, DieFace(side, face));
  }
  return image;
}

}  // namespace

// Two overlapping circles, A and B, with the ordered throws of A only, of both and of B only in
// their parts and of neither outside them. Drawn in the palette's text colour on the window, at the
// zoom level's size.
class VennCounts : public QWidget {
 public:
  explicit VennCounts(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Venn"));
    setAccessibleName(QStringLiteral("A og B"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    FollowLevel();
    OnLevelChange(this, [this] { FollowLevel(); });
  }

  void SetCounts(int32_t onlyA, int32_t both, int32_t onlyB, int32_t neither) {
    // paintEvent reads the counts by index, so this order must match the places it writes them in.
    counts = {onlyA, both, onlyB, neither};
    setAccessibleDescription(
        QStringLiteral("A men ikke B: %1, A og B: %2, B men ikke A: %3, hverken A eller B: %4")
            .arg(onlyA)
            .arg(both)
            .arg(onlyB)
            .arg(neither));
    update();
  }

  QSize sizeHint() const override { return {Zoom::Shared().Pixels(180), Zoom::Shared().Pixels(150)}; }

 protected:
  // Drawn on a grid of 180 x 150 at the normal level.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double z = Zoom::Shared().Scaled(1.0);
    const QColor ink = palette().color(QPalette::WindowText);
    p.setPen(QPen(ink, 1.5 * z));
    p.setBrush(Qt::NoBrush);
    const QRectF frame = QRectF(rect()).adjusted(2 * z, 2 * z, -2 * z, -2 * z);
    p.drawRect(frame);
    const double r = 46 * z;
    const QPointF a(frame.center().x() - 26 * z, frame.center().y() + 8 * z);
    const QPointF b(frame.center().x() + 26 * z, frame.center().y() + 8 * z);
    p.drawEllipse(a, r, r);
    p.drawEllipse(b, r, r);
    QFont font = this->font();
    font.setBold(true);
    p.setFont(font);
    const auto text = [&p, z](QPointF centre, const QString& s) {
      p.drawText(QRectF(centre.x() - 30 * z, centre.y() - 10 * z, 60 * z, 20 * z), Qt::AlignCenter, s);
    };
    text(QPointF(a.x() - 20 * z, a.y() - r + 6 * z), QStringLiteral("A"));
    text(QPointF(b.x() + 20 * z, b.y() - r + 6 * z), QStringLiteral("B"));
    font.setBold(false);
    p.setFont(font);
    text(QPointF(a.x() - 22 * z, a.y() + 4 * z), QString::number(counts[0]));
    text(QPointF((a.x() + b.x()) / 2, a.y() + 4 * z), QString::number(counts[1]));
    text(QPointF(b.x() + 22 * z, b.y() + 4 * z), QString::number(counts[2]));
    text(QPointF(frame.left() + 24 * z, frame.top() + 14 * z), QString::number(counts[3]));
  }

 private:
  void FollowLevel() {
    setMinimumSize(sizeHint());
    updateGeometry();
    update();
  }

  // Zeroed, so that a paint before the first SetCounts shows four zeros.
  std::array<int32_t, 4> counts{};
};

OutcomeWindow::OutcomeWindow(Seam& seam)
    : ToolWindow("OutcomeWindow", QStringLiteral("  Udfald"), seam.Owner()) {
  OutcomeMemo = MakeReportMemo(QStringLiteral("OutcomeMemo"), CourierNew(16), this);
  OutcomeMemo->setAccessibleName(QStringLiteral("Udfald"));
  // The explanation wraps to the window; the rows are far narrower than any window.
  OutcomeMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  OutcomeMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  DicePictures = new QTextEdit(this);
  DicePictures->setObjectName(QStringLiteral("DicePictures"));
  DicePictures->setAccessibleName(QStringLiteral("Udfald som terninger"));
  DicePictures->setReadOnly(true);
  LetCaretWalk(DicePictures);
  DicePictures->setLineWrapMode(QTextEdit::WidgetWidth);
  DicePictures->setFont(CourierNew(16));
  DicePictures->setFocusPolicy(Qt::ClickFocus);
  DicePictures->setTabChangesFocus(true);
  // The dice grow with the text beside them: the pictures are written anew, before their text takes
  // the new size, so that the old ones are not laid out again first.
  OnLevelChange(DicePictures, [this] {
    picturesFilled = false;
    if (DiceBox->isChecked()) FillPictures();
  });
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
  NeitherBox->setToolTip(QStringLiteral("Vis også de udfald, hvor hverken A eller B indtræffer"));

  venn = new VennCounts(this);
  Venn = venn;
  BuildLayout();
  FitOnScreen(this, PreferredSize);

  connect(DiceBox, &QCheckBox::toggled, this, [this](bool shown) { ShowPictures(shown); });
  pictureTimer.setSingleShot(true);
  pictureTimer.setInterval(0);
  connect(&pictureTimer, &QTimer::timeout, this, [this] { WritePictures(); });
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
  // Filled before exec, which does not return until the window is closed.
  Load(asked);
  exec();
}

void OutcomeWindow::Load(const OutcomeRequest& asked) {
  // Kept as a member, so that toggling NeitherBox can list the same request again.
  request = asked;
  Refresh();
}

void OutcomeWindow::Refresh() {
  const bool twoEvents = request.source == OutcomeSource::TwoEvents;
  // The box keeps its check while hidden, so a request that is not for two events must mask it
  // here.
  listing = ListOutcomes(request, twoEvents && NeitherBox->isChecked());
  lines = OutcomeReportLines(request, listing);
  ShowLines(OutcomeMemo, lines);
  NeitherBox->setVisible(twoEvents);
  Venn->setVisible(twoEvents);
  const int32_t a = listing.countA;
  const int32_t b = listing.countB;
  const int32_t k = listing.countAB;
  // A and B each include the throws of both, so these are taken off once on each side, and the
  // union is a + b - k. With 36 outcomes, a = 11, b = 18 and k = 3 the parts are 8, 3, 15 and 10.
  venn->SetCounts(a - k, k, b - k, listing.outcomes - (a + b - k));
  // Any pictures now belong to the old listing. They are redrawn at once only if they are on show,
  // otherwise when ShowPictures next needs them.
  picturesFilled = false;
  if (DiceBox->isChecked()) FillPictures();
}

void OutcomeWindow::FormActivate() {
  QWidget* report = DiceBox->isChecked() ? static_cast<QWidget*>(DicePictures) : OutcomeMemo;
  report->setFocus();
}

void OutcomeWindow::ShowPictures(bool shown) {
  if (shown && !picturesFilled) FillPictures();
  // Asked before the views are switched, since hiding the focused widget moves the focus
  // elsewhere. Focus on another control, such as the check box itself, is left alone.
  const bool hadFocus = OutcomeMemo->hasFocus() || DicePictures->hasFocus();
  OutcomeMemo->setVisible(!shown);
  DicePictures->setVisible(shown);
  if (hadFocus) (shown ? static_cast<QWidget*>(DicePictures) : OutcomeMemo)->setFocus();
}

// The report's lines, with each combination's dice drawn before its row, and the column heads
// after as much room, so that they stand over their columns. The rows keep their blanks; the other
// lines wrap to the window. The document is written a slice of lines at a time, the first at once
// and each further one in a pass of the event loop of its own, so that no pass holds up the window.
void OutcomeWindow::FillPictures() {
  picturesFilled = true;
  pictureRows.clear();
  for (const OutcomeRow& row : listing.rows) pictureRows.emplace(OutcomeRowLine(row), &row);
  QTextDocument* document = DicePictures->document();
  document->clear();
  document->setUndoRedoEnabled(false);
  pictureSide = Zoom::Shared().Pixels(OutcomeDieSide);
  document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("dice:")),
                        DiceImage({}, listing.dice, pictureSide));
  picturesWritten = 0;
  WritePictures();
}

void OutcomeWindow::WritePictures() {
  QTextDocument* document = DicePictures->document();
  QTextCursor cursor(document);
  cursor.movePosition(QTextCursor::End);
  cursor.beginEditBlock();
  QTextBlockFormat rowFormat;
  rowFormat.setNonBreakableLines(true);  // a row keeps its blanks and its place under the heads
  const size_t end = std::min(lines.size(), picturesWritten + PictureLinesAPass);
  for (; picturesWritten < end; ++picturesWritten) {
    const std::string& line = lines[picturesWritten];
    if (picturesWritten > 0) cursor.insertBlock(QTextBlockFormat());
    const auto row = pictureRows.find(line);
    if (row == pictureRows.end() && line != OutcomeColumnHeads) {
      cursor.insertText(QString::fromStdString(line));
      continue;
    }
    cursor.setBlockFormat(rowFormat);
    QString name = QStringLiteral("dice:");
    if (row != pictureRows.end()) {
      name += QString::fromStdString(row->second->pips);
      document->addResource(QTextDocument::ImageResource, QUrl(name),
                            DiceImage(row->second->counts, listing.dice, pictureSide));
    }
    QTextImageFormat image;
    image.setName(name);
    cursor.insertImage(image);
    cursor.insertText(QString::fromStdString(line));
  }
  cursor.endEditBlock();
  if (picturesWritten < lines.size()) {
    pictureTimer.start();
  } else {
    DicePictures->moveCursor(QTextCursor::Start);
  }
}

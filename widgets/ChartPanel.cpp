// The chart beside a report.
#include "widgets/ChartPanel.h"

#include <QAbstractAxis>
#include <QAbstractBarSeries>
#include <QAction>
#include <QBarSet>
#include <QBoxLayout>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QToolButton>
#include <QXYSeries>
#include <algorithm>

#include "widgets/ChartDrawQueue.h"
#include "widgets/Command.h"
#include "widgets/Contrast.h"
#include "widgets/Icons.h"
#include "widgets/Messages.h"
#include "widgets/SaveDialog.h"
#include "widgets/SaveFile.h"
#include "widgets/ToolButtons.h"
#include "widgets/Zoom.h"

namespace {

// The least size of a chart that shows the titles of its vertical axes beside their numbers.
constexpr int TitledWidth = 320;
constexpr int TitledHeight = 240;

// Where an axis keeps what it had when first dressed.
constexpr char NormalLabelsFont[] = "normalLabelsFont";
constexpr char NormalTitleFont[] = "normalTitleFont";
constexpr char NormalGridColour[] = "normalGridColour";
constexpr char NormalLineColour[] = "normalLineColour";

// How far a dark chart's grid lines and axis lines go from the background towards the text.
constexpr double GridShare = 0.25;
constexpr double AxisLineShare = 0.6;

const QString PngFilter = QStringLiteral("PNG-billede (*.png)");
const QString SvgFilter = QStringLiteral("SVG-tegning (*.svg)");

bool IsSvgName(const QString& fileName) {
  return QFileInfo(fileName).suffix().compare("svg", Qt::CaseInsensitive) == 0;
}

}  // namespace

ChartPanel::ChartPanel(const char* name, QWidget* parent) : QChartView(new QChart, parent) {
  setObjectName(QString::fromLatin1(name));
  setRenderHint(QPainter::Antialiasing);
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::ClickFocus);  // not a tab stop, like the report memos
  setAccessibleName(QStringLiteral("Diagram"));
  viewport()->setAccessibleName(accessibleName());  // the drawing area, which takes the focus too
  setMinimumSize(MinChartSide, MinChartSide);
  QChart* picture = chart();
  picture->setBackgroundRoundness(0);
  picture->setDropShadowEnabled(false);
  picture->setMargins(QMargins(2, 2, 2, 2));
  picture->layout()->setContentsMargins(0, 0, 0, 0);
  picture->legend()->setAlignment(Qt::AlignBottom);
  normalTitleFont = picture->titleFont();
  normalLegendFont = picture->legend()->font();
  normalLegendFont.setPointSizeF(normalLegendFont.pointSizeF() * 0.9);
  themeText = picture->titleBrush().color();
  FollowPalette();
  FollowZoomLevel();
  connect(&Zoom::Shared(), &Zoom::Changed, this, [this] {
    FollowZoomLevel();
    FitAxisTitles();
    Redraw();
  });

  CopyAction = MakeCommand(this, "CopyChartAction", {.text = "Kopier diagram"}, [this] { CopyPicture(); });
  CopyAction->setShortcut(QKeySequence::Copy);
  CopyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  SaveAction = MakeCommand(this, "SaveChartAction", {.text = "Gem diagram …"}, [this] { SavePictureAs(); });
  SaveAction->setShortcut(QKeySequence::Save);
  SaveAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(CopyAction);
  addAction(SaveAction);
  // The plot area changes when a drawing shows its axes: a small chart leaves out their titles.
  connect(picture, &QChart::plotAreaChanged, this, &ChartPanel::FitAxisTitles);
}

void ChartPanel::Draw(std::function<void(QChart*)> draw) {
  latest = draw;
  pending = std::move(draw);
  // What the chart showed is out of date: the next paint shows the panel empty, at no cost, and
  // sets the drawing going.
  chart()->setOpacity(0.0);  // not hidden: a hidden chart lays out its axes wrongly
  viewport()->update();
}

void ChartPanel::DrawAtOnce(std::function<void(QChart*)> draw) {
  if (pending || !isVisible()) {
    Draw(std::move(draw));
    return;
  }
  latest = draw;
  draw(chart());
  Describe();
}

void ChartPanel::Redraw() {
  if (latest) Draw(latest);
}

void ChartPanel::FollowPalette() {
  QChart* picture = chart();
  const QColor background = palette().color(QPalette::Base);
  picture->setBackgroundBrush(background);
  const QColor text = ContrastRatio(themeText, background) >= TextContrast
                          ? themeText
                          : Readable(palette().color(QPalette::Text), background);
  picture->setTitleBrush(text);
  picture->legend()->setLabelColor(text);
}

void ChartPanel::FollowZoomLevel() {
  chart()->setTitleFont(Zoom::Shared().Scaled(normalTitleFont));
  chart()->legend()->setFont(Zoom::Shared().Scaled(normalLegendFont));
}

void ChartPanel::changeEvent(QEvent* event) {
  QChartView::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) {
    FollowPalette();
    Redraw();
  }
}

void ChartPanel::DrawPending() {
  if (!pending || !isVisible()) return;
  const std::function<void(QChart*)> draw = std::move(pending);
  pending = nullptr;
  draw(chart());
  chart()->setOpacity(1.0);
  Describe();
}

// A screen reader hears the chart's title as its name and a summary of each series as its
// description; the report beside the chart holds every number.
void ChartPanel::Describe() {
  const QString title = chart()->title().simplified();
  setAccessibleName(title.isEmpty() ? QStringLiteral("Diagram") : QStringLiteral("Diagram: ") + title);
  viewport()->setAccessibleName(accessibleName());
  QStringList parts;
  for (QAbstractSeries* series : chart()->series()) {
    if (!series->isVisible()) continue;  // kept from an earlier drawing, not shown now
    QList<qreal> values;
    if (auto* xy = qobject_cast<QXYSeries*>(series)) {
      for (const QPointF& point : xy->points()) values << point.y();
    } else if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
      for (QBarSet* set : bars->barSets()) {
        for (int i = 0; i < set->count(); ++i) values << set->at(i);
      }
    }
    if (values.isEmpty()) continue;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const QString name = series->name().isEmpty() ? QStringLiteral("Serie") : series->name();
    const QLocale danish(QLocale::Danish);
    parts << (values.size() == 1 ? QStringLiteral("%1: 1 værdi, %2").arg(name, danish.toString(*low, 'g', 4))
                                 : QStringLiteral("%1: %2 værdier fra %3 til %4")
                                       .arg(name)
                                       .arg(values.size())
                                       .arg(danish.toString(*low, 'g', 4))
                                       .arg(danish.toString(*high, 'g', 4)));
  }
  setAccessibleDescription(parts.isEmpty() ? QStringLiteral("Tomt diagram")
                                           : parts.join(QStringLiteral("; ")) +
                                                 QStringLiteral(". Alle tallene står i rapporten."));
}

void ChartPanel::paintEvent(QPaintEvent* event) {
  QChartView::paintEvent(event);
  // The paint that shows the report beside the chart puts the drawing after it.
  if (pending) ChartDrawQueue::Add(this);
}

void ChartPanel::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("ChartMenu"));
  menu.addAction(CopyAction);
  menu.addAction(SaveAction);
  menu.exec(event->globalPos());
  event->accept();
}

void ChartPanel::mousePressEvent(QMouseEvent* event) { QGraphicsView::mousePressEvent(event); }

void ChartPanel::mouseMoveEvent(QMouseEvent* event) { QGraphicsView::mouseMoveEvent(event); }

void ChartPanel::mouseReleaseEvent(QMouseEvent* event) { QGraphicsView::mouseReleaseEvent(event); }

void ChartPanel::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  FitAxisTitles();
}

void ChartPanel::FitAxisTitles() {
  const Zoom& zoom = Zoom::Shared();
  const bool roomy =
      atPrintSize || (width() >= zoom.Scaled(TitledWidth) && height() >= zoom.Scaled(TitledHeight));
  for (QAbstractAxis* axis : chart()->axes(Qt::Vertical)) {
    if (axis->isTitleVisible() != roomy) axis->setTitleVisible(roomy);
  }
}

void ChartPanel::PaintAtPrintSize(QPainter& painter) {
  DrawPending();  // the picture shows the latest results, also when they came a moment ago
  QChart* picture = chart();
  const QRectF onScreen = picture->geometry();
  // The chart's own layout follows its new size at once: axes, labels and legend take the room of
  // a page, and every axis shows its title.
  atPrintSize = true;
  picture->setGeometry(QRectF(QPointF(0, 0), QSizeF(PrintChartSize)));
  FitAxisTitles();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QRectF page(QPointF(0, 0), QSizeF(PrintChartSize));
  painter.fillRect(page, picture->backgroundBrush());
  scene()->render(&painter, page, picture->sceneBoundingRect());
  atPrintSize = false;
  picture->setGeometry(onScreen);
  FitAxisTitles();
}

QImage ChartPanel::PrintPicture() {
  QImage image(PrintChartPixels, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(PrintChartScale);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintAtPrintSize(painter);
  painter.end();
  image.setDevicePixelRatio(1.0);  // the pixels are the picture's size wherever it goes
  return image;
}

void ChartPanel::CopyPicture() { QGuiApplication::clipboard()->setImage(PrintPicture()); }

bool ChartPanel::SavePicture(const QString& fileName) {
  // The picture is made whole in memory first and written whole or not at all.
  QBuffer picture;
  picture.open(QIODevice::WriteOnly);
  if (IsSvgName(fileName)) {
    DrawPending();  // the title of the latest results
    QSvgGenerator svg;
    svg.setOutputDevice(&picture);
    svg.setSize(PrintChartSize);
    svg.setViewBox(QRect(QPoint(0, 0), PrintChartSize));
    svg.setTitle(chart()->title());
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    PaintAtPrintSize(painter);
    if (!painter.end()) return false;
  } else if (!PrintPicture().save(&picture, "PNG")) {
    return false;
  }
  return !picture.data().isEmpty() && WriteFileWhole(fileName, picture.data());
}

void ChartPanel::SavePictureAs() {
  int kind = 0;
  const QString fileName =
      AskSaveFileName(window(), QStringLiteral("Gem diagram"), QStringLiteral("diagram.png"),
                      {{PngFilter, QStringLiteral("png")}, {SvgFilter, QStringLiteral("svg")}}, kind);
  if (fileName.isEmpty()) return;
  if (!SavePicture(fileName)) ShowMessage(window(), MessageCaption(this), "Diagrammet kunne ikke gemmes.");
}

QColor ChartText(const QChart* chart, const QColor& wanted) {
  return ContrastRatio(wanted, chart->backgroundBrush().color()) >= TextContrast
             ? wanted
             : chart->titleBrush().color();
}

QColor ChartInk(const QChart* chart, const QColor& colour) {
  return Readable(colour, chart->backgroundBrush().color());
}

void DressAxis(const QChart* chart, QAbstractAxis* axis) {
  if (!axis->property(NormalLabelsFont).isValid()) {
    axis->setProperty(NormalLabelsFont, axis->labelsFont());
    axis->setProperty(NormalTitleFont, axis->titleFont());
    axis->setProperty(NormalGridColour, axis->gridLineColor());
    axis->setProperty(NormalLineColour, axis->linePenColor());
  }
  const Zoom& zoom = Zoom::Shared();
  axis->setLabelsFont(zoom.Scaled(axis->property(NormalLabelsFont).value<QFont>()));
  axis->setTitleFont(zoom.Scaled(axis->property(NormalTitleFont).value<QFont>()));
  const QColor background = chart->backgroundBrush().color();
  if (IsDark(background)) {
    const QColor text = chart->titleBrush().color();
    axis->setGridLineColor(Mixed(background, text, GridShare));
    axis->setLinePenColor(Mixed(background, text, AxisLineShare));
  } else {
    axis->setGridLineColor(axis->property(NormalGridColour).value<QColor>());
    axis->setLinePenColor(axis->property(NormalLineColour).value<QColor>());
  }
}

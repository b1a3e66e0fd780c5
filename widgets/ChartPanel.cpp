// The chart beside a report.
#include "widgets/ChartPanel.h"

#include <QAbstractAxis>
#include <QAbstractBarSeries>
#include <QAction>
#include <QAreaSeries>
#include <QBarSet>
#include <QBoxLayout>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QTextDocument>
#include <QToolButton>
#include <QValueAxis>
#include <QXYSeries>
#include <algorithm>
#include <cmath>

#include "widgets/ChartDrawQueue.h"
#include "widgets/ChartFit.h"
#include "widgets/Command.h"
#include "widgets/Contrast.h"
#include "widgets/Icons.h"
#include "widgets/Messages.h"
#include "widgets/PassQueue.h"
#include "widgets/SaveDialog.h"
#include "widgets/SaveFile.h"
#include "widgets/ToolButtons.h"
#include "widgets/Zoom.h"

namespace {

// Where an axis keeps what it had when first dressed, and its title as drawn.
constexpr char NormalGridColour[] = "normalGridColour";
constexpr char NormalLineColour[] = "normalLineColour";
constexpr char PlainTitle[] = "plainTitle";

// The chart's margins around its title, plot and legend, in pixels.
constexpr int ChartMargin = 2;
// How much larger a chart's title is than its other text.
constexpr double TitleScale = 1.2;
// The least number of labelled ticks a vertical axis has room for in a chart of the least height.
constexpr int LeastLabelRows = 3;
// The most passes that fitting the text takes: each may change the plot area the next fits to.
constexpr int FitPasses = 4;
// The marks of a legend entry: the series' colour as a dot, a line, a dashed line, a square or a
// hatched square.
const QString DotMark = QStringLiteral("\u25CF");
const QString LineMark = QStringLiteral("\u2501\u2501");
const QString DashMark = QStringLiteral("\u2505\u2505");
const QString SquareMark = QStringLiteral("\u25A0");
const QString HatchMark = QStringLiteral("\u25A8");
// The most of a chart's width that Qt Charts gives its vertical axes, and of its height its
// horizontal ones.
constexpr double AxesShare = 0.4;
// The room a label or a title's word takes along an axis beside its text, in pixels.
constexpr double LabelRoom = 12;
// A legend mark stands out from the background as a chart's lines do from it, by 3:1 at least.
constexpr double MarkContrast = 3.0;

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
  // The chart's own fonts are set, each at the level, in the chart's turn; the application's, which
  // changes with the level too, would lay every chart out again at once, so it does not reach the
  // chart's scene.
  QFont own = Zoom::Shared().DesktopFont();
  own.setResolveMask(QFont::AllPropertiesResolved);
  scene()->setFont(own);
  scene()->installEventFilter(this);
  picture->setBackgroundRoundness(0);
  picture->setDropShadowEnabled(false);
  picture->setMargins(QMargins(ChartMargin, ChartMargin, ChartMargin, ChartMargin));
  picture->layout()->setContentsMargins(0, 0, 0, 0);
  // Qt Charts' legend cuts names that do not fit into one row: the chart writes its own, which
  // wraps, from the markers of its legend. That legend stays, unseen and taking no room, for a
  // hidden legend hides its markers too.
  picture->legend()->setAlignment(Qt::AlignBottom);
  picture->legend()->detachFromChart();
  picture->legend()->setGeometry(QRectF(0, 0, 1, 1));
  picture->legend()->setOpacity(0.0);
  legendText = new QGraphicsTextItem(picture);
  legendText->setObjectName(QStringLiteral("Legend"));
  legendText->document()->setDocumentMargin(0);
  FollowPalette();
  FollowZoomLevel();
  // A new level reaches the chart's fonts with its next drawing, which waits for the event loop, so
  // that the window's turn at the level does not lay the chart out twice.
  OnLevelChange(this, [this] {
    fontsStale = true;
    FitMinimumSize();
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
  if (fontsStale) FollowZoomLevel();
  draw(chart());
  TakeDrawing();
  Describe();
}

void ChartPanel::Redraw() {
  if (latest) Draw(latest);
}

// The title and the legend in the text colour of the desktop's fields.
void ChartPanel::FollowPalette() {
  QChart* picture = chart();
  const QColor background = palette().color(QPalette::Base);
  picture->setBackgroundBrush(background);
  const QColor text = Readable(palette().color(QPalette::Text), background);
  picture->setTitleBrush(text);
  picture->legend()->setLabelColor(text);
  legendText->setDefaultTextColor(text);
}

void ChartPanel::FollowZoomLevel() {
  fontsStale = false;
  chart()->setTitleFont(ChartTitleFont());
  chart()->legend()->setFont(ChartTextFont());
  legendText->setFont(ChartTextFont());
  FitMinimumSize();
}

bool ChartPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scene() && event->type() == QEvent::ApplicationFontChange) return true;
  return QChartView::eventFilter(watched, event);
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
  if (fontsStale) FollowZoomLevel();
  draw(chart());
  TakeDrawing();
  chart()->setOpacity(1.0);
  Describe();
}

void ChartPanel::TakeDrawing() {
  QChart* picture = chart();
  plainTitle = picture->title();
  for (QAbstractAxis* axis : picture->axes()) axis->setProperty(PlainTitle, axis->titleText());
  QStringList entries;
  const QColor background = picture->backgroundBrush().color();
  for (QAbstractSeries* series : picture->series()) {
    if (!series->isVisible()) continue;
    for (const QLegendMarker* marker : picture->legend()->markers(series)) {
      if (!marker->isVisible() || marker->label().isEmpty()) continue;
      QString mark = DotMark;
      QColor colour;
      if (const auto* scatter = qobject_cast<const QScatterSeries*>(series)) {
        colour = scatter->color();
      } else if (const auto* line = qobject_cast<const QLineSeries*>(series)) {
        colour = line->pen().color();
        mark = line->pen().style() == Qt::SolidLine ? LineMark : DashMark;
      } else if (const auto* area = qobject_cast<const QAreaSeries*>(series)) {
        const bool solid = area->brush().style() == Qt::SolidPattern;
        colour = solid ? area->brush().color() : area->pen().color();
        mark = solid ? SquareMark : HatchMark;
      }
      colour.setAlpha(255);
      entries << QStringLiteral("<span style=\"color:%1\">%2</span>&nbsp;%3")
                     .arg(Readable(colour, background, MarkContrast).name(), mark,
                          marker->label().toHtmlEscaped());
    }
  }
  // Two entries keep a little room between them; a row breaks between entries, or inside a long one.
  legendHtml = entries.isEmpty()
                   ? QString()
                   : QStringLiteral("<p align=\"center\">") +
                         entries.join(QStringLiteral("&nbsp;&nbsp;&nbsp; ")) + QStringLiteral("</p>");
  FitText();
}

bool ChartPanel::FitTitle() {
  QChart* picture = chart();
  const QString wrapped =
      WrappedText(plainTitle, picture->titleFont(), picture->size().width() - 4 * ChartMargin - 8);
  if (picture->title() == wrapped) return false;
  picture->setTitle(wrapped);
  return true;
}

// The legend under the plot, as wide as the chart, with room kept for it in the chart's margin.
bool ChartPanel::PlaceLegend() {
  QChart* picture = chart();
  const double width = std::max(1.0, picture->size().width() - 2 * ChartMargin);
  if (legendWritten != legendHtml) {
    legendText->setHtml(legendHtml);
    legendWritten = legendHtml;
  }
  if (legendText->textWidth() != width) legendText->setTextWidth(width);
  const int height =
      legendHtml.isEmpty() ? 0 : static_cast<int>(std::ceil(legendText->boundingRect().height()));
  legendText->setPos(ChartMargin, picture->size().height() - ChartMargin - height);
  legendText->setVisible(!legendHtml.isEmpty());
  const QMargins margins(ChartMargin, ChartMargin, ChartMargin,
                         ChartMargin + height + (height ? ChartMargin : 0));
  if (picture->margins() == margins) return false;
  picture->setMargins(margins);
  return true;
}

// Each pass may move the plot area: a wrapped title or legend takes height from it, and labels
// that change width take width from it.
void ChartPanel::FitText() {
  if (fitting) return;
  fitting = true;
  fitPending = false;
  QChart* picture = chart();
  for (int pass = 0; pass < FitPasses; ++pass) {
    bool changed = FitTitle();
    changed = PlaceLegend() || changed;
    picture->layout()->activate();
    const QRectF plot = picture->plotArea();
    for (QAbstractAxis* axis : picture->axes()) {
      auto* value = qobject_cast<QValueAxis*>(axis);
      if (!value || !value->isVisible()) continue;
      const double length = value->orientation() == Qt::Horizontal ? plot.width() : plot.height();
      changed = FitAxis(value, length, value->property(PlainTitle).toString()) || changed;
    }
    if (!changed) break;
    picture->layout()->activate();
  }
  FitMinimumSize();
  fitting = false;
}

namespace {

// The room a vertical axis takes beside the plot: its widest label and its title's lines, with the
// room Qt Charts keeps around them and a few pixels to spare.
double VerticalAxisWidth(const QValueAxis* axis) {
  const QFontMetricsF labels(axis->labelsFont());
  const QFontMetricsF title(axis->titleFont());
  const QString format = axis->labelFormat();
  const auto label = [&format](double value) {
    return format.contains(QChar('d')) ? QString::number(std::llround(value))
                                       : QString::asprintf(qPrintable(format), value);
  };
  const double widest =
      std::max(labels.horizontalAdvance(label(axis->min())), labels.horizontalAdvance(label(axis->max())));
  const double lines = axis->titleText().isEmpty() ? 0 : axis->titleText().count(QStringLiteral("<br>")) + 1;
  constexpr double Around = 14;
  return widest + lines * title.lineSpacing() + Around;
}

}  // namespace

// A plot that shows three labels on each axis and the longest word of each axis's title, with the
// title, the axes and the legend around it as they are written now. Qt Charts gives the vertical
// axes together at most AxesShare of the chart's width, and the horizontal ones of its height, and
// cuts their labels short beyond that: the chart is wide and high enough that they keep to it.
void ChartPanel::FitMinimumSize() {
  if (atPrintSize) return;
  const QChart* picture = chart();
  const QFontMetricsF text(ChartTextFont());
  QFont bold = ChartTextFont();
  bold.setBold(true);
  const QFontMetricsF words(bold);
  double plotHeight = LeastLabelRows * (text.lineSpacing() + LabelRoom);
  double plotWidth = LeastLabelRows * (text.horizontalAdvance(QStringLiteral("0000")) + LabelRoom);
  double besides = 0;  // the vertical axes
  double widest = 0;   // of them
  int vertical = 0;
  double below = 0;  // the bottom axis
  for (const QAbstractAxis* axis : picture->axes()) {
    if (!axis->isVisible()) continue;
    const bool isVertical = axis->orientation() == Qt::Vertical;
    double& along = isVertical ? plotHeight : plotWidth;
    for (const QString& word : axis->property(PlainTitle).toString().split(QChar(' '), Qt::SkipEmptyParts))
      along = std::max(along, words.horizontalAdvance(word) + LabelRoom);
    const auto* value = qobject_cast<const QValueAxis*>(axis);
    if (isVertical && value) {
      besides += VerticalAxisWidth(value);
      widest = std::max(widest, VerticalAxisWidth(value));
      ++vertical;
    }
    if (!isVertical) {
      const double lines =
          axis->titleText().isEmpty() ? 0 : axis->titleText().count(QStringLiteral("<br>")) + 1;
      below += text.lineSpacing() + lines * words.lineSpacing() + LabelRoom + 8;
    }
  }
  const double titleLines = plainTitle.isEmpty() ? 0 : picture->title().count(QStringLiteral("<br>")) + 1;
  const double above = titleLines * QFontMetricsF(ChartTitleFont()).lineSpacing() + 8;
  const double legend = legendText->isVisible() ? legendText->boundingRect().height() : 0;
  const int side = Zoom::Shared().Pixels(MinChartSide);
  const double width = std::max(besides + plotWidth, widest * vertical / AxesShare) + 6 * ChartMargin;
  const double height =
      std::max(above + plotHeight + below + legend, below / AxesShare + above + legend) + 6 * ChartMargin;
  const QSize least(std::max(side, static_cast<int>(std::ceil(width))),
                    std::max(side, static_cast<int>(std::ceil(height))));
  if (std::abs(least.width() - minimumWidth()) > 2 || std::abs(least.height() - minimumHeight()) > 2)
    setMinimumSize(least);
}

// A screen reader hears the chart's title as its name and a summary of each series as its
// description; the report beside the chart holds every number.
void ChartPanel::Describe() {
  const QString title = plainTitle.simplified();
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

// A window that takes a new size resizes its charts a few times in a row: the text is fitted once,
// to the last size, in the next pass of the event loop.
void ChartPanel::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  fitPending = true;
  PassQueue::Add(this, "fit", [this] {
    if (fitPending) FitText();
  });
}

void ChartPanel::PaintAtPrintSize(QPainter& painter) {
  DrawPending();  // the picture shows the latest results, also when they came a moment ago
  QChart* picture = chart();
  const QRectF onScreen = picture->geometry();
  // The chart's own layout follows its new size at once: titles, axes, labels and legend take the
  // room of a page.
  atPrintSize = true;
  picture->setGeometry(QRectF(QPointF(0, 0), QSizeF(PrintChartSize)));
  FitText();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QRectF page(QPointF(0, 0), QSizeF(PrintChartSize));
  painter.fillRect(page, picture->backgroundBrush());
  scene()->render(&painter, page, picture->sceneBoundingRect());
  atPrintSize = false;
  picture->setGeometry(onScreen);
  FitText();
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

QFont ChartTextFont() { return Zoom::Shared().Scaled(Zoom::Shared().DesktopFont()); }

QFont ChartTitleFont() {
  QFont font = Zoom::Shared().DesktopFont();
  font.setBold(true);
  if (font.pixelSize() > 0) {
    font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * TitleScale)));
  } else {
    font.setPointSizeF(font.pointSizeF() * TitleScale);
  }
  return Zoom::Shared().Scaled(font);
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
  if (!axis->property(NormalGridColour).isValid()) {
    axis->setProperty(NormalGridColour, axis->gridLineColor());
    axis->setProperty(NormalLineColour, axis->linePenColor());
  }
  axis->setLabelsFont(ChartTextFont());
  QFont title = ChartTextFont();
  title.setBold(true);
  axis->setTitleFont(title);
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

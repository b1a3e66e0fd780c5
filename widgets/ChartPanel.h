// A chart beside a report: the chart view, whose context menu and Ctrl+C copy the picture to the
// clipboard and save it as PNG or SVG. A chart takes the desktop's colours for its background and
// text, and the desktop's font at the shared zoom level (widgets/Zoom.h) for its text, which it
// fits into its size at every level: its title and axis titles wrap into lines, each axis shows as
// many ticks as leave every label whole (widgets/ChartFit.h), and its legend wraps under the plot.
// The splitter that puts it beside or under its report is widgets/ReportAndChart.h, the queue its
// drawings wait in widgets/ChartDrawQueue.h.
#pragma once

#include <QChartView>
#include <QImage>
#include <QList>
#include <functional>

class QAbstractAxis;
class QAction;
class QGraphicsTextItem;
class QToolButton;

// The least width and height of a chart, in pixels at the normal zoom level: three charts in columns
// side by side may each be narrower than MinChartWidth (widgets/ReportAndChart.h), never narrower
// than this. A chart is never lower than its text and three rows of labels need.
inline constexpr int MinChartSide = 160;

// A saved or copied chart is laid out at PrintChartSize, whatever its size on the screen, and drawn
// with PrintChartScale pixels for each of the screen's: a PNG of 2000 x 1400 pixels, fit for a
// printed page, and an SVG of that layout.
inline constexpr QSize PrintChartSize(1000, 700);
inline constexpr int PrintChartScale = 2;
inline constexpr QSize PrintChartPixels = PrintChartSize * PrintChartScale;

class ChartPanel : public QChartView {
  Q_OBJECT

 public:
  ChartPanel(const char* name, QWidget* parent);

  // Draws the chart with draw right after the window's next paint, which shows the report beside
  // it, so that the chart never holds up the report; a hidden chart is drawn once it is shown, and
  // costs nothing before. A drawing not yet made gives way to a later one. Charts waiting together
  // are drawn one in each pass of the event loop, so a window with several keeps answering. The
  // latest drawing is made again when the zoom level or the desktop's colours change.
  void Draw(std::function<void(QChart*)> draw);
  // Draws the chart with draw at once over the picture shown, for a chart that changes a little at
  // a time while the user watches it; a hidden chart, or one whose drawing waits, is drawn as Draw
  // draws it.
  void DrawAtOnce(std::function<void(QChart*)> draw);
  // A drawing is waiting to be made, or the text to be fitted to a new size.
  bool DrawingPending() const { return static_cast<bool>(pending) || fitPending; }
  // The title of the latest drawing, as it was drawn: the chart shows it wrapped into lines.
  const QString& Title() const { return plainTitle; }
  // The legend under the plot: the names of the series the chart's legend markers show, each after
  // a mark in its series' colour, wrapped into lines as wide as the chart.
  const QGraphicsTextItem* Legend() const { return legendText; }

  // The same chart laid out at PrintChartSize: PrintChartPixels, its titles all shown. The chart
  // on the screen is left as it was.
  QImage PrintPicture();
  // Puts the print picture on the clipboard.
  void CopyPicture();
  // Writes the chart at print size to fileName, whole or not at all (widgets/SaveFile.h): SVG when
  // the name ends in ".svg", PNG otherwise. False when the file cannot be written.
  bool SavePicture(const QString& fileName);
  // Asks for a file in the save dialog (widgets/SaveDialog.h) and saves the picture there; a
  // picture that cannot be written gets a message, and cancelling writes nothing.
  void SavePictureAs();

  QAction* CopyAction;  // "Kopier diagram", Ctrl+C while the chart has the focus
  QAction* SaveAction;  // "Gem diagram …"

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  // The chart takes no mouse input of its own (no rubber band, no zoom). Qt Charts' own handling
  // of a press dereferences the item under the mouse, which is none while the chart waits
  // transparent for its drawing, so the view's plain handling is used.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DrawPending();
  // Lays the chart out at PrintChartSize for paint, which draws it into its painter's rectangle
  // (0, 0, PrintChartSize), and lays it out again for the screen.
  void PaintAtPrintSize(QPainter& painter);
  void Describe();
  void Redraw();
  // The background of the desktop's fields, and text that stands out from it.
  void FollowPalette();
  // The title and the legend at the zoom level.
  void FollowZoomLevel();
  // After a drawing: its titles as drawn, and its legend.
  void TakeDrawing();
  // The titles wrapped, the legend placed and each axis's ticks fitted to the chart's size.
  void FitText();
  bool FitTitle();
  bool PlaceLegend();
  void FitMinimumSize();

  friend class ChartDrawQueue;
  std::function<void(QChart*)> pending;
  std::function<void(QChart*)> latest;  // the drawing asked for last
  QString plainTitle;
  QGraphicsTextItem* legendText = nullptr;
  QString legendHtml;
  QString legendWritten;    // what the legend shows
  bool fitPending = false;  // the text waits to be fitted to the chart's new size
  bool fitting = false;
  bool fontsStale = false;   // the level changed since the fonts were set
  bool atPrintSize = false;  // laid out for a saved or copied picture, not for the screen
};

// The font of a chart's labels, axis titles and legend at the zoom level: the desktop's.
QFont ChartTextFont();
// The font of a chart's title at the zoom level: the desktop's, bold and a little larger.
QFont ChartTitleFont();

// The colour of text drawn in chart: wanted where it stands out from the chart's background, else
// the chart's own text colour.
QColor ChartText(const QChart* chart, const QColor& wanted);
// colour, for a line or a mark of chart, made to stand out from the chart's background
// (Readable of widgets/Contrast.h).
QColor ChartInk(const QChart* chart, const QColor& colour);
// Gives axis of chart the zoom level's fonts and, on a dark background, grid lines that do not glare.
void DressAxis(const QChart* chart, QAbstractAxis* axis);

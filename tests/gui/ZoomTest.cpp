// The shared zoom level of the program's text: its keys wherever the focus is in a window, one level
// for every window's memos and charts, Ctrl+0, the limits, the fields' own keys, windows made later,
// the throw checkers' examples and Ctrl+wheel; the dialogs' fields, labels and buttons, the menus and
// the message boxes with them; the toolbars' pictures and names; and windows that grow with their
// content up to the screen and scroll beyond it.
#include <QAbstractAxis>
#include <QChart>
#include <QFontInfo>
#include <QLabel>
#include <QLegend>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "GuiTestSupport.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit5.h"
#include "engine/Distribution.h"
#include "result/Unit2.h"
#include "tests/TestEvents.h"
#include "tests/gui/WindowTestMain.h"
#include "tools/Statunit.h"
#include "tools/Unit4.h"
#include "tools/Unit6.h"
#include "tools/Unit8.h"
#include "tools/Unit9.h"
#include "widgets/ChartPanel.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/Fonts.h"
#include "widgets/PassQueue.h"
#include "widgets/ToolButtons.h"
#include "widgets/Zoom.h"
#include "widgets/ZoomedWindow.h"

namespace {

// The point sizes of a drawn chart's text: title, legend, and each shown axis's labels and title.
QList<double> ChartTextSizes(const ChartPanel* chart) {
  Drawn(chart);
  const QChart* c = chart->chart();
  QList<double> sizes = {c->titleFont().pointSizeF(), c->legend()->font().pointSizeF()};
  for (const QAbstractAxis* axis : c->axes()) {
    if (axis->isVisible()) sizes << axis->labelsFont().pointSizeF() << axis->titleFont().pointSizeF();
  }
  return sizes;
}

// The sizes, each times factor, in hundredths of a point.
QList<int> Times(const QList<double>& sizes, double factor) {
  QList<int> scaled;
  for (double size : sizes) scaled << static_cast<int>(std::lround(size * factor * 100));
  return scaled;
}

// A key pressed in target, whose window is the active one, as where the user types, and the
// windows at the level the key gave.
void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
  if (QApplication::activeWindow() != target->window()) {
    target->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(target->window()));
  }
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  QVERIFY(AllAtTheLevel());
}

}  // namespace

class ZoomTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;

  // The one-event waiting-time window and the distribution window shown side by side, each with a
  // drawn chart, and the result window with a report.
  void ShowReportWindows() {
    LowerDieThreeReported(program->state);
    program->state.DistributionKind = SumDistribution;
    program->state.DistributionTitle = "Øjentalsum-fordeling";
    program->Form2()->show();
    program->Form2()->Memo1->setPlainText(QStringLiteral(" Sandsynlighed: p = 7/36"));
    for (QWidget* w : {static_cast<QWidget*>(program->StatForm()), static_cast<QWidget*>(program->Form9())}) {
      w->show();
    }
    Enter(program->Form9()->Edit1, "2");
    Enter(program->StatForm()->Edit1, "3..5");
  }

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init() {
    ModalMissed() = false;
    Zoom::Shared().Reset();
    program = StartedProgram();
  }
  void cleanup() {
    DisarmModalHandlers();
    for (QWidget* w : program->Form1()->findChildren<QDialog*>()) w->hide();
    QVERIFY(!ModalMissed());
    program.reset();
    Zoom::Shared().Reset();
  }

  // Ctrl+plus in one window's field shows in every window's memos and charts; Ctrl+0 in another
  // window brings them all back. Each memo keeps its fixed-pitch face.
  void oneLevelForEveryWindow() {
    ShowReportWindows();
    TStatForm* stat = program->StatForm();
    TForm9* distribution = program->Form9();
    QPlainTextEdit* result = program->Form2()->Memo1;
    const QFont statFont = stat->Memo1->font();
    const QList<double> statChart = ChartTextSizes(stat->Chart);
    const QList<double> distributionChart = ChartTextSizes(distribution->Chart);
    QCOMPARE(statFont.pixelSize(), 13);
    QCOMPARE(result->font().pixelSize(), 16);
    QVERIFY(distributionChart.size() >= 4);  // title, legend and the axes shown

    Press(distribution->Edit1, Qt::Key_Plus);
    Press(distribution->Edit1, Qt::Key_Plus);
    QCOMPARE(Zoom::Shared().Percent(), 125);
    QCOMPARE(stat->Memo1->font().pixelSize(), 16);  // 13 * 1.25, rounded
    QCOMPARE(stat->Memo1->font().family(), statFont.family());
    QVERIFY(stat->Memo1->font().fixedPitch());
    QCOMPARE(result->font().pixelSize(), 20);
    QCOMPARE(distribution->Memo1->font().pixelSize(), 20);
    QCOMPARE(Times(ChartTextSizes(stat->Chart), 1), Times(statChart, 1.25));
    QCOMPARE(Times(ChartTextSizes(distribution->Chart), 1), Times(distributionChart, 1.25));

    Press(stat->Memo1, Qt::Key_0);
    QCOMPARE(Zoom::Shared().Percent(), NormalZoom);
    QCOMPARE(stat->Memo1->font(), statFont);
    QCOMPARE(result->font().pixelSize(), 16);
    QCOMPARE(Times(ChartTextSizes(stat->Chart), 1), Times(statChart, 1));
    QCOMPARE(Times(ChartTextSizes(distribution->Chart), 1), Times(distributionChart, 1));
  }

  // Every key of the three, from every place the focus can be in a report window.
  void eachKeyWhereverTheFocusIs_data() {
    QTest::addColumn<int>("before");  // levels up from the normal size before the key
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("after");
    const int ctrl = Qt::ControlModifier;
    const int keypad = Qt::ControlModifier | Qt::KeypadModifier;
    QTest::newRow("Ctrl+plus in a field") << 0 << int(Qt::Key_Plus) << ctrl << "field" << 110;
    QTest::newRow("Ctrl+= in a report") << 0 << int(Qt::Key_Equal) << ctrl << "report" << 110;
    QTest::newRow("keypad plus on a chart") << 0 << int(Qt::Key_Plus) << keypad << "chart" << 110;
    QTest::newRow("Ctrl+plus in the result window") << 0 << int(Qt::Key_Plus) << ctrl << "result" << 110;
    QTest::newRow("Ctrl+minus in a field") << 0 << int(Qt::Key_Minus) << ctrl << "field" << 90;
    QTest::newRow("keypad minus in a report") << 0 << int(Qt::Key_Minus) << keypad << "report" << 90;
    QTest::newRow("Ctrl+minus on an OK button") << 0 << int(Qt::Key_Minus) << ctrl << "button" << 90;
    QTest::newRow("Ctrl+0 in a field") << 3 << int(Qt::Key_0) << ctrl << "field" << 100;
    QTest::newRow("Ctrl+0 in the result window") << 3 << int(Qt::Key_0) << ctrl << "result" << 100;
    QTest::newRow("Ctrl+minus from a large level") << 3 << int(Qt::Key_Minus) << ctrl << "chart" << 125;
  }

  void eachKeyWhereverTheFocusIs() {
    QFETCH(int, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, place);
    QFETCH(int, after);
    ShowReportWindows();
    for (int i = 0; i < before; ++i) Zoom::Shared().In();
    QVERIFY(AllAtTheLevel());
    TStatForm* stat = program->StatForm();
    QWidget* target = place == "field"    ? static_cast<QWidget*>(stat->Edit1)
                      : place == "report" ? static_cast<QWidget*>(stat->Memo1)
                      : place == "chart"  ? static_cast<QWidget*>(stat->Chart)
                      : place == "button" ? static_cast<QWidget*>(stat->BitBtn1)
                                          : static_cast<QWidget*>(program->Form2()->Memo1);
    target->setFocus();
    Press(target, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Zoom::Shared().Percent(), after);
    QCOMPARE(program->Form2()->Memo1->font().pixelSize(), static_cast<int>(std::lround(16 * after / 100.0)));
  }

  // No key takes the text beyond 60 % or 300 % of its size, and the smallest is still text.
  void theLimitsHold() {
    ShowReportWindows();
    QPlainTextEdit* result = program->Form2()->Memo1;
    for (int i = 0; i < 30; ++i) Press(result, Qt::Key_Plus);
    QCOMPARE(Zoom::Shared().Percent(), 300);
    QCOMPARE(result->font().pixelSize(), 48);
    QCOMPARE(program->StatForm()->Memo1->font().pixelSize(), 39);
    for (int i = 0; i < 30; ++i) Press(program->StatForm()->Edit2, Qt::Key_Minus);
    QCOMPARE(Zoom::Shared().Percent(), 60);
    QCOMPARE(result->font().pixelSize(), 10);
    QCOMPARE(program->StatForm()->Memo1->font().pixelSize(), 8);
    QVERIFY(QFontMetrics(result->font()).horizontalAdvance(QChar('0')) > 0);
  }

  // A field takes what it took before; the zoom keys pass it by, and plain "+", "-" and "0" are
  // the field's and the notes' own.
  void fieldsKeepTheirKeys() {
    ShowReportWindows();
    FilteredLineEdit* range = program->StatForm()->Edit1;
    range->clear();
    QTest::keyClicks(range, "3.");
    Press(range, Qt::Key_Plus);
    QTest::keyClicks(range, ".5");
    Press(range, Qt::Key_Minus);
    QCOMPARE(range->text(), QStringLiteral("3..5"));
    QCOMPARE(Zoom::Shared().Percent(), NormalZoom);
    QTest::keyClicks(range, "0");
    QCOMPARE(range->text(), QStringLiteral("3..50"));

    TForm8* simulation = program->Form8();
    simulation->show();
    simulation->Memo1->setFocus();
    QTest::keyClicks(simulation->Memo1, "+-0=");
    QVERIFY(simulation->Memo1->toPlainText().endsWith("+-0="));
    QCOMPARE(Zoom::Shared().Percent(), NormalZoom);
  }

  // Windows made at a level other than the normal one show it at once; the level is the program's
  // for its run, not a window's.
  void windowsMadeLaterTakeTheLevel() {
    ShowReportWindows();
    const QList<double> normalChart = ChartTextSizes(program->Form9()->Chart);
    program->Form9()->hide();
    program->StatForm()->hide();
    for (int i = 0; i < 3; ++i) Zoom::Shared().In();
    QVERIFY(AllAtTheLevel());
    QCOMPARE(Zoom::Shared().Percent(), 150);

    program = StartedProgram();
    QCOMPARE(program->Form2()->Memo1->font().pixelSize(), 24);
    QCOMPARE(program->StatForm()->Memo1->font().pixelSize(), 20);  // 13 * 1.5, rounded
    program->state.DistributionKind = SumDistribution;
    program->state.DistributionTitle = "Øjentalsum-fordeling";
    program->Form9()->show();
    Enter(program->Form9()->Edit1, "2");
    QCOMPARE(Times(ChartTextSizes(program->Form9()->Chart), 1), Times(normalChart, 1.5));
  }

  // The examples of the two-event checker grow with the level, within the screen (scrolling where
  // their 25 lines do not fit), and the heading over them with them: its A, B and A*B stand over the
  // first column of their memos.
  void throwCheckerExamplesFollowWithTheirHeading_data() {
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("pixels");
    QTest::newRow("normal") << 0 << 16;
    QTest::newRow("125 %") << 2 << 20;
    QTest::newRow("200 %") << 5 << 32;
    QTest::newRow("60 %") << -4 << 10;
  }

  void throwCheckerExamplesFollowWithTheirHeading() {
    QFETCH(int, steps);
    QFETCH(int, pixels);
    TForm6* checker = program->Form6();
    checker->show();
    const int normalWidth = checker->Memo1->width();
    for (int i = 0; i < steps; ++i) Zoom::Shared().In();
    for (int i = 0; i > steps; --i) Zoom::Shared().Out();
    QVERIFY(AllAtTheLevel());
    QCoreApplication::processEvents();  // the layout places the grown memos
    const QFont zoomed = checker->Memo1->font();
    QCOMPARE(zoomed.pixelSize(), pixels);
    QCOMPARE(checker->Label2->font().pixelSize(), pixels);
    for (const QPlainTextEdit* memo : {checker->Memo1, checker->Memo2, checker->Memo3}) {
      QVERIFY(memo->width() >=
              QFontMetrics(zoomed).horizontalAdvance(QStringLiteral("666666")));  // a whole throw
    }
    QCOMPARE(checker->Memo1->width() > normalWidth, steps > 0);
    QVERIFY2(checker->Memo1->height() <= checker->screen()->availableGeometry().height(),
             qPrintable(QString::number(checker->Memo1->height())));
    // How far B and A*B of the heading stand from its A, and the memos B and A*B from memo A.
    const QFontMetrics heading(checker->Label2->font());
    const int memoA = checker->Memo1->mapTo(checker, QPoint()).x();
    for (const auto& [memo, column] : {std::pair{checker->Memo2, 9}, std::pair{checker->Memo3, 17}}) {
      const int letter = heading.horizontalAdvance(checker->Label2->text().left(column));
      const int memoText = memo->mapTo(checker, QPoint()).x() - memoA;
      QVERIFY2(std::abs(letter - memoText) <= 3,
               qPrintable(QStringLiteral("%1 over %2").arg(letter).arg(memoText)));
    }
    Zoom::Shared().Reset();
    QVERIFY(AllAtTheLevel());
    QCOMPARE(checker->Memo1->width(), normalWidth);
  }

  // Ctrl+wheel over a report steps the shared level, a notch a level, not the memo's own size.
  void ctrlWheelOnAReportStepsTheLevel() {
    ShowReportWindows();
    QWidget* surface = program->StatForm()->Memo1->viewport();
    const auto turn = [surface](int degrees) {
      const QPointF at = surface->rect().center();
      QWheelEvent wheel(at, surface->mapToGlobal(at), QPoint(), QPoint(0, degrees * 8), Qt::NoButton,
                        Qt::ControlModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(surface, &wheel);
      QVERIFY(AllAtTheLevel());
    };
    turn(15);
    QCOMPARE(Zoom::Shared().Percent(), 110);
    QCOMPARE(program->Form2()->Memo1->font().pixelSize(), 18);
    turn(-30);
    QCOMPARE(Zoom::Shared().Percent(), 90);
    QCOMPARE(program->StatForm()->Memo1->font().pixelSize(), 12);  // 13 * 0.9, rounded
  }
  // What the user types into and reads in a dialog grows with the level too: the event dialogs'
  // fields and labels, the throw checker's answered throws, the waiting time's fields and OK
  // buttons, in their window's turn, each twice as high at 200 %; a field keeps its width in
  // characters.
  void dialogsFieldsLabelsAndButtonsFollow() {
    LowerDieThreeReported(program->state);
    TForm3* dialog = program->Form3();
    TForm4* checker = program->Form4();
    TStatForm* waiting = program->StatForm();
    for (QWidget* w : std::initializer_list<QWidget*>{dialog, checker, waiting}) w->show();
    QTest::keyClicks(checker->Edits[0], "16");
    QCOMPARE(checker->Edits[0]->text(), QStringLiteral("16 Nej"));
    auto* diceLabel = qobject_cast<QLabel*>(dialog->Edit2->parentWidget()->findChild<QLabel*>());
    QVERIFY(diceLabel);
    const QList<QWidget*> texts = {dialog->Edit2,     dialog->Edit1,  diceLabel,        dialog->BitBtn1,
                                   checker->Edits[0], waiting->Edit1, waiting->BitBtn1, waiting->Label1};
    QList<int> normal;
    for (const QWidget* w : texts) normal << TextPixels(w);
    const int patternWidth = dialog->Edit1->width();
    QVERIFY(SetZoomLevel(200));
    for (qsizetype i = 0; i < texts.size(); ++i) {
      QVERIFY2(std::abs(TextPixels(texts[i]) - 2 * normal[i]) <= 1,
               qPrintable(texts[i]->objectName() + QStringLiteral(" %1 px").arg(TextPixels(texts[i]))));
    }
    QVERIFY(dialog->Edit1->width() > 1.8 * patternWidth);
    QCOMPARE(checker->Edits[0]->text(), QStringLiteral("16 Nej"));
    QVERIFY(QFontMetrics(checker->Edits[0]->font()).horizontalAdvance(checker->Edits[0]->text()) <
            checker->Edits[0]->width());
  }

  // The main window's menus and the message boxes are at the level; at the normal size no window's
  // text is smaller than the desktop's.
  void menusAndMessagesFollow() {
    const int desktop = DesktopPixelSize();
    QVERIFY(TextPixels(program->Form1()->Filer1) >= desktop);
    QVERIFY(SetZoomLevel(150));
    QCOMPARE(TextPixels(program->Form1()->Filer1), static_cast<int>(std::lround(desktop * 1.5)));
    LowerDieThreeReported(program->state);
    TForm8* simulation = program->Form8();
    simulation->show();
    QVERIFY(WaitForKeyWindow(simulation));
    int message = 0;
    WhenModal(QStringLiteral("MessageBox"), [&message](QWidget* box) {
      message = TextPixels(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
      static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    simulation->Edit1->clear();
    simulation->SpeedButton4->click();  // no count typed: "Skriv et antal kast"
    QCOMPARE(message, static_cast<int>(std::lround(desktop * 1.5)));
  }

  // The toolbars' pictures grow with the text, and from 150 % each command shows its name under
  // its picture where the window's content still fits the screen with them; the hints stay.
  void toolbarPicturesAndNames_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("named");
    QTest::newRow("100 %: pictures alone") << 100 << false;
    QTest::newRow("125 %: pictures alone") << 125 << false;
    QTest::newRow("150 %: names") << 150 << true;
    QTest::newRow("200 %: names where the checker has room") << 200 << true;
  }

  void toolbarPicturesAndNames() {
    QFETCH(int, level);
    QFETCH(bool, named);
    LowerDieThreeReported(program->state);
    TForm4* checker = program->Form4();
    checker->show();
    QVERIFY(SetZoomLevel(level));
    auto* print = qobject_cast<ToolbarButton*>(checker->SpeedButton1);
    QVERIFY(print);
    QCOMPARE(print->iconSize().width(), Zoom::Shared().Pixels(ToolButtonSide - 7));
    QCOMPARE(print->toolButtonStyle(), named ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    QCOMPARE(print->toolTip(), QStringLiteral("Udskriv"));
    if (named) {
      QCOMPARE(print->text(), QStringLiteral("Udskriv"));
      QCOMPARE(checker->SpeedButton2->text(), QStringLiteral("Overskrift"));
      QVERIFY(print->width() >= QFontMetrics(print->font()).horizontalAdvance(print->text()));
    } else {
      QCOMPARE(print->size(),
               QSize(Zoom::Shared().Pixels(ToolButtonSide), Zoom::Shared().Pixels(ToolButtonSide)));
    }
  }

  // A toolbar too wide for the screen with the names shows the pictures alone: the distribution
  // window at 300 % on this screen.
  void noNamesWhereTheScreenHasNoRoom() {
    program->state.DistributionKind = SumDistribution;
    program->state.DistributionTitle = "Øjentalsum-fordeling";
    TForm9* distribution = program->Form9();
    distribution->show();
    QVERIFY(SetZoomLevel(300));
    const QRect screen = distribution->screen()->availableGeometry();
    if (screen.width() > 1000) QSKIP("a screen with room for the names");
    QCOMPARE(distribution->SpeedButton1->toolButtonStyle(), Qt::ToolButtonIconOnly);
  }

  // A window grows with its content up to the screen's work area, and its content scrolls beyond
  // it: the field the focus goes to is scrolled into view, its text cursor at least.
  void windowsGrowUpToTheScreenAndThenScroll() {
    SumSevenAndLowerDieThreeReported(program->state);
    TForm5* dialog = program->Form5();
    dialog->show();
    QVERIFY(WaitForKeyWindow(dialog));
    const QSize normal = dialog->size();
    QVERIFY(SetZoomLevel(125));
    QVERIFY(dialog->width() > normal.width() && dialog->height() > normal.height());
    QVERIFY(SetZoomLevel(300));
    const QRect screen = dialog->screen()->availableGeometry();
    QVERIFY(dialog->width() <= screen.width() && dialog->height() <= screen.height());
    QScrollArea* scroll = ZoomedWindow::Of(dialog)->ScrollArea();
    QVERIFY(scroll);
    const QWidget* content = scroll->widget();
    if (content->width() <= scroll->viewport()->width() && content->height() <= scroll->viewport()->height())
      QSKIP("a screen with room for the dialog at 300 %");
    QVERIFY(scroll->horizontalScrollBar()->isVisible() || scroll->verticalScrollBar()->isVisible());
    QTest::qWait(20);                              // the window laid out at its new size
    dialog->Edit14->setFocus(Qt::TabFocusReason);  // B's lowest pip, the far corner
    QCoreApplication::processEvents();
    const QRect seen = scroll->viewport()->rect();
    const QWidget* corner = dialog->Edit14;
    const QRect caret = corner->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QRect shown(corner->mapTo(scroll->viewport(), caret.topLeft()), caret.size());
    QVERIFY2(seen.contains(shown), qPrintable(QStringLiteral("%1,%2").arg(shown.x()).arg(shown.y())));
  }
};

ZERBO_TEST_MAIN(ZoomTest)
#include "ZoomTest.moc"

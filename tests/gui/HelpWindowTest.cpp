// The help window: where it opens beside the window that asked for it, at a readable width, kept
// over that window, and Escape.
#include <QScreen>
#include <QTextBrowser>
#include <QWindow>

#include "GuiTestSupport.h"
#include "dialogs/Unit3.h"
#include "tests/gui/WindowTestMain.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/HelpWindow.h"

namespace {

// The outer frame of a shown window as the window system has it.
QRect Frame(const QWidget* w) { return w->windowHandle()->frameGeometry(); }

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init() { ModalMissed() = false; }
  void cleanup() {
    DisarmModalHandlers();
    QVERIFY(!ModalMissed());
  }

  void placeBeside_data() {
    QTest::addColumn<QRect>("asker");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    const QRect screen(0, 0, 1280, 760);
    const QSize help(600, 500);
    QTest::newRow("room on the right")
        << QRect(100, 100, 400, 300) << help << screen << QRect(500, 100, 600, 500);
    QTest::newRow("room on the right to the pixel")
        << QRect(0, 0, 680, 300) << help << screen << QRect(680, 0, 600, 500);
    QTest::newRow("room on the left only")
        << QRect(700, 100, 400, 300) << help << screen << QRect(100, 100, 600, 500);
    QTest::newRow("narrowed into the wider left side")
        << QRect(400, 100, 500, 300) << help << screen << QRect(0, 100, 400, 500);
    QTest::newRow("narrowed into the wider right side")
        << QRect(300, 100, 500, 300) << help << screen << QRect(800, 100, 480, 500);
    QTest::newRow("no side wide enough: over the asker at the wider edge")
        << QRect(100, 100, 1000, 300) << help << screen << QRect(680, 100, 600, 500);
    QTest::newRow("asker filling the work area") << screen << help << screen << QRect(680, 0, 600, 500);
    QTest::newRow("moved up to stay on the screen")
        << QRect(100, 500, 300, 200) << help << screen << QRect(400, 260, 600, 500);
    QTest::newRow("moved down below a task bar at the top")
        << QRect(100, 10, 300, 200) << help << QRect(0, 40, 1280, 760) << QRect(400, 40, 600, 500);
    QTest::newRow("larger than the screen")
        << QRect(100, 100, 300, 200) << QSize(2000, 1000) << screen << QRect(400, 0, 880, 760);
  }

  void placeBeside() {
    QFETCH(QRect, asker);
    QFETCH(QSize, wanted);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    QCOMPARE(PlaceBeside(asker, wanted, available, 300), placed);
  }

  // Beside the dialog where the screen has room for the help at a readable width (the wide screen
  // of HelpWindowWideScreenTest), else at that width over the dialog against the screen's edge on
  // the wider side; either way a tool window of the dialog.
  void opensBesideTheDialogThatAskedAndEscapeClosesIt() {
    auto program = StartedProgram();
    QRect dialog, help;
    bool closedByEscape = false;
    bool dialogStillOpen = false;
    bool toolOfTheDialog = false;
    WhenModal("Form3", [&](QWidget* d) {
      d->move(d->screen()->availableGeometry().topLeft());
      QTest::keyClick(static_cast<TForm3*>(d)->Edit2, Qt::Key_F1);
      auto* window = Find(d, "HelpWindow");
      QVERIFY(window && window->isVisible());
      dialog = Frame(d);
      help = Frame(window);
      toolOfTheDialog =
          window->windowType() == Qt::Tool && window->windowHandle()->transientParent() == d->windowHandle();
      QTest::keyClick(Find(window, "HelpBrowser"), Qt::Key_Escape);
      closedByEscape = !window->isVisible();
      dialogStillOpen = d->isVisible();
      static_cast<TForm3*>(d)->BitBtn2->click();
    });
    Action(*program, "nhndelse1")->trigger();
    const QRect available = program->Form1()->screen()->availableGeometry();
    const QString where = QStringLiteral("help %1,%2 %3x%4, dialog %5,%6 %7x%8 on %9x%10")
                              .arg(help.x())
                              .arg(help.y())
                              .arg(help.width())
                              .arg(help.height())
                              .arg(dialog.x())
                              .arg(dialog.y())
                              .arg(dialog.width())
                              .arg(dialog.height())
                              .arg(available.width())
                              .arg(available.height());
    QVERIFY2(help.width() >= std::min(ReadableHelpWidth, available.width()), qPrintable(where));
    QVERIFY(available.contains(help));
    if (available.right() - dialog.right() >= help.width()) {
      QVERIFY2(!help.intersects(dialog), qPrintable(where));
      QCOMPARE(help.left(), dialog.right() + 1);
    } else {
      QCOMPARE(help.right(), available.right());
    }
    QVERIFY(toolOfTheDialog);
    QVERIFY(closedByEscape);
    QVERIFY(dialogStillOpen);
  }

  // Opened from the main window, the help is a tool window of it: the window system keeps it over
  // the main window, also when the main window is clicked, and over no other program's windows.
  void fromTheMainWindowItStaysOnTheScreen() {
    auto program = StartedProgram();
    QTest::keyClick(program->Form1(), Qt::Key_F1);
    auto* help = Find(program->Form1(), "HelpWindow");
    QVERIFY(help && help->isVisible());
    const QRect available = program->Form1()->screen()->availableGeometry();
    QVERIFY(available.contains(Frame(help)));
    QVERIFY(Frame(help).width() >= std::min(ReadableHelpWidth, available.width()));
    QCOMPARE(help->windowType(), Qt::Tool);
    QVERIFY(!help->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(help->windowHandle()->transientParent(), program->Form1()->windowHandle());
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QVERIFY(program->Form1()->isVisible());
  }
};

ZERBO_TEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"

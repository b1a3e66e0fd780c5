// The help window: where it opens beside the window that asked for it, at a readable width, kept
// over that window, and Escape; back and forth between the places its links lead to, finding a
// word, and its text at the zoom level.
#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QWindow>

#include "GuiTestSupport.h"
#include "dialogs/Unit3.h"
#include "tests/gui/WindowTestMain.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/HelpWindow.h"
#include "widgets/PassQueue.h"
#include "widgets/Zoom.h"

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
  // A link leads on in the help; Alt+Left goes back to where it was read, Alt+Right forth again,
  // and the buttons do the same; wherever the focus is in the help. Opened again, the help has no
  // way back.
  void backAndForthBetweenTheLinksPlaces() {
    auto program = StartedProgram();
    QTest::keyClick(program->Form1(), Qt::Key_F1);
    auto* help = Find<HelpWindow>(program->Form1(), "HelpWindow");
    QVERIFY(help && WaitForKeyWindow(help));
    QTextBrowser* browser = help->Browser();
    QVERIFY(!help->BackButton->isEnabled() && !help->ForwardButton->isEnabled());
    const QUrl first = browser->source();
    browser->setSource(QUrl(first.toString() + QStringLiteral("#ventetid")));
    QTRY_VERIFY(help->BackButton->isEnabled());
    const int there = browser->verticalScrollBar()->value();
    QVERIFY(there > 0);
    help->FindField->setFocus();
    QTest::keyClick(help->FindField, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(browser->source(), first);
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    QVERIFY(help->ForwardButton->isEnabled());
    QTest::keyClick(browser, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(browser->source().fragment(), QStringLiteral("ventetid"));
    help->BackButton->click();
    QCOMPARE(browser->source(), first);
    help->ForwardButton->click();
    QCOMPARE(browser->source().fragment(), QStringLiteral("ventetid"));
    help->close();
    QTest::keyClick(program->Form1(), Qt::Key_F1);
    QVERIFY(!help->BackButton->isEnabled());
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    help->close();
  }

  // Ctrl+F goes to the find field, Enter finds the word's next place from the text cursor on, over
  // the end to the top again, and Shift+Enter the one before; a word the help does not hold is
  // said to be missing.
  void ctrlFFindsAWord() {
    auto program = StartedProgram();
    QTest::keyClick(program->Form1(), Qt::Key_F1);
    auto* help = Find<HelpWindow>(program->Form1(), "HelpWindow");
    QVERIFY(help && WaitForKeyWindow(help));
    QTextBrowser* browser = help->Browser();
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), help->FindField);
    QTest::keyClicks(help->FindField, "konfidensinterval");
    QTest::keyClick(help->FindField, Qt::Key_Return);
    const QTextCursor first = browser->textCursor();
    QCOMPARE(first.selectedText().toLower(), QStringLiteral("konfidensinterval"));
    QTest::keyClick(help->FindField, Qt::Key_Return);
    const QTextCursor second = browser->textCursor();
    QCOMPARE(second.selectedText().toLower(), QStringLiteral("konfidensinterval"));
    QVERIFY(second.position() != first.position());
    QTest::keyClick(help->FindField, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(browser->textCursor().position(), first.position());
    QVERIFY(help->FindResult->text().isEmpty());
    // Past the last place, the first again.
    int presses = 0;
    do {
      QTest::keyClick(help->FindField, Qt::Key_Return);
    } while (browser->textCursor().position() != first.position() && ++presses < 200);
    QCOMPARE(browser->textCursor().position(), first.position());
    QVERIFY(presses > 1);
    help->FindField->selectAll();
    QTest::keyClicks(help->FindField, "xyzzy");
    QTest::keyClick(help->FindField, Qt::Key_Return);
    QCOMPARE(help->FindResult->text(), QStringLiteral("Ikke fundet"));
    help->close();
  }

  // The help's text follows the zoom level, and the help grows with it, within the screen.
  void followsTheZoomLevel() {
    Zoom::Shared().Reset();
    auto program = StartedProgram();
    QTest::keyClick(program->Form1(), Qt::Key_F1);
    auto* help = Find<HelpWindow>(program->Form1(), "HelpWindow");
    QVERIFY(help && WaitForKeyWindow(help));
    const int normal = QFontInfo(help->Browser()->font()).pixelSize();
    const QSize size = help->size();
    QTest::keyClick(help->FindField, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(help->FindField, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(AllAtTheLevel());
    QCOMPARE(Zoom::Shared().Percent(), 125);
    QCOMPARE(QFontInfo(help->Browser()->font()).pixelSize(), static_cast<int>(std::lround(normal * 1.25)));
    const QRect available = help->screen()->availableGeometry();
    QVERIFY(help->width() >= std::min(size.width(), available.width()) &&
            help->height() <= available.height());
    Zoom::Shared().Reset();
    help->close();
  }
};

ZERBO_TEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"

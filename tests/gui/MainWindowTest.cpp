// The main window: start-up, splash, menus, help, About box and the result window's size.
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "app/About.h"
#include "app/Splash.h"
#include "dialogs/Unit3.h"
#include "result/Unit2.h"
#include "tests/gui/WindowTestMain.h"

// Checks the main window and what hangs on it by building a Program inside a test, triggering its
// menu actions and reading the widgets back. A Program that has just been started shows the state
// during the splash; tests that need the event commands take StartedProgram instead. Since a
// command can open a modal window, a test hands WhenModal a handler before it triggers one. init
// and cleanup run around each test and each data row and share the ModalMissed flag, so a set flag
// fails the test that set it.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init() { ModalMissed() = false; }
  void cleanup() {
    // Comes before the check, because a failing QVERIFY returns at once and a handler left armed
    // could then act in the next test.
    DisarmModalHandlers();
    QVERIFY(!ModalMissed());
  }

  void splashPictureDecodesThroughTheJpegPlugin() {
    // Without the JPEG plugin the picture would not decode; asking for the format first makes the
    // failure say why.
    QVERIFY(QImageReader::supportedImageFormats().contains("jpeg"));
    const QImage splash = LoadSplash();
    QCOMPARE(splash.size(), QSize(270, 220));
  }

  void windowsAreCreatedOnceAndOnlyTheMainWindowShows() {
    Program program;
    QCOMPARE(program.Form1()->objectName(), QStringLiteral("Form1"));
    QCOMPARE(program.Form2()->objectName(), QStringLiteral("Form2"));
    QCOMPARE(program.AboutBox()->objectName(), QStringLiteral("AboutBox"));
    QCOMPARE(program.Form3()->objectName(), QStringLiteral("Form3"));
    QCOMPARE(program.Form2()->parentWidget(), program.Form1()->ClientArea());
    QCOMPARE(program.Form2()->pos(), QPoint(0, 0));
    QVERIFY(program.Form2()->Memo1->toPlainText().isEmpty());
    program.Start();
    QVERIFY(program.Form1()->isVisible());
    for (QWidget* other : {static_cast<QWidget*>(program.Form2()), static_cast<QWidget*>(program.AboutBox()),
                           static_cast<QWidget*>(program.Form3())}) {
      QVERIFY2(!other->isVisible(), qPrintable(other->objectName()));
    }
  }

  // As the program starts: the windows after the heading dialog come right after the main
  // window's first paint, in their order, and their example memos become the examples lists.
  void toolWindowsFollowTheFirstPaint() {
    Program program(ToolWindows::AfterFirstPaint);
    QVERIFY(program.Overskrif() != nullptr);
    QVERIFY(!program.ToolWindowsMade());
    program.Start();
    // The first paint comes from the event loop, so this waits by running it; right after Start
    // the tool windows may not exist yet.
    QTRY_VERIFY(program.ToolWindowsMade());
    // children lists them in the order they were added, which is how the order of making shows.
    // Form2 does not turn up because its parent is the client area, and StatForm is tested for by
    // name as it lacks the Form prefix.
    const QList<QObject*> windows = program.Form1()->children();
    QList<QString> order;
    for (QObject* child : windows) {
      if (child->objectName().startsWith("Form") || child->objectName() == "StatForm")
        order << child->objectName();
    }
    QCOMPARE(order,
             QList<QString>({"Form3", "Form4", "StatForm", "Form5", "Form6", "Form7", "Form8", "Form9"}));
    QVERIFY(program.state.Examples.OneEvent != nullptr && program.state.Examples.AB != nullptr);
  }

  // A command that needs one of them before that paint makes them first.
  void aCommandBeforeTheFirstPaintMakesTheToolWindows() {
    Program program(ToolWindows::AfterFirstPaint);
    program.Start();
    WhenModal("Form9", [](QWidget* w) { w->close(); });
    // Start alone has not made them, so it must be the trigger below that does.
    QVERIFY(!program.ToolWindowsMade());
    Action(program, "jentalsum1")->trigger();
    QVERIFY(program.ToolWindowsMade());
  }

  void showingTakesTheWorkAreaAndCentresTheSplash() {
    Program program;
    program.Start();
    TForm1* form1 = program.Form1();
    QCOMPARE(form1->windowTitle(), QStringLiteral("   Zerbo;   Version 161209"));
    const QRect area = form1->screen()->availableGeometry();
    // The frame is compared, not the contents, so the title bar and borders have to fit in the
    // work area too.
    QCOMPARE(form1->frameGeometry(), area);
    QVERIFY(!form1->isMaximized());
    QVERIFY(form1->Image1->isVisible());
    // The offsets are fixed numbers, not half the picture's size. In a work area of 800 x 600 the
    // picture stands at (260, 180); being 270 x 220, it has its centre at (395, 290), a little
    // left of and above the area's centre at (400, 300).
    QCOMPARE(form1->Image1->pos(), QPoint(area.width() / 2 - 140, area.height() / 2 - 120));
    QCOMPARE(form1->Image1->pixmap().size(), QSize(270, 220));
    QVERIFY(!form1->Memo1->isVisible());
  }

  void splashTimerEnablesTheEventCommandsAfterThreeSeconds() {
    Program program;
    program.Start();
    QAction* one = Action(program, "nhndelse1");
    QAction* two = Action(program, "ohndelser1");
    QVERIFY(program.Form1()->Timer1->isActive());
    QCOMPARE(program.Form1()->Timer1->interval(), 3000);
    QVERIFY(!one->isEnabled());
    QVERIFY(!two->isEnabled());
    for (const char* name : {"jentalsum1", "Vejledning1", "Omprogrammet1", "Afslut1"}) {
      QVERIFY2(Action(program, name)->isEnabled(), name);
    }
    one->trigger();  // a disabled command does nothing
    QVERIFY(!program.Form2()->isVisible());

    // The timer's end, without waiting for it: a single shot of three seconds that enables them.
    QVERIFY(program.Form1()->Timer1->isSingleShot());
    // Raises the timer's signal by name, as code outside QTimer cannot emit it directly. The
    // direct connection has it raised before the call returns, so the lines after it can check the
    // result at once.
    QVERIFY(QMetaObject::invokeMethod(program.Form1()->Timer1, "timeout", Qt::DirectConnection));
    QVERIFY(one->isEnabled());
    QVERIFY(two->isEnabled());
    QVERIFY(!program.Form1()->Image1->isVisible());
    // A signal raised by hand does not end the timer's own countdown, so whatever answers the
    // signal has to stop the timer for this to hold.
    QVERIFY(!program.Form1()->Timer1->isActive());
  }

  void menuItems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // The state straight after Start, while the splash is up; that is why both event commands are
    // listed as disabled although they are enabled later.
    QTest::addColumn<bool>("enabledAtShow");
    QTest::newRow("Filer") << "Filer1"
                           << "&Filer" << true;
    QTest::newRow("Udskriv") << "Udskriv1"
                             << "&Udskriv" << false;
    QTest::newRow("Afslut") << "Afslut1"
                            << "&Afslut" << true;
    QTest::newRow("one event") << "nhndelse1"
                               << "È&n hændelse" << false;
    QTest::newRow("two events") << "ohndelser1"
                                << "&To hændelser" << false;
    QTest::newRow("Fordelinger") << "Fordelinger1"
                                 << "F&ordelinger" << true;
    QTest::newRow("sum") << "jentalsum1"
                         << "&Øjentalsum" << true;
    QTest::newRow("width") << "Bredde1"
                           << "&Bredde (Max-Min)" << true;
    QTest::newRow("variation") << "Variation1"
                               << "&Variation" << true;
    QTest::newRow("max") << "Max1"
                         << "M&ax" << true;
    QTest::newRow("min") << "Min1"
                         << "M&in" << true;
    QTest::newRow("Hjælp") << "Oplysninger1"
                           << "&Hjælp" << true;
    QTest::newRow("Vejledning") << "Vejledning1"
                                << "&Vejledning" << true;
    QTest::newRow("About") << "Omprogrammet1"
                           << "&Om programmet" << true;
  }

  void menuItems() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, enabledAtShow);
    Program program;
    program.Start();
    QAction* action = Action(program, qPrintable(name));
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->isEnabled(), enabledAtShow);
  }

  void menuBarOrderAndSeparator() {
    Program program;
    const QList<QAction*> top = program.Form1()->menuBar()->actions();
    QStringList names;
    for (const QAction* action : top) names << action->objectName();
    QCOMPARE(names, QStringList({"Filer1", "nhndelse1", "ohndelser1", "Fordelinger1", "Oplysninger1"}));
    const QList<QAction*> help = program.Form1()->Oplysninger1->actions();
    // The separator counts as an entry, which leaves two commands around it.
    QCOMPARE(help.size(), 3);
    QVERIFY(help.at(1)->isSeparator());
    QCOMPARE(help.at(1)->objectName(), QStringLiteral("N1"));
  }

  // Asks twice: once the splash is over, and again after the one-event command has run with its
  // dialog closed. The shortcut is set although the command is disabled.
  void printStaysDisabledForGood() {
    auto program = StartedProgram();
    QAction* print = Action(*program, "Udskriv1");
    QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QVERIFY(!print->isEnabled());
    WhenModal("Form3", [](QWidget* dialog) { dialog->close(); });
    Action(*program, "nhndelse1")->trigger();
    QVERIFY(!print->isEnabled());
  }

  void distributionCommandsStoreKindAndTitle_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("sum") << "jentalsum1" << 1 << "Øjentalsum-fordeling";
    QTest::newRow("width") << "Bredde1" << 2 << "Bredde-fordeling =Max-min";
    QTest::newRow("variation") << "Variation1" << 3 << "Variations-fordeling";
    QTest::newRow("max") << "Max1" << 4 << "Max-fordeling";
    QTest::newRow("min") << "Min1" << 5 << "Min-fordeling";
  }

  void distributionCommandsStoreKindAndTitle() {
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QString, title);
    Program program;
    program.Start();  // during the splash too
    // A value of the test's own, so the last comparison shows that the command leaves the number
    // of dice alone.
    program.state.DiceCount = 3;
    WhenModal("Form9", [](QWidget* w) { w->close(); });
    Action(program, qPrintable(name))->trigger();
    QCOMPARE(program.state.DistributionKind, kind);
    QCOMPARE(QString::fromStdString(program.state.DistributionTitle), title);
    QCOMPARE(program.state.DiceCount, 3);
  }

  void helpOpensAtItsFirstPageFromF1AndTheMenu() {
    auto program = StartedProgram();
    QTest::keyClick(program->Form1(), Qt::Key_F1);
    // Kept for the whole test: later lines close and reopen this same window, so closing must hide
    // it and not delete it.
    auto* help = Find(program->Form1(), "HelpWindow");
    QVERIFY(help);
    QVERIFY(help->isVisible());
    auto* browser = Find<QTextBrowser>(help, "HelpBrowser");
    QCOMPARE(browser->source(), QUrl("qrc:/help/zerbo.html"));
    QVERIFY(browser->toPlainText().contains("Øjental"));

    // Moves away from the top, so that position 0 after reopening shows a return to the start and
    // not just an unmoved page.
    browser->scrollToAnchor("moenstre");
    help->close();
    Action(*program, "Vejledning1")->trigger();
    QVERIFY(help->isVisible());
    QCOMPARE(browser->verticalScrollBar()->value(), 0);

    help->close();  // F1 in the report reaches the main window as well
    WhenModal("Form3", [](QWidget* dialog) { dialog->close(); });
    Action(*program, "nhndelse1")->trigger();
    QTest::keyClick(program->Form2()->Memo1, Qt::Key_F1);
    QVERIFY(help->isVisible());
  }

  void aboutBoxShowsNameVersionAndClosesWithOk() {
    auto program = StartedProgram();
    QString title, product, version;
    // The texts are copied out while the box is open and compared after it has closed. The click
    // on OK is what closes it, as the last check confirms.
    WhenModal("AboutBox", [&](QWidget* box) {
      title = box->windowTitle();
      product = Find<QLabel>(box, "ProductName")->text();
      version = Find<QLabel>(box, "Version")->text();
      QVERIFY(!Find<QLabel>(box, "ProgramIcon")->pixmap().isNull());
      QTest::mouseClick(Find<QPushButton>(box, "BitBtn1"), Qt::LeftButton);
    });
    Action(*program, "Omprogrammet1")->trigger();
    QCOMPARE(title, QStringLiteral("   Om programmet"));
    QCOMPARE(product, QStringLiteral("Zerbo"));
    QCOMPARE(version, QStringLiteral("Version 161209"));
    QVERIFY(!program->AboutBox()->isVisible());
  }

  // A window manager writes the title in a bold face, often larger than the window's text, between
  // the window's icon and its close box: the box leaves room for the whole title, so it does not
  // read "Om p...ammet".
  void aboutBoxIsWideEnoughForItsTitle() {
    auto program = StartedProgram();
    QWidget* box = program->AboutBox();
    box->show();
    QFont bold = QApplication::font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    const QFontMetrics title(bold);
    // With a title font 20 pixels high this asks for 2 x 3 x 20 = 120 pixels beside the title's
    // own width, 60 for the icon and 60 for the close box.
    const int iconAndCloseBox = 2 * 3 * title.height();  // a side as wide as three lines are high
    QVERIFY2(box->width() >= title.horizontalAdvance(box->windowTitle()) + iconAndCloseBox,
             qPrintable(QString::number(box->width())));
    QCOMPARE(box->windowTitle(), QStringLiteral("   Om programmet"));
    box->close();
  }

  void resultWindowFollowsTheMainWindowsClientArea() {
    auto program = StartedProgram();
    TForm1* form1 = program->Form1();
    TForm2* form2 = program->Form2();
    form1->resize(700, 500);
    QVERIFY(form2->isHidden());
    QVERIFY(form2->size() != form1->ClientArea()->size());  // hidden: left alone

    // The dialog is left by BitBtn2, not BitBtn1, and the result window has to show all the same.
    WhenModal("Form3", [](QWidget* dialog) { Find<QPushButton>(dialog, "BitBtn2")->click(); });
    Action(*program, "nhndelse1")->trigger();
    QVERIFY(form2->isVisible());
    QCOMPARE(form2->geometry(), QRect(QPoint(0, 0), form1->ClientArea()->size()));

    // One size is smaller than the 700 x 500 from before and one larger, so the result window must
    // both shrink and grow. It is compared directly after resize, with no wait in between.
    for (const QSize& size : {QSize(640, 420), QSize(1000, 700)}) {
      form1->resize(size);
      QCOMPARE(form2->geometry(), QRect(QPoint(0, 0), form1->ClientArea()->size()));
    }
  }

  void closingTheMainWindowThroughAfslutAndTheExitButton() {
    auto program = StartedProgram();
    Action(*program, "Afslut1")->trigger();
    QVERIFY(!program->Form1()->isVisible());

    // A second program, since the first one's main window is already closed. Its one-event command
    // comes first because that brings up the result window, where the exit button stands.
    auto other = StartedProgram();
    WhenModal("Form3", [](QWidget* dialog) { dialog->close(); });
    Action(*other, "nhndelse1")->trigger();
    other->Form2()->SpeedButton5->click();
    QVERIFY(!other->Form1()->isVisible());
  }
};

ZERBO_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

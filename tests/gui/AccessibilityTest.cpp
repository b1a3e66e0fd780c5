// What a screen reader hears: every window walked through QAccessible, as Qt hands it to AT-SPI.
// Every showing interactive widget has a name, and every field label names its field.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSlider>
#include <QtTest>

#include "app/About.h"
#include "app/Program.h"
#include "app/Unit1.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit5.h"
#include "output/Overskr.h"
#include "reports/OneEventReport.h"
#include "reports/TwoEventReport.h"
#include "result/Unit2.h"
#include "tests/TestEvents.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/gui/WindowTestMain.h"
#include "tools/CrossTableWindow.h"
#include "tools/DiceCountWindow.h"
#include "tools/OutcomeWindow.h"
#include "tools/Statunit.h"
#include "tools/Unit4.h"
#include "tools/Unit6.h"
#include "tools/Unit7.h"
#include "tools/Unit8.h"
#include "tools/Unit9.h"
#include "widgets/ChartPanel.h"

namespace {

// Widgets a user operates or reads by the keyboard or a screen reader, and whatever takes the focus.
bool Interactive(const QWidget* w) {
  // The last condition takes in widgets of other classes as soon as they accept focus in some way,
  // by click as well as by Tab. A plain label passes none of the conditions and is left to
  // LabelsWithoutField.
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QMenuBar*>(w) ||
         qobject_cast<const QAbstractSlider*>(w) || w->focusPolicy() != Qt::NoFocus;
}

// The viewport of a scroll area, which a screen reader meets as an object of its own.
bool IsViewport(const QWidget* w) {
  // A widget without a parent gives a null area and so false. Having a scroll area as parent is
  // not enough, since its scroll bars sit below it too; only the viewport itself counts.
  const auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
  return area && area->viewport() == w;
}

QString AccessibleText(QWidget* w, QAccessible::Text kind) {
  // Qt keeps the interface in its own cache, so it is not deleted here. An object without one
  // yields an empty text, which Unnamed then reports as a missing name.
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
  return face ? face->text(kind) : QString();
}

// The showing interactive widgets of window without an accessible name, as "window/object".
QStringList Unnamed(QWidget* window) {
  QStringList unnamed;
  // Finds descendants at every depth, but not the window itself; Walk checks the window's own
  // name.
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    // Hidden widgets are passed over, so a widget is checked only if some walk finds it showing.
    // Descendants that belong to another top-level window are left to the walk of that window.
    if (!w->isVisible() || !Interactive(w) || w->window() != window) continue;
    // The scroll bars inside a report belong to it; a viewport that takes the focus (a chart's)
    // is an object of its own.
    if (!(IsViewport(w) && w->focusPolicy() != Qt::NoFocus) &&
        (qobject_cast<QAbstractScrollArea*>(w->parentWidget()) ||
         qobject_cast<QAbstractScrollArea*>(w->parentWidget() ? w->parentWidget()->parentWidget()
                                                              : nullptr))) {
      // Two levels are looked at because Qt places a scroll bar in a container of its own, which
      // makes the scroll area its grandparent. A viewport that takes no focus is skipped through
      // its parent.
      continue;
    }
    // A name of blanks alone counts as none. The class is reported as well, since a widget may
    // lack an object name.
    if (AccessibleText(w, QAccessible::Name).trimmed().isEmpty()) {
      unnamed << window->objectName() + "/" + w->objectName() + " (" + w->metaObject()->className() + ")";
    }
  }
  return unnamed;
}

// Labels that stand for a field (their text ends in a colon) but name none.
QStringList LabelsWithoutField(QWidget* window) {
  QStringList wrong;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisible() || label->window() != window) continue;
    // The buddy is the link by which Qt ties a label to its field for a screen reader. Blanks
    // after the colon do not hide a label from this check, but a label without a colon is not
    // examined.
    if (label->text().trimmed().endsWith(':') && !label->buddy()) {
      wrong << window->objectName() + "/" + label->objectName() + " \"" + label->text() + "\"";
    }
  }
  return wrong;
}

}  // namespace

// All slots share the one program made in initTestCase, and Qt Test runs them in the order they
// are declared. What one slot leaves in a window is there for the next: the figures of the
// frequency tree, for one, come from the table loaded in everyInteractiveWidgetIsNamed. Moving or
// splitting the slots must keep that order.
class AccessibilityTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  // The lists grow over all walks and are judged once at the end, so a single run names every
  // widget that fails.
  QStringList unnamed;
  QStringList unlabelled;

  // Windows whose accessible name differs from their caption with its blanks reduced.
  QStringList paddedTitles;

  // Shows a window and adds its faults to the three lists. It may be called again for the same
  // window in another state, which is how widgets that show only at times are reached. A failed
  // wait leaves only this function: the calling slot goes on, but is recorded as failed.
  void Walk(QWidget* window) {
    window->show();
    // Showing is asynchronous under a window system, so the walk waits until the window is really
    // on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    unnamed << Unnamed(window);
    // Its title without the blanks that pad it on the screen.
    const QString title = AccessibleText(window, QAccessible::Name);
    // simplified() drops the blanks at both ends and makes each inner run a single one, so "
    // Zerbo;   Version" is expected as "Zerbo; Version".
    if (title != window->windowTitle().simplified())
      paddedTitles << window->objectName() + " \"" + title + "\"";
    // A chart's viewport is met as a separate object, so having some name is not enough: it must
    // carry the same name as its chart.
    for (ChartPanel* chart : window->findChildren<ChartPanel*>()) {
      if (chart->isVisible() &&
          AccessibleText(chart->viewport(), QAccessible::Name) != chart->accessibleName()) {
        unnamed << window->objectName() + "/" + chart->objectName() + " viewport, not named as its chart";
      }
    }
    unlabelled << LabelsWithoutField(window);
    // Form1 stays up for all the walks; the other windows hang below it, and
    // namesSayWhatAWidgetIsFor looks them up from there.
    if (window != program->Form1()) window->hide();
  }

 private slots:
  void initTestCase() {
    PrepareWindowTests();
    program = StartedProgram();
  }

  // Every window in the states a lesson meets: one event reported, then two.
  void everyInteractiveWidgetIsNamed() {
    // A reference to the program's own state, so the events set below are the ones its windows
    // work with.
    AppState& s = program->state;
    s.EventMode = EventModes::OneEvent;
    s.DiceCount = 2;
    s.WorkingEvent = MakeEvent({.sum = "7"});
    // Called for what it does to the state; the lines it returns are not needed. It must follow
    // the settings above, which it reports on.
    OneEventReportLines(s);
    program->Form2()->show();
    // Panel3 is hidden for the walk with one event and shown again for the one with two, where its
    // widgets get their turn.
    program->Form2()->Panel3->hide();
    Walk(program->Form1());
    // The list type is spelled out because the windows are of different classes, from which a
    // plain braced list could not deduce a common pointer type.
    for (QWidget* window : std::initializer_list<QWidget*>{
             program->AboutBox(), program->Overskrif(), program->Form3(), program->Form4(),
             program->StatForm(), program->Form8(), program->Form9()}) {
      Walk(window);
    }
    // The request carries its own dice count and event, so the window is filled from it. Its
    // source is left at the default here and set to two events further down.
    OutcomeRequest one;
    one.dice = 2;
    one.event = s.WorkingEvent;
    program->Outcomes()->Load(one);
    Walk(program->Outcomes());
    // The window is walked with the box off and on, so widgets that show in only one of the
    // settings are met. The box is then cleared, and the later walk with two events starts from
    // the same setting.
    program->Outcomes()->DiceBox->setChecked(true);
    Walk(program->Outcomes());
    program->Outcomes()->DiceBox->setChecked(false);
    program->DiceCounts()->Load({2, s.WorkingEvent});
    Walk(program->DiceCounts());

    // From here the windows for two events can be walked; Form1, Form8 and the outcome window are
    // walked a second time in this state.
    s.EventMode = EventModes::TwoEvents;
    s.EventA = MakeEvent({.sum = "7"});
    // The lowest pip is 3 in 4 * 4 - 3 * 3 = 7 of the 36 throws: both dice at least 3, less those
    // with both at least 4. Two of them, 34 and 43, also have the sum 7.
    s.EventB = MakeEvent({.min = "3"});
    TwoEventReportLines(s);
    program->Form2()->Panel3->show();
    Walk(program->Form1());
    for (QWidget* window :
         std::initializer_list<QWidget*>{program->Form5(), program->Form6(), program->Form7()}) {
      Walk(window);
    }
    OutcomeRequest two;
    two.source = OutcomeSource::TwoEvents;
    two.dice = 2;
    two.event = s.EventA;
    two.eventB = s.EventB;
    program->Outcomes()->Load(two);
    Walk(program->Outcomes());
    // The table stays loaded after the walk, and the "frequency tree" row below expects its
    // figures: A has 6 throws, 2 with B and 4 without; the other 30 split into 5 and 25.
    program->CrossTable()->Load({2, s.EventA, s.EventB});
    Walk(program->CrossTable());
    // The simulation's cross table, shown only with two events and when asked for.
    program->Form8()->CrossButton->defaultAction()->setChecked(true);
    Walk(program->Form8());
    // Switched off again, so the window is left as it was before this walk.
    program->Form8()->CrossButton->defaultAction()->setChecked(false);
    // All three lists are printed before anything is judged, because the first QVERIFY2 that fails
    // ends the slot and the later lists would go unseen.
    for (const QString& w : unnamed) qInfo("without a name: %s", qPrintable(w));
    for (const QString& w : unlabelled) qInfo("label of no field: %s", qPrintable(w));
    for (const QString& w : paddedTitles) qInfo("window named with blanks: %s", qPrintable(w));
    QVERIFY2(unnamed.isEmpty(), "an interactive widget without a name");
    QVERIFY2(paddedTitles.isEmpty(), "a window named with the blanks of its caption");
    QVERIFY2(unlabelled.isEmpty(), "a label that names no field");
  }

  // What a few of them are called: fields by event and label, commands by what they do with
  // their hint and key as the description, charts by their title.
  void namesSayWhatAWidgetIsFor_data() {
    // Window and object are object names used for the lookup. An empty description is an
    // expectation too: the widget must have none.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("B's pip sum") << "Form5"
                                 << "Edit10"
                                 << "Hændelse B, øjentalsum"
                                 << "";
    // A field's name holds the word of its label, so speech control finds it by what it shows.
    QTest::newRow("highest pip") << "Form3"
                                 << "Edit6"
                                 << "Max (højeste øjental)"
                                 << "";
    QTest::newRow("B's lowest pip") << "Form5"
                                    << "Edit14"
                                    << "Hændelse B, min (laveste øjental)"
                                    << "";
    QTest::newRow("dice count") << "Form3"
                                << "Edit2"
                                << "Antal terninger"
                                << "";
    QTest::newRow("print") << "Form9"
                           << "SpeedButton1"
                           << "Udskriv"
                           << "Ctrl+P";
    QTest::newRow("heading") << "Form8"
                             << "SpeedButton2"
                             << "Navn eller overskrift til udskrifter"
                             << "Ctrl+H";
    QTest::newRow("close") << "Form9"
                           << "SpeedButton4"
                           << "Luk"
                           << "";
    QTest::newRow("exit") << "Form1"
                          << "SpeedButton5"
                          << "Afslut"
                          << "";
    QTest::newRow("throw") << "Form6"
                           << "Edit10"
                           << "Hændelse B, kast 2"
                           << "";
    QTest::newRow("waiting") << "Form7"
                             << "Edit4"
                             << "Hændelse B, procent"
                             << "";
    QTest::newRow("outcomes") << "Form2"
                              << "OutcomeButton"
                              << "Vis udfald"
                              << "Vis udfald: kombinationerne bag sandsynlighederne (Ctrl+U)";
    // The same object name and the same accessible name as in Form2; only the description tells
    // that this button follows the cursor's row, so the window column is needed to tell them
    // apart.
    QTest::newRow("row outcomes") << "Form9"
                                  << "OutcomeButton"
                                  << "Vis udfald"
                                  << "Vis udfald: kombinationerne bag den række, markøren står i (Ctrl+U)";
    QTest::newRow("cross table command") << "Form2"
                                         << "CrossTableButton"
                                         << "Vis krydstabel"
                                         << "Vis krydstabel: A og B som tabel og frekvenstræ (Ctrl+Shift+K)";
    QTest::newRow("dice count command")
        << "Form2"
        << "DiceCountButton"
        << "Vis for 1 til 6 terninger"
        << "Vis for 1 til 6 terninger: hændelsens sandsynlighed for hvert antal terninger (Ctrl+Shift+E)";
    QTest::newRow("cross table") << "CrossTableWindow"
                                 << "CrossMemo"
                                 << "Krydstabel"
                                 << "";
    // A: the pip sum 7, B: the lowest pip 3, of two dice.
    QTest::newRow("frequency tree")
        << "CrossTableWindow"
        << "Tree"
        << "Frekvenstræ"
        << "Alle udfald: 36, A: 6, A og B: 2, A og ikke B: 4, ikke A: 30, ikke A og B: 5, "
           "ikke A og ikke B: 25";
    QTest::newRow("dice count table") << "DiceCountWindow"
                                      << "DiceMemo"
                                      << "1 til 6 terninger"
                                      << "";
    QTest::newRow("simulation's cross table command")
        << "Form8"
        << "CrossButton"
        << "Krydstabel"
        << "Vis eller skjul krydstabellen over kastene (Ctrl+Shift+K)";
    QTest::newRow("simulation's cross table") << "Form8"
                                              << "CrossMemo"
                                              << "Krydstabel over kastene"
                                              << "";
    QTest::newRow("outcome list") << "OutcomeWindow"
                                  << "OutcomeMemo"
                                  << "Udfald"
                                  << "";
    QTest::newRow("dice pictures") << "OutcomeWindow"
                                   << "DicePictures"
                                   << "Udfald som terninger"
                                   << "";
    QTest::newRow("neither box") << "OutcomeWindow"
                                 << "NeitherBox"
                                 << "Vis også hverken A eller B"
                                 << "Vis også de udfald, hvor hverken A eller B indtræffer";
    QTest::newRow("table copy") << "Form9"
                                << "TableCopyButton"
                                << "Kopier som tabel"
                                << "Ctrl+Shift+T";
    QTest::newRow("table file") << "StatForm"
                                << "TableSaveButton"
                                << "Gem som CSV"
                                << "Ctrl+Shift+S";
    QTest::newRow("two events' table") << "Form7"
                                       << "TableCopyButton"
                                       << "Kopier som tabel"
                                       << "Ctrl+Shift+T";
    QTest::newRow("simulation's table file") << "Form8"
                                             << "TableSaveButton"
                                             << "Gem som CSV"
                                             << "Ctrl+Shift+S";
    // The description explains both uses of the field, as an empty one is a valid choice and not a
    // missing entry.
    QTest::newRow("start value") << "Form8"
                                 << "SeedEdit"
                                 << "Startværdi"
                                 << "Tomt felt: talrækken fortsætter fra forrige kørsel. Et tal: hver kørsel "
                                    "begynder forfra ved dette tal.";
    // "straks" is also the word theSpeedIsToldInWords expects at AtOnce, the place where it puts
    // the slider back when it is done.
    QTest::newRow("speed") << "Form8"
                           << "SpeedSlider"
                           << "Hastighed"
                           << "straks";
    // This window has two OK buttons, so each name must add what it confirms; a bare "OK" would
    // pass the check for missing names and still leave them alike.
    QTest::newRow("range OK") << "StatForm"
                              << "BitBtn1"
                              << "OK for talområde"
                              << "";
    QTest::newRow("percent OK") << "StatForm"
                                << "BitBtn2"
                                << "OK for procent"
                                << "";
    QTest::newRow("pause") << "Form8"
                           << "PauseButton"
                           << "Pause"
                           << "Sæt kastene på pause";
    QTest::newRow("dice of the throw") << "Form8"
                                       << "Dice"
                                       << "Seneste kast"
                                       << "";
    QTest::newRow("chart toggle") << "Form8"
                                  << "ChartButton"
                                  << "Diagram"
                                  << "Vis eller skjul diagrammet (Ctrl+Shift+D)";
  }
  void namesSayWhatAWidgetIsFor() {
    QFETCH(QString, window);
    QFETCH(QString, object);
    QFETCH(QString, name);
    QFETCH(QString, description);
    // findChild searches only below the object it is called on, so Form1 has to be picked out by
    // hand.
    QWidget* top = window == "Form1" ? program->Form1() : program->Form1()->findChild<QWidget*>(window);
    QVERIFY(top);
    // The lookup ignores visibility, so names are checked in windows that are hidden at the moment
    // as well.
    auto* w = top->findChild<QWidget*>(object);
    // Ends the row when an object has been renamed, before the null pointer is used.
    QVERIFY(w);
    QCOMPARE(AccessibleText(w, QAccessible::Name), name);
    QCOMPARE(AccessibleText(w, QAccessible::Description), description);
  }

  // The main window's caption is padded with blanks; its name is not.
  void theMainWindowIsNamedWithoutItsPadding() {
    // Makes sure the caption is still padded; without the padding the comparison below would prove
    // nothing.
    QVERIFY(program->Form1()->windowTitle().startsWith("   Zerbo;   Version "));
    // The expected name has one blank after the semicolon where the caption has three, and takes
    // the version from the label in the About box, so it need not be changed with each release.
    QCOMPARE(AccessibleText(program->Form1(), QAccessible::Name),
             "Zerbo; " + program->AboutBox()->Version->text());
  }

  // The speed slider's value is what it sets, in words, as its text beside it shows it.
  void theSpeedIsToldInWords_data() {
    // Qt Test wants the data to have exactly the type of the column, hence the int(...) around the
    // two constants in the rows.
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    // Each speed has two wordings: the long one is spoken, the short one stands beside the slider.
    // Only "straks" is the same in both.
    QTest::newRow("slowest") << int(TForm8::SlowestSpeed) << "2 kast i sekundet"
                             << "2 kast/s";
    QTest::newRow("5 a second") << 1 << "5 kast i sekundet"
                                << "5 kast/s";
    QTest::newRow("500 a second") << 4 << "500 kast i sekundet"
                                  << "500 kast/s";
    QTest::newRow("at once") << int(TForm8::AtOnce) << "straks"
                             << "straks";
  }
  void theSpeedIsToldInWords() {
    QFETCH(int, place);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    TForm8* form8 = program->Form8();
    // One change of the slider must update both the spoken value and the visible text, which are
    // compared separately below.
    form8->SpeedSlider->setValue(place);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(form8->SpeedSlider);
    // The wording must not cost the slider its role, or a screen reader would no longer announce
    // it as one.
    QCOMPARE(face->role(), QAccessible::Slider);
    QCOMPARE(face->text(QAccessible::Value), value);
    QCOMPARE(form8->SpeedText->text(), shown);
    // Beside the words, the numeric interface must still give the slider's place, so assistive
    // tools can read it as a number.
    QVERIFY(face->valueInterface());
    QCOMPARE(face->valueInterface()->currentValue().toInt(), place);
    // The program is shared, so the slider goes back to AtOnce after each row.
    form8->SpeedSlider->setValue(TForm8::AtOnce);
  }
};

ZERBO_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"

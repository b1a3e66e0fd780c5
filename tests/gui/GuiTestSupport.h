// Shared helpers of the window tests: the running program, and answering modal windows.
#pragma once

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/Program.h"
#include "app/Unit1.h"
#include "engine/Distribution.h"
#include "result/Unit2.h"
#include "tests/TestEvents.h"
#include "tools/Statunit.h"
#include "tools/Unit7.h"
#include "tools/Unit8.h"
#include "tools/Unit9.h"
#include "widgets/ChartPanel.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/PassQueue.h"
#include "widgets/Zoom.h"

// A started program with the splash over, as a user finds it after three seconds.
inline std::unique_ptr<Program> StartedProgram() {
  auto program = std::make_unique<Program>();
  program->Start();
  program->Form1()->Timer1Timer();
  return program;
}

// Waits until w's window is the application's active window, the one that keys and shortcuts
// reach. QTest::qWaitForWindowActive is not enough for a dialog: it counts a window active as soon
// as its transient parent is, before the dialog itself has been activated.
[[nodiscard]] inline bool WaitForKeyWindow(QWidget* w) {
  return QTest::qWaitFor([w] { return QApplication::activeWindow() == w->window(); });
}

// Types the keys, one by one, into the widget that has the focus.
inline void Type(const QString& keys) {
  for (QChar key : keys) QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

// Replaces a field's text as a user does: select all, delete, type.
inline void Retype(QLineEdit* field, const QString& text) {
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
}

// Retypes the field and presses Enter in it.
inline void Enter(QLineEdit* field, const QString& text) {
  Retype(field, text);
  QTest::keyClick(field, Qt::Key_Return);
}

// Types name (a whole path or a name in the dialog's folder) into a file dialog's name field and
// presses its Save button, as a user does. The dialog's own selectFile leaves the field alone while
// the field has the focus, so a test that used it depended on how soon the dialog was active.
inline void SaveAs(QFileDialog* dialog, const QString& name) {
  auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  if (!field || !buttons) return qWarning("no name field or buttons in the file dialog");
  // Until the dialog is active the field cannot have the focus, and the dialog would put the name
  // of a file it lists that begins with what is typed into it.
  if (!WaitForKeyWindow(dialog)) qWarning("the file dialog is not active");
  field->setFocus();
  Retype(field, name);
  if (field->text() != name) qWarning("the name field holds %s", qPrintable(field->text()));
  // The list of matching names the field may offer is left aside, as a user clicks past it.
  if (QCompleter* completer = field->completer(); completer && completer->popup()->isVisible())
    completer->popup()->hide();
  buttons->button(QDialogButtonBox::Save)->click();
}

// Until every window has taken the zoom level: the one the key was pressed in at once, the others
// each in a pass of the event loop of its own.
[[nodiscard]] inline bool AllAtTheLevel() {
  return QTest::qWaitFor([] { return !Zoom::Shared().TurnsPending() && !PassQueue::Pending(); }, 20000);
}

// The zoom level percent, from the level there is, and every window at it.
[[nodiscard]] inline bool SetZoomLevel(int percent) {
  while (Zoom::Shared().Percent() < percent) Zoom::Shared().In();
  while (Zoom::Shared().Percent() > percent) Zoom::Shared().Out();
  return AllAtTheLevel();
}

// The height in pixels of widget's text.
inline int TextPixels(const QWidget* widget) { return QFontInfo(widget->font()).pixelSize(); }

// Waits until the chart is drawn; it is drawn after the window has painted the report.
inline void Drawn(const ChartPanel* chart) {
  if (!QTest::qWaitFor([chart] { return !chart->DrawingPending(); }))
    qWarning("%s not drawn", qPrintable(chart->objectName()));
}

template <typename T = QWidget>
T* Find(const QObject* parent, const char* name) {
  T* child = parent->findChild<T*>(QString::fromLatin1(name));
  if (!child) qWarning("no child named %s", name);
  return child;
}

inline QAction* Action(const Program& program, const char* name) {
  return Find<QAction>(program.Form1(), name);
}

// Set when a modal window that a test waited for never came; the waiting test fails on it.
inline bool& ModalMissed() {
  static bool missed = false;
  return missed;
}

// The handlers of WhenModalWindow not yet run, so that the test that armed them can end them.
inline QList<QPointer<QTimer>>& ArmedModalHandlers() {
  static QList<QPointer<QTimer>> armed;
  return armed;
}

// Ends the handlers a test armed that have not run, as the first step of its cleanup, pass or fail:
// a handler left behind would answer a window of a later test with the variables of this one. One
// still armed is a window the test waited for that never came.
inline void DisarmModalHandlers() {
  for (const QPointer<QTimer>& poll : std::as_const(ArmedModalHandlers())) {
    if (!poll || !poll->isActive()) continue;
    poll->stop();
    poll->deleteLater();
    ModalMissed() = true;
    qWarning("a modal window the test waited for did not come");
  }
  ArmedModalHandlers().clear();
}

// Runs answer on the first modal window that match accepts as soon as it is the active modal
// widget, within the test that armed it. When it does not come within the time limit, whatever
// modal window is open is closed so the test goes on; name says in the warning which window was
// awaited.
inline void WhenModalWindow(const QString& name, std::function<bool(QWidget*)> match,
                            std::function<void(QWidget*)> answer) {
  auto* poll = new QTimer;
  ArmedModalHandlers().append(poll);
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  const QByteArray test = QByteArray(QTest::currentTestFunction()) + QTest::currentDataTag();
  QObject::connect(poll, &QTimer::timeout, [=] {
    if (test != QByteArray(QTest::currentTestFunction()) + QTest::currentDataTag()) {
      poll->stop();  // its test has ended
      poll->deleteLater();
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && match(modal)) {
      poll->stop();
      poll->deleteLater();
      answer(modal);
      return;
    }
    if (clock->elapsed() > 5000) {
      poll->stop();
      poll->deleteLater();
      ModalMissed() = true;
      qWarning("modal window %s did not come", qPrintable(name));
      if (modal) modal->close();
    }
  });
  poll->start(10);
}

// Runs answer on the modal window named name as soon as it is the active modal widget.
inline void WhenModal(const QString& name, std::function<void(QWidget*)> answer) {
  WhenModalWindow(
      name, [name](QWidget* modal) { return modal->objectName() == name; }, std::move(answer));
}

// Closes a modal window that stays open unanswered for seconds (a test that failed half-way), so
// the test run goes on and fails instead of hanging. Call once per test program.
inline void ArmModalWatchdog() {
  static QTimer watchdog;
  static QPointer<QWidget> last;
  static QElapsedTimer since;
  QObject::connect(&watchdog, &QTimer::timeout, [] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != last) {
      last = modal;
      since.start();
    } else if (modal && since.elapsed() > 8000) {
      ModalMissed() = true;
      qWarning("modal window %s left open", qPrintable(modal->objectName()));
      modal->close();
    }
  });
  watchdog.start(100);
}

// The name of the modal window that press opened, closed at once; empty when none opened.
inline QString ModalOpenedBy(const std::function<void()>& press) {
  QString opened;
  QTimer poll;
  const QPointer<QWidget> before = QApplication::activeModalWidget();
  QObject::connect(&poll, &QTimer::timeout, [&opened, before] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != before && modal->isVisible()) {
      opened = modal->objectName();
      modal->close();
    }
  });
  poll.start(10);
  press();
  QTest::qWait(50);  // a window that opens a moment later
  return opened;
}

// Silences the offscreen platform's notes on window-manager features it lacks.
inline void SilencePlatformNotes() {
  static QtMessageHandler previous = nullptr;
  previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.startsWith(QLatin1String("This plugin does not support"))) return;
        previous(type, context, text);
      });
}

// Qt's warnings since RecordQtWarnings, such as a dialog's exec() called while it runs; a test
// that records them fails on any and clears the list when it has looked.
inline QStringList& QtWarnings() {
  static QStringList warnings;
  return warnings;
}

// Records Qt's warnings in QtWarnings and silences the platform's notes.
inline void RecordQtWarnings() {
  static QtMessageHandler previous = nullptr;
  previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        // The offscreen platform's notes on window-manager features it lacks are no fault.
        if (text.startsWith(QLatin1String("This plugin does not support"))) return;
        if (type != QtDebugMsg && type != QtInfoMsg) QtWarnings() << text;
        previous(type, context, text);
      });
}

// Silences the platform's notes and arms the watchdog.
inline void PrepareWindowTests() {
  SilencePlatformNotes();
  ArmModalWatchdog();
}

// Answers the next message box with OK after storing its caption and text.
inline void AnswerMessage(QString* caption, QString* text, std::function<void()> then = {}) {
  WhenModal(QStringLiteral("MessageBox"), [=](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    *caption = box->windowTitle();
    *text = box->text();
    if (then) then();
    box->button(QMessageBox::Ok)->click();
  });
}

// The result window's throw checker, waiting time and simulation.
inline QList<QToolButton*> EventTools(const TForm2* form2) {
  return {form2->SpeedButton6, form2->SpeedButton7, form2->SpeedButton8};
}

// Whether every field of fields is enabled, or every one disabled.
inline bool AllEnabled(const QList<QLineEdit*>& fields, bool enabled) {
  for (const QLineEdit* field : fields) {
    if (field->isEnabled() != enabled) return false;
  }
  return true;
}

// What the announcement strip of where's window tells a screen reader while it stands; empty when
// it does not stand.
inline QString Told(const QWidget* where) {
  const auto* strip = where->window()->findChild<QLabel*>(QStringLiteral("Announcement"));
  return strip && strip->isVisible() ? strip->accessibleName() : QString();
}

inline QStringList MemoLines(const QPlainTextEdit* memo) {
  const QString text = memo->toPlainText();
  return text.isEmpty() ? QStringList() : text.split(QChar('\n'));
}

// The windows with a table for a spreadsheet, by object name.
inline const QStringList TableWindows = {"Form9", "StatForm", "Form7", "Form8"};

// Shows the window named name (one of TableWindows) active and with a table: the pip sum's
// distribution of two dice; the waiting time of the lower die 3, or of A: sum 7 and B: lower die 3
// (A*B 2 of 36); a simulation of 100 throws of the lower die 3.
inline QWidget* ShowTableWindow(Program& program, const QString& name) {
  AppState& s = program.state;
  QWidget* window = nullptr;
  std::function<void()> fill;
  if (name == "Form9") {
    s.DistributionKind = SumDistribution;
    s.DistributionTitle = "Øjentalsum-fordeling";
    TForm9* f = program.Form9();
    window = f;
    fill = [f] { Enter(f->Edit1, "2"); };
  } else if (name == "Form7") {
    SumSevenAndLowerDieThreeReported(s);
    window = program.Form7();
  } else if (name == "StatForm") {
    LowerDieThreeReported(s);
    window = program.StatForm();
  } else {
    LowerDieThreeReported(s);
    TForm8* f = program.Form8();
    window = f;
    fill = [f] { Enter(f->Edit1, "100"); };
  }
  window->show();
  if (!QTest::qWaitForWindowActive(window)) qWarning("%s not active", qPrintable(name));
  if (fill) fill();
  return window;
}

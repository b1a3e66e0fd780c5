// The monkey: a seeded stream of random keys, shortcuts, pastes, clicks, right-clicks, menus and
// resizes, each sent to whatever window is in front, with the invariants of AppState and of the
// report shown checked after every step; any warning of Qt's fails the run.
// ZERBO_MONKEY_STEPS sets the number of steps (5000 by default), ZERBO_MONKEY_SEED the seed (1).
//
// It finds its targets at run time: the open popup, else the active modal window, else the active
// window, else the main window; in it every visible, enabled button and input control; and the
// main window's menus, opened as a user opens them. So windows added later are covered as they
// come. Now and then, from the main window, it takes a route as a user would (a command, an event
// typed into its dialog, a tool of the result window) to the window it has visited least, so that
// every window gets its share of the steps.
//
// What would leave the process or block it is routed around:
// - the main window's close (the exit command and the exit button) is refused by an event filter,
//   so both can be pressed but the program goes on;
// - Qt's own dialogs (print, print preview, page setup, file) are answered at once, before any key
//   reaches them: a print goes to a PDF file in a temporary folder, a chart is saved there, or the
//   dialog is cancelled.
#include <QAbstractPrintDialog>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <deque>
#include <map>

#include "GuiTestSupport.h"
#include "output/ReportOutput.h"
#include "result/Unit2.h"
#include "widgets/CommandGate.h"

namespace {

int EnvironmentNumber(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok && value >= 0 ? value : fallback;
}

// --- The invariants of AppState -----------------------------------------------------------------

constexpr int32_t MostOutcomes = 46656;  // six dice

void CheckList(const ValueList& list, const char* name, QStringList& broken) {
  if (list.Count < 0 || list.Count > MaxListValues)
    broken << QStringLiteral("%1.Count %2").arg(name).arg(list.Count);
  if (list.Valid && list.Count < 1) broken << QStringLiteral("%1 valid without values").arg(name);
  for (int k = std::max(list.Count + 1, 1); k <= MaxListValues; ++k) {
    if (list.Values[k] != 0) broken << QStringLiteral("%1.Values[%2] above Count").arg(name).arg(k);
  }
}

void CheckEvent(const EventSpec& e, const char* name, QStringList& broken) {
  const QString prefix = QString::fromLatin1(name);
  CheckList(e.SumList, qPrintable(prefix + ".SumList"), broken);
  CheckList(e.VariationList, qPrintable(prefix + ".VariationList"), broken);
  CheckList(e.WidthList, qPrintable(prefix + ".WidthList"), broken);
  CheckList(e.MaxList, qPrintable(prefix + ".MaxList"), broken);
  CheckList(e.MinList, qPrintable(prefix + ".MinList"), broken);
}

void CheckPatternTable(const AppState& s, QStringList& broken) {
  if (s.GroupCount < 0 || s.GroupCount > MaxPatternGroups)
    broken << QStringLiteral("GroupCount %1").arg(s.GroupCount);
  for (int j = 1; j <= MaxPatternGroups; ++j) {
    const PatternGroup& g = s.PatternGroups[j];
    const bool entries = g.DigitEntryCount >= 0 && g.DigitEntryCount <= MaxGroupEntries &&
                         g.LetterEntryCount >= 0 && g.LetterEntryCount <= MaxGroupEntries &&
                         g.Letters.size() == static_cast<size_t>(g.LetterEntryCount);
    if (!entries) {
      broken << QStringLiteral("group %1 has %2 digit and %3 letter entries")
                    .arg(j)
                    .arg(g.DigitEntryCount)
                    .arg(g.LetterEntryCount);
      continue;
    }
    for (int k = 1; k <= g.DigitEntryCount; ++k) {
      if (g.DigitValue[k] < 1 || g.DigitValue[k] > FaceCount)
        broken << QStringLiteral("group %1 digit %2").arg(j).arg(g.DigitValue[k]);
    }
  }
}

void CheckThrow(const AppState& s, QStringList& broken) {
  int dice = 0;
  for (int i = 1; i <= MaxDice; ++i) {
    if (s.Throw[i] < 0 || s.Throw[i] > FaceCount)
      broken << QStringLiteral("Throw[%1] = %2").arg(i).arg(s.Throw[i]);
  }
  for (int f = 1; f <= FaceCount; ++f) {
    if (s.FaceCounts[f] < 0 || s.FaceCounts[f] > MaxDice)
      broken << QStringLiteral("FaceCounts[%1] = %2").arg(f).arg(s.FaceCounts[f]);
    dice += s.FaceCounts[f];
    if (f > 1 && s.SortedCounts[f - 1] < s.SortedCounts[f])
      broken << QStringLiteral("SortedCounts not sorted");
  }
  if (dice > MaxDice) broken << QStringLiteral("FaceCounts count %1 dice").arg(dice);
}

void CheckCounts(const AppState& s, QStringList& broken) {
  static const QList<int> outcomeCounts = {0, 1, 6, 36, 216, 1296, 7776, MostOutcomes};
  if (!outcomeCounts.contains(s.OutcomeCount))
    broken << QStringLiteral("OutcomeCount %1").arg(s.OutcomeCount);
  // The number read from the four-digit count field, kept also when it is refused.
  if (s.SimThrowCount < 0 || s.SimThrowCount > 9999)
    broken << QStringLiteral("SimThrowCount %1").arg(s.SimThrowCount);
  // An enumeration counts at most every outcome of six dice, a simulation at most 2000 throws. The
  // counts may stem from an earlier report than OutcomeCount: a report whose pattern cannot be
  // read sets OutcomeCount and stops before it counts.
  const std::pair<const char*, int32_t> counts[] = {
      {"EventCount", s.EventCount}, {"CountAB", s.CountAB}, {"CountA", s.CountA}, {"CountB", s.CountB}};
  for (const auto& [name, count] : counts) {
    if (count < 0 || count > MostOutcomes) broken << QStringLiteral("%1 %2").arg(name).arg(count);
  }
  for (int c = 0; c < CriterionCount; ++c) {
    if (s.HitCounters[c] < 0) broken << QStringLiteral("HitCounters[%1] = %2").arg(c).arg(s.HitCounters[c]);
  }
  for (int32_t count : s.DistributionTable) {
    if (count < 0 || count > MostOutcomes) broken << QStringLiteral("a distribution count of %1").arg(count);
  }
  for (double p : {s.Probability, s.ProbabilityA, s.ProbabilityB, s.ProbabilityAB}) {
    if (!(p >= 0.0 && p <= 1.0)) broken << QStringLiteral("a probability of %1").arg(p);
  }
  if (s.ProbabilityAB > std::min(s.ProbabilityA, s.ProbabilityB))
    broken << QStringLiteral("P(A*B) above P(A) or P(B)");
}

void CheckExamples(const ExampleList* list, const char* name, QStringList& broken) {
  if (list == nullptr) return;
  if (list->Count() > ExampleLimit)
    broken << QStringLiteral("%1 lists %2 throws").arg(name).arg(list->Count());
  for (int i = 0; i < std::min(list->Count(), ExampleLimit); ++i) {
    const std::string line = list->Line(i);
    const bool isThrow = !line.empty() && line.size() <= MaxDice &&
                         std::all_of(line.begin(), line.end(), [](char c) { return c >= '1' && c <= '6'; });
    if (!isThrow) broken << QStringLiteral("%1 lists \"%2\"").arg(name, QString::fromStdString(line));
  }
}

// What must hold between any two user actions. Settled: no window is open but the main window
// and the help, and no command is under way.
QStringList BrokenInvariants(const AppState& s, bool settled) {
  QStringList broken;
  const int mode = static_cast<int>(s.EventMode);
  if (mode < 0 || mode > 2) broken << QStringLiteral("EventMode %1").arg(mode);
  if (s.DiceCount < 0 || s.DiceCount > MaxDice) broken << QStringLiteral("DiceCount %1").arg(s.DiceCount);
  if (s.DistributionKind < 0 || s.DistributionKind > 5)
    broken << QStringLiteral("DistributionKind %1").arg(s.DistributionKind);
  if (s.RangeStatus != 0 && s.RangeStatus != -1)
    broken << QStringLiteral("RangeStatus %1").arg(s.RangeStatus);
  // The single-throw test sets it only while it runs.
  if (s.QuietMode) broken << QStringLiteral("QuietMode left set");
  // A retry flag lives only while its message or its dialog is up; the waiting-time windows
  // clear PrintSource when they close.
  if (settled && s.RetryFlag) broken << QStringLiteral("RetryFlag set with no window open");
  if (settled && s.PrintSource) broken << QStringLiteral("PrintSource set with no window open");
  CheckEvent(s.WorkingEvent, "WorkingEvent", broken);
  CheckEvent(s.EventA, "EventA", broken);
  CheckEvent(s.EventB, "EventB", broken);
  CheckPatternTable(s, broken);
  CheckThrow(s, broken);
  CheckCounts(s, broken);
  // The two-event checker's lists are memos the user may edit; only the one-event list is the
  // enumeration's alone.
  CheckExamples(s.Examples.OneEvent, "the one-event examples", broken);
  return broken;
}

// The result window's report describes the dice count that the user confirmed in the event
// dialog whose OK made it (0 before any).
QStringList BrokenReport(const QPlainTextEdit* memo, int confirmedDice) {
  const QString prefix = QStringLiteral(" Antal terninger: ");
  const QStringList lines = memo->toPlainText().split(QChar('\n'));
  if (lines.size() < 2 || !lines[1].startsWith(prefix)) return {};
  const int dice = lines[1].mid(prefix.size()).toInt();
  if (dice >= 1 && dice <= MaxDice && dice == confirmedDice) return {};
  return {QStringLiteral("the report shows %1 dice, the dialog confirmed %2").arg(dice).arg(confirmedDice)};
}

// --- The monkey -----------------------------------------------------------------------------------

struct Key {
  Qt::Key code;
  QString text;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

QList<Key> TypingKeys() {
  QList<Key> keys;
  for (char c = '0'; c <= '9'; ++c) keys.append({Qt::Key(Qt::Key_0 + (c - '0')), QString(QChar(c))});
  for (char c = 'a'; c <= 'z'; ++c) keys.append({Qt::Key(Qt::Key_A + (c - 'a')), QString(QChar(c))});
  for (char c : {'A', 'Z', 'Q'})
    keys.append({Qt::Key(Qt::Key_A + (c - 'A')), QString(QChar(c)), Qt::ShiftModifier});
  const std::pair<Qt::Key, const char*> punctuation[] = {
      {Qt::Key_Comma, ","},      {Qt::Key_Period, "."},  {Qt::Key_Minus, "-"},
      {Qt::Key_Slash, "/"},      {Qt::Key_Space, " "},   {Qt::Key_Plus, "+"},
      {Qt::Key_Asterisk, "*"},   {Qt::Key_Percent, "%"}, {Qt::Key_ParenLeft, "("},
      {Qt::Key_Semicolon, ";"},  {Qt::Key_Colon, ":"},   {Qt::Key_Exclam, "!"},
      {Qt::Key_Question, "?"},   {Qt::Key_Equal, "="},   {Qt::Key_Underscore, "_"},
      {Qt::Key_Apostrophe, "'"},
  };
  for (const auto& [code, text] : punctuation) keys.append({code, QString::fromLatin1(text)});
  const std::pair<Qt::Key, const char*> danish[] = {
      {Qt::Key_AE, "æ"},
      {Qt::Key_Ooblique, "ø"},
      {Qt::Key_Aring, "å"},
  };
  for (const auto& [code, text] : danish) {
    keys.append({code, QString::fromUtf8(text)});
    keys.append({code, QString::fromUtf8(text).toUpper(), Qt::ShiftModifier});
  }
  return keys;
}

QList<Key> CommandKeys() {
  return {{Qt::Key_Return, "\r"},
          {Qt::Key_Enter, "\r"},
          {Qt::Key_Escape, QString(QChar(27))},
          {Qt::Key_Tab, "\t"},
          {Qt::Key_Backtab, {}, Qt::ShiftModifier},
          {Qt::Key_F1, {}},
          {Qt::Key_Backspace, QString(QChar(8))},
          {Qt::Key_Delete, {}},
          {Qt::Key_Left, {}},
          {Qt::Key_Right, {}},
          {Qt::Key_Up, {}},
          {Qt::Key_Down, {}},
          {Qt::Key_Home, {}},
          {Qt::Key_End, {}},
          {Qt::Key_A, {}, Qt::ControlModifier}};
}

// The program's shortcuts and Alt access keys, and any other letter with Ctrl, Ctrl+Shift or Alt.
QList<Key> ShortcutKeys() {
  QList<Key> keys;
  for (int letter = 0; letter < 26; ++letter) {
    const auto code = Qt::Key(Qt::Key_A + letter);
    keys.append({code, {}, Qt::AltModifier});
    keys.append({code, {}, Qt::ControlModifier});
    keys.append({code, {}, Qt::ControlModifier | Qt::ShiftModifier});
  }
  for (Qt::Key code : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0, Qt::Key_Equal})
    keys.append({code, {}, Qt::ControlModifier});
  for (Qt::Key code : {Qt::Key_F1, Qt::Key_F6, Qt::Key_PageUp, Qt::Key_PageDown}) {
    keys.append(Key{code, {}});
    keys.append(Key{code, {}, Qt::ShiftModifier});
  }
  return keys;
}

// Qt's own dialogs, which the monkey cancels at once.
bool IsForeignDialog(const QWidget* w) {
  return qobject_cast<const QAbstractPrintDialog*>(w) || qobject_cast<const QPrintPreviewDialog*>(w) ||
         qobject_cast<const QPageSetupDialog*>(w) || qobject_cast<const QFileDialog*>(w);
}

bool IsControl(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QChartView*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
         qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
         qobject_cast<const QTabBar*>(w);
}

class Monkey : public QObject {
 public:
  Monkey(Program& program, quint32 seed, int steps, const QString& folder)
      : program(program),
        random(seed),
        steps(steps),
        folder(folder),
        typing(TypingKeys()),
        commands(CommandKeys()),
        shortcuts(ShortcutKeys()) {
    program.Form1()->installEventFilter(this);
  }

  // Runs every step, then closes whatever is still open, and returns.
  void Run() {
    QEventLoop loop;
    done = [&loop] { loop.quit(); };
    QTimer::singleShot(0, this, [this] { Step(); });
    loop.exec();
  }

  QStringList failures;
  std::map<QString, int> targets;  // steps per window, by object name or class
  int refusedCloses = 0;
  int foreignDialogs = 0;
  int prints = 0;       // print dialogs accepted: a print to the PDF file
  int savedCharts = 0;  // file dialogs accepted: a chart saved in the temporary folder
  int routes = 0;

 protected:
  // The main window's close would end the program: refused, as if the user had changed their mind.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == program.Form1() && event->type() == QEvent::Close) {
      event->ignore();
      ++refusedCloses;
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  int Pick(int n) { return static_cast<int>(random.bounded(static_cast<quint32>(n))); }
  bool Chance(int percent) { return Pick(100) < percent; }

  static QWidget* Front() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return nullptr;
  }

  QWidget* Target() const {
    if (QWidget* front = Front()) return front;
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : program.Form1();
  }

  static QString NameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
  }

  void Log(const QString& what) {
    recent.push_back(QStringLiteral("%1: %2").arg(step).arg(what));
    if (recent.size() > 25) recent.pop_front();
  }

  // One step: the next one is scheduled first, so that it runs inside any modal window this one opens.
  void Step() {
    if (step >= steps) {
      Finish();
      return;
    }
    ++step;
    QTimer::singleShot(0, this, [this] { Step(); });
    WatchEventDialogs();
    ++depth;
    Act();
    --depth;
    // Settled: no handler of an earlier step waits below this one in a modal window's loop, and no
    // command either: a posted click's command (a new event) runs below the monkey's steps, and
    // between its dialog's OK and the report it asks for, the last report still shows.
    const bool settled = depth == 0 && Front() == nullptr && !CommandUnderWay();
    QStringList broken = BrokenInvariants(program.state, settled);
    // Between a dialog's OK and the report it asks for, the last report still shows.
    if (settled) broken += BrokenReport(program.Form2()->Memo1, confirmedDice);
    for (const QString& warning : std::as_const(QtWarnings()))
      broken << QStringLiteral("Qt warned: %1").arg(warning);
    QtWarnings().clear();
    if (!broken.isEmpty() && failures.size() < 5) {
      failures << QStringLiteral("after step %1: %2\n  last steps:\n    %3")
                      .arg(step)
                      .arg(broken.join(QStringLiteral("; ")))
                      .arg(QList<QString>(recent.begin(), recent.end()).join(QStringLiteral("\n    ")));
    }
  }

  // Closes what is still open, one window a turn, and ends the run once every step's action has
  // returned: a command still under way may open another window when the one it waited for closes.
  void Finish() {
    QWidget* front = Front();
    if (front == nullptr && depth == 0 && !CommandUnderWay()) {
      // A click the last steps posted may still be on its way and open a window after the run has
      // ended, with nobody left to close it: ended only after a whole quiet turn of the loop.
      if (++quietTurns >= 2) {
        if (done) done();
        return;
      }
    } else {
      quietTurns = 0;
    }
    if (auto* dialog = qobject_cast<QDialog*>(front)) {
      dialog->reject();
    } else if (front != nullptr) {
      front->close();
    }
    QTimer::singleShot(0, this, [this] { Finish(); });
  }

  // The dice count each event dialog confirmed with OK, for the report invariant.
  void WatchEventDialogs() {
    if (dialogsWatched || !program.ToolWindowsMade()) return;
    dialogsWatched = true;
    for (const char* name : {"Form3", "Form5"}) {
      auto* dialog = program.Form1()->findChild<QDialog*>(QString::fromLatin1(name));
      auto* dice = dialog->findChild<QLineEdit*>(QStringLiteral("Edit2"));
      connect(dialog, &QDialog::accepted, this, [this, dice] { confirmedDice = dice->text().toInt(); });
    }
  }

  void Act() {
    QWidget* target = Target();
    ++targets[NameOf(target)];
    if (!route.empty()) {
      const std::function<bool()> next = route.front();
      route.pop_front();
      if (next()) return;
      Log(QStringLiteral("route left"));
      route.clear();
    }
    if (IsForeignDialog(target)) {
      AnswerForeignDialog(static_cast<QDialog*>(target));
      return;
    }
    if (auto* menu = qobject_cast<QMenu*>(target)) {
      UseMenu(menu);
      return;
    }
    if (target == QApplication::activePopupWidget()) {
      PressKey(target, Chance(70) ? Key{Qt::Key_Escape, QString(QChar(27))} : AnyKey());
      return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(target); box && Chance(70)) {
      const QList<QAbstractButton*> buttons = box->buttons();
      if (!buttons.isEmpty()) {
        Click(buttons.at(Pick(static_cast<int>(buttons.size()))));
        return;
      }
    }
    const bool modal = target == QApplication::activeModalWidget();
    // A window beside the main one (the help) is closed now and then, as a user does.
    if (!modal && target != program.Form1() && Chance(15)) {
      Log(QStringLiteral("close %1").arg(NameOf(target)));
      target->close();
      return;
    }
    // From the main window, with nothing under way, now and then to the window visited least.
    const bool settled = target == program.Form1() && Front() == nullptr && depth == 1;
    if (settled && Chance(30)) {
      TakeRoute();
      return;
    }
    // Keys do little in the main window; its commands are its menus and its toolbar.
    if (target == program.Form1() && Chance(60)) {
      if (Chance(70)) {
        OpenMenuBarItem(nullptr);
      } else if (Chance(50)) {
        MenuCommand();
      } else {
        ClickControl(target);
      }
      return;
    }
    // Mostly what a user does in a window: fill in a field, press a key, click, submit.
    const int roll = Pick(100);
    if (roll < 22) {
      FillField(target);
    } else if (roll < 37) {
      PressKey(target, AnyKey());
    } else if (roll < 45) {
      PressKey(target, shortcuts.at(Pick(static_cast<int>(shortcuts.size()))));
    } else if (roll < 60) {
      ClickControl(target);
    } else if (roll < 68) {
      PressKey(target, Chance(80) ? Key{Qt::Key_Return, "\r"} : Key{Qt::Key_Tab, "\t"});
    } else if (roll < 74) {
      Paste(target);
    } else if (roll < 79) {
      RightClick(target);
    } else if (roll < 83) {
      TwoClicksInOnePass(target);
    } else if (roll < 86) {
      Resize(target);
    } else if (roll < 92 && !modal) {
      OpenMenuBarItem(nullptr);
    } else if (roll < 96 && modal) {
      Log(QStringLiteral("close %1").arg(NameOf(target)));
      target->close();  // the window's close box
    } else {
      TypeBurst(target);
    }
  }

  // Qt's dialogs: a print goes to the PDF file, a chart is saved in the temporary folder, or the
  // dialog is cancelled.
  void AnswerForeignDialog(QDialog* dialog) {
    ++foreignDialogs;
    if (qobject_cast<QAbstractPrintDialog*>(dialog) && Chance(40)) {
      Log(QStringLiteral("print to PDF"));
      ++prints;
      dialog->accept();
      return;
    }
    if (auto* files = qobject_cast<QFileDialog*>(dialog); files && Chance(60)) {
      const QString name =
          QStringLiteral("%1/diagram-%2.%3").arg(folder).arg(step).arg(Chance(50) ? "png" : "svg");
      Log(QStringLiteral("save %1").arg(name));
      ++savedCharts;
      // The name set straight into the field: the dialog's selectFile leaves a focused field alone.
      files->selectFile(name);
      if (auto* field = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) field->setText(name);
      dialog->accept();
      return;
    }
    Log(QStringLiteral("cancel %1").arg(NameOf(dialog)));
    dialog->reject();
  }

  // An open menu: an item clicked, a key pressed (arrows, Enter, an access key) or Escape.
  void UseMenu(QMenu* menu) {
    QList<QAction*> items;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator() && action->isVisible()) items << action;
    }
    if (!items.isEmpty() && Chance(55)) {
      QAction* item = items.at(Pick(static_cast<int>(items.size())));
      Log(QStringLiteral("menu item %1 (%2)").arg(item->objectName(), item->text()));
      QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
      return;
    }
    static const QList<Key> menuKeys = {
        {Qt::Key_Down, {}},  {Qt::Key_Up, {}}, {Qt::Key_Return, "\r"}, {Qt::Key_Left, {}},
        {Qt::Key_Right, {}}, {Qt::Key_O, "o"}, {Qt::Key_V, "v"},       {Qt::Key_Escape, QString(QChar(27))}};
    PressKey(menu, menuKeys.at(Pick(static_cast<int>(menuKeys.size()))));
  }

  // Clicks an item of the main window's menu bar, as a user opens a menu or runs a command there;
  // a null name picks any.
  bool OpenMenuBarItem(const char* name) {
    QMenuBar* bar = program.Form1()->menuBar();
    QList<QAction*> items;
    for (QAction* action : bar->actions()) {
      if (action->isVisible() && (!name || action->objectName() == QLatin1String(name))) items << action;
    }
    if (items.isEmpty() || Front() != nullptr) return false;
    QAction* item = items.at(Pick(static_cast<int>(items.size())));
    Log(QStringLiteral("menu bar %1").arg(item->objectName()));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(item).center());
    return true;
  }

  // A right click on a control, which opens its context menu if it has one.
  void RightClick(QWidget* target) {
    QList<QWidget*> controls = Controls(target);
    // Half the time a chart, where the right click has the most to offer.
    QList<QWidget*> charts;
    for (QWidget* w : controls) {
      if (qobject_cast<QChartView*>(w)) charts << w;
    }
    if (!charts.isEmpty() && Chance(50)) controls = charts;
    if (controls.isEmpty()) return;
    QWidget* control = controls.at(Pick(static_cast<int>(controls.size())));
    QWidget* surface = control;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) surface = area->viewport();
    Log(QStringLiteral("right click %1").arg(NameOf(control)));
    // As the platform's window does: the press, then the context menu event, then the release.
    const QPoint at = surface->rect().center();
    QTest::mousePress(surface, Qt::RightButton, Qt::NoModifier, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, surface->mapToGlobal(at), Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &menu);
    if (surface) QTest::mouseRelease(surface, Qt::RightButton, Qt::NoModifier, at);
  }

  // Two clicks that the next pass of the event loop delivers together, as from a double click or a
  // busy machine: on controls of the window in front or of the main window, or the menu bar.
  void TwoClicksInOnePass(QWidget* target) {
    QList<QWidget*> candidates = Controls(target);
    if (target != program.Form1()) candidates += Controls(program.Form1());
    candidates << program.Form1()->menuBar();
    for (int i = 0; i < 2; ++i) {
      QWidget* control = candidates.at(Pick(static_cast<int>(candidates.size())));
      QWidget* surface = control;
      if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) surface = area->viewport();
      QPoint at = surface->rect().center();
      if (auto* bar = qobject_cast<QMenuBar*>(control); bar && !bar->actions().isEmpty()) {
        at = bar->actionGeometry(bar->actions().at(Pick(static_cast<int>(bar->actions().size())))).center();
      }
      Log(QStringLiteral("posted click %1").arg(NameOf(control)));
      for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(
            surface, new QMouseEvent(type, QPointF(at), surface->mapToGlobal(QPointF(at)), Qt::LeftButton,
                                     buttons, Qt::NoModifier));
      }
    }
  }

  // A new size for the window in front, from very small to larger than the screen.
  void Resize(QWidget* target) {
    QWidget* window = target->window();
    const QSize size(100 + Pick(1400), 80 + Pick(1000));
    Log(QStringLiteral("resize %1 to %2x%3").arg(NameOf(window)).arg(size.width()).arg(size.height()));
    window->resize(size);
  }

  // --- Routes: a user's way to a window, a step at a time ---------------------------------------

  // A step that acts in the window named window when it is in front; else the route is left.
  std::function<bool()> In(const QString& window, std::function<void(QWidget*)> act) {
    return [this, window, act] {
      QWidget* front = Target();
      if (front->objectName() != window) return false;
      act(front);
      return true;
    };
  }

  std::function<bool()> MenuBar(const char* name) {
    return [this, name] { return OpenMenuBarItem(name); };
  }

  // Clicks the item named name of the menu open in front.
  std::function<bool()> MenuItem(const char* name) {
    return [this, name] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return false;
      for (QAction* action : menu->actions()) {
        if (name && action->objectName() != QLatin1String(name)) continue;
        if (!name && (action->isSeparator() || !action->isEnabled())) continue;
        if (!name && Chance(60)) continue;
        Log(QStringLiteral("menu item %1").arg(action->objectName()));
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        return true;
      }
      return false;
    };
  }

  // Clicks the button named name of the result window.
  std::function<bool()> ResultButton(const char* name) {
    return [this, name] {
      auto* button = program.Form2()->findChild<QAbstractButton*>(QString::fromLatin1(name));
      if (Front() != nullptr || !button || !button->isVisible() || !button->isEnabled()) return false;
      Click(button);
      return true;
    };
  }

  static void Retype(QWidget* window, const char* field, const QString& text) {
    auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(field));
    if (!edit || !edit->isEnabled()) return;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }

  static void ClickChild(QWidget* window, const char* name) {
    if (auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name))) button->click();
  }

  // One event on two dice, the pip sum 7, reported; or two events, A the sum 7 and B the sum 8.
  void ReportRoute(bool twoEvents) {
    if (!twoEvents) {
      route.push_back(MenuBar("nhndelse1"));
      route.push_back(In("Form3", [](QWidget* d) {
        ClickChild(d, "SpeedButton1");
        Retype(d, "Edit2", "2");
        Retype(d, "Edit3", "7");
        ClickChild(d, "BitBtn1");
      }));
    } else {
      route.push_back(MenuBar("ohndelser1"));
      route.push_back(In("Form5", [](QWidget* d) {
        ClickChild(d, "SpeedButton1");
        ClickChild(d, "SpeedButton2");
        Retype(d, "Edit2", "2");
        Retype(d, "Edit3", "7");
        Retype(d, "Edit10", "8");
        ClickChild(d, "BitBtn1");
      }));
    }
  }

  // Plans the way to the window visited least and takes its first step.
  void TakeRoute() {
    const QStringList windows = {"Form3",
                                 "Form5",
                                 "Form4",
                                 "Form6",
                                 "StatForm",
                                 "Form7",
                                 "Form8",
                                 "Form9",
                                 "AboutBox",
                                 "Overskrif",
                                 "HelpWindow",
                                 "OutcomeWindow",
                                 "CrossTableWindow",
                                 "DiceCountWindow"};
    QString least = windows.at(Pick(static_cast<int>(windows.size())));
    for (const QString& window : windows) {
      if (targets[window] < targets[least]) least = window;
    }
    Log(QStringLiteral("route to %1").arg(least));
    ++routes;
    route.clear();
    if (least == "Form3") {
      route.push_back(MenuBar("nhndelse1"));
    } else if (least == "Form5") {
      route.push_back(MenuBar("ohndelser1"));
    } else if (least == "Form4" || least == "StatForm") {
      ReportRoute(false);
      route.push_back(ResultButton(least == "Form4" ? "SpeedButton6" : "SpeedButton7"));
    } else if (least == "Form6" || least == "Form7") {
      ReportRoute(true);
      route.push_back(ResultButton(least == "Form6" ? "SpeedButton6" : "SpeedButton7"));
    } else if (least == "Form8") {
      ReportRoute(Chance(50));
      route.push_back(ResultButton("SpeedButton8"));
    } else if (least == "OutcomeWindow") {
      ReportRoute(Chance(50));
      route.push_back(ResultButton("OutcomeButton"));
    } else if (least == "CrossTableWindow") {
      ReportRoute(true);
      route.push_back(ResultButton("CrossTableButton"));
    } else if (least == "DiceCountWindow") {
      ReportRoute(false);
      route.push_back(ResultButton("DiceCountButton"));
    } else if (least == "Form9") {
      route.push_back(MenuBar("Fordelinger1"));
      route.push_back(MenuItem(nullptr));
    } else if (least == "AboutBox") {
      route.push_back(MenuBar("Oplysninger1"));
      route.push_back(MenuItem("Omprogrammet1"));
    } else if (least == "Overskrif") {
      if (!program.Form2()->isVisible()) ReportRoute(false);
      route.push_back(ResultButton("SpeedButton2"));
    } else {
      route.push_back([this] {
        PressKey(program.Form1(), {Qt::Key_F1, {}});
        return true;
      });
    }
    const std::function<bool()> first = route.front();
    route.pop_front();
    if (!first()) route.clear();
  }

  Key AnyKey() {
    if (Chance(30)) return commands.at(Pick(static_cast<int>(commands.size())));
    return typing.at(Pick(static_cast<int>(typing.size())));
  }

  static QWidget* KeyReceiver(QWidget* target) {
    QWidget* focus = target->focusWidget();
    return focus && focus->isVisible() && focus->window() == target->window() ? focus : target;
  }

  void PressKey(QWidget* target, const Key& key) {
    QWidget* receiver = KeyReceiver(target);
    Log(QStringLiteral("key %1 \"%2\" to %3").arg(int(key.code), 0, 16).arg(key.text, NameOf(receiver)));
    QTest::sendKeyEvent(QTest::Click, receiver, key.code, key.text, key.modifiers);
  }

  // A few characters of what the program's fields read: dice, pips, lists, patterns.
  void TypeBurst(QWidget* target) {
    static const QString alphabet = QStringLiteral("0123456123456,..,abcab-/");
    const int length = 1 + Pick(6);
    QString text;
    for (int i = 0; i < length; ++i) text += alphabet.at(Pick(static_cast<int>(alphabet.size())));
    QWidget* receiver = KeyReceiver(target);
    Log(QStringLiteral("type \"%1\" to %2").arg(text, NameOf(receiver)));
    QTest::keyClicks(receiver, text);
  }

  // Clicks a field of the window (or keeps the focus where it is) and types a few characters.
  void FillField(QWidget* target) {
    QList<QWidget*> fields;
    for (QWidget* w : Controls(target)) {
      if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)) fields << w;
    }
    if (!fields.isEmpty() && Chance(70)) Click(fields.at(Pick(static_cast<int>(fields.size()))));
    TypeBurst(target);
  }

  // Pastes random text, as a user may paste anything into any field.
  void Paste(QWidget* target) {
    static const QString alphabet = QStringLiteral("0123456789,.-/ abcdefghijxyzæøåÆØÅ\t+%é€");
    const int length = 1 + Pick(40);
    QString text;
    for (int i = 0; i < length; ++i) text += alphabet.at(Pick(static_cast<int>(alphabet.size())));
    QGuiApplication::clipboard()->setText(text);
    QWidget* receiver = KeyReceiver(target);
    Log(QStringLiteral("paste \"%1\" to %2").arg(text, NameOf(receiver)));
    QTest::sendKeyEvent(QTest::Click, receiver, Qt::Key_V, QString(), Qt::ControlModifier);
  }

  void Click(QWidget* control) {
    Log(QStringLiteral("click %1").arg(NameOf(control)));
    QWidget* surface = control;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) surface = area->viewport();
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, surface->rect().center());
  }

  // The visible, enabled controls of the window.
  static QList<QWidget*> Controls(QWidget* target) {
    QList<QWidget*> controls;
    for (QWidget* w : target->findChildren<QWidget*>()) {
      if (IsControl(w) && w->isVisible() && w->isEnabled() && w->window() == target->window()) controls << w;
    }
    return controls;
  }

  void ClickControl(QWidget* target) {
    const QList<QWidget*> controls = Controls(target);
    if (controls.isEmpty()) {
      PressKey(target, AnyKey());
      return;
    }
    Click(controls.at(Pick(static_cast<int>(controls.size()))));
  }

  void MenuCommand() {
    QList<QAction*> actions;
    std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& list) {
      for (QAction* action : list) {
        if (action->menu()) {
          collect(action->menu()->actions());
        } else if (!action->isSeparator() && action->isEnabled() && action->isVisible()) {
          actions << action;
        }
      }
    };
    collect(program.Form1()->menuBar()->actions());
    if (actions.isEmpty()) return;
    QAction* action = actions.at(Pick(static_cast<int>(actions.size())));
    Log(QStringLiteral("menu %1").arg(action->objectName()));
    action->trigger();
  }

  Program& program;
  QRandomGenerator random;
  const int steps;
  const QString folder;  // where prints and charts are written
  const QList<Key> typing;
  const QList<Key> commands;
  const QList<Key> shortcuts;
  std::deque<std::function<bool()>> route;  // the steps still to take on the way to a window
  bool dialogsWatched = false;
  int confirmedDice = 0;
  int step = 0;
  int depth = 0;       // steps whose action has not returned yet
  int quietTurns = 0;  // turns of the loop in a row with nothing open or under way, at the end
  std::deque<QString> recent;
  std::function<void()> done;
};

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RecordQtWarnings(); }

  void randomInputKeepsTheStateSound() {
    const int steps = EnvironmentNumber("ZERBO_MONKEY_STEPS", 5000);
    const quint32 seed = static_cast<quint32>(EnvironmentNumber("ZERBO_MONKEY_SEED", 1));
    qInfo("monkey: %d steps, seed %u", steps, seed);

    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Started as main() starts it, the windows after the heading dialog made after the first paint,
    // so that commands may come before them; the splash is skipped.
    auto program = std::make_unique<Program>(ToolWindows::AfterFirstPaint);
    program->Start();
    program->Form1()->Timer1Timer();
    QPrinter& printer = program->Form1()->Output().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("monkey.pdf")));

    // How often the result window showed a new report, to tell how deep the run went.
    int reports = 0;
    QPlainTextEdit* memo = program->Form2()->Memo1;
    connect(memo, &QPlainTextEdit::textChanged, [&reports, memo] { reports += memo->blockCount() > 1; });
    Monkey monkey(*program, seed, steps, folder.path());
    monkey.Run();

    QStringList visits;
    for (const auto& [name, count] : monkey.targets) visits << QStringLiteral("%1 %2").arg(name).arg(count);
    qInfo(
        "monkey visited: %s; reports %d, routes %d, refused closes %d, Qt dialogs %d (prints %d, charts "
        "saved %d)",
        qPrintable(visits.join(", ")), reports, monkey.routes, monkey.refusedCloses, monkey.foreignDialogs,
        monkey.prints, monkey.savedCharts);
    QVERIFY2(monkey.failures.isEmpty(), qPrintable(monkey.failures.join(QStringLiteral("\n"))));
    QVERIFY(program->Form1()->isVisible());
    QVERIFY(!CommandUnderWay());
  }
};

// Many steps take longer than Qt Test's five minutes a test function, so the limit is raised
// unless it is set.
int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
  QApplication application(argc, argv);
  MonkeyTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "MonkeyTest.moc"

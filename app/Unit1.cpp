// The main window.
#include "app/Unit1.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include "app/About.h"
#include "app/Program.h"
#include "app/Splash.h"
#include "output/ReportOutput.h"
#include "result/Unit2.h"
#include "tools/Unit9.h"
#include "widgets/Announcer.h"
#include "widgets/Command.h"
#include "widgets/Fonts.h"
#include "widgets/Icons.h"
#include "widgets/KeyboardRoutes.h"
#include "widgets/Zoom.h"

namespace {
// Builds the main window and runs its start: the first showing fits the window to the screen,
// centres the splash and starts a timer, and the event commands stay disabled until the timer
// ends. After that the menus mostly pass work on through Program, to the result window, the
// distribution window, the About box or the help. An event filter carries size changes of the
// client area to the result window and the window manager's frame changes to the fitting code.
constexpr int SplashMillis = 3000;
}

// Program is still creating its windows while this runs, so Form1() and Form2() return null here.
// Only program.state may be used; the handlers look the other windows up when they are triggered.
TForm1::TForm1(Program& program)
    : program(program), output(std::make_unique<ReportOutput>(program.state, this)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowIcon(ProgramIcon());
  BuildClientArea();
  BuildMenus();
  routes = new KeyboardRoutes(this);
  AddZoomKeys(this);  // the result window's report
  FollowZoomInDesktopFont(this);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

// Defined here, where ReportOutput is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
TForm1::~TForm1() = default;

void TForm1::BuildClientArea() {
  clientArea = new QWidget(this);
  clientArea->setObjectName(QStringLiteral("ClientArea"));
  clientArea->setFont(CourierNew(16));
  // The colours of the desktop's fields: white and black under a light palette, and dark under a
  // dark one, where a white area would glare.
  clientArea->setBackgroundRole(QPalette::Base);
  clientArea->setForegroundRole(QPalette::Text);
  clientArea->setAutoFillBackground(true);
  // Lets eventFilter see the resizes. Qt holds back the resize event of a hidden widget until it
  // is shown, and by then the result window exists.
  clientArea->installEventFilter(this);
  setCentralWidget(clientArea);

  Image1 = new QLabel(clientArea);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Slightly larger than the 270 x 220 picture; with the alignment above, the spare 3 and 5 pixels
  // fall on the right and at the bottom.
  Image1->setFixedSize(273, 225);
  const QImage splash = LoadSplash();
  if (splash.isNull()) {
    // Without a picture the timer still runs, so the event commands are enabled after the same
    // three seconds.
    Image1->hide();
  } else {
    Image1->setPixmap(QPixmap::fromImage(splash));
  }

  Memo1 = new QTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setFont(CourierNew(16));
  Memo1->hide();
}

QMenu* TForm1::AddMenu(const char* name, const QString& caption) {
  QMenu* menu = menuBar()->addMenu(caption);
  menu->setObjectName(QString::fromLatin1(name));
  // The menu bar holds the menu's action, not the menu itself, so both carry the name and either
  // can be found by it.
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

void TForm1::BuildMenus() {
  const auto add = [this](QWidget* owner, const char* name, const CommandLook& look,
                          std::function<void()> run) {
    QAction* action = MakeCommand(this, name, look, std::move(run));
    owner->addAction(action);
    return action;
  };
  menuBar()->setAccessibleName(QStringLiteral("Menulinje"));
  Filer1 = AddMenu("Filer1", QStringLiteral("&Filer"));
  // The menu's print is the result window's print command, which passes the gate itself.
  Udskriv1 = new QAction(QStringLiteral("&Udskriv"), this);
  Udskriv1->setObjectName(QStringLiteral("Udskriv1"));
  Udskriv1->setShortcut(QKeySequence(QString::fromLatin1(PrintShortcut)));
  Filer1->addAction(Udskriv1);
  connect(Udskriv1, &QAction::triggered, this, &TForm1::Udskriv1Click);
  AddGuessCommands();
  Afslut1 = add(Filer1, "Afslut1", {.text = "&Afslut"}, [this] { close(); });

  nhndelse1 = add(menuBar(), "nhndelse1", {.text = "È&n hændelse"}, [this] { nhndelse1Click(); });
  // Timer1Timer enables this command and the next when the splash goes.
  nhndelse1->setEnabled(false);
  ohndelser1 = add(menuBar(), "ohndelser1", {.text = "&To hændelser"}, [this] { ohndelser1Click(); });
  ohndelser1->setEnabled(false);

  Fordelinger1 = AddMenu("Fordelinger1", QStringLiteral("F&ordelinger"));
  const auto distribution = [&](const char* name, const char* caption, DistributionKinds kind,
                                const char* title) {
    // The command outlives this function, so kind and title are captured by value. title is a bare
    // pointer and must point to text that lasts, as the literals below do.
    return add(Fordelinger1, name, {.text = caption}, [this, kind, title] { ShowDistribution(kind, title); });
  };
  jentalsum1 = distribution("jentalsum1", "&Øjentalsum", SumDistribution, "Øjentalsum-fordeling");
  Bredde1 = distribution("Bredde1", "&Bredde (Max-Min)", WidthDistribution, "Bredde-fordeling =Max-min");
  Variation1 = distribution("Variation1", "&Variation", VariationDistribution, "Variations-fordeling");
  Max1 = distribution("Max1", "M&ax", MaxDistribution, "Max-fordeling");
  Min1 = distribution("Min1", "M&in", MinDistribution, "Min-fordeling");

  Oplysninger1 = AddMenu("Oplysninger1", QStringLiteral("&Hjælp"));
  Vejledning1 = add(Oplysninger1, "Vejledning1", {.text = "&Vejledning"}, [this] { Vejledning1Click(); });
  Oplysninger1->addSeparator()->setObjectName(QStringLiteral("N1"));
  Omprogrammet1 =
      add(Oplysninger1, "Omprogrammet1", {.text = "&Om programmet"}, [this] { Omprogrammet1Click(); });
}

// "Gæt først" and "Dine gæt" between print and exit, each group apart.
void TForm1::AddGuessCommands() {
  Filer1->addSeparator();
  GuessFirstAction = MakeToggleCommand(
      this, "GuessFirstAction",
      {.text = "&Gæt først", .hint = "Gæt først: hvert svar venter på dit gæt", .key = GuessFirstShortcut},
      [this](bool on) { GuessFirstToggled(on); });
  {
    // A toggled signal here would reach GuessFirstToggled, which calls the result window before it
    // has been made.
    const QSignalBlocker quiet(GuessFirstAction);
    GuessFirstAction->setChecked(false);
  }
  Filer1->addAction(GuessFirstAction);
  GuessScoreAction = MakeCommand(
      this, "GuessScoreAction",
      {.text = "&Dine gæt", .hint = "Dine gæt i denne lektion, under rapporten", .key = GuessScoreShortcut},
      [this] { program.Form2()->ShowGuessScore(); });
  GuessScoreAction->setEnabled(false);
  Filer1->addAction(GuessScoreAction);
  Filer1->addSeparator();
}

void TForm1::GuessFirstToggled(bool on) {
  // Set before the calls below, since UpdateGuessScoreCommand reads it.
  program.state.GuessFirst = on;
  program.Form2()->GuessFirstChanged();
  UpdateGuessScoreCommand();
  Announce(this, on ? QStringLiteral("Gæt først er slået til") : QStringLiteral("Gæt først er slået fra"));
}

void TForm1::UpdateGuessScoreCommand() {
  const AppState& s = program.state;
  // With the result window visible and the mode switched off again, 3 guesses made keep the
  // command enabled and 0 disable it. The state is worked out only on a call, so a handler that
  // changes any of the three must call this afterwards.
  GuessScoreAction->setEnabled(program.Form2()->isVisible() && (s.GuessFirst || s.Guesses.Guesses > 0));
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Spontaneous events come from the window system, such as a restore from the taskbar; shownOnce
  // stops a later show() from starting the splash again.
  if (event->spontaneous() || shownOnce) return;
  shownOnce = true;
  FormShow();
}

// Takes the screen's work area with the outer frame (not maximised), centres the splash by the
// outer size and starts its timer.
void TForm1::FormShow() {
  setWindowTitle(QStringLiteral("   Zerbo;   ") + program.AboutBox()->Version->text());

  workArea = screen()->availableGeometry();
  // The native window handle exists only once the window is being shown, so this cannot move to
  // the constructor.
  windowHandle()->installEventFilter(this);
  FitFrameToWorkArea(windowHandle()->frameMargins());

  // For a work area of 1920 x 1040 this gives 960 - 140 = 820 and 520 - 120 = 400, counted from
  // the client area's corner.
  Image1->move(workArea.width() / 2 - 140, workArea.height() / 2 - 120);
  Udskriv1->setEnabled(false);
  routes->Attach();
  // The running timer also marks the time in which RefitToNewFrame may change the geometry.
  Timer1->start(SplashMillis);
}

void TForm1::Timer1Timer() {
  // As a public slot this can be called before the timeout; stopping the timer then also ends the
  // refitting.
  Timer1->stop();
  Image1->hide();
  nhndelse1->setEnabled(true);
  ohndelser1->setEnabled(true);
}

void TForm1::FitFrameToWorkArea(const QMargins& frame) {
  // Recorded before setGeometry, whose own move and resize events come back to RefitToNewFrame and
  // must find the frame already known.
  fittedFrame = frame;
  // setGeometry leaves the frame out, so its margins are taken off first. A 1920 x 1040 area at
  // 0,0 with a frame of 4 left, right and bottom and 30 on top gives 1912 x 1006 at 4,30.
  setGeometry(workArea.marginsRemoved(frame));
}

// A window manager frames the window only after it is mapped, so the frame taken at showing is
// usually none. While the splash shows, each new frame it reports is fitted to the work area again.
void TForm1::RefitToNewFrame(const QEvent* event) {
  switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
      break;
    default:
      return;
  }
  // A window the user has maximised or minimised keeps its state.
  if (!Timer1->isActive() || windowState() != Qt::WindowNoState) return;
  const QMargins frame = windowHandle()->frameMargins();
  // A negative side counts as a frame not yet known, and the fit waits for a later event.
  const bool known = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
  if (known && frame != fittedFrame) FitFrameToWorkArea(frame);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == clientArea && event->type() == QEvent::Resize) FormResize();
  if (watched == windowHandle()) RefitToNewFrame(event);
  // The filter only watches; the events still go on to their receivers.
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormResize() { program.Form2()->FitToMainWindow(); }

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    program.ShowHelp(this);
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void TForm1::Udskriv1Click() { program.Form2()->SpeedButton1Click(); }

void TForm1::nhndelse1Click() {
  program.Form2()->StartEventWork(EventModes::OneEvent);
  // Comes after StartEventWork, because it reads the result window's visibility and the guess
  // count as that call leaves them.
  UpdateGuessScoreCommand();
}

void TForm1::ohndelser1Click() {
  program.Form2()->StartEventWork(EventModes::TwoEvents);
  UpdateGuessScoreCommand();
}

void TForm1::Vejledning1Click() { program.ShowHelp(this); }

void TForm1::Omprogrammet1Click() { program.AboutBox()->exec(); }

void TForm1::ShowDistribution(DistributionKinds kind, const char* title) {
  // Kind and title go into the shared state first, since exec returns only when the distribution
  // window closes.
  program.state.DistributionKind = kind;
  program.state.DistributionTitle = title;
  program.Form9()->exec();
}

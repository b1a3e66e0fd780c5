// The main window.
#include "app/Unit1.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include "app/About.h"
#include "app/Program.h"
#include "app/Splash.h"
#include "output/ReportOutput.h"
#include "report/Unit2.h"
#include "tools/Unit9.h"
#include "widgets/CommandGate.h"
#include "widgets/Fonts.h"
#include "widgets/Icons.h"

namespace {
constexpr int SplashMillis = 3000;
}

TForm1::TForm1(Program& program)
    : program(program), output(std::make_unique<ReportOutput>(program.state, this)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowIcon(ProgramIcon());
  BuildClientArea();
  BuildMenus();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

TForm1::~TForm1() = default;

void TForm1::BuildClientArea() {
  clientArea = new QWidget(this);
  clientArea->setObjectName(QStringLiteral("ClientArea"));
  clientArea->setFont(CourierNew(16));
  QPalette palette = clientArea->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  clientArea->setPalette(palette);
  clientArea->setAutoFillBackground(true);
  clientArea->installEventFilter(this);
  setCentralWidget(clientArea);

  Image1 = new QLabel(clientArea);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setFixedSize(273, 225);
  const QImage splash = LoadSplash();
  if (splash.isNull()) {
    Image1->hide();
  } else {
    Image1->setPixmap(QPixmap::fromImage(splash));
  }

  Memo1 = new QTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setFont(CourierNew(16));
  Memo1->hide();
}

QAction* TForm1::AddAction(QWidget* owner, const char* name, const QString& caption) {
  auto* action = new QAction(caption, this);
  action->setObjectName(QString::fromLatin1(name));
  owner->addAction(action);
  return action;
}

QMenu* TForm1::AddMenu(const char* name, const QString& caption) {
  QMenu* menu = menuBar()->addMenu(caption);
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

void TForm1::BuildMenus() {
  Filer1 = AddMenu("Filer1", QStringLiteral("&Filer"));
  Udskriv1 = AddAction(Filer1, "Udskriv1", QStringLiteral("Udskriv"));
  Udskriv1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  Afslut1 = AddAction(Filer1, "Afslut1", QStringLiteral("&Afslut"));

  nhndelse1 = AddAction(menuBar(), "nhndelse1", QStringLiteral("Èn hændelse"));
  nhndelse1->setEnabled(false);
  ohndelser1 = AddAction(menuBar(), "ohndelser1", QStringLiteral("To hændelser"));
  ohndelser1->setEnabled(false);

  Fordelinger1 = AddMenu("Fordelinger1", QStringLiteral("Fordelinger"));
  jentalsum1 = AddAction(Fordelinger1, "jentalsum1", QStringLiteral("Øjentalsum"));
  Bredde1 = AddAction(Fordelinger1, "Bredde1", QStringLiteral("Bredde (Max-Min)"));
  Variation1 = AddAction(Fordelinger1, "Variation1", QStringLiteral("Variation"));
  Max1 = AddAction(Fordelinger1, "Max1", QStringLiteral("Max"));
  Min1 = AddAction(Fordelinger1, "Min1", QStringLiteral("Min"));

  Oplysninger1 = AddMenu("Oplysninger1", QStringLiteral("&Hjælp"));
  Vejledning1 = AddAction(Oplysninger1, "Vejledning1", QStringLiteral("&Vejledning"));
  Oplysninger1->addSeparator()->setObjectName(QStringLiteral("N1"));
  Omprogrammet1 = AddAction(Oplysninger1, "Omprogrammet1", QStringLiteral("&Om programmet"));

  // The menu's print is the result window's print button, which passes the gate itself.
  connect(Udskriv1, &QAction::triggered, this, &TForm1::Udskriv1Click);
  ConnectCommand(Afslut1, &QAction::triggered, this, [this] { close(); });
  ConnectCommand(nhndelse1, &QAction::triggered, this, [this] { nhndelse1Click(); });
  ConnectCommand(ohndelser1, &QAction::triggered, this, [this] { ohndelser1Click(); });
  ConnectCommand(jentalsum1, &QAction::triggered, this, [this] { ShowDistribution(1, "Øjentalsum-fordeling"); });
  ConnectCommand(Bredde1, &QAction::triggered, this, [this] { ShowDistribution(2, "Bredde-fordeling =Max-min"); });
  ConnectCommand(Variation1, &QAction::triggered, this, [this] { ShowDistribution(3, "Variations-fordeling"); });
  ConnectCommand(Max1, &QAction::triggered, this, [this] { ShowDistribution(4, "Max-fordeling"); });
  ConnectCommand(Min1, &QAction::triggered, this, [this] { ShowDistribution(5, "Min-fordeling"); });
  ConnectCommand(Vejledning1, &QAction::triggered, this, [this] { Vejledning1Click(); });
  ConnectCommand(Omprogrammet1, &QAction::triggered, this, [this] { Omprogrammet1Click(); });
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (event->spontaneous() || shownOnce) return;
  shownOnce = true;
  FormShow();
}

// Takes the screen's work area with the outer frame (not maximised), centres the splash by the
// outer size and starts its timer.
void TForm1::FormShow() {
  setWindowTitle(QStringLiteral("   Zerbo;   ") + program.aboutBox->Version->text());

  workArea = screen()->availableGeometry();
  windowHandle()->installEventFilter(this);
  FitFrameToWorkArea(windowHandle()->frameMargins());

  Image1->move(workArea.width() / 2 - 140, workArea.height() / 2 - 120);
  Udskriv1->setEnabled(false);
  Timer1->start(SplashMillis);
}

void TForm1::Timer1Timer() {
  Timer1->stop();
  Image1->hide();
  nhndelse1->setEnabled(true);
  ohndelser1->setEnabled(true);
}

void TForm1::FitFrameToWorkArea(const QMargins& frame) {
  fittedFrame = frame;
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
  if (!Timer1->isActive() || windowState() != Qt::WindowNoState) return;
  const QMargins frame = windowHandle()->frameMargins();
  const bool known = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
  if (known && frame != fittedFrame) FitFrameToWorkArea(frame);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == clientArea && event->type() == QEvent::Resize) FormResize();
  if (watched == windowHandle()) RefitToNewFrame(event);
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormResize() { program.form2->FitToMainWindow(); }

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    program.ShowHelp(this);
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void TForm1::Udskriv1Click() { program.form2->SpeedButton1Click(); }

void TForm1::nhndelse1Click() {
  AppState& s = program.state;
  TForm2* result = program.form2;
  result->show();
  s.EventMode = 1;
  result->Panel3->hide();
  s.DiceCount = 0;
  s.DistributionKind = 0;
  result->RunEventLoop();
  result->SetEventToolsEnabled(!s.CancelFlag);
}

// Unless the dialog was cancelled, every combined probability can be asked for afterwards, even a
// conditional one whose condition never occurs.
void TForm1::ohndelser1Click() {
  AppState& s = program.state;
  TForm2* result = program.form2;
  result->show();
  s.EventMode = 2;
  result->Panel3->show();
  s.DiceCount = 0;
  s.DistributionKind = 0;
  result->RunEventLoop();
  result->SetEventToolsEnabled(!s.CancelFlag);
  result->SetCombinedButtonsEnabled(!s.CancelFlag);
}

void TForm1::Vejledning1Click() { program.ShowHelp(this); }

void TForm1::Omprogrammet1Click() { program.aboutBox->exec(); }

void TForm1::ShowDistribution(int kind, const char* title) {
  program.state.DistributionKind = kind;
  program.state.DistributionTitle = title;
  program.EnsureToolWindows();
  program.form9->exec();
}

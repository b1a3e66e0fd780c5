// The main window under a real window manager: Xvfb with openbox, whose frame is known only after
// the window is mapped, and a bottom margin of 40 pixels that stands for a task bar.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "GuiTestSupport.h"

extern char** environ;

namespace {

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 800;
constexpr int TaskBarHeight = 40;

// A child process started with posix_spawnp, its output thrown away; it inherits the descriptors
// of pipe(), which are not close-on-exec. 0 when it could not be started.
pid_t Spawn(const std::vector<std::string>& args) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? 0 : pid;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

// Xvfb on a display number of its own choosing, and openbox on it.
class XServer {
 public:
  ~XServer() {
    Stop(windowManager);
    Stop(server);
  }

  // The display name, or empty when no X server could be started.
  std::string StartServer() {
    int fds[2];
    if (pipe(fds) != 0) return {};
    server = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp", "-screen", "0",
                    std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) + "x24"});
    close(fds[1]);
    std::string number;
    pollfd readable{fds[0], POLLIN, 0};
    char c = 0;
    while (server && poll(&readable, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return {};
    return ":" + number;
  }

  // Starts openbox with a bottom margin for the task bar; false when it did not come up.
  bool StartWindowManager(const std::string& display) {
    if (!config.isValid()) return false;
    const QString rc = config.filePath("rc.xml");
    QFile file(rc);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(
        QStringLiteral("<?xml version=\"1.0\"?>\n"
                       "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
                       "  <margins><top>0</top><bottom>%1</bottom><left>0</left><right>0</right></margins>\n"
                       "</openbox_config>\n")
            .arg(TaskBarHeight)
            .toUtf8());
    file.close();
    const QString ready = config.filePath("ready");
    setenv("DISPLAY", display.c_str(), 1);
    windowManager =
        Spawn({"openbox", "--config-file", rc.toStdString(), "--startup", "touch " + ready.toStdString()});
    for (int i = 0; windowManager && i < 200 && !QFile::exists(ready); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return windowManager && QFile::exists(ready);
  }

 private:
  pid_t server = 0;
  pid_t windowManager = 0;
  QTemporaryDir config;
};

}  // namespace

class WorkAreaTest : public QObject {
  Q_OBJECT

 private slots:
  void outerFrameFillsTheWorkArea() {
    Program program;
    program.Start();
    TForm1* form1 = program.Form1();
    QWindow* window = form1->windowHandle();
    QVERIFY(QTest::qWaitForWindowExposed(form1));

    const QRect area = form1->screen()->availableGeometry();
    QCOMPARE(area, QRect(0, 0, ScreenWidth, ScreenHeight - TaskBarHeight));
    QTRY_COMPARE(window->frameGeometry(), area);
    QVERIFY2(window->frameMargins().top() > 0, "openbox drew no title bar");
    QCOMPARE(form1->geometry(), area.marginsRemoved(window->frameMargins()));
    QVERIFY(!form1->isMaximized());
    // The splash is placed by the outer size, which is the work area's.
    QCOMPARE(form1->Image1->pos(), QPoint(area.width() / 2 - 140, area.height() / 2 - 120));
  }

  void windowStaysWhereTheUserPutsItAfterTheSplash() {
    auto program = StartedProgram();
    TForm1* form1 = program->Form1();
    QVERIFY(QTest::qWaitForWindowExposed(form1));
    const QRect chosen(100, 80, 700, 500);
    form1->setGeometry(chosen);
    QTRY_COMPARE(form1->geometry(), chosen);
    QTest::qWait(300);
    QCOMPARE(form1->geometry(), chosen);
  }
};

int main(int argc, char** argv) {
  XServer x;
  const std::string display = x.StartServer();
  if (display.empty()) {
    std::puts("SKIP: no X server (Xvfb) could be started");
    return 77;
  }
  if (!x.StartWindowManager(display)) {
    std::puts("FAIL: openbox did not start; scripts/install-deps.sh installs it");
    return 1;
  }
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication application(argc, argv);
  WorkAreaTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "WorkAreaTest.moc"

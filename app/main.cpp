// Zerbo's entry point: prepares the application, creates the windows in their order and runs until
// the main window closes.
#include <QApplication>

#include "app/Program.h"
#include "app/Startup.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  PrepareApplication(application);
  Program program(ToolWindows::AfterFirstPaint);
  program.Start();
  return QApplication::exec();
}

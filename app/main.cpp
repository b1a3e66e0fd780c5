// Zerbo's entry point: creates the windows in their order and runs until the main window closes.
#include <QApplication>

#include "app/Program.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  Program program;
  program.Start();
  return QApplication::exec();
}

// The main of the window tests: runs the registered class its first argument names, with the
// application object and attributes Qt Test's own main would give it.
#include "tests/gui/WindowTestMain.h"

#include <QApplication>
#include <QtTest>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace window_tests {
namespace {

struct Entry {
  Around around;
  MakeTest make;
};

// Made at first use, so that registering from any file's static initialisation finds it.
std::map<std::string, Entry>& Registry() {
  static std::map<std::string, Entry> registry;
  return registry;
}

int Run(const Entry& entry, int argc, char** argv) {
  if (entry.around == Around::Nothing) {
    const auto test = entry.make();
    return QTest::qExec(test.get(), argc, argv);
  }
  std::unique_ptr<QCoreApplication> app;
  if (entry.around == Around::Widgets)
    app = std::make_unique<QApplication>(argc, argv);
  else
    app = std::make_unique<QCoreApplication>(argc, argv);
  app->setAttribute(Qt::AA_Use96Dpi, true);
  const auto test = entry.make();  // after the application, as its widgets need it
  return QTest::qExec(test.get(), argc, argv);
}

}  // namespace

bool Register(const char* name, Around around, MakeTest make) {
  return Registry().emplace(name, Entry{around, make}).second;
}

}  // namespace window_tests

int main(int argc, char* argv[]) {
  const auto& registry = window_tests::Registry();
  const auto found = argc > 1 ? registry.find(argv[1]) : registry.end();
  if (found == registry.end()) {
    std::fprintf(stderr, "Usage: %s <test class> [Qt Test arguments]\nTest classes:\n", argv[0]);
    for (const auto& [name, entry] : registry) std::fprintf(stderr, "  %s\n", name.c_str());
    return 2;
  }
  // Qt Test sees its usual arguments: the program, then what followed the class's name.
  std::vector<char*> args{argv[0]};
  args.insert(args.end(), argv + 2, argv + argc);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  return window_tests::Run(found->second, count, args.data());
}

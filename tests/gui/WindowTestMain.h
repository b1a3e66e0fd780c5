// The window tests are classes of one program, which runs the class its first argument names: one
// program to generate, compile and link instead of one per class, and still one process per class
// under CTest. Each class registers itself in place of Qt Test's own main.
#pragma once

#include <QObject>
#include <memory>

namespace window_tests {

// What a class needs around it, as Qt Test's three mains give it.
enum class Around { Widgets, Core, Nothing };

using MakeTest = std::unique_ptr<QObject> (*)();

bool Register(const char* name, Around around, MakeTest make);

}  // namespace window_tests

#define ZERBO_REGISTER_WINDOW_TEST(Class, around)                                                            \
  namespace {                                                                                                \
  const bool registered##Class = window_tests::Register(#Class, window_tests::Around::around,                \
                                                        [] { return std::unique_ptr<QObject>(new Class); }); \
  }

// As QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN.
#define ZERBO_TEST_MAIN(Class) ZERBO_REGISTER_WINDOW_TEST(Class, Widgets)
#define ZERBO_TEST_GUILESS_MAIN(Class) ZERBO_REGISTER_WINDOW_TEST(Class, Core)
#define ZERBO_TEST_APPLESS_MAIN(Class) ZERBO_REGISTER_WINDOW_TEST(Class, Nothing)

#pragma once

// The main of every GUI test program.  It points the config folder at a
// temporary folder before anything reads it, so a test program run by hand
// never reads or writes the user's real settings file, and it runs offscreen
// unless a platform is asked for.

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

namespace morvid::testing {

template <class TestObject>
int runGuiTest(int argc, char** argv) {
  QTemporaryDir config;
  if (!config.isValid()) return EXIT_FAILURE;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  TestObject test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace morvid::testing

#define MORVID_TEST_MAIN(TestObject) \
  int main(int argc, char** argv) { return morvid::testing::runGuiTest<TestObject>(argc, argv); }

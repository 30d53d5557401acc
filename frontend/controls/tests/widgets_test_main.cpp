// Test main for widget tests: an application on the platform given by
// QT_QPA_PLATFORM (offscreen in the test runs, and by default) and a fixed
// locale. Listing the tests needs no application.
#include <QApplication>
#include <QLocale>

#include "controls/tests/ThreadsAtExit.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  return zavik::RunTestsInApplication<QApplication>(argc, argv);
}

// Test main for painting tests: a GUI application on the offscreen platform
// (unless QT_QPA_PLATFORM names another), for fonts and images. Listing the
// tests needs no application.
#include <QGuiApplication>

#include "controls/tests/ThreadsAtExit.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return zavik::RunTestsInApplication<QGuiApplication>(argc, argv);
}

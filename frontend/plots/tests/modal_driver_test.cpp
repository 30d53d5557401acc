// The modal-dialog driver ends a test whose dialog stays open: once its
// deadline has passed it fails the test and closes the dialog, so that the
// exec() waiting on it returns.
#include "ModalDriver.h"

#include <QDialog>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace zavik {
namespace {

TEST(ModalDriverTest, ADialogItsStepLeavesOpenFailsTheTestAndIsClosed) {
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Stuck"));
  bool acted = false;
  int result = -1;
  EXPECT_NONFATAL_FAILURE(
      {
        TModalDriver driver(200);
        driver.Then([&](QWidget* Window) { acted = Window == &dialog; });
        result = dialog.exec();
      },
      "\"Stuck\" (QDialog) was still open 200 ms after its step acted on it; it is closed.");
  EXPECT_TRUE(acted);
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace zavik

// Zavik3: the program. One main window; the project named on the command
// line, if any, is opened when it is first shown. Run folders that a killed
// program left behind are removed first.
#include "app/MainForm.h"
#include "app/ProgramDialogs.h"
#include "controls/GuardedApplication.h"

int main(int argc, char** argv) {
  zavik::TGuardedApplication app(argc, argv);
  // The title of the program's message boxes.
  QApplication::setApplicationName(QStringLiteral("ZAVIK"));
  QApplication::setOrganizationName(QStringLiteral("Kaventa"));
  QApplication::setWindowIcon(zavik::ProgramIcon());
  // The run folders of this program that a kill left behind.
  zavik::RemoveStaleRunFolders();
  zavik::TMainForm window;
  window.show();
  return app.exec();
}

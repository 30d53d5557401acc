/*
 * Runs the project commands over TProjectWindow: FileSave goes through Save As for the new-project
 * name or an incomplete read, the shared Save asks before overwriting a deck changed on disk and
 * shows a thrown Exception's message, and Save As restores the old name on failure.
 * QuerySaveChanges and CompRun build on FileSave, so a run starts only on a written project.
 */
#include "core/ProjectCommands.h"

#include "core/AnalysisRun.h"
#include "core/ProgramData.h"
#include "core/ProjectNames.h"

#include <QDir>
#include <QFileInfo>

namespace zavik {
namespace {

bool Save(TProjectWindow& Window) {
  TProgramData& project = Window.Project();
  // Declining returns false without writing, so QuerySaveChanges keeps the project open and
  // CompRun does not start.
  if (project.DeckChangedOnDisk() && !Window.AskOverwriteChangedDeck(project.FileName)) return false;
  try {
    project.SaveToFile();
    return true;
  } catch (const Exception& e) {
    Window.ShowMessage(e.Message());
    return false;
  }
}

}  // namespace

QString DeckChangedQuestion(const QString& FileName) {
  return QStringLiteral("The file \"%1\" was changed on the disk after this project was opened from it or "
                        "last saved to it, by another program or by this one in another window.\r\r"
                        "Overwrite it with this project?")
      .arg(QDir::toNativeSeparators(FileName));
}

bool FileSave(TProjectWindow& Window) {
  if (Window.Project().FileName == QLatin1String(NewProjectFileName) || Window.ProjectIncomplete())
    return FileSaveAs(Window);
  return Save(Window);
}

bool FileSaveAs(TProjectWindow& Window) {
  TProgramData& project = Window.Project();
  const QString chosen = Window.AskSaveFileName(
      QStringLiteral("Save ") + ProjectDisplayName(project.FileName) + QStringLiteral(" As"), project.FileName);
  if (chosen.isEmpty()) return false;
  const QString old = project.FileName;
  // Set before Save, which passes this name to the overwrite question; it is restored below when
  // the save fails.
  project.FileName = QFileInfo(chosen).absoluteFilePath();
  if (!Save(Window)) {
    project.FileName = old;
    return false;
  }
  Window.ProjectRenamed();
  return true;
}

bool QuerySaveChanges(TProjectWindow& Window) {
  if (!Window.IsModified()) return true;
  switch (Window.AskSaveChanges()) {
    case TSaveAnswer::Cancel: return false;
    case TSaveAnswer::No: return true;
    case TSaveAnswer::Yes: return FileSave(Window);
  }
  return false;
}

bool CompRun(TProjectWindow& Window, TAnalysisRun& Run) {
  return FileSave(Window) && Run.Start(Window.Project().FileName);
}

}  // namespace zavik

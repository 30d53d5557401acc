/*
 * Turns the user's editor setting into a program and its arguments and starts it, or, for a blank
 * setting, hands the file to the desktop's default application; StartTextEditor chooses between
 * the two through a TDesktopLauncher, which TSystemLauncher implements with Qt, and
 * EditorFailureMessage words a failure of either.
 */
#include "core/TextEditor.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace zavik {

bool TSystemLauncher::OpenDocument(const QUrl& Url) { return QDesktopServices::openUrl(Url); }

bool TSystemLauncher::StartProgram(const QString& Program, const QStringList& Arguments) {
  return QProcess::startDetached(Program, Arguments);
}

namespace {

// The program that Setting names as a whole, or empty.
QString ExistingProgram(const QString& Setting) {
  // Without a slash the setting is searched for on PATH, giving empty when it is not found; with a
  // slash it must be an executable file exactly as written.
  if (!Setting.contains(QLatin1Char('/'))) return QStandardPaths::findExecutable(Setting);
  const QFileInfo file(Setting);
  return file.isFile() && file.isExecutable() ? Setting : QString();
}

}  // namespace

TEditorCommand EditorCommand(const QString& WordProcessor, const QString& File) {
  const QString setting = WordProcessor.trimmed();
  // The whole setting is tried first so that a path with blanks stays one program instead of being
  // split at its blanks.
  if (const QString program = ExistingProgram(setting); !program.isEmpty()) return {program, {File}};
  QStringList words = QProcess::splitCommand(setting);
  // A blank setting, or one whose first word comes out empty, gives an empty Program.
  if (words.isEmpty() || words.front().isEmpty()) return {};
  const QString program = words.takeFirst();
  return {program, words << File};
}

QString EditorFailureMessage(const QString& WordProcessor) {
  const QString setting = WordProcessor.trimmed();
  const QString what = setting.isEmpty()
                           ? QStringLiteral("no text editor is chosen, and the desktop has no application that "
                                            "opens text files")
                           : QStringLiteral("the text editor \"%1\" could not be started").arg(setting);
  return QLatin1String(WordProcessorErrorMessage) + QStringLiteral(": ") + what +
         QStringLiteral(".\rChoose a text editor under Data > Control Options.");
}

bool StartTextEditor(const QString& WordProcessor, const QString& File, TDesktopLauncher& Launcher) {
  if (WordProcessor.trimmed().isEmpty()) return Launcher.OpenDocument(QUrl::fromLocalFile(File));
  const TEditorCommand command = EditorCommand(WordProcessor, File);
  // An empty Program fails without calling the launcher.
  return !command.Program.isEmpty() && Launcher.StartProgram(command.Program, command.Arguments);
}

}  // namespace zavik

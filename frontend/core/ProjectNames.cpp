/*
 * Derives the names the program uses for a project from its deck's file name: the stem without the
 * deck extension, the side files built on that stem, the window caption, and the deck named on the
 * command line. All of it is string work, except CommandLineProject, which asks the file system
 * whether the file exists.
 */
#include "core/ProjectNames.h"

#include <QFileInfo>

namespace zavik {

QString GetVersionText() { return QStringLiteral("3.0.15"); }

namespace {
bool EndsInDeckExtension(const QString& Name) {
  // Only the name part is tested, and case is ignored, so "JOB.KQD" counts; the callers then chop
  // by the extension's length, whatever its case.
  return QFileInfo(Name).fileName().endsWith(QLatin1String(DeckExtension), Qt::CaseInsensitive);
}
}  // namespace

QString DeckStem(const QString& DeckFileName) {
  // "job v1.2.kqd" gives "job v1.2", while "job v1.2" has no deck extension and stays whole.
  return EndsInDeckExtension(DeckFileName) ? DeckFileName.chopped(int(qstrlen(DeckExtension))) : DeckFileName;
}

QString SideFileName(const QString& DeckFileName, const QString& Ext) { return DeckStem(DeckFileName) + Ext; }

QString WithDeckExtension(const QString& Name) {
  return EndsInDeckExtension(Name) ? Name : Name + QLatin1String(DeckExtension);
}

QString ProjectDisplayName(const QString& FileName) {
  // lastIndexOf gives -1 when there is no '/', so mid(0) keeps the whole name; a backslash is not
  // taken as a folder separator.
  QString name = FileName.mid(FileName.lastIndexOf(QLatin1Char('/')) + 1);
  // Only the deck's own extension goes: job v1.2.kqd and job v1.3.kqd are
  // two projects, and the caption tells them apart as their side files do.
  if (EndsInDeckExtension(name)) name.chop(int(qstrlen(DeckExtension)));
  // "job.kqd" becomes "Job"; a one-character name is left as it is.
  if (name.size() > 1) name[0] = name[0].toUpper();
  return name;
}

QString MainCaption(const QString& FileName) {
  return QStringLiteral("ZAVIK ") + GetVersionText() + QStringLiteral(" - ") + ProjectDisplayName(FileName);
}

QString CommandLineProject(const QStringList& Arguments) {
  if (Arguments.size() < 2 || Arguments[1].isEmpty()) return {};
  QString path = Arguments[1];
  // "site" becomes "site.kqd", but "site.old" is taken as given; a relative path is made absolute
  // against the current folder.
  if (!QFileInfo(path).fileName().contains(QLatin1Char('.'))) path += QLatin1String(DeckExtension);
  const QFileInfo file(path);
  return file.isFile() ? file.absoluteFilePath() : QString();
}

}  // namespace zavik

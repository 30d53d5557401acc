/*
 * Writes and reads the small run-notes file beside a deck, and uses it to date the plot data.
 * Notes are UTF-8 lines separated by CRLF, headed by RunNotesHeading, each value following a fixed
 * key. NotesLines guards both reading and writing, so a file over 4096 bytes, or one with another
 * first line, is neither read nor overwritten. PlotOrigin prefers notes whose plot digest matches
 * the present plot file and otherwise falls back to the files' times; PlotAgeNote turns that
 * origin into the note shown with the plots.
 */
#include "core/RunNotes.h"

#include "core/FileGroup.h"
#include "core/ProjectNames.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zavik {
namespace {

const QString RunEndedKey = QStringLiteral("Run ended: ");
const QString DeckKey = QStringLiteral("Deck: ");
const QString DeckDigestKey = QStringLiteral("Deck SHA-256: ");
const QString PlotKey = QStringLiteral("Plot data: ");
const QString PlotDigestKey = QStringLiteral("Plot data SHA-256: ");

// Notes longer than this are not ours.
constexpr qint64 NotesMostBytes = 4096;

// The lines of a file of notes of this program; none for any other file.
std::optional<QStringList> NotesLines(const QString& FileName) {
  QFile file(FileName);
  // A file that cannot be opened, including a missing one, gives none.
  if (!file.open(QIODevice::ReadOnly) || file.size() > NotesMostBytes) return std::nullopt;
  // Only CRLF splits lines: a file with bare LF endings comes out as one line, fails the heading
  // test and gives none.
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
  if (lines.value(0) != QLatin1String(RunNotesHeading)) return std::nullopt;
  return lines;
}

QString Value(const QStringList& Lines, const QString& Key) {
  // The first line that starts with Key wins; "Plot data: " is no prefix of "Plot data SHA-256: ",
  // so the keys do not catch each other's lines.
  for (const QString& line : Lines)
    if (line.startsWith(Key)) return line.mid(Key.size());
  return {};
}

}  // namespace

bool WriteRunNotes(const QString& FileName, const QString& DeckFile, const QString& PlotFile, const TRunNotes& Notes) {
  // A missing file may be written; an existing one only when it already reads as notes of this
  // program.
  if (QFileInfo::exists(FileName) && !NotesLines(FileName)) return false;
  // The time is stored in UTC; the closing empty string makes the text end in CRLF.
  const QStringList lines{QLatin1String(RunNotesHeading),
                          RunEndedKey + Notes.RunEnded.toUTC().toString(Qt::ISODateWithMs),
                          DeckKey + QFileInfo(DeckFile).fileName(),
                          DeckDigestKey + QString::fromLatin1(Notes.DeckDigest.toHex()),
                          PlotKey + QFileInfo(PlotFile).fileName(),
                          PlotDigestKey + QString::fromLatin1(Notes.PlotDigest.toHex()),
                          QString()};
  const QByteArray bytes = lines.join(QStringLiteral("\r\n")).toUtf8();
  QSaveFile file(FileName);
  // QSaveFile replaces the file only on commit, so a failed write leaves the earlier notes as they
  // were.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

std::optional<TRunNotes> ReadRunNotes(const QString& FileName) {
  const std::optional<QStringList> lines = NotesLines(FileName);
  if (!lines) return std::nullopt;
  TRunNotes notes;
  notes.RunEnded = QDateTime::fromString(Value(*lines, RunEndedKey), Qt::ISODateWithMs);
  notes.DeckDigest = QByteArray::fromHex(Value(*lines, DeckDigestKey).toLatin1());
  notes.PlotDigest = QByteArray::fromHex(Value(*lines, PlotDigestKey).toLatin1());
  // One missing or unreadable value rejects the whole notes, and PlotOrigin then falls back to the
  // files' times.
  if (!notes.RunEnded.isValid() || notes.DeckDigest.isEmpty() || notes.PlotDigest.isEmpty()) return std::nullopt;
  return notes;
}

TPlotOrigin PlotOrigin(const QString& DeckFile, const QString& PlotFile, const QByteArray& DeckDigest) {
  const std::optional<TRunNotes> notes = ReadRunNotes(SideFileName(DeckFile, QStringLiteral(".kqr")));
  if (notes && notes->PlotDigest == FileDigest(PlotFile)) return {notes->RunEnded.toLocalTime(), notes->DeckDigest};
  const QDateTime plotTime = QFileInfo(PlotFile).lastModified();
  const bool deckAfter = QFileInfo(DeckFile).lastModified() > plotTime;
  // A deck written after the plot data gives an empty digest, so PlotAgeNote always calls those
  // plots older than the project.
  return {plotTime, deckAfter ? QByteArray() : DeckDigest};
}

QString PlotAgeNote(const TPlotOrigin& Origin, const QByteArray& DeckDigest, bool Modified) {
  // An empty origin digest never counts as the same deck, even against an empty DeckDigest.
  const bool sameDeck = !Origin.DeckDigest.isEmpty() && Origin.DeckDigest == DeckDigest;
  if (sameDeck && !Modified) return {};
  return QStringLiteral("Plots of the run of %1: the %2 was changed after this run.")
      .arg(Origin.RunEnded.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
           Modified ? QStringLiteral("project") : QStringLiteral("deck"));
}

}  // namespace zavik

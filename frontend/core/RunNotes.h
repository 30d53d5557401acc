#pragma once
// Where the plot data of a deck come from, and whether they are older than
// the project.
//
// After every run that wrote the plot data the analysis run writes the run
// notes (".kqr") beside the deck: when the run ended, and the digests of the
// deck it read and of the plot data it wrote. Opening the deck, the notes
// whose plot-data digest is that of the ".kqp" beside it tell which deck the
// plots are of; without such notes (plot data written by zav3-run, notes of
// the user's own) the files' times tell, less surely: plot data written
// before the deck's last change are older than it.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace zavik {

struct TRunNotes {
  QDateTime RunEnded;
  QByteArray DeckDigest;  // of the deck the run read
  QByteArray PlotDigest;  // of the plot data it wrote
};

// The first line of the notes this program writes.
inline constexpr char RunNotesHeading[] = "ZAVIK run notes";

// Writes the notes of a run of DeckFile that wrote PlotFile. A file that holds
// anything but notes of this program (notes of the user's) is left as it is:
// false, as when the file cannot be written.
bool WriteRunNotes(const QString& FileName, const QString& DeckFile, const QString& PlotFile, const TRunNotes& Notes);
// The notes in FileName; none when it holds no notes of this program.
std::optional<TRunNotes> ReadRunNotes(const QString& FileName);

// The run that the plot data come from: when it ended, and the digest of the
// deck it read, empty when the deck it read is not known.
struct TPlotOrigin {
  QDateTime RunEnded;
  QByteArray DeckDigest;
};

// The origin of PlotFile beside DeckFile, whose digest as the project read it
// is DeckDigest: from the run notes beside the deck that name these plot data;
// else the plot data's time, of a run of this deck unless the deck was written
// after them.
TPlotOrigin PlotOrigin(const QString& DeckFile, const QString& PlotFile, const QByteArray& DeckDigest);

// What the plots say of themselves: empty while they are of the project as it
// stands (DeckDigest the digest of the deck as last read or saved, Modified
// the project changed since); else the run's date and time and that the
// project, or its deck, was changed after it.
QString PlotAgeNote(const TPlotOrigin& Origin, const QByteArray& DeckDigest, bool Modified);

}  // namespace zavik

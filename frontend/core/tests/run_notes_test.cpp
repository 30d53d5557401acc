// Which deck the plot data beside a deck are of: the run notes written after
// a run, the files' times where there are none, and what the plots then say.
#include "SampleProjects.h"

#include "core/FileGroup.h"
#include "core/RunNotes.h"

#include <QDateTime>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace zavik {
namespace {

using namespace testing;

const QByteArray DeckRun = "TITLE=Pump\r\nMATRIX\r\n";      // the deck the run read
const QByteArray DeckEdited = "TITLE=Pump, v2\r\nMATRIX\r\n";  // the deck as edited after the run
const QByteArray PlotOfTheRun = " 30\r\n";
const QByteArray PlotOfAnother = " 490\r\n";

enum class TNotes { None, OfThesePlots, OfOtherPlots, OfTheUser };

struct OriginRow {
  const char* Name;
  TNotes Notes;
  QByteArray Deck;      // the deck now
  bool DeckWrittenLater;  // the deck's time after the plot data's
  bool Older;           // the plots are older than the deck
};

void PrintTo(const OriginRow& R, std::ostream* Os) { *Os << R.Name; }

class PlotOriginTest : public ::testing::TestWithParam<OriginRow> {};

bool SetTime(const QString& File, const QDateTime& Time) {
  QFile f(File);
  return f.open(QIODevice::ReadWrite) && f.setFileTime(Time, QFileDevice::FileModificationTime);
}

TEST_P(PlotOriginTest, TheRunNotesTellWhereTheyNameThesePlotsElseTheTimes) {
  const OriginRow& row = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString deck = dir.filePath(QStringLiteral("job.kqd"));
  const QString plot = dir.filePath(QStringLiteral("job.kqp"));
  const QString notes = dir.filePath(QStringLiteral("job.kqr"));
  const QDateTime ran = QDateTime(QDate(2024, 5, 12), QTime(14, 32, 7));
  ASSERT_TRUE(PutFile(deck, DeckRun));
  ASSERT_TRUE(PutFile(plot, PlotOfTheRun));
  switch (row.Notes) {
    case TNotes::None: break;
    case TNotes::OfThesePlots:
      ASSERT_TRUE(WriteRunNotes(notes, deck, plot, {ran, BytesDigest(DeckRun), BytesDigest(PlotOfTheRun)}));
      break;
    case TNotes::OfOtherPlots:
      ASSERT_TRUE(WriteRunNotes(notes, deck, plot, {ran, BytesDigest(DeckRun), BytesDigest(PlotOfAnother)}));
      break;
    case TNotes::OfTheUser: ASSERT_TRUE(PutFile(notes, "Ran with the soil of the 2023 borings.\r\n")); break;
  }
  ASSERT_TRUE(PutFile(deck, row.Deck));
  const QDateTime plotTime = QDateTime::currentDateTime().addSecs(-3600);
  ASSERT_TRUE(SetTime(plot, plotTime));
  ASSERT_TRUE(SetTime(deck, plotTime.addSecs(row.DeckWrittenLater ? 60 : -60)));

  const QByteArray read = FileDigest(deck);
  const TPlotOrigin origin = PlotOrigin(deck, plot, read);
  const QString note = PlotAgeNote(origin, read, false);
  EXPECT_EQ(!note.isEmpty(), row.Older) << note.toStdString();
  // The time of the run as its notes give it, else that of the plot data.
  const QDateTime when = row.Notes == TNotes::OfThesePlots ? ran : plotTime;
  EXPECT_EQ(origin.RunEnded.toString(Qt::ISODate), when.toString(Qt::ISODate));
  if (row.Older) {
    EXPECT_EQ(note, QStringLiteral("Plots of the run of %1: the deck was changed after this run.")
                        .arg(when.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Origins, PlotOriginTest, ::testing::Values(
  OriginRow{"NotesOfTheRunOfThisDeck",        TNotes::OfThesePlots, DeckRun,    false, false},
  // Saved again as it was: the times alone would call the plots older.
  OriginRow{"DeckSavedAgainUnchanged",        TNotes::OfThesePlots, DeckRun,    true,  false},
  OriginRow{"DeckEditedAfterTheRun",          TNotes::OfThesePlots, DeckEdited, true,  true},
  // Copied without its times, or its time set back: the notes still tell.
  OriginRow{"DeckEditedWithAnEarlierTime",    TNotes::OfThesePlots, DeckEdited, false, true},
  // Plot data written by another run (zav3-run) than the notes are of.
  OriginRow{"NotesOfOtherPlotsDeckBefore",    TNotes::OfOtherPlots, DeckEdited, false, false},
  OriginRow{"NotesOfOtherPlotsDeckAfter",     TNotes::OfOtherPlots, DeckRun,    true,  true},
  OriginRow{"NoNotesDeckBefore",              TNotes::None,         DeckEdited, false, false},
  OriginRow{"NoNotesDeckAfter",               TNotes::None,         DeckRun,    true,  true},
  OriginRow{"NotesOfTheUserDeckAfter",        TNotes::OfTheUser,    DeckRun,    true,  true}),
  [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

// Changed in the program and not yet saved, the project is newer than its
// plots whatever its deck; the note gives the run's date and time.
TEST(PlotAgeNote, SaysWhatWasChangedAfterTheRun) {
  const TPlotOrigin origin{QDateTime(QDate(2024, 5, 12), QTime(14, 32, 7)), BytesDigest(DeckRun)};
  EXPECT_EQ(PlotAgeNote(origin, BytesDigest(DeckRun), false), QString());
  EXPECT_EQ(PlotAgeNote(origin, BytesDigest(DeckRun), true),
            QStringLiteral("Plots of the run of 2024-05-12 14:32: the project was changed after this run."));
  EXPECT_EQ(PlotAgeNote(origin, BytesDigest(DeckEdited), false),
            QStringLiteral("Plots of the run of 2024-05-12 14:32: the deck was changed after this run."));
  // The deck of a run not known is no deck of the project.
  EXPECT_FALSE(PlotAgeNote({origin.RunEnded, QByteArray()}, QByteArray(), false).isEmpty());
}

// Notes of the user's own in the run notes file are never written over; the
// program's own notes are replaced by the next run's.
TEST(RunNotes, OnlyTheProgramsOwnNotesAreReplaced) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString notes = dir.filePath(QStringLiteral("job.kqr"));
  const QString deck = dir.filePath(QStringLiteral("job.kqd"));
  const QString plot = dir.filePath(QStringLiteral("job.kqp"));
  const TRunNotes first{QDateTime(QDate(2024, 5, 12), QTime(14, 32, 7, 250)), BytesDigest(DeckRun),
                        BytesDigest(PlotOfTheRun)};
  const TRunNotes second{first.RunEnded.addDays(1), BytesDigest(DeckEdited), BytesDigest(PlotOfAnother)};

  ASSERT_TRUE(PutFile(notes, "Ran with the soil of the 2023 borings.\r\n"));
  EXPECT_FALSE(WriteRunNotes(notes, deck, plot, first));
  EXPECT_EQ(FileBytes(notes), "Ran with the soil of the 2023 borings.\r\n");
  EXPECT_FALSE(ReadRunNotes(notes));

  ASSERT_TRUE(QFile::remove(notes));
  ASSERT_TRUE(WriteRunNotes(notes, deck, plot, first));
  EXPECT_EQ(FileLines(notes).value(0), QStringLiteral("ZAVIK run notes"));
  EXPECT_TRUE(FileLines(notes).contains(QStringLiteral("Deck: job.kqd")));
  ASSERT_TRUE(WriteRunNotes(notes, deck, plot, second));
  const std::optional<TRunNotes> read = ReadRunNotes(notes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->RunEnded, second.RunEnded);
  EXPECT_EQ(read->DeckDigest, second.DeckDigest);
  EXPECT_EQ(read->PlotDigest, second.PlotDigest);
}

}  // namespace
}  // namespace zavik

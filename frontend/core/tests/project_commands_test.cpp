// File Save, Save As and the question whether to save changes, over a window
// that answers as a user would; the project is written for real.
#include "SampleProjects.h"

#include "core/AnalysisRun.h"
#include "core/ProjectCommands.h"
#include "core/ProjectNames.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <memory>

namespace zavik {
namespace {

using namespace testing;

class TScriptedWindow : public TProjectWindow {
public:
  TScriptedWindow() : Data(std::make_unique<TProgramData>(Tables)) {}

  // Opens a deck as File Open does.
  void Open(const QString& Deck) {
    QString message;
    Data = TProgramData::CreateFromFile(Tables, Deck, message);
    EXPECT_EQ(message, QString());
  }

  TProgramData& Project() override { return *Data; }
  bool IsModified() override { return Tables.Modified(); }
  TSaveAnswer AskSaveChanges() override {
    ++Questions;
    return Answer;
  }
  bool AskOverwriteChangedDeck(const QString& FileName) override {
    OverwriteQuestions << DeckChangedQuestion(FileName);
    return Overwrite;
  }
  QString AskSaveFileName(const QString& Title, const QString& FileName) override {
    Dialogs << Title + QStringLiteral(" | ") + FileName;
    return SaveName;
  }
  void ShowMessage(const QString& Text) override { Messages << Text; }
  void ProjectRenamed() override { Renamed << Data->FileName; }
  bool ProjectIncomplete() override { return Incomplete; }

  TProjectTables Tables;
  std::unique_ptr<TProgramData> Data;
  TSaveAnswer Answer = TSaveAnswer::Cancel;
  bool Overwrite = false;  // the answer to the question whether to overwrite a changed deck
  bool Incomplete = false;  // read from a file that was no complete deck
  QString SaveName;  // what the save dialog returns
  int Questions = 0;
  QStringList Dialogs, Messages, Renamed, OverwriteQuestions;
};

void ReplacedByAnotherDeck(const QString& Deck);

class SaveQuestionTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    W.Data->Title = QStringLiteral("Compressor block");
  }
  QString Path(const char* Name) const { return Dir.filePath(QLatin1String(Name)); }
  void Edit() { W.Tables.SetModified(true); }
  // The project saved as pump.kqd, which another program then replaces:
  // what that program wrote.
  QByteArray SavedAndReplaced() {
    W.Data->FileName = Path("pump.kqd");
    EXPECT_TRUE(FileSave(W));
    ReplacedByAnotherDeck(W.Data->FileName);
    return FileBytes(W.Data->FileName);
  }

  QTemporaryDir Dir;
  TScriptedWindow W;
};

TEST_F(SaveQuestionTest, AnUnchangedProjectIsNotAsked) {
  EXPECT_TRUE(QuerySaveChanges(W));
  EXPECT_EQ(W.Questions, 0);
}

struct AnswerCase {
  const char* Name;
  TSaveAnswer Answer;
  bool MayClose;
  bool Saved;
};

void PrintTo(const AnswerCase& C, std::ostream* Os) { *Os << C.Name; }

class SaveAnswerTest : public SaveQuestionTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SaveAnswerTest, OfAProjectWithAName) {
  W.Data->FileName = Path("pump.kqd");
  Edit();
  W.Answer = GetParam().Answer;
  EXPECT_EQ(QuerySaveChanges(W), GetParam().MayClose);
  EXPECT_EQ(W.Questions, 1);
  EXPECT_EQ(QFileInfo::exists(Path("pump.kqd")), GetParam().Saved);
  EXPECT_EQ(W.IsModified(), !GetParam().Saved);
  EXPECT_TRUE(W.Dialogs.isEmpty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Answers, SaveAnswerTest, ::testing::Values(
    AnswerCase{"Cancel", TSaveAnswer::Cancel, false, false},
    AnswerCase{"No",     TSaveAnswer::No,     true,  false},
    AnswerCase{"Yes",    TSaveAnswer::Yes,    true,  true}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST_F(SaveQuestionTest, YesForANewProjectAsksForItsName) {
  Edit();
  W.Answer = TSaveAnswer::Yes;
  W.SaveName = Path("fan.kqd");
  EXPECT_TRUE(QuerySaveChanges(W));
  EXPECT_EQ(W.Dialogs, QStringList{QStringLiteral("Save NewData As | NewData.kqd")});
  EXPECT_EQ(W.Data->FileName, Path("fan.kqd"));
  EXPECT_EQ(W.Renamed, QStringList{Path("fan.kqd")});
  EXPECT_TRUE(FileLines(Path("fan.kqd")).contains(QStringLiteral("TITLE=Compressor block")));
  EXPECT_FALSE(W.IsModified());
}

TEST_F(SaveQuestionTest, YesThenCancellingSaveAsKeepsTheProjectOpen) {
  Edit();
  W.Answer = TSaveAnswer::Yes;
  EXPECT_FALSE(QuerySaveChanges(W));
  EXPECT_EQ(W.Data->FileName, QLatin1String(NewProjectFileName));
  EXPECT_TRUE(W.Renamed.isEmpty());
  EXPECT_TRUE(W.IsModified());
}

// A save that fails after Yes must not let the project be closed or replaced:
// its changes exist nowhere else.
TEST_F(SaveQuestionTest, YesWhoseSaveFailsKeepsTheProjectOpen) {
  W.Data->FileName = Path("gone/pump.kqd");
  Edit();
  W.Answer = TSaveAnswer::Yes;
  EXPECT_FALSE(QuerySaveChanges(W));
  ASSERT_EQ(W.Messages.size(), 1);
  EXPECT_TRUE(W.Messages[0].contains(Path("gone/pump.kqd"))) << W.Messages[0].toStdString();
  EXPECT_TRUE(W.IsModified());
}

// A project read only partly from its file (one that is no deck) is not
// written over that file: Save asks for a name.
TEST_F(SaveQuestionTest, AnIncompleteProjectIsSavedUnderANameTheUserChooses) {
  const QString notes = Path("notes.txt");
  {
    QFile f(notes);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Site visit notes\n");
  }
  W.Data->FileName = notes;
  W.Incomplete = true;
  EXPECT_FALSE(FileSave(W));
  EXPECT_EQ(W.Dialogs, QStringList{QStringLiteral("Save Notes.txt As | ") + notes});
  EXPECT_EQ(FileLines(notes), QStringList{QStringLiteral("Site visit notes")});
  W.SaveName = Path("site.kqd");
  EXPECT_TRUE(FileSave(W));
  EXPECT_EQ(W.Data->FileName, Path("site.kqd"));
  EXPECT_EQ(FileLines(notes), QStringList{QStringLiteral("Site visit notes")});
}

TEST_F(SaveQuestionTest, SaveAsThatFailsKeepsTheOldName) {
  W.Data->FileName = Path("pump.kqd");
  ASSERT_TRUE(FileSave(W));
  Edit();
  W.SaveName = Path("gone/pump2.kqd");
  EXPECT_FALSE(FileSaveAs(W));
  EXPECT_EQ(W.Dialogs, QStringList{QStringLiteral("Save Pump As | ") + Path("pump.kqd")});
  EXPECT_EQ(W.Data->FileName, Path("pump.kqd"));
  EXPECT_EQ(W.Messages.size(), 1);
  EXPECT_TRUE(W.Renamed.isEmpty());
  EXPECT_TRUE(W.IsModified());
}

TEST_F(SaveQuestionTest, SaveAsKeepsTheNameAbsolute) {
  const QString old = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(Dir.path()));
  W.SaveName = QStringLiteral("relative.kqd");
  const bool saved = FileSaveAs(W);
  QDir::setCurrent(old);
  EXPECT_TRUE(saved);
  EXPECT_EQ(W.Data->FileName, Path("relative.kqd"));
}

TEST_F(SaveQuestionTest, ANewProjectWhoseSaveAsIsCancelledIsNotRun) {
  TAnalysisRun run;
  QSignalSpy started(&run, &TAnalysisRun::Started), failed(&run, &TAnalysisRun::Failed);
  EXPECT_FALSE(CompRun(W, run));
  EXPECT_EQ(W.Dialogs.size(), 1);
  EXPECT_EQ(started.count() + failed.count(), 0);
  EXPECT_FALSE(run.Busy());
}


// What another program does to the deck between its opening here and the
// next save.
struct TDiskChange {
  const char* Name;
  void (*Change)(const QString& Deck);
  bool Asked;  // the save asks before it replaces the deck
};

void PrintTo(const std::tuple<TDiskChange, bool>& C, std::ostream* Os) {
  *Os << std::get<0>(C).Name << (std::get<1>(C) ? " Overwrite" : " Cancel");
}

void Untouched(const QString&) {}
// Written again with the bytes it had, later: a touch is no change.
void RewrittenAsItWas(const QString& Deck) {
  const QByteArray bytes = FileBytes(Deck);
  ASSERT_TRUE(QFile::remove(Deck));
  ASSERT_TRUE(PutFile(Deck, bytes));
  QFile f(Deck);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
}
// Saved by another program as editors do: a new file renamed over it.
void ReplacedByAnotherDeck(const QString& Deck) {
  QByteArray bytes = FileBytes(Deck);
  bytes.replace("TITLE=Compressor block", "TITLE=Their block");
  ASSERT_TRUE(PutFile(Deck + QStringLiteral(".new"), bytes));
  ASSERT_EQ(std::rename(QFile::encodeName(Deck + QStringLiteral(".new")).constData(), QFile::encodeName(Deck).constData()), 0);
}
// One character changed in place, the size and the time as they were.
void EditedInPlace(const QString& Deck) {
  const QDateTime time = QFileInfo(Deck).lastModified();
  QByteArray bytes = FileBytes(Deck);
  bytes.replace("TITLE=Compressor block", "TITLE=Compressor Block");
  QFile f(Deck);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_EQ(f.write(bytes), bytes.size());
  ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
}
void Removed(const QString& Deck) { ASSERT_TRUE(QFile::remove(Deck)); }

class ChangedDeckTest : public SaveQuestionTest, public ::testing::WithParamInterface<std::tuple<TDiskChange, bool>> {};

TEST_P(ChangedDeckTest, ASaveAsksBeforeItReplacesADeckChangedOnTheDisk) {
  const auto& [change, overwrite] = GetParam();
  const QString deck = Path("pump.kqd");
  W.Data->FileName = deck;
  ASSERT_TRUE(FileSave(W));
  W.Open(deck);
  change.Change(deck);
  const QByteArray theirs = FileBytes(deck);
  W.Data->Title = QStringLiteral("My block");
  Edit();
  W.Overwrite = overwrite;
  const bool written = !change.Asked || overwrite;
  EXPECT_EQ(FileSave(W), written);
  ASSERT_EQ(W.OverwriteQuestions.size(), change.Asked ? 1 : 0);
  if (change.Asked) {
    EXPECT_TRUE(W.OverwriteQuestions[0].contains(deck)) << W.OverwriteQuestions[0].toStdString();
  }
  EXPECT_EQ(W.IsModified(), !written);
  if (!written) {
    EXPECT_EQ(FileBytes(deck), theirs);
    return;
  }
  EXPECT_TRUE(FileLines(deck).contains(QStringLiteral("TITLE=My block")));
  // The deck is this project's again: the next save asks nothing.
  EXPECT_TRUE(FileSave(W));
  EXPECT_EQ(W.OverwriteQuestions.size(), change.Asked ? 1 : 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Changes, ChangedDeckTest, ::testing::Combine(::testing::Values(
    TDiskChange{"Untouched",             Untouched,             false},
    TDiskChange{"RewrittenAsItWas",      RewrittenAsItWas,      false},
    TDiskChange{"ReplacedByAnotherDeck", ReplacedByAnotherDeck, true},
    TDiskChange{"EditedInPlace",         EditedInPlace,         true},
    TDiskChange{"Removed",               Removed,               false}), ::testing::Bool()),
    [](const auto& Info) {
      return std::string(std::get<0>(Info.param).Name) + (std::get<1>(Info.param) ? "Overwrite" : "Cancel");
    });
// clang-format on

// Two windows on one deck: the first changes the title and saves; the
// second, unchanged, would put the old title back, and is asked first.
TEST_F(SaveQuestionTest, TheSecondOfTwoProjectsOnOneDeckAsksBeforeItSaves) {
  const QString deck = Path("pump.kqd");
  W.Data->FileName = deck;
  ASSERT_TRUE(FileSave(W));
  TScriptedWindow first, second;
  first.Open(deck);
  second.Open(deck);
  first.Data->Title = QStringLiteral("Compressor block, second stage");
  ASSERT_TRUE(FileSave(first));
  EXPECT_TRUE(first.OverwriteQuestions.isEmpty());

  EXPECT_FALSE(FileSave(second));
  EXPECT_EQ(second.OverwriteQuestions.size(), 1);
  EXPECT_TRUE(FileLines(deck).contains(QStringLiteral("TITLE=Compressor block, second stage")));
  second.Overwrite = true;
  EXPECT_TRUE(FileSave(second));
  EXPECT_TRUE(FileLines(deck).contains(QStringLiteral("TITLE=Compressor block")));
  // Now the first is behind.
  EXPECT_FALSE(FileSave(first));
  EXPECT_EQ(first.OverwriteQuestions.size(), 1);
}

// Run Analysis saves first, and asks the same: Cancel runs nothing.
TEST_F(SaveQuestionTest, RunAnalysisOfADeckReplacedByAnotherProgramAsksFirst) {
  const QByteArray theirs = SavedAndReplaced();
  TAnalysisRun run;
  QSignalSpy started(&run, &TAnalysisRun::Started), failed(&run, &TAnalysisRun::Failed);
  EXPECT_FALSE(CompRun(W, run));
  EXPECT_EQ(W.OverwriteQuestions.size(), 1);
  EXPECT_EQ(started.count() + failed.count(), 0);
  EXPECT_EQ(FileBytes(Path("pump.kqd")), theirs);
}

// Save As to another name leaves the changed deck alone and asks nothing of
// it; the save dialog asks about the file it replaces.
TEST_F(SaveQuestionTest, SaveAsAnotherNameDoesNotAskAboutTheDeckItLeaves) {
  const QByteArray theirs = SavedAndReplaced();
  W.SaveName = Path("pump-mine.kqd");
  EXPECT_TRUE(FileSaveAs(W));
  EXPECT_TRUE(W.OverwriteQuestions.isEmpty());
  EXPECT_EQ(FileBytes(Path("pump.kqd")), theirs);
  EXPECT_TRUE(FileLines(Path("pump-mine.kqd")).contains(QStringLiteral("TITLE=Compressor block")));
}

}  // namespace
}  // namespace zavik

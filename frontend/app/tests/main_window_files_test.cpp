// The main window and the files of a project that others write too: a deck
// changed on the disk by another program or another window before a save or
// a run, plots whose data are older than the project, and a run whose engine
// could not write its report.
#include "MainWindowFixture.h"

#include "controls/GridTableModel.h"
#include "controls/Messages.h"
#include "core/ProjectCommands.h"
#include "core/ProjectNames.h"
#include "core/RunResult.h"
#include "plots/AmpPlotDialog.h"
#include "plots/PlotForm.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <cstdio>

namespace zavik {
namespace {

using testing::TMessageCatcher;

class MainWindowFilesTest : public MainWindowTest {
protected:
  // Another program saves the deck as editors do: a new file renamed over it.
  void ReplaceByAnotherProgram(const QString& Deck, const QByteArray& From, const QByteArray& To) {
    QByteArray bytes = Read(Deck);
    ASSERT_TRUE(bytes.contains(From));
    bytes.replace(From, To);
    const QString theirs = Deck + QStringLiteral(".theirs");
    QFile f(theirs);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    ASSERT_EQ(std::rename(QFile::encodeName(theirs).constData(), QFile::encodeName(Deck).constData()), 0);
  }

  // Answers the question whether to overwrite the changed deck with the
  // button captioned Button, after checking it asks about Deck.
  void AnswerOverwriteQuestion(TModalDriver& Driver, const QString& Deck, const QString& Button) {
    Driver.Then([Deck, Button](QWidget* Dialog) {
      auto* box = qobject_cast<QMessageBox*>(Dialog);
      ASSERT_TRUE(box) << "no message box";
      EXPECT_EQ(box->text(), MessageText(DeckChangedQuestion(Deck)));
      QStringList captions;
      QAbstractButton* answer = nullptr;
      for (QAbstractButton* b : box->buttons()) {
        captions << b->text();
        if (b->text() == Button) answer = b;
      }
      captions.sort();
      EXPECT_EQ(captions, (QStringList{QStringLiteral("&Overwrite"), QStringLiteral("Cancel")}));
      ASSERT_TRUE(answer);
      answer->click();
    });
  }
};

// A deck that another program replaced while it was open: Run Analysis,
// which saves first, asks before it overwrites it. Cancel runs nothing and
// leaves the other program's deck; Overwrite saves and runs.
TEST_F(MainWindowFilesTest, RunAnalysisAsksBeforeItOverwritesADeckReplacedByAnotherProgram) {
  const QString deck = Example("half-space-harmonic");
  W->OpenFileName(deck);
  ReplaceByAnotherProgram(deck, "TITLE=", "TITLE=Their ");
  const QByteArray theirs = Read(deck);
  {
    TModalDriver driver;
    AnswerOverwriteQuestion(driver, deck, QStringLiteral("Cancel"));
    W->CompRun->trigger();
    EXPECT_TRUE(driver.Done());
  }
  EXPECT_FALSE(W->Run().Busy());
  EXPECT_EQ(Read(deck), theirs);
  EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("half-space-harmonic.kqo"))));

  TModalDriver driver;
  AnswerOverwriteQuestion(driver, deck, QStringLiteral("&Overwrite"));
  TMessageCatcher messages;
  W->CompRun->trigger();
  EXPECT_TRUE(driver.Done());
  QTRY_VERIFY_WITH_TIMEOUT(!W->Run().Busy() && !messages.Messages.isEmpty(), 300000);
  EXPECT_EQ(messages.Texts(), QStringList{TAnalysisRun::CompletedMessage});
  EXPECT_NE(Read(deck), theirs);
  EXPECT_TRUE(W->PlotDataLoaded());
}

// Two programs on one deck: the second changes the title and saves; the
// first, unchanged, would put the old title back with its save, and asks.
TEST_F(MainWindowFilesTest, TheSaveOfASecondProgramOnTheDeckAsks) {
  const QString deck = Example("pile-group");
  W->OpenFileName(deck);
  TMainForm other;
  other.OpenFileName(deck);
  other.Project().Title = QStringLiteral("Compressor on four piles, second stage");
  other.SetModified(true);
  other.FileSave->trigger();
  ASSERT_TRUE(Read(deck).contains("TITLE=Compressor on four piles, second stage"));

  TModalDriver driver;
  AnswerOverwriteQuestion(driver, deck, QStringLiteral("Cancel"));
  W->FileSave->trigger();
  EXPECT_TRUE(driver.Done());
  EXPECT_TRUE(Read(deck).contains("TITLE=Compressor on four piles, second stage"));
}

// Plots older than the project say so, with their run's date and time: after
// the project is changed, after it is saved changed, and when the deck is
// opened again; a new run makes them current again. Saved unchanged, the
// deck is still the one the plots are of.
TEST_F(MainWindowFilesTest, PlotsOlderThanTheProjectSaySo) {
  const QString deck = Example("half-space-harmonic");
  W->OpenFileName(deck);
  {
    TMessageCatcher messages;
    RunAnalysis(messages);
  }
  ASSERT_TRUE(W->PlotDataLoaded());
  const QString ran = W->Run().RunEnded().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
  EXPECT_EQ(W->Plots().DataNote(), QString());
  W->FileSave->trigger();
  EXPECT_EQ(W->Plots().DataNote(), QString());

  Open(W->GraphicsMenu);
  W->PlotItem(W->Plots().pltRealKXX)->trigger();
  auto* form = qobject_cast<TPlotForm*>(W->MdiArea()->activeSubWindow()->widget());
  ASSERT_TRUE(form);
  const int top = form->Layout().Plot.Top;

  W->Project().FootingRadius *= 2;
  W->SetModified(true);
  const QString changed = QStringLiteral("Plots of the run of %1: the project was changed after this run.").arg(ran);
  EXPECT_EQ(W->Plots().DataNote(), changed);
  EXPECT_EQ(form->Plot().DataNote, changed);
  EXPECT_GT(form->Layout().Plot.Top, top);

  W->FileSave->trigger();
  const QString saved = QStringLiteral("Plots of the run of %1: the deck was changed after this run.").arg(ran);
  EXPECT_EQ(W->Plots().DataNote(), saved);

  W->OpenFileName(deck);
  ASSERT_TRUE(W->PlotDataLoaded());
  EXPECT_EQ(W->Plots().DataNote(), saved);
  TModalDriver driver;
  QString chartNote;
  driver.Then([&](QWidget* Dialog) {
    chartNote = W->DlgAmpPlot()->Chart1->DataNote();
    qobject_cast<QDialog*>(Dialog)->reject();
  });
  Open(W->GraphicsMenu);
  W->FootingResponseAmplitudeDisplacement1->trigger();
  EXPECT_TRUE(driver.Done());
  EXPECT_EQ(chartNote, saved);

  {
    TMessageCatcher messages;
    RunAnalysis(messages);
  }
  EXPECT_EQ(W->Plots().DataNote(), QString());
  W->OpenFileName(deck);
  EXPECT_EQ(W->Plots().DataNote(), QString());
}

// A table edited after the run makes the plots older than the project too.
TEST_F(MainWindowFilesTest, ACellEditedAfterTheRunMakesThePlotsOlder) {
  W->OpenFileName(Example("pile-group"));
  {
    TMessageCatcher messages;
    RunAnalysis(messages);
  }
  ASSERT_EQ(W->Plots().DataNote(), QString());
  // As the table's window writes what the user typed in a cell.
  TGridTable* piles = W->Tables().Pilecoord;
  TGridTableModel model(piles);
  const int x = piles->IndexOfVisibleColumn(piles->Columns(Column(TPilecoordColumn::X)));
  ASSERT_GE(x, 0);
  ASSERT_TRUE(model.setData(model.index(0, x), QStringLiteral("-2"), Qt::EditRole));
  EXPECT_TRUE(W->Plots().DataNote().endsWith(QStringLiteral("the project was changed after this run.")))
      << W->Plots().DataNote().toStdString();
}

// The engine could not write the report (a full disk): the message says so
// with the engine's words on the file and never that the input was refused;
// the earlier report and plot data stay and no plots are offered as this
// run's.
TEST_F(MainWindowFilesTest, ARunThatCouldNotWriteItsReportSaysSo) {
  const QString deck = Example("half-space-harmonic");
  const QString report = Dir.filePath(QStringLiteral("half-space-harmonic.kqo"));
  const QString plot = Dir.filePath(QStringLiteral("half-space-harmonic.kqp"));
  Write("half-space-harmonic.kqo", "EARLIER REPORT\n");
  Write("half-space-harmonic.kqp", " 1\n");
  W->OpenFileName(deck);
  W->Project().Title = QStringLiteral("FILE FAILURE");
  W->Run().SetLibraryName(QStringLiteral(ZAV_FAKE_ENGINE_LIBRARY));
  TMessageCatcher messages;
  RunAnalysis(messages);
  ASSERT_EQ(messages.Messages.size(), 1);
  const QString said = messages.Messages[0].Text;
  EXPECT_EQ(said, MessageText(RunResult(int(TEngineStatus::FileFailed), report, false, W->Run().FailureLines()).Message));
  EXPECT_TRUE(said.contains(QStringLiteral("the report or the plot data could not be written"))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("the report %1 could not be written: No space left on device").arg(report)))
      << said.toStdString();
  EXPECT_FALSE(said.contains(QStringLiteral("refused"))) << said.toStdString();
  EXPECT_EQ(messages.Messages[0].Buttons, QStringList{QStringLiteral("OK")});
  EXPECT_EQ(Read(report), "EARLIER REPORT\n");
  EXPECT_EQ(Read(plot), " 1\n");
  EXPECT_FALSE(W->PlotDataLoaded());
  EXPECT_TRUE(Launcher.Documents.isEmpty());
}

}  // namespace
}  // namespace zavik

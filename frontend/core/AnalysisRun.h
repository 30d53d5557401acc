#pragma once
// TAnalysisRun: one analysis of a saved project by the engine library. The
// library is loaded for the run and freed after it, so every run starts with
// fresh engine data. The engine reads "names.dat" and keeps its scratch
// files in the current folder: each run gets a private temporary folder,
// made the process's current folder for the engine call and removed after
// it however the run ends, while the project's files are named by absolute
// paths, so the report (".kqo") and the plot data (".kqp") land beside the
// deck and nothing else is left behind. The user's locale is never touched.
//
// A run holds a lock on its folder for as long as it lives; the system lets
// it go with the process, however that ends. A folder of this program whose
// lock nobody holds is one that a killed program left, and the next start
// removes it (RemoveStaleRunFolders).
//
// After a run that wrote the plot data, the run notes (".kqr", RunNotes.h)
// record the deck it read.
//
// The engine is called on a worker thread, so that the window thread can
// keep a modal run window alive meanwhile; Finished or Failed arrives on the
// thread that owns this object. While the engine runs, the current folder is
// the run's and must stay so: nothing else may change it.
//
// The window: Started shows the modal run window; Finished hides it, tells
// what RunResult says of the run and loads PlotFile when this run wrote it;
// Failed tells its message.

#include "core/DynamicLibrary.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

namespace zavik {

// The folder in which a run makes its private folder: the one TMPDIR names
// when it is an existing folder (as an absolute path), otherwise the
// system's temporary folder.
QString RunTemporaryFolder();

// Removes the run folders ("zavik-run-" and six letters or digits) that
// programs of this user left in RunTemporaryFolder() when they were killed:
// those whose lock nobody holds. The folder of a run still going, in this
// program or another, stays, as does anything else there. How many were
// removed.
int RemoveStaleRunFolders();

// The file in which the engine names, one line each, the files of a run it
// could not open, write or read (status 4), in the run's folder.
inline constexpr char RunFailureFileName[] = "run-failure.txt";

class TRunFolder;

class TAnalysisRun : public QObject {
  Q_OBJECT

public:
  // What the user is told.
  static const QString ReinitializeMessage;  // a run is still in progress
  static const QString InitFailedMessage;    // the engine library cannot be loaded or bound
  static const QString CompletedMessage;     // after a run the engine completed (RunResult)

  // The engine library of this program: "Zav3-comp.so" in the folder of the
  // running program.
  static QString DefaultLibraryName();

  explicit TAnalysisRun(QObject* Parent = nullptr);
  // Waits for an engine call still running: it cannot be interrupted.
  ~TAnalysisRun() override;

  const QString& LibraryName() const { return FLibraryName; }
  void SetLibraryName(const QString& Name) { FLibraryName = Name; }

  // Starts the run of a deck already saved. True when the engine is running
  // (Started has been emitted; Finished follows); false after Failed.
  bool Start(const QString& DeckFileName);
  bool Busy() const { return FWorker.joinable(); }

  // Files of the last run started.
  const QString& DeckFile() const { return FDeck; }
  const QString& ReportFile() const { return FReport; }
  const QString& PlotFile() const { return FPlot; }
  // The digest of the deck as the last run started read it.
  const QByteArray& DeckDigest() const { return FDeckDigest; }
  // When the last run ended.
  const QDateTime& RunEnded() const { return FRunEnded; }
  // The engine's lines on the files the last run could not open, write or
  // read (RunFailureFileName); none after any other run.
  const QStringList& FailureLines() const { return FFailureLines; }

signals:
  void Started();
  // The engine returned Status (TEngineStatus: 0 analysis completed, 2
  // stopped before the analysis, 3 fatal error, 4 a file of the run could
  // not be opened, written or read). PlotFileWritten: this run wrote
  // PlotFile; an older file that it left untouched is no result of this run
  // and is not to be loaded.
  void Finished(int Status, const QString& PlotFile, bool PlotFileWritten);
  // The run did not start; Message is for the user.
  void Failed(const QString& Message);

private:
  using TEntry = std::int32_t (*)(std::int32_t);

  void EngineReturned();
  void EndRun();
  bool Refuse(const QString& Message);

  QString FLibraryName;
  QString FDeck, FReport, FPlot;
  QByteArray FDeckDigest;
  QDateTime FRunEnded;
  QStringList FFailureLines;
  QString FOldFolder;
  std::unique_ptr<TRunFolder> FFolder;
  std::unique_ptr<TDynamicLibrary> FEngineLibrary;
  bool FPlotExisted = false;
  struct stat FPlotBefore {};
  std::thread FWorker;
  std::atomic<int> FStatus{0};
};

}  // namespace zavik

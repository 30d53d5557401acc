#include "core/AnalysisRun.h"

#include "core/FileGroup.h"
#include "core/ProjectNames.h"
#include "core/RunNamesFile.h"
#include "core/RunNotes.h"
#include "core/RunResult.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace zavik {
namespace {

// A file that is still the one found before the run: the engine rewrites a
// file it writes at the end of the run, which changes at least its times.
bool SameFileState(const struct stat& A, const struct stat& B) {
  return A.st_dev == B.st_dev && A.st_ino == B.st_ino && A.st_size == B.st_size &&
         A.st_mtim.tv_sec == B.st_mtim.tv_sec && A.st_mtim.tv_nsec == B.st_mtim.tv_nsec &&
         A.st_ctim.tv_sec == B.st_ctim.tv_sec && A.st_ctim.tv_nsec == B.st_ctim.tv_nsec;
}

bool StatFile(const QString& FileName, struct stat& St) {
  return ::stat(QFile::encodeName(FileName).constData(), &St) == 0;
}

// The engine is plain SSE code. A thread starts with the vector registers of
// the thread that made it, and the window thread leaves the upper halves of
// the AVX registers in use (the graphics library's drawing code); SSE code
// running in that state waits on them at every instruction, which halves the
// engine's speed in this thread and in every thread it starts. Clearing them
// at the start of the run's thread gives the engine the speed it has in a
// program of its own.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx"))) void ClearUpperVectorState() { __builtin_ia32_vzeroupper(); }
void PrepareEngineThread() {
  if (__builtin_cpu_supports("avx")) ClearUpperVectorState();
}
#else
void PrepareEngineThread() {}
#endif

const QString RunFolderTemplate = QStringLiteral("zavik-run-XXXXXX");

// The folder open for its lock; -1 when it is gone.
int OpenFolder(const QString& Folder) {
  return ::open(QFile::encodeName(Folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Takes the lock of a folder that is still there, without waiting: false
// when someone holds it, or has removed the folder meanwhile.
bool LockFolder(int Fd) {
  struct stat st {};
  return ::flock(Fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(Fd, &st) == 0 && st.st_nlink > 0;
}

// The engine's lines on the files it could not open, write or read: a run
// that wrote a full disk's worth says so on its first lines.
QStringList FailureLinesIn(const QString& FileName) {
  constexpr qint64 MostBytes = 16384;
  constexpr int MostLines = 20;
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines;
  for (const QByteArray& line : file.read(MostBytes).split('\n')) {
    const QString text = QString::fromLocal8Bit(line).trimmed();
    if (!text.isEmpty()) lines << text;
    if (lines.size() == MostLines) break;
  }
  return lines;
}

}  // namespace

// The private folder of one run, locked by it: made anew when a program
// starting meanwhile takes a folder just made for one left by a killed run.
// Removed, and only then let go, when the run ends.
class TRunFolder {
public:
  explicit TRunFolder(const QString& Parent) {
    for (int attempt = 0; attempt < 3 && FLock < 0; ++attempt) {
      FDir = std::make_unique<QTemporaryDir>(QDir(Parent).filePath(RunFolderTemplate));
      if (!FDir->isValid()) return;
      const int fd = OpenFolder(FDir->path());
      if (fd >= 0 && LockFolder(fd))
        FLock = fd;
      else if (fd >= 0)
        ::close(fd);
    }
  }
  ~TRunFolder() {
    FDir.reset();
    if (FLock >= 0) ::close(FLock);
  }
  TRunFolder(const TRunFolder&) = delete;
  TRunFolder& operator=(const TRunFolder&) = delete;

  bool Valid() const { return FLock >= 0; }
  QString Path() const { return FDir->path(); }
  QString FilePath(const QString& Name) const { return FDir->filePath(Name); }
  QString ErrorString() const {
    return FDir->isValid() ? QStringLiteral("Another program keeps removing it.") : FDir->errorString();
  }

private:
  std::unique_ptr<QTemporaryDir> FDir;
  int FLock = -1;
};

int RemoveStaleRunFolders() {
  static const QRegularExpression runFolder(QStringLiteral("^zavik-run-[A-Za-z0-9]{6}$"));
  const QDir folder(RunTemporaryFolder());
  int removed = 0;
  for (const QString& name :
       folder.entryList({QStringLiteral("zavik-run-*")}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks)) {
    if (!runFolder.match(name).hasMatch()) continue;
    const QString path = folder.filePath(name);
    const int fd = OpenFolder(path);
    if (fd < 0) continue;
    // Held while it is removed, so that no run takes it meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && LockFolder(fd) && QDir(path).removeRecursively())
      ++removed;
    ::close(fd);
  }
  return removed;
}

QString RunTemporaryFolder() {
  const QString named = qEnvironmentVariable("TMPDIR");
  if (!named.isEmpty() && QFileInfo(named).isDir()) return QDir::cleanPath(QFileInfo(named).absoluteFilePath());
  return QStringLiteral(P_tmpdir);
}

const QString TAnalysisRun::ReinitializeMessage = QStringLiteral("Attempt to reinitialize DLL");
const QString TAnalysisRun::InitFailedMessage = QStringLiteral("Attempt to initialize DLL failed");
const QString TAnalysisRun::CompletedMessage =
    QStringLiteral("Computations are completed. Please, check output file for results or error messages.");

QString TAnalysisRun::DefaultLibraryName() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/Zav3-comp.so");
}

TAnalysisRun::TAnalysisRun(QObject* Parent) : QObject(Parent), FLibraryName(DefaultLibraryName()) {}

TAnalysisRun::~TAnalysisRun() {
  if (!FWorker.joinable()) return;
  FWorker.join();
  EndRun();
}

bool TAnalysisRun::Refuse(const QString& Message) {
  emit Failed(Message);
  return false;
}

bool TAnalysisRun::Start(const QString& DeckFileName) {
  if (Busy()) return Refuse(ReinitializeMessage);

  FDeck = QFileInfo(DeckFileName).absoluteFilePath();
  const QStringList names = RunNamesLines(FDeck);
  FReport = names[2];
  FPlot = names[3];
  if (const QString why = RunNamesProblem(names); !why.isEmpty()) return Refuse(why);

  FFailureLines.clear();
  FRunEnded = QDateTime();
  const QString temporary = RunTemporaryFolder();
  auto folder = std::make_unique<TRunFolder>(temporary);
  if (!folder->Valid())
    return Refuse(QStringLiteral("Cannot create a folder for the analysis in \"%1\". %2")
                      .arg(temporary, folder->ErrorString()));
  try {
    WriteRunNamesFile(folder->FilePath(QStringLiteral("names.dat")), names);
  } catch (const EInOutError& e) {
    return Refuse(e.Message());
  }

  auto library = std::make_unique<TDynamicLibrary>();
  library->SetLibraryName(FLibraryName);
  TEntry entry = nullptr;
  try {
    library->Open();
    entry = reinterpret_cast<TEntry>(library->GetProc("_IZAVIK"));
  } catch (const EDLLError&) {
  }
  // A library without the entry is no engine: nothing is called.
  if (!entry) {
    qWarning("%s: %s", qUtf8Printable(FLibraryName),
             qUtf8Printable(library->LoaderMessage().isEmpty() ? QStringLiteral("no engine entry _IZAVIK")
                                                               : library->LoaderMessage()));
    return Refuse(InitFailedMessage);
  }

  FPlotExisted = StatFile(FPlot, FPlotBefore);
  FDeckDigest = FileDigest(FDeck);
  FOldFolder = QDir::currentPath();
  if (!QDir::setCurrent(folder->Path()))
    return Refuse(QStringLiteral("Cannot make \"%1\" the current folder for the analysis.").arg(folder->Path()));
  FFolder = std::move(folder);
  FEngineLibrary = std::move(library);
  try {
    FWorker = std::thread([this, entry] {
      PrepareEngineThread();
      FStatus = entry(0);
      QMetaObject::invokeMethod(this, &TAnalysisRun::EngineReturned, Qt::QueuedConnection);
    });
  } catch (const std::system_error& e) {
    EndRun();
    return Refuse(QStringLiteral("The analysis cannot be started: %1").arg(QString::fromLocal8Bit(e.what())));
  }
  emit Started();
  return true;
}

void TAnalysisRun::EngineReturned() {
  if (!FWorker.joinable()) return;
  // The thread has ended, and with it whatever the engine's libraries keep
  // per thread, before the library is freed.
  FWorker.join();
  FFailureLines = FailureLinesIn(FFolder->FilePath(QLatin1String(RunFailureFileName)));
  EndRun();
  FRunEnded = QDateTime::currentDateTime();
  struct stat after {};
  const bool written = StatFile(FPlot, after) && (!FPlotExisted || !SameFileState(FPlotBefore, after));
  if (written && FStatus == int(TEngineStatus::Completed))
    WriteRunNotes(SideFileName(FDeck, QStringLiteral(".kqr")), FDeck, FPlot,
                  {FRunEnded, FDeckDigest, FileDigest(FPlot)});
  emit Finished(FStatus, FPlot, written);
}

void TAnalysisRun::EndRun() {
  if (!QDir::setCurrent(FOldFolder)) QDir::setCurrent(QDir::homePath());
  FEngineLibrary.reset();
  FFolder.reset();
}

}  // namespace zavik

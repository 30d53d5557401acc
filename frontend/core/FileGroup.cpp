#include "core/FileGroup.h"

#include "controls/Exceptions.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

namespace zavik {
namespace {

QByteArray Native(const QString& Name) { return QFile::encodeName(Name); }

// The temporary files of a file are named after it.
QString TemporaryPrefix(const QString& FileName) { return QFileInfo(FileName).fileName() + QStringLiteral(".zavik-"); }

// What saves of the file that were cut short (the program killed while it
// wrote) left beside it. No save writes for as long as this: a younger one
// may be another program's save under way.
constexpr int LeftoverSeconds = 600;

void RemoveLeftovers(const QString& FileName) {
  const QDir folder = QFileInfo(FileName).absoluteDir();
  const QString prefix = TemporaryPrefix(FileName);
  const QDateTime before = QDateTime::currentDateTime().addSecs(-LeftoverSeconds);
  for (const QFileInfo& f : folder.entryInfoList({QStringLiteral("*.zavik-*")}, QDir::Files | QDir::Hidden))
    if (f.fileName().startsWith(prefix) && !f.isSymLink() && f.lastModified() < before) QFile::remove(f.filePath());
}

[[noreturn]] void Fail(const char* What, const QString& File, int Error) {
  throw EInOutError(QStringLiteral("Cannot %1 file \"%2\". %3")
                        .arg(QLatin1String(What), File, QString::fromLocal8Bit(std::strerror(Error))));
}

// All of Bytes, through interruptions and short writes; false with errno.
bool WriteAll(int Fd, const QByteArray& Bytes) {
  const char* at = Bytes.constData();
  qsizetype left = Bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(Fd, at, std::size_t(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
    left -= n;
  }
  return true;
}

// A name a save made, removed with it unless the save keeps the file.
struct TOwnedName {
  QString Name;
  TOwnedName() = default;
  TOwnedName(const TOwnedName&) = delete;
  TOwnedName& operator=(const TOwnedName&) = delete;
  ~TOwnedName() {
    if (!Name.isEmpty()) ::unlink(Native(Name).constData());
  }
};

struct TDescriptor {
  int Fd = -1;
  TDescriptor() = default;
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  ~TDescriptor() {
    if (Fd >= 0) ::close(Fd);
  }
};

// One file of the group: its new bytes in a file beside its target, and the
// target as it was, to be put back.
class TPendingFile {
public:
  // The new bytes written and on the disk, in a file without a name where
  // the file system has such files, so that a save killed meanwhile leaves
  // nothing; else under a temporary name.
  TPendingFile(const QString& FileName, const QByteArray& Bytes) : FName(FileName), FBytes(Bytes) {
    const QFileInfo info(FileName);
    FTarget = info.isSymLink() ? info.symLinkTarget() : FileName;
    RemoveLeftovers(FTarget);
    struct stat st {};
    FExisted = ::stat(Native(FTarget).constData(), &st) == 0 && S_ISREG(st.st_mode);
    if (FExisted) {
      if (::access(Native(FTarget).constData(), W_OK) != 0) Fail("write", FName, errno);
      FMode = st.st_mode & 07777;
    }
    FFile.Fd = ::open(Native(QFileInfo(FTarget).absolutePath()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, FMode);
    if (FFile.Fd < 0) {
      WriteNamed();
    } else {
      Write();
    }
  }
  TPendingFile(const TPendingFile&) = delete;
  TPendingFile& operator=(const TPendingFile&) = delete;

  const QString& Name() const { return FName; }

  // Just before the renames: a second name for the file the new one
  // replaces, and a name for the new one.
  void Stage() {
    if (FExisted) KeepOld();
    if (FTemporary.Name.isEmpty()) NameUnnamed();
  }

  // The new file in place of the target; false with errno.
  bool Replace() {
    if (::rename(Native(FTemporary.Name).constData(), Native(FTarget).constData()) != 0) return false;
    FTemporary.Name.clear();
    return true;
  }

  // After a later file of the group failed: the target as it was.
  void PutBack() {
    if (!FExisted) {
      ::unlink(Native(FTarget).constData());
    } else if (!FBackup.Name.isEmpty()) {
      if (::rename(Native(FBackup.Name).constData(), Native(FTarget).constData()) == 0) FBackup.Name.clear();
    } else {
      try {
        TPendingFile old(FTarget, *FOld);
        old.Stage();
        old.Replace();
      } catch (const EInOutError&) {
        // The disk takes nothing more: the new file has to stay.
      }
    }
  }

private:
  QString NewName() const {
    return QFileInfo(FTarget).absoluteDir().filePath(TemporaryPrefix(FTarget)) +
           QString::number(QRandomGenerator::global()->generate64(), 36);
  }

  // On the disk before any file of the group is renamed, so that what is
  // renamed is whole even after a power cut.
  void Write() {
    if (FExisted) ::fchmod(FFile.Fd, FMode);
    if (!WriteAll(FFile.Fd, FBytes) || ::fsync(FFile.Fd) != 0) Fail("write", FName, errno);
  }

  void WriteNamed() {
    ::close(FFile.Fd);
    FFile.Fd = -1;
    for (int attempt = 0; FFile.Fd < 0; ++attempt) {
      FTemporary.Name = NewName();
      FFile.Fd = ::open(Native(FTemporary.Name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, FMode);
      if (FFile.Fd < 0) {
        const int error = errno;
        FTemporary.Name.clear();
        if (error != EEXIST || attempt == 100) Fail("create", FName, error);
      }
    }
    Write();
  }

  // The unnamed file linked beside its target: through its descriptor, or
  // where the system keeps no such links, written again under a name.
  void NameUnnamed() {
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(FFile.Fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
      const QString name = NewName();
      if (::linkat(FFile.Fd, "", AT_FDCWD, Native(name).constData(), AT_EMPTY_PATH) == 0 ||
          ::linkat(AT_FDCWD, path.constData(), AT_FDCWD, Native(name).constData(), AT_SYMLINK_FOLLOW) == 0) {
        FTemporary.Name = name;
        return;
      }
      if (errno != EEXIST) break;
    }
    WriteNamed();
  }

  // A second name for the file the new one replaces: it is put back with one
  // rename, and the rename over it frees nothing, so that the files of the
  // group are renamed in the least time. Where the file system has no such
  // names, its bytes.
  void KeepOld() {
    for (int attempt = 0; attempt < 100; ++attempt) {
      FBackup.Name = NewName();
      if (::link(Native(FTarget).constData(), Native(FBackup.Name).constData()) == 0) return;
      const int error = errno;
      FBackup.Name.clear();
      if (error != EEXIST) break;
    }
    QFile old(FTarget);
    if (!old.open(QIODevice::ReadOnly)) Fail("read", FName, EACCES);
    FOld = old.readAll();
  }

  QString FName;    // as the caller names it
  QByteArray FBytes;
  QString FTarget;  // the file written: FName, or where its link points
  bool FExisted = false;  // the target was a file
  mode_t FMode = 0666;    // the target's; a new file's narrowed by the user's umask
  TDescriptor FFile;       // the new file while it is written
  TOwnedName FTemporary;   // its name until it is renamed
  TOwnedName FBackup;      // the target's second name, until the group is in place
  std::optional<QByteArray> FOld;  // the target's bytes, where it has none
};

}  // namespace

void ReplaceFilesTogether(const std::vector<TFileBytes>& Files) {
  std::vector<std::unique_ptr<TPendingFile>> pending;
  for (const TFileBytes& f : Files) pending.push_back(std::make_unique<TPendingFile>(f.FileName, f.Bytes));
  for (auto& p : pending) p->Stage();
  for (std::size_t i = pending.size(); i-- > 0;) {
    if (pending[i]->Replace()) continue;
    const int error = errno;
    for (std::size_t j = i + 1; j < pending.size(); ++j) pending[j]->PutBack();
    Fail("write", pending[i]->Name(), error);
  }
}

QByteArray BytesDigest(const QByteArray& Bytes) {
  return QCryptographicHash::hash(Bytes, QCryptographicHash::Sha256);
}

QByteArray FileDigest(const QString& FileName) {
  QFile file(FileName);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) return {};
  return hash.result();
}

}  // namespace zavik

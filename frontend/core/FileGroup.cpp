#include "core/FileGroup.h"

#include "controls/Exceptions.h"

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

// One file of the group: its new bytes in a temporary file beside its
// target, and what the target held before, to be put back.
class TPendingFile {
public:
  TPendingFile(const QString& FileName, const QByteArray& Bytes) : FName(FileName) {
    const QFileInfo info(FileName);
    FTarget = info.isSymLink() ? info.symLinkTarget() : FileName;
    RemoveLeftovers(FTarget);
    struct stat st {};
    mode_t mode = 0666;  // narrowed by the user's umask
    bool keepMode = false;
    if (::stat(Native(FTarget).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
      if (::access(Native(FTarget).constData(), W_OK) != 0) Fail("write", FName, errno);
      QFile old(FTarget);
      if (!old.open(QIODevice::ReadOnly)) Fail("read", FName, EACCES);
      FOld = old.readAll();
      mode = st.st_mode & 07777;
      keepMode = true;
    }
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
      FTemporary = QFileInfo(FTarget).absoluteDir().filePath(TemporaryPrefix(FTarget)) +
                   QString::number(QRandomGenerator::global()->generate64(), 36);
      fd = ::open(Native(FTemporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (fd < 0 && (errno != EEXIST || attempt == 100)) {
        const int error = errno;
        FTemporary.clear();
        Fail("create", FName, error);
      }
    }
    if (keepMode) ::fchmod(fd, mode);
    // On the disk before any file of the group is renamed, so that what is
    // renamed is whole even after a power cut.
    const bool written = WriteAll(fd, Bytes) && ::fsync(fd) == 0;
    int error = errno;
    const bool closed = ::close(fd) == 0;
    if (written && closed) return;
    if (!closed && written) error = errno;
    ::unlink(Native(FTemporary).constData());
    FTemporary.clear();
    Fail("write", FName, error);
  }
  ~TPendingFile() {
    if (!FTemporary.isEmpty()) ::unlink(Native(FTemporary).constData());
  }
  TPendingFile(const TPendingFile&) = delete;
  TPendingFile& operator=(const TPendingFile&) = delete;

  const QString& Name() const { return FName; }

  // The new file in place of the target; false with errno.
  bool Replace() {
    if (::rename(Native(FTemporary).constData(), Native(FTarget).constData()) != 0) return false;
    FTemporary.clear();
    return true;
  }

  // After a later file of the group failed: the target as it was.
  void PutBack() {
    if (!FOld) {
      ::unlink(Native(FTarget).constData());
      return;
    }
    try {
      TPendingFile(FTarget, *FOld).Replace();
    } catch (const EInOutError&) {
      // The disk takes nothing more: the new file has to stay.
    }
  }

private:
  QString FName;       // as the caller names it
  QString FTarget;     // the file written: FName, or where its link points
  QString FTemporary;  // the new bytes until they are renamed
  std::optional<QByteArray> FOld;  // the target's bytes, when it was a file
};

}  // namespace

void ReplaceFilesTogether(const std::vector<TFileBytes>& Files) {
  std::vector<std::unique_ptr<TPendingFile>> pending;
  for (const TFileBytes& f : Files) pending.push_back(std::make_unique<TPendingFile>(f.FileName, f.Bytes));
  for (std::size_t i = pending.size(); i-- > 0;) {
    if (pending[i]->Replace()) continue;
    const int error = errno;
    for (std::size_t j = i + 1; j < pending.size(); ++j) pending[j]->PutBack();
    Fail("write", pending[i]->Name(), error);
  }
}

}  // namespace zavik

#pragma once
// Files that belong together, a deck and its side files, replaced together.
// Each file is first written whole, and flushed to the disk, as a new file
// beside its target, without a name where the file system allows it; only
// then are the new files named and, with a second name kept for each old
// one, renamed over their targets back to back. A rename that fails puts
// back the files renamed before it. A save cut short while the files are
// written (the program killed, the disk full) leaves the old files untouched
// and one that fails at a rename leaves them as they were, so the files on
// the disk are always of one save: the old or the new, but for the few
// microseconds between two renames.

#include <QByteArray>
#include <QString>

#include <vector>

namespace zavik {

struct TFileBytes {
  QString FileName;
  QByteArray Bytes;
};

// Replaces the files. The first is the one the group stands for (the deck):
// it is written first, so that a folder or a disk that takes nothing is
// reported with its name, and renamed last, so that the group is replaced
// once it is in place. A file reached through a symbolic link is written
// where the link points, and the link stays; a new file takes the
// permissions of the one it replaces (a new one the user's default). An
// existing file that may not be written is refused. Failure raises
// EInOutError, naming the file and the system's reason: none of the files is
// then replaced and no temporary file remains. Temporary files that a save
// killed while it wrote left beside the files are removed, once they are
// older than any save takes.
void ReplaceFilesTogether(const std::vector<TFileBytes>& Files);

// The fingerprint (SHA-256) by which the program tells whether a file still
// holds the bytes it read, wrote or ran: the deck, the plot data. A file that
// cannot be read has none (empty).
QByteArray BytesDigest(const QByteArray& Bytes);
QByteArray FileDigest(const QString& FileName);

}  // namespace zavik

/*
 * Builds save-file dialogs and writes pictures as BMP files. AskSaveFileName runs a modal save
 * dialog that can start at a preset folder and file name. FileBeside derives such a preset from a
 * reference file, a tag and a suffix. SaveDialogBeside binds the two into a TAskFileName callback
 * that works out the preset afresh on every call. WriteBitmapFile writes through QSaveFile: it
 * encodes RGB555 pictures itself and hands every other format to Qt's BMP writer.
 */
#include "controls/SaveFiles.h"

#include <QDataStream>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace zavik {

QString AskSaveFileName(QWidget* Parent, const QString& Caption, const QString& Filter,
                        const QString& Suffix, bool ConfirmOverwrite, const QString& Preset) {
  QFileDialog dialog(Parent, Caption, QString(), Filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(Suffix);
  // Qt's option turns the prompt off, so it takes the negation of ConfirmOverwrite.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !ConfirmOverwrite);
  if (!Preset.isEmpty()) {
    const QFileInfo preset(Preset);
    // A relative preset keeps the dialog's default folder and only fills in the name: "a/b.txt"
    // selects just "b.txt".
    if (preset.isAbsolute()) dialog.setDirectory(preset.absolutePath());
    dialog.selectFile(preset.fileName());
  }
  // Both a cancel and an empty selection give an empty string, which callers read as cancelled.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString FileBeside(const QString& File, const QString& Tag, const QString& Suffix) {
  const QString name = Tag + QLatin1Char('.') + Suffix;
  if (File.isEmpty()) return name;
  const QFileInfo file(File);
  // For example, File "/p/proj.v1.dat", Tag "plot" and Suffix "png" give completeBaseName
  // "proj.v1", so the result is "/p/proj.v1-plot.png".
  return file.absoluteDir().filePath(file.completeBaseName() + QLatin1Char('-') + name);
}

TAskFileName SaveDialogBeside(QWidget* Parent, std::function<QString()> File, const QString& Tag) {
  return [Parent, File = std::move(File), Tag](const QString& Caption, const QString& Filter,
                                                const QString& Suffix, bool ConfirmOverwrite) {
    // File is called at each question, so the preset follows the current file. An empty Suffix
    // gives no preset.
    return AskSaveFileName(Parent, Caption, Filter, Suffix, ConfirmOverwrite,
                           Suffix.isEmpty() ? QString() : FileBeside(File ? File() : QString(), Tag, Suffix));
  };
}

namespace {

// A BMP of 16 bits per pixel, 5 each of red, green and blue from the top bit
// down as RGB555 holds them, the rows from the bottom up; Qt's writer would
// widen it to 24.
QByteArray HighColorBitmap(const QImage& Picture) {
  const qint32 width = Picture.width(), height = Picture.height();
  // For example, width 3 gives 6 pixel bytes, and (6 + 3) / 4 * 4 = 8, so each row carries 2 bytes
  // of padding.
  const quint32 row = quint32(width * 2 + 3) / 4 * 4;  // rows end on four bytes
  // The 14-byte file header plus the 40-byte info header come first; the pixels follow directly,
  // with no palette.
  const quint32 offset = 14 + 40;
  QByteArray out;
  QDataStream s(&out, QIODevice::WriteOnly);
  s.setByteOrder(QDataStream::LittleEndian);
  s << quint16(0x4D42) << quint32(offset + row * quint32(height)) << quint32(0) << offset;
  s << quint32(40) << width << height << quint16(1) << quint16(16) << quint32(0) << row * quint32(height)
    << qint32(Picture.dotsPerMeterX()) << qint32(Picture.dotsPerMeterY()) << quint32(0) << quint32(0);
  for (int y = height - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const quint16*>(Picture.constScanLine(y));
    for (int x = 0; x < width; ++x) s << line[x];
    for (quint32 pad = quint32(width) * 2; pad < row; ++pad) s << quint8(0);
  }
  return out;
}

}  // namespace

bool WriteBitmapFile(const QString& FileName, const QImage& Picture) {
  if (Picture.isNull()) return false;
  QSaveFile file(FileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  bool written = false;
  // Only RGB555 takes the hand-built path, since its 16-bit scan lines are copied as they stand.
  if (Picture.format() == QImage::Format_RGB555) {
    const QByteArray bytes = HighColorBitmap(Picture);
    written = file.write(bytes) == bytes.size();
  } else {
    written = QImageWriter(&file, "BMP").write(Picture);
  }
  if (!written) {
    // Dropping the temporary file leaves any existing file at FileName untouched.
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace zavik

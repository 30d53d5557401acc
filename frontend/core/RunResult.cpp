/*
 * Turns the engine's exit status and the report file into the message shown after an analysis run,
 * with flags for completion, for a warning and for offering the report. A completed run can still
 * warn when the last non-blank line of the report holds the engine's frequency-line warning; only
 * the tail of the report is read to find it. Every other status is a warning: a file failure lists
 * the engine's failure lines, and the rest point to the report when one exists. Lines of a message
 * are separated by '\r'.
 */
#include "core/RunResult.h"

#include "core/AnalysisRun.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace zavik {
namespace {

// The end of a report that holds its last line, however long the report.
constexpr qint64 kTailBytes = 4096;

QString LastLine(const QString& FileName) {
  QFile f(FileName);
  if (!f.open(QIODevice::ReadOnly)) return {};
  // Files smaller than the tail are read from the start; a line cut at the tail's start does not
  // matter, since only the last line is wanted.
  f.seek(std::max<qint64>(0, f.size() - kTailBytes));
  const QList<QByteArray> lines = f.readAll().split('\n');
  // Scanning from the end skips the empty piece after a final newline and any blank lines; a CR
  // left by CRLF endings is ignored by the test but kept in the returned text.
  for (auto it = lines.crbegin(); it != lines.crend(); ++it)
    if (!it->trimmed().isEmpty()) return QString::fromLatin1(*it);
  return {};
}

}  // namespace

std::optional<TReportWarning> ReportWarning(const QString& ReportFile) {
  // "*** WARNING -   3 OF  120 FREQUENCY LINES" matches with 3 and 120; \s+ accepts any spacing,
  // and the pattern may sit anywhere in the line.
  static const QRegularExpression warning(
      QStringLiteral(R"(\*\*\* WARNING -\s+(\d+) OF\s+(\d+) FREQUENCY LINES)"));
  const QRegularExpressionMatch m = warning.match(LastLine(ReportFile));
  if (!m.hasMatch()) return std::nullopt;
  return TReportWarning{m.captured(1).toInt(), m.captured(2).toInt()};
}

TRunResult RunResult(int Status, const QString& ReportFile, bool Transient, const QStringList& FailureLines) {
  TRunResult result;
  const bool report = QFile::exists(ReportFile);
  if (Status == int(TEngineStatus::Completed)) {
    result.Completed = true;
    result.Message = TAnalysisRun::CompletedMessage;
    // The time history of a transient load is a table of the report: the
    // plot data hold no curve of it.
    if (Transient && report) {
      result.Message += QStringLiteral("\r\rThe time history of the response to the transient load is in the "
                                       "report; the Graphics menu has no plot of it:\r") +
                        ReportFile;
      result.OfferReport = true;
    }
    // The warning is looked for only when a report exists, and it can come on top of the transient
    // note.
    if (const auto w = report ? ReportWarning(ReportFile) : std::nullopt) {
      result.Message += QStringLiteral("\r\rWarning: %1 of the %2 frequency lines hold stiffness and damping "
                                       "constants that no passive foundation has; the report names them.")
                            .arg(w->Warned)
                            .arg(w->Lines);
      result.OfferReport = true;
      result.Warning = true;
    }
    return result;
  }
  // Every status other than Completed is a warning.
  result.Warning = true;
  if (Status == int(TEngineStatus::FileFailed)) {
    // The report, if any, is an earlier run's: it says nothing of this one.
    result.Message = QStringLiteral("The analysis did not complete: the report or the plot data could not be "
                                    "written.\r") +
                     (FailureLines.isEmpty() ? QStringLiteral("The engine did not say which file.")
                                             : FailureLines.join(QLatin1Char('\r'))) +
                     QStringLiteral("\rAny report and plot data of an earlier run are left as they were.");
    // Returning here leaves OfferReport false, so an old report is not offered.
    return result;
  }
  switch (Status) {
    case int(TEngineStatus::Stopped):
      result.Message = QStringLiteral("The analysis did not complete: the deck stopped (at STOP, or at its end) "
                                      "before the analysis.");
      break;
    case int(TEngineStatus::FatalError):
      result.Message = QStringLiteral("The analysis did not complete: the engine refused the input, or could "
                                      "compute no result from it.");
      break;
    default:
      // An unknown status is shown by its number.
      result.Message = QStringLiteral("The analysis did not complete (the engine returned %1).").arg(Status);
      break;
  }
  if (report) {
    result.Message += QStringLiteral("\rThe report says why:\r") + ReportFile;
    result.OfferReport = true;
  } else {
    result.Message += QStringLiteral("\rThe engine wrote no report.");
  }
  return result;
}

}  // namespace zavik

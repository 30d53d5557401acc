/*
 * Turns the engine's centre-of-gravity amplitudes into curves at a reference point and writes them
 * out. AmplitudeUnitFactor gives the factor F that brings project lengths into the shown unit.
 * AmplitudeCurves applies F to the C.G. and to the translations before adding the rotation term.
 * AmplitudeExportLines formats the curves under the point they were taken at, and
 * WriteAmplitudeFile stores those lines.
 */
#include "plots/AmplitudeData.h"

#include "plots/PlotText.h"

#include <QSaveFile>

#include <algorithm>

namespace zavik {

long double AmplitudeUnitFactor(TUnits Shown, TUnits ProjectUnits) {
  if (Shown == ProjectUnits) return 1;
  return Shown == TUnits::SI ? MetresPerFoot : 1 / MetresPerFoot;
}

std::array<std::vector<TFloatPoint>, 3> AmplitudeCurves(const TGraphPlot& Displacements,
                                                        const TGraphPlot& Rotations, const TPoint3& Reference,
                                                        const TPoint3& CG, long double F, bool Rotation) {
  std::array<std::vector<TFloatPoint>, 3> curves;
  // Curves 0 to 2 of both plots are read below, so either plot having fewer than three yields
  // three empty curves.
  if (Displacements.LineCount() < 3 || Rotations.LineCount() < 3) return curves;
  // The count ends as the shortest of the six curves, so no read goes past the end of any of them.
  int n = Displacements.PointCount();
  for (int k = 0; k < 3; ++k)
    n = std::min({n, Displacements.Line(k).PointCount(), Rotations.Line(k).PointCount()});
  // Reference is already in the shown unit, so only the C.G. is scaled by F, and the lever arm
  // comes out in the shown unit.
  const long double dX = Reference.X - CG.X * F;
  const long double dY = Reference.Y - CG.Y * F;
  const long double dZ = Reference.Z - CG.Z * F;
  for (auto& c : curves) c.reserve(std::size_t(std::max(n, 0)));
  for (int i = 0; i < n; ++i) {
    // The frequency is taken from the first translation curve only; the rotation curves' X values
    // are not read.
    const long double frequency = Displacements.Point(0, i).X;
    const long double tx = Rotations.Point(0, i).Y, ty = Rotations.Point(1, i).Y, tz = Rotations.Point(2, i).Y;
    // In rotation mode these radians go out as they are, not scaled by F.
    long double D[3] = {tx, ty, tz};
    if (!Rotation) {
      const long double ux = Displacements.Point(0, i).Y * F;
      const long double uy = Displacements.Point(1, i).Y * F;
      const long double uz = Displacements.Point(2, i).Y * F;
      // The rotation term is d × θ, taken componentwise. With dY = 2, tz = 0.001 and the other
      // terms zero, D[0] = ux + 0.002.
      D[0] = ux + dY * tz - dZ * ty;
      D[1] = uy + dZ * tx - dX * tz;
      D[2] = uz + dX * ty - dY * tx;
    }
    for (std::size_t k = 0; k < 3; ++k) curves[k].push_back({frequency, D[k]});
  }
  return curves;
}

QStringList AmplitudeExportLines(const std::array<std::vector<TFloatPoint>, 3>& Curves, const TPoint3& Reference,
                                 bool English, bool Rotation) {
  const QString unit = English ? QStringLiteral("ft") : QStringLiteral("m");
  QStringList lines;
  lines << QStringLiteral("Reference Point");
  lines << QStringLiteral("X= %1 %4, Y= %2 %4, Z= %3 %4")
               .arg(ExponentText(Reference.X), ExponentText(Reference.Y), ExponentText(Reference.Z), unit);
  if (Rotation) {
    // The units row starts with a comma, so its blank lies under the "n" column.
    lines << QStringLiteral("n,Frequency,Rot_x,Rot_y,Rot_z") << QStringLiteral(",Hz,rad,rad,rad");
  } else {
    lines << QStringLiteral("n,Frequency,Disp_x,Disp_y,Disp_z") << QStringLiteral(",Hz,%1,%1,%1").arg(unit);
  }
  // Rows stop at the shortest curve.
  const std::size_t n = std::min({Curves[0].size(), Curves[1].size(), Curves[2].size()});
  for (std::size_t i = 0; i < n; ++i) {
    QString row = QString::number(i + 1) + QLatin1Char(',') + ExponentText(Curves[0][i].X);
    for (const auto& c : Curves) row += QLatin1Char(',') + ExponentText(c[i].Y);
    lines << row;
  }
  return lines;
}

bool WriteAmplitudeFile(const QString& FileName, const QStringList& Lines) {
  // QSaveFile writes to a temporary file. cancelWriting drops it, and only commit replaces the
  // target, so a failed write leaves any old file as it was.
  QSaveFile file(FileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  for (const QString& line : Lines) {
    const QByteArray bytes = line.toLatin1() + "\r\n";
    if (file.write(bytes) != bytes.size()) {
      file.cancelWriting();
      return false;
    }
  }
  return file.commit();
}

}  // namespace zavik

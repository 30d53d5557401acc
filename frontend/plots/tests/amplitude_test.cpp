// The response at a reference point: the rigid-body transfer against hand
// calculations, the unit factor, and the export of an example's run line by
// line.
#include "ExampleRuns.h"

#include "plots/AmplitudeData.h"
#include "plots/ResultPlots.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zavik {
namespace {

// Response plots of one frequency (2 Hz) with translations U and rotations R.
void FillResponse(TResultPlots& Plots, const TPoint3& U, const TPoint3& R) {
  // Both plots get three lines of one point each; line k holds direction k (X, Y, Z), so
  // AmplitudeCurves can pair translation k of pltDxyzR with rotation k of pltMxyzR at the same
  // frequency.
  for (TGraphPlot* p : {&Plots.pltDxyzR, &Plots.pltMxyzR}) {
    p->SetLineCount(3);
    p->SetPointCount(1);
  }
  const long double u[3] = {U.X, U.Y, U.Z}, r[3] = {R.X, R.Y, R.Z};
  for (int k = 0; k < 3; ++k) {
    Plots.pltDxyzR.Point(k, 0) = {2, u[k]};
    Plots.pltMxyzR.Point(k, 0) = {2, r[k]};
  }
}

void ExpectPoint(const std::array<std::vector<TFloatPoint>, 3>& Curves, double X, double Y, double Z) {
  // Only the first curve's length is asserted; the loop then reads the single point of each of the
  // three curves, with a tolerance of 1e-15 on Y.
  ASSERT_EQ(Curves[0].size(), 1u);
  const double expected[3] = {X, Y, Z};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(double(Curves[k][0].X), 2);
    EXPECT_NEAR(double(Curves[k][0].Y), expected[k], 1e-15) << "direction " << k;
  }
}

TEST(AmplitudeTransferTest, RigidBodyRuleByHand) {
  TResultPlots plots;
  FillResponse(plots, {0.01L, 0.02L, 0.03L}, {0.001L, 0.002L, 0.003L});
  // d = (2, 4, 7) - (1, 2, 3) = (1, 2, 4):
  //   Dx = 0.01 + 2(0.003) - 4(0.002) = 0.008
  //   Dy = 0.02 + 4(0.001) - 1(0.003) = 0.021
  //   Dz = 0.03 + 1(0.002) - 2(0.001) = 0.030
  ExpectPoint(AmplitudeCurves(plots.pltDxyzR, plots.pltMxyzR, {2, 4, 7}, {1, 2, 3}, 1, false), 0.008, 0.021, 0.030);
  // At the C.G. the translations themselves; rotations are never scaled.
  ExpectPoint(AmplitudeCurves(plots.pltDxyzR, plots.pltMxyzR, {1, 2, 3}, {1, 2, 3}, 1, false), 0.01, 0.02, 0.03);
  // With the last argument true the result is the rotations themselves: neither a far reference
  // point (9, 9, 9) nor the factor 0.3048 changes them.
  ExpectPoint(AmplitudeCurves(plots.pltDxyzR, plots.pltMxyzR, {9, 9, 9}, {1, 2, 3}, 0.3048L, true), 0.001, 0.002,
              0.003);
}

TEST(AmplitudeTransferTest, OneUnitAboveTheCentreWithOnlyRotationAboutX) {
  TResultPlots plots;
  FillResponse(plots, {0.01L, 0.02L, 0.03L}, {0.001L, 0, 0});
  // Project in feet shown in metres: the C.G. (1, 2, 3) ft is (0.3048,
  // 0.6096, 0.9144) m; the point 1 m above it.
  const long double f = AmplitudeUnitFactor(TUnits::SI, TUnits::English);
  // Traced: the C.G. (1, 2, 3) times f = 0.3048 is (0.3048, 0.6096, 0.9144), so d = (0, 0, 1);
  // translations are scaled by f and rotations are not, so Dy = 0.02(0.3048) + 0.001(1), while Dx
  // and Dz get no rotation term because Ry = Rz = 0 and Rx meets dy = 0.
  const auto c = AmplitudeCurves(plots.pltDxyzR, plots.pltMxyzR, {0.3048L, 0.6096L, 1.9144L}, {1, 2, 3}, f, false);
  ExpectPoint(c, 0.01 * 0.3048, 0.02 * 0.3048 + 0.001, 0.03 * 0.3048);
}

TEST(AmplitudeTransferTest, UnitFactorBetweenFeetAndMetres) {
  // The first argument is the system shown and the second the project's: the same system gives 1,
  // metres shown for a feet project give 0.3048, and the reverse gives its inverse, 1/0.3048.
  EXPECT_EQ(AmplitudeUnitFactor(TUnits::English, TUnits::English), 1);
  EXPECT_EQ(AmplitudeUnitFactor(TUnits::SI, TUnits::SI), 1);
  EXPECT_EQ(AmplitudeUnitFactor(TUnits::SI, TUnits::English), 0.3048L);
  EXPECT_NEAR(double(AmplitudeUnitFactor(TUnits::English, TUnits::SI)), 3.280839895013123, 1e-14);
}

TEST(AmplitudeTransferTest, WithoutResponseDataTheExportHasItsFourHeaderLines) {
  TResultPlots plots;
  // A default TResultPlots has no response points, so the curves are empty and the export stops
  // after its four header lines; with the third argument true the reference point and the columns
  // are in ft.
  const auto c = AmplitudeCurves(plots.pltDxyzR, plots.pltMxyzR, {1, 1, 1}, {0, 0, 0}, 1, false);
  EXPECT_TRUE(c[0].empty());
  EXPECT_EQ(AmplitudeExportLines(c, {1, 1, 1}, true, false),
            (QStringList{QStringLiteral("Reference Point"),
                         QStringLiteral("X=  1.00000000000000E+0000 ft, Y=  1.00000000000000E+0000 ft, "
                                        "Z=  1.00000000000000E+0000 ft"),
                         QStringLiteral("n,Frequency,Disp_x,Disp_y,Disp_z"), QStringLiteral(",Hz,ft,ft,ft")}));
}

// Independent of the code's formatter: sign or blank, 15 digits, a
// four-digit exponent.
std::string Fixed23(long double V) {
  char mantissa[64];
  // "% .14Le" gives a blank or '-', one digit and fourteen decimals; the exponent after 'e' is
  // then rewritten as E, a sign and four digits by "%+05d". Example: 0.75 gives "
  // 7.50000000000000e-01", then " 7.50000000000000" + "E-0001".
  std::snprintf(mantissa, sizeof mantissa, "% .14Le", V);
  std::string s(mantissa);
  const std::size_t e = s.find('e');
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%+05d", std::stoi(s.substr(e + 1)));
  return s.substr(0, e) + exponent;
}

// The response records of a ".kqp" file: omega and six amplitudes per line,
// read here on their own.
std::vector<std::vector<long double>> ResponseRecords(const QString& Name) {
  std::vector<std::vector<long double>> records;
  std::ifstream in(Name.toStdString());
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<long double> r;
    // Each whitespace-separated word is read with strtold; only lines of exactly seven numbers are
    // kept, so headers and other lines drop out.
    for (std::string w; words >> w;) r.push_back(std::strtold(w.c_str(), nullptr));
    if (r.size() == 7) records.push_back(r);
  }
  return records;
}

TEST(AmplitudeExportTest, AnExampleRunIsWrittenLineByLine) {
  const TExampleRuns& runs = TExampleRuns::Get();
  ASSERT_TRUE(runs.Error.isEmpty()) << runs.Error.toStdString();
  const QString kqp = runs.PlotFile(QStringLiteral("half-space-harmonic.kqd"));
  TResultPlots plots;
  ASSERT_TRUE(plots.LoadPlotFile(kqp, TUnits::SI));
  const auto records = ResponseRecords(kqp);
  ASSERT_EQ(int(records.size()), plots.pltDxyzR.PointCount());

  // The C.G. of the example is 0.75 m above the base centre; the reference
  // point is the C.G. itself, shown in metres.
  const TPoint3 cg{0, 0, 0.75L};
  for (bool rotation : {false, true}) {
    SCOPED_TRACE(rotation ? "rotation" : "displacement");
    const QStringList lines = AmplitudeExportLines(
        AmplitudeCurves(plots.pltDxyzR, plots.pltMxyzR, cg, cg, 1, rotation), cg, false, rotation);
    ASSERT_EQ(lines.size(), 4 + int(records.size()));
    EXPECT_EQ(lines[0], QStringLiteral("Reference Point"));
    EXPECT_EQ(lines[1], QStringLiteral("X=  0.00000000000000E+0000 m, Y=  0.00000000000000E+0000 m, "
                                       "Z=  7.50000000000000E-0001 m"));
    EXPECT_EQ(lines[2], rotation ? QStringLiteral("n,Frequency,Rot_x,Rot_y,Rot_z")
                                 : QStringLiteral("n,Frequency,Disp_x,Disp_y,Disp_z"));
    EXPECT_EQ(lines[3], rotation ? QStringLiteral(",Hz,rad,rad,rad") : QStringLiteral(",Hz,m,m,m"));
    for (std::size_t i = 0; i < records.size(); ++i) {
      const auto& r = records[i];
      const std::size_t first = rotation ? 4 : 1;
      // Column 0 of a record divided by 6.2832 gives the frequency in Hz; columns 1 to 3 are the
      // displacements and 4 to 6 the rotations, and the row number n counts from 1.
      const std::string expected = std::to_string(i + 1) + "," + Fixed23(r[0] / 6.2832L) + "," +
                                   Fixed23(r[first]) + "," + Fixed23(r[first + 1]) + "," + Fixed23(r[first + 2]);
      EXPECT_EQ(lines[int(4 + i)].toStdString(), expected);
    }
  }
}

TEST(AmplitudeExportTest, FileHasCrLfLinesAndAFolderThatIsNotThereFails) {
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("amp.txt"));
  // Each line, the last included, must end in CR LF; writing into a folder "none" that does not
  // exist inside the temporary directory must return false.
  ASSERT_TRUE(WriteAmplitudeFile(name, {QStringLiteral("Reference Point"), QStringLiteral("1,2")}));
  QFile f(name);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("Reference Point\r\n1,2\r\n"));
  EXPECT_FALSE(WriteAmplitudeFile(dir.filePath(QStringLiteral("none/amp.txt")), {QStringLiteral("x")}));
}

}  // namespace
}  // namespace zavik

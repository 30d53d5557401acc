// A project converted to the other unit system describes the same foundation
// under the same load: the engine's response to its deck, converted back by
// the units of the response, is the response to the deck before. A value that
// the conversion scales by another unit than the one the analysis takes it in
// (a moment scaled as a force, a spectrum as a force) shows as a response
// that is off by that unit's factor.
#include "EngineRun.h"

#include "controls/NumberFormat.h"
#include "controls/UnitFactors.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zavik {
namespace {

using namespace testing;

// The response of a run: per line of the response table (harmonic: each
// frequency's amplitudes; transient: each time's displacements) or, for a
// random load, once, each degree of freedom's maximum displacement. The first
// three are translations, the other three rotations.
using TResponse = std::vector<std::array<double, 6>>;

std::vector<double> Numbers(const QString& Line) {
  std::vector<double> numbers;
  for (const QString& item : Line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    long double v = 0;
    bool overflow = false;
    if (!TextToFloat(item, v, overflow, QLatin1Char('.'))) return {};
    numbers.push_back(double(v));
  }
  return numbers;
}

TResponse ResponseOf(const QByteArray& Report) {
  TResponse response;
  const QStringList lines = QString::fromLatin1(Report).split(QLatin1Char('\n'));
  const qsizetype peaks = lines.indexOf(QRegularExpression(QStringLiteral(".*PEAK FACTOR \\(G\\).*")));
  if (peaks >= 0) {
    // Degree of freedom, peak factor, maximum displacement.
    std::array<double, 6> maxima{};
    int rows = 0;
    for (qsizetype l = peaks + 1; l < lines.size() && rows < 6; ++l) {
      const std::vector<double> row = Numbers(lines[l]);
      if (row.size() != 3) continue;
      maxima.at(std::size_t(row[0]) - 1) = row[2];
      ++rows;
    }
    EXPECT_EQ(rows, 6);
    response.push_back(maxima);
    return response;
  }
  const qsizetype table = lines.indexOf(QRegularExpression(QStringLiteral(".*FOOTING RESPONSE AMPLITUDES.*")));
  EXPECT_GE(table, 0) << Report.toStdString();
  // Harmonic rows begin with the frequency in Hz and rad/s, transient ones
  // with the time.
  for (qsizetype l = std::max<qsizetype>(table, 0); l < lines.size(); ++l) {
    const std::vector<double> row = Numbers(lines[l]);
    if (row.size() != 7 && row.size() != 8) continue;
    std::array<double, 6> values{};
    std::copy(row.end() - 6, row.end(), values.begin());
    response.push_back(values);
  }
  EXPECT_FALSE(response.empty()) << Report.toStdString();
  return response;
}

// The response in English units of one in SI units: translations in feet.
TResponse InEnglishUnits(TResponse Response) {
  for (auto& row : Response)
    for (std::size_t d = 0; d < 3; ++d) row[d] *= double(FeetPerMetre);
  return Response;
}

// Each value of Actual within Relative of the one of Expected, or, where it
// is small, of a tenth of the largest of its kind, translation or rotation:
// a time history passes through 0, and a response that symmetry makes 0 is
// the rounding of single precision.
void ExpectAlike(const TResponse& Actual, const TResponse& Expected, double Relative) {
  ASSERT_EQ(Actual.size(), Expected.size());
  std::array<double, 2> largest{};  // of the translations, of the rotations
  for (const auto& row : Expected)
    for (std::size_t d = 0; d < 6; ++d) largest[d / 3] = std::max(largest[d / 3], std::abs(row[d]));
  for (std::size_t r = 0; r < Actual.size(); ++r)
    for (std::size_t d = 0; d < 6; ++d) {
      const double scale = std::max(std::abs(Expected[r][d]), 0.1 * largest[d / 3]);
      if (scale == 0) {
        EXPECT_EQ(Actual[r][d], 0) << "line " << r + 1 << ", degree of freedom " << d + 1;
        continue;
      }
      const double error = std::abs(Actual[r][d] - Expected[r][d]) / scale;
      EXPECT_LE(error, Relative) << "line " << r + 1 << ", degree of freedom " << d + 1 << ": " << Actual[r][d]
                                 << " where " << Expected[r][d] << " was expected";
    }
}

// Saves the project as <dir>/<Name>.kqd and runs the engine on it there.
TResponse RunIn(TProgramData& P, const QTemporaryDir& Dir, const char* Name) {
  P.FileName = Dir.filePath(QLatin1String(Name) + QStringLiteral(".kqd"));
  P.SaveToFile();
  const TRun run = RunEngineOn(P.FileName);
  EXPECT_EQ(run.Status, 0) << run.Report.toStdString();
  return ResponseOf(run.Report);
}

// The English run takes gravity as 32.2 ft/s², where 9.8 m/s² is 32.15 ft/s²,
// and a slug as 1/68.364249 Mg, 0.23 % more than it is: the foundation the
// English deck describes differs from the SI one by these roundings, and its
// response by as much, more on the flanks of a resonance.
constexpr double RoundingsOfTheUnitSystems = 0.03;
// Converted back to SI units, the deck gives the numbers of the first to its
// eight digits: the response within a unit of its fifth printed digit.
constexpr double ReadBack = 2e-4;

// A project in SI units on the tables.
using TBuild = std::function<std::unique_ptr<TProgramData>(TProjectTables&)>;

struct ConvertedRun {
  const char* Name;
  TBuild Build;
};
void PrintTo(const ConvertedRun& R, std::ostream* Os) { *Os << R.Name; }

class ConvertedRunTest : public ::testing::TestWithParam<ConvertedRun> {};

TEST_P(ConvertedRunTest, RespondsAsInTheUnitsItWasEnteredIn) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TProjectTables tables;
  const std::unique_ptr<TProgramData> p = GetParam().Build(tables);
  ASSERT_TRUE(p && p->Units == TUnits::SI);
  const TResponse si = RunIn(*p, dir, "si");
  p->ConvertUnits(TUnits::English);
  const TResponse english = RunIn(*p, dir, "english");
  p->ConvertUnits(TUnits::SI);
  const TResponse back = RunIn(*p, dir, "back");
  {
    SCOPED_TRACE("in English units");
    ExpectAlike(english, InEnglishUnits(si), RoundingsOfTheUnitSystems);
  }
  {
    SCOPED_TRACE("in SI units again");
    ExpectAlike(back, si, ReadBack);
  }
}

// A shipped example, edited.
TBuild Example(const char* Stem, std::function<void(TProjectTables&)> Edit = nullptr) {
  return [Stem, Edit](TProjectTables& Tables) {
    QString message;
    auto p = TProgramData::CreateFromFile(
        Tables, QStringLiteral(ZAV_EXAMPLES_DIR "/%1.kqd").arg(QLatin1String(Stem)), message);
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    if (Edit) Edit(Tables);
    return p;
  };
}

// A sample project of the tests, in SI units.
TBuild Sample(TSystem System, TLoad Load) {
  return [System, Load](TProjectTables& Tables) {
    auto p = std::make_unique<TProgramData>(Tables);
    FillProject(*p, System, Load, 2);
    return p;
  };
}

// The transient example's vertical blow turned into a moment about Y, of
// the same amplitudes (up to 100 kN-m).
void BlowAboutY(TProjectTables& T) { CellOf(T.TLoadtype, TTLoadtypeColumn::Direction, 0)->SetInteger(5); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Projects, ConvertedRunTest, ::testing::Values(
  ConvertedRun{"RandomExample",           Example("half-space-random")},
  ConvertedRun{"TransientExample",        Example("half-space-transient")},
  ConvertedRun{"TransientMomentExample",  Example("half-space-transient", BlowAboutY)},
  ConvertedRun{"HarmonicExample",         Example("half-space-harmonic")},
  ConvertedRun{"StratumExample",          Example("stratum-rectangular")},
  ConvertedRun{"SinglePileExample",       Example("single-pile")},
  ConvertedRun{"PileGroupExample",        Example("pile-group-battered")},
  ConvertedRun{"MultilayerExample",       Example("multilayer-column")},
  ConvertedRun{"MultilayerTorsion",       Sample(TSystem::Multilayer, TLoad::Harmonic)},
  ConvertedRun{"PileRandom",              Sample(TSystem::PileEmbedded, TLoad::Random)},
  ConvertedRun{"StratumTransient",        Sample(TSystem::Stratum, TLoad::Transient)},
  ConvertedRun{"HalfSpaceQuadratic",      Sample(TSystem::HalfSpace, TLoad::Quadratic)}),
  [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

}  // namespace
}  // namespace zavik

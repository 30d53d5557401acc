#pragma once
// Projects for the view tests: the example decks read as the program reads
// them, and small hand-made projects whose pictures are worked out by hand.

#include "core/ProgramData.h"

#include <gtest/gtest.h>

#include <QString>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>

namespace zavik::testing {

// One project with its tables; only one set of tables may live at a time.
struct TViewProject {
  TProjectTables Tables;
  std::unique_ptr<TProgramData> Project;

  TProgramData& P() { return *Project; }
  TProjectTables& T() { return Tables; }
};

// An example deck of examples/, read whole.
inline std::unique_ptr<TViewProject> Example(const char* Name) {
  auto v = std::make_unique<TViewProject>();
  QString message;
  v->Project = TProgramData::CreateFromFile(
      v->Tables, QStringLiteral(ZAV_EXAMPLES_DIR "/%1.kqd").arg(QLatin1String(Name)), message);
  EXPECT_TRUE(message.isEmpty()) << Name << ": " << message.toStdString();
  return v;
}

// A test name for an example deck: its name with underscores for dashes.
inline std::string ExampleTestName(const char* Example) {
  std::string name = Example;
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
}

// A new project (SI, one default row in every table).
inline std::unique_ptr<TViewProject> NewProject() {
  auto v = std::make_unique<TViewProject>();
  v->Project = std::make_unique<TProgramData>(v->Tables);
  return v;
}

// The columns whose values the tests' rows give, in their order; a row may
// give the first of them only.
inline constexpr auto SideLayerRow = [] {
  using enum TD1Column;
  return std::array{Thickness, ShearVelocity, UnitWeight, Poisson, Damping};
}();
inline constexpr auto CapSideLayerRow = [] {
  using enum TPilecapsoilColumn;
  return std::array{Thickness, ShearVelocity, UnitWeight, Poisson};
}();
inline constexpr auto PileRow = [] {
  using enum TPilecoordColumn;
  return std::array{X, Y, BatterAngle};
}();
inline constexpr auto PileSectionRow = [] {
  using enum TPileDataColumn;
  return std::array{Length, RadiusX, RadiusY};
}();
inline constexpr auto SoilLayerRow = [] {
  using enum TDColumn;
  return std::array{ShearVelocity, UnitWeight, Poisson};
}();

// The values of one row, each in the column named at its place in Names.
template <ProjectColumn C, std::size_t N>
void SetRow(TGridTable* T, int Row, const std::array<C, N>& Names, std::initializer_list<double> Values) {
  ASSERT_LE(Values.size(), N) << "more values than named columns";
  std::size_t k = 0;
  for (double v : Values) CellOf(T, Names[k++], Row)->SetFloat(v);
}

// Rows of a table, each given in the columns named in Names.
template <ProjectColumn C, std::size_t N>
void SetRows(TGridTable* T, const std::array<C, N>& Names,
             std::initializer_list<std::initializer_list<double>> Rows) {
  T->SetRowCount(int(Rows.size()));
  int r = 0;
  for (auto row : Rows) SetRow(T, r++, Names, row);
}

// A pile foundation: a rectangular cap, piles at (x, y, batter angle, plane)
// and pile sections of (length, radius x, radius y).
inline void MakePileProject(TProgramData& P, double CapLength, double CapWidth,
                            std::initializer_list<std::initializer_list<double>> Piles,
                            std::initializer_list<std::initializer_list<double>> Sections) {
  TProjectTables& T = P.Tables();
  P.FoundationKind = TFoundationKind::Pile;
  P.FootingShape = TFootingShape::Rectangular;
  P.FootingLength = CapLength;
  P.FootingWidth = CapWidth;
  T.Pilecoord->SetRowCount(int(Piles.size()));
  int r = 0;
  for (auto pile : Piles) {
    const double* v = pile.begin();
    SetRow(T.Pilecoord, r, PileRow, {v[0], v[1], pile.size() > 2 ? v[2] : 0});
    CellOf(T.Pilecoord, TPilecoordColumn::BatterPlane, r)->SetInteger(pile.size() > 3 ? int(v[3]) : 1);
    ++r;
  }
  SetRows(T.PileData, PileSectionRow, Sections);
  T.D->SetRowCount(int(Sections.size()));
  for (int s = 0; s < int(Sections.size()); ++s) SetRow(T.D, s, SoilLayerRow, {100.0 + 50 * s, 18, 0.4});
}

}  // namespace zavik::testing

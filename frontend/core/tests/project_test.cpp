// A new project, its tables, unit switching and the deck's number format.
#include "SampleProjects.h"

#include "controls/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zavik {
namespace {

// Constructing TProgramData on a set of tables resets it, and the signals it emits are recorded by
// name. The expected order is NewProjectStarting first and ModifiedChanged(false) last, so the old
// project's windows close before the new project fills the tables. The test then checks every
// table: SI units, one row, float cells at 0 and enum cells at 1.
TEST(NewProject, IsSiWithOneDefaultRowInEveryTableAndNotModified) {
  TProjectTables tables;
  QStringList calls;
  QObject::connect(&tables, &TProjectTables::NewProjectStarting, [&] { calls << QStringLiteral("close"); });
  QObject::connect(&tables, &TProjectTables::UnitsConverted, [&] { calls << QStringLiteral("refresh"); });
  QObject::connect(&tables, &TProjectTables::ModifiedChanged,
                   [&](bool m) { calls << (m ? QStringLiteral("modified") : QStringLiteral("clean")); });
  // Marking the tables modified first means the constructor must clear the flag itself. Clearing
  // the list afterwards drops whatever that call recorded, so only the constructor's signals
  // remain.
  tables.SetModified(true);
  calls.clear();

  TProgramData p(tables);
  // The old project's windows close before anything of the new one exists.
  ASSERT_FALSE(calls.isEmpty());
  EXPECT_EQ(calls.first(), QStringLiteral("close"));
  EXPECT_EQ(calls.last(), QStringLiteral("clean"));
  EXPECT_FALSE(tables.Modified());

  // Code 2 is the SI value; ConvertUnitsTest below reads code 1 after a switch to English and code
  // 2 after the clamp to SI.
  EXPECT_EQ(Code(p.Units), 2);
  EXPECT_EQ(p.Title, QStringLiteral("New Pile"));
  EXPECT_EQ(p.FileName, QStringLiteral("NewData.kqd"));
  EXPECT_EQ(p.FoundationType(), QStringLiteral("HALF-SPACE"));
  EXPECT_EQ(Code(p.FoundationKind), 1);
  EXPECT_EQ(Code(p.LoadType), 1);
  EXPECT_EQ(Code(p.PileHead), 1);
  EXPECT_EQ(p.StiffnessMatrix, 1);
  EXPECT_EQ(p.Interaction, 1);
  EXPECT_EQ(Code(p.PileTip), 0);
  EXPECT_FALSE(p.Battered);
  EXPECT_FALSE(p.SideCap);
  EXPECT_TRUE(p.WeakZone);
  // This count matches the thirteen rows of ProjectTableTest below.
  ASSERT_EQ(tables.Tables().size(), 13);
  for (TGridTable* t : tables.Tables()) {
    SCOPED_TRACE(t->objectName().toStdString());
    EXPECT_EQ(t->Units(), TUnits::SI);
    ASSERT_EQ(t->RowCount(), 1);
    for (int c = 0; c < t->ColumnCount(); ++c) {
      // Each cell's kind is judged by its column's dynamic type; columns that are neither float
      // nor enum are not checked.
      if (dynamic_cast<TFloatColumn*>(t->Columns(c))) {
        EXPECT_EQ(t->Cells(c, 0)->AsFloat(), 0);
      }
      if (dynamic_cast<TEnumColumn*>(t->Columns(c))) {
        EXPECT_EQ(t->Cells(c, 0)->AsInteger(), 1);
      }
    }
  }
}

// One expected table definition, found by its object name through TableByName.
struct TableRow {
  const char* Name;
  int Identifier;
  int MaxRows;
  int Columns;
  int VisibleColumns;
  TColumnIndex Column;  // a column of the table
  const char* Header;   // its header lines joined by " / "
};

void PrintTo(const TableRow& R, std::ostream* Os) { *Os << R.Name; }

class ProjectTableTest : public ::testing::TestWithParam<TableRow> {};

// Headers are compared joined by " / ", and the trailing spaces and commas are part of the
// expected text. For example, "Shear wave / velocity, " stands for the two header lines "Shear
// wave" and "velocity, ".
TEST_P(ProjectTableTest, IsDefinedByItsStoredColumns) {
  const TableRow& row = GetParam();
  TProjectTables tables;
  TGridTable* t = tables.TableByName(QLatin1String(row.Name));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Identifier(), row.Identifier);
  EXPECT_EQ(t->MaxRows(), row.MaxRows);
  EXPECT_EQ(t->MinRows(), 1);
  EXPECT_EQ(t->ColumnCount(), row.Columns);
  // Multisoil is the only row where the visible count differs from the column count: six columns,
  // five visible.
  EXPECT_EQ(t->VisibleColumnCount(), row.VisibleColumns);
  EXPECT_EQ(t->Columns(row.Column.Index)->Headers.join(QStringLiteral(" / ")), QString::fromUtf8(row.Header));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tables, ProjectTableTest, ::testing::Values(
  TableRow{"D",            15,  20, 5, 5, TDColumn::ShearVelocity,          "Shear wave / velocity, "},
  TableRow{"TLoadtype",    14,   0, 2, 2, TTLoadtypeColumn::Direction,      "Load type"},
  TableRow{"PileData",      3, 200, 7, 7, TPileDataColumn::Length,          "Layer  / depth, "},
  TableRow{"pilecapsoil",   4,  20, 6, 6, TPilecapsoilColumn::Thickness,    "Thickness of / layer, "},
  TableRow{"Multisoil",     5,  20, 6, 5, TMultisoilColumn::ShearVelocity,  "Shear Wave / velocity,"},
  TableRow{"MultiElement", 19,  20, 7, 7, TMultiElementColumn::Length,      "Layer Depth"},
  TableRow{"Pilecoord",     7, 500, 4, 4, TPilecoordColumn::X,              "X-coord."},
  TableRow{"Dtransient",    8,   0, 1, 1, TDtransientColumn::Amplitude,     "Load Amplitude"},
  TableRow{"Trandom",       9,   0, 2, 2, TTrandomColumn::Location,         "Spectrum Coordinates"},
  TableRow{"Tspectrum",    13,   0, 1, 1, TTspectrumColumn::Value,          "Spectrum Data"},
  TableRow{"D1",           11,  20, 6, 6, TD1Column::Thickness,             "Thickness"},
  TableRow{"TBattered",    16,   0, 2, 2, TTBatteredColumn::Plane,          "Batter Plane / (Z-vertical axis)"},
  TableRow{"MassCal",      12, 100, 7, 7, TMassCalColumn::Mass,             "Mass"}),
  [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(ProjectTables, LoadRowsHoldValueTablesMadeFromTheirTemplates) {
  TProjectTables tables;
  TProgramData p(tables);
  for (TGridTable* loads : {tables.TLoadtype, tables.Trandom}) {
    // Each load table has its own template: TLoadtype rows copy Dtransient and Trandom rows copy
    // Tspectrum.
    const TGridTable* source = loads == tables.TLoadtype ? tables.Dtransient : tables.Tspectrum;
    loads->SetRowCount(2);
    CellOf(loads, TTLoadtypeColumn::Direction, 1)->SetInteger(6);  // another item, of the same template
    for (int r = 0; r < 2; ++r) {
      TGridTable* values = LoadValues(loads, r);
      ASSERT_NE(values, nullptr);
      // Each row gets a table of its own that is not the template itself; CopiedFrom still points
      // back to the template.
      EXPECT_NE(values, source);
      EXPECT_EQ(values->CopiedFrom(), source);
      EXPECT_EQ(values->Caption(), source->Caption());
      EXPECT_EQ(values->ColumnCount(), source->ColumnCount());
      EXPECT_EQ(values->RowCount(), 1);
    }
    // The first direction, a force, is the template's own.
    EXPECT_EQ(LoadValues(loads, 0)->Col(), source->Col());
  }
}

// English units per SI unit, as the unit catalogue fixes them.
constexpr long double lb = 224.8089237L, ft = 3.280839895L, slug = 68.364249L;

// A load's amplitudes are in the unit of its direction, a spectrum's values
// in the square of it per radian per second: so the column's caption says,
// and so a change of the unit system converts them. A direction chosen after
// the values were typed leaves the numbers as typed; only their unit follows.
struct ValueUnitRow {
  const char* Name;
  // A pointer to member, so each test case picks TLoadtype or Trandom from its own fresh set of
  // tables.
  TGridTable* TProjectTables::*Loads;
  TColumnIndex Values;  // the column of the values' table
  // The code written into the row's direction cell. The rows pair 1 and 3 with force captions and
  // 5 with moment captions.
  int Direction;
  const char* SI;       // the caption of the values' column
  const char* English;
  long double ToEnglish;  // English units per SI unit
};
void PrintTo(const ValueUnitRow& R, std::ostream* Os) { *Os << R.Name; }

class ValueUnitTest : public ::testing::TestWithParam<ValueUnitRow> {};

// The value 70.7 is typed before the direction is chosen. Choosing the direction must keep the
// same values table and the same number; only the caption's unit follows the direction.
TEST_P(ValueUnitTest, FollowsTheDirectionOfTheRow) {
  const ValueUnitRow& row = GetParam();
  TProjectTables tables;
  TProgramData p(tables);
  TGridTable* loads = tables.*row.Loads;
  TGridTable* values = LoadValues(loads, 0);
  ASSERT_NE(values, nullptr);
  values->SetRowCount(2);
  TData* value = CellOf(values, row.Values, 1);
  value->SetFloat(70.7L);
  CellOf(loads, TTLoadtypeColumn::Direction, 0)->SetInteger(row.Direction);
  // Setting the direction must not replace the row's values table, or the typed value would be
  // lost.
  ASSERT_EQ(LoadValues(loads, 0), values);
  const TColumn* column = value->Column();
  // The unit is carried in the column's last header line.
  EXPECT_EQ(column->GetHeader(column->HeaderCount() - 1), QString::fromUtf8(row.SI));
  EXPECT_EQ(value->AsFloat(), 70.7L);
  p.ConvertUnits(TUnits::English);
  EXPECT_EQ(column->GetHeader(column->HeaderCount() - 1), QString::fromUtf8(row.English));
  // The result is checked as a ratio to 1 within 1e-15 because long double scaling rounds. For
  // TransientMomentY, 70.7 kN-m becomes 70.7 × lb × ft, about 52146 lbs-ft.
  EXPECT_NEAR(value->AsFloat() / (70.7L * row.ToEnglish), 1, 1e-15);
  p.ConvertUnits(TUnits::SI);
  // Converting back to SI must recover the typed 70.7 within the same tolerance.
  EXPECT_NEAR(value->AsFloat() / 70.7L, 1, 1e-15);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Directions, ValueUnitTest, ::testing::Values(
  ValueUnitRow{"TransientForceZ",  &TProjectTables::TLoadtype, TDtransientColumn::Amplitude, 3,
               "Load Amplitude (kN)  ",              "Load Amplitude (lbs)  ",               lb},
  ValueUnitRow{"TransientMomentY", &TProjectTables::TLoadtype, TDtransientColumn::Amplitude, 5,
               "Load Amplitude (kN-m)  ",            "Load Amplitude (lbs-ft)  ",            lb * ft},
  ValueUnitRow{"SpectrumForceX",   &TProjectTables::Trandom,   TTspectrumColumn::Value,     1,
               "Spectrum Data (kN^2-sec/rad)  ",     "Spectrum Data (lbs^2-sec/rad)  ",      lb * lb},
  ValueUnitRow{"SpectrumMomentY",  &TProjectTables::Trandom,   TTspectrumColumn::Value,     5,
               "Spectrum Data (kN^2-m^2-sec/rad)  ", "Spectrum Data (lbs^2-ft^2-sec/rad)  ", lb * lb * ft * ft}),
  [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(ProjectTables, SetsLiveSideBySideAndGoInAnyOrder) {
  // The first set is made on the heap so it can be destroyed while the second still lives.
  auto first = std::make_unique<TProjectTables>();
  TProjectTables second;
  // Both sets carry identifier 15 for D, so the identifier names the kind of table, not the
  // instance.
  EXPECT_EQ(first->D->Identifier(), 15);
  EXPECT_EQ(second.D->Identifier(), 15);
  first->TLoadtype->SetRowCount(1);
  // A row's values table has the load table as its Qt parent.
  EXPECT_EQ(LoadValues(first->TLoadtype, 0)->parent(), first->TLoadtype);
  // The first set is destroyed before the second, the reverse of the order they were made in.
  first.reset();
  // The second set's load tables still find their own templates.
  second.TLoadtype->SetRowCount(2);
  second.Trandom->SetRowCount(1);
  ASSERT_NE(LoadValues(second.TLoadtype, 1), nullptr);
  EXPECT_EQ(LoadValues(second.TLoadtype, 1)->Caption(), QStringLiteral("Load Amplitude"));
  ASSERT_NE(LoadValues(second.Trandom, 0), nullptr);
  EXPECT_EQ(LoadValues(second.Trandom, 0)->Caption(), QStringLiteral("Random Spectrum Data"));
}

struct ConvertRow {
  const char* Name;
  // A pointer to the long double field under test.
  long double TProgramData::*Field;
  // Set on the project before any conversion. With 1, the ForceZ and MomentZ rows expect the
  // factors slug·ft and slug·ft² rather than the force and moment factors lb and lb·ft.
  int Quadratic;
  long double ToEnglish;  // factor from SI to English
};

void PrintTo(const ConvertRow& R, std::ostream* Os) { *Os << R.Name; }

class ConvertUnitsTest : public ::testing::TestWithParam<ConvertRow> {};

TEST_P(ConvertUnitsTest, ScalesEachFieldByItsDimensionOnce) {
  const ConvertRow& row = GetParam();
  TProjectTables tables;
  TProgramData p(tables);
  p.Quadratic = row.Quadratic;
  p.*row.Field = 2.5L;
  p.ConvertUnits(TUnits::SI);  // the system in force: nothing changes
  EXPECT_EQ(p.*row.Field, 2.5L);
  p.ConvertUnits(TUnits::English);
  EXPECT_EQ(Code(p.Units), 1);
  EXPECT_NEAR(p.*row.Field / (2.5L * row.ToEnglish), 1, 1e-15);
  p.ConvertUnits(TUnits::English);
  EXPECT_NEAR(p.*row.Field / (2.5L * row.ToEnglish), 1, 1e-15);
  p.ConvertUnits(TUnits(7));  // clamped to SI
  EXPECT_EQ(Code(p.Units), 2);
  EXPECT_NEAR(p.*row.Field / 2.5L, 1, 1e-15);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fields, ConvertUnitsTest, ::testing::Values(
  ConvertRow{"FootingRadius",      &TProgramData::FootingRadius,      0, ft},
  ConvertRow{"TipShearVelocity",   &TProgramData::TipShearVelocity,   0, ft},
  ConvertRow{"BedrockDepth",       &TProgramData::BedrockDepth,       0, ft},
  ConvertRow{"CBGlobalZ",          &TProgramData::CBGlobalZ,          0, ft},
  ConvertRow{"TipUnitWeight",      &TProgramData::TipUnitWeight,      0, lb / (ft * ft * ft)},
  ConvertRow{"PileModulus",        &TProgramData::PileModulus,        0, lb / (ft * ft)},
  ConvertRow{"StaticLoad",         &TProgramData::StaticLoad,         0, lb},
  ConvertRow{"TotalMass",          &TProgramData::TotalMass,          0, slug},
  ConvertRow{"ProductYZ",          &TProgramData::ProductYZ,          0, slug * ft * ft},
  ConvertRow{"ForceX",             &TProgramData::ForceX,             0, lb},
  ConvertRow{"MomentY",            &TProgramData::MomentY,            0, lb * ft},
  ConvertRow{"ForceCoefficient",   &TProgramData::ForceZ,             1, slug * ft},
  ConvertRow{"MomentCoefficient",  &TProgramData::MomentZ,            1, slug * ft * ft},
  ConvertRow{"MaxFrequency",       &TProgramData::MaxFrequency,       0, 1},
  ConvertRow{"TimeInterval",       &TProgramData::TimeInterval,       0, 1},
  ConvertRow{"RandomMinFrequency", &TProgramData::RandomMinFrequency, 0, 1},
  ConvertRow{"ObservationPeriod",  &TProgramData::ObservationPeriod,  0, 1},
  ConvertRow{"PilePoisson",        &TProgramData::PilePoisson,        0, 1},
  ConvertRow{"TipDamping",         &TProgramData::TipDamping,         0, 1}),
  [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST(ConvertUnits, SwitchesEveryTableAndRefreshesTheWindows) {
  // One conversion must emit UnitsConverted exactly once with English, switch every table, and
  // rescale cells in ordinary tables and in a load row's values table.
  TProjectTables tables;
  TProgramData p(tables);
  QList<TUnits> refreshed;
  QObject::connect(&tables, &TProjectTables::UnitsConverted,
                   [&](TUnits units) { refreshed.append(units); });
  TData* velocity = CellOf(tables.D, TDColumn::ShearVelocity, 0);
  TData* mass = CellOf(tables.MassCal, TMassCalColumn::Mass, 0);
  // This cell is reached through LoadValues rather than directly from the tables, and it is
  // converted as well.
  TData* amplitude = CellOf(LoadValues(tables.TLoadtype, 0), TDtransientColumn::Amplitude, 0);
  velocity->SetFloat(200);  // m/s
  mass->SetFloat(2);        // Mg
  amplitude->SetFloat(10);  // kN
  p.ConvertUnits(TUnits::English);
  EXPECT_EQ(refreshed, QList<TUnits>{TUnits::English});
  for (TGridTable* t : tables.Tables()) EXPECT_EQ(t->Units(), TUnits::English);
  // For example, 200 m/s becomes 200 × ft, about 656.17 ft/s.
  EXPECT_NEAR(velocity->AsFloat() / (200 * ft), 1, 1e-15);
  EXPECT_NEAR(mass->AsFloat() / (2 * slug), 1, 1e-15);
  EXPECT_NEAR(amplitude->AsFloat() / (10 * lb), 1, 1e-15);
  p.ConvertUnits(TUnits::SI);
  EXPECT_NEAR(velocity->AsFloat() / 200, 1, 1e-15);
}

struct FormatRow {
  long double Value;
  const char* Text;
};

void PrintTo(const FormatRow& R, std::ostream* Os) { *Os << R.Text; }

class DeckFloatToStrTest : public ::testing::TestWithParam<FormatRow> {};

// DecimalSeparator is global state. It is set to a comma only around the call and restored before
// the check, so later tests see the point again.
TEST_P(DeckFloatToStrTest, WritesEightDigitsWithAPointWhateverTheSeparator) {
  DecimalSeparator = QLatin1Char(',');
  // The expected texts show eight significant digits with rounding: 123456789 gives 1.2345679E8
  // while 12345678 stays plain. 1e-6 switches to exponent form while 0.0001 does not, and an
  // exponent of -4000 relies on the long double range.
  const QString text = DeckFloatToStr(GetParam().Value);
  DecimalSeparator = QLatin1Char('.');
  EXPECT_EQ(text, QLatin1String(GetParam().Text));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, DeckFloatToStrTest, ::testing::Values(
  FormatRow{0,                    "0"},
  FormatRow{2.5L,                 "2.5"},
  FormatRow{0.0001L,              "0.0001"},
  FormatRow{1e-6L,                "1E-6"},
  FormatRow{12345678,             "12345678"},
  FormatRow{123456789,            "1.2345679E8"},
  FormatRow{1.2345678e15L,        "1.2345678E15"},
  FormatRow{-6.28L * 0.5L,        "-3.14"},
  FormatRow{-1.23456789e-4000L,   "-1.2345679E-4000"}));
// clang-format on

}  // namespace
}  // namespace zavik

// Column types: unit conversion, depth pairs, entry checks, group writes.
#include "controls/ColumnTypes.h"
#include "controls/ColumnUnits.h"
#include "controls/ExpressionEvaluator.h"
#include "controls/UnitFactors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace zavik {
namespace {

// Creates a column of type T for Table, gives it one header line per entry of Headers in order (a
// single "Value" line by default), and hands it to the table. It returns the pointer AddColumn
// gives back, cast to T.
template <class T>
T* Add(TGridTable& Table, std::initializer_list<const char*> Headers = {"Value"}) {
  auto c = std::make_unique<T>(&Table);
  for (const char* h : Headers) c->Headers.append(QString::fromUtf8(h));
  return static_cast<T*>(Table.AddColumn(std::move(c)));
}

// English units per SI unit, as the unit-system table gives them.
constexpr double kLbs = 224.8089237, kKips = 0.2248089237, kTons = 0.1124044745;
constexpr double kLbSec2In = 5.7101483, kSlug = 68.364249;
constexpr double kIn = 39.37007874, kMm = 0.03937007874, kFt = 3.280839895;

// One case of the float conversion test: a unit template and how much a value in SI grows when the
// table turns English.
struct ConversionRow {
  const char* Template;
  double SiToEnglish;  // factor from SI to English; English to SI is its inverse
};

// Googletest finds this through argument-dependent lookup, so a failing case is named by its
// template rather than printed as raw bytes.
void PrintTo(const ConversionRow& Row, std::ostream* Os) { *Os << Row.Template; }

class FloatConversionTest : public ::testing::TestWithParam<ConversionRow> {};

// The values are written while the table is SI, so a switch to English must scale them by the
// row's factor. For "L2" with kFt, 1.0 reads about 3.2808 and -37.25 reads about -122.2. Switching
// back must restore them within one part in 10^15.
TEST_P(FloatConversionTest, ConvertsBothWaysByTheUnitFactors) {
  const ConversionRow& row = GetParam();
  TGridTable table;
  table.SetUnits(TUnits::SI);
  auto* c = Add<TFloatColumn>(table);
  c->UnitTemplate = QString::fromLatin1(row.Template);
  // The rows must exist before SetFloat writes into rows 0 and 1.
  table.SetRowCount(2);
  c->SetFloat(0, 1.0L);
  c->SetFloat(1, -37.25L);

  table.SetUnits(TUnits::English);
  EXPECT_NEAR(double(c->GetFloat(0)) / row.SiToEnglish, 1.0, 1e-15);
  EXPECT_NEAR(double(c->GetFloat(1)) / row.SiToEnglish, -37.25, 37.25e-15);
  table.SetUnits(TUnits::SI);
  EXPECT_NEAR(double(c->GetFloat(0)), 1.0, 1e-15);
  EXPECT_NEAR(double(c->GetFloat(1)), -37.25, 37.25e-15);
  // The dimension-letter system holds the values as they are.
  table.SetUnits(TUnits::Letters);
  EXPECT_NEAR(double(c->GetFloat(1)), -37.25, 37.25e-15);
  // Leaving the letter system for English converts nothing either, so only a change between SI and
  // English scales the stored values.
  table.SetUnits(TUnits::English);
  EXPECT_NEAR(double(c->GetFloat(1)), -37.25, 37.25e-15);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Templates, FloatConversionTest, ::testing::Values(
  ConversionRow{"L2",      kFt},
  ConversionRow{"L2/SEC",  kFt},
  ConversionRow{"L2^2",    kFt * kFt},
  ConversionRow{"L2^4",    kFt * kFt * kFt * kFt},
  ConversionRow{"F/L2^3",  kLbs / (kFt * kFt * kFt)},
  ConversionRow{"F/L2",    kLbs / kFt},
  ConversionRow{"F",       kLbs},
  ConversionRow{"F1",      kKips},
  ConversionRow{"F2",      kTons},
  ConversionRow{"F4",      kLbSec2In},
  ConversionRow{"F5",      1},
  ConversionRow{"F6",      kSlug},
  ConversionRow{"F6-L2^2", kSlug * kFt * kFt},
  ConversionRow{"F^2/L",   kLbs * kLbs / kIn},
  ConversionRow{"L",       kIn},
  ConversionRow{"L^2",     kIn * kIn},
  ConversionRow{"L1",      kMm},
  ConversionRow{"L3",      1},
  ConversionRow{"DEGREES", 1},
  ConversionRow{"",        1}));
// clang-format on

TEST(FloatConversion, MatchesPhysicalUnits) {
  // 1 kN/m^3 is 6.36588 lbf/ft^3; 1 m/s is 3.28084 ft/s.
  EXPECT_NEAR(double(UnitConversionFactor(TUnits::SI, TUnits::English, QStringLiteral("F/L2^3"))), 6.36588, 1e-5);
  EXPECT_NEAR(double(UnitConversionFactor(TUnits::SI, TUnits::English, QStringLiteral("L2/SEC"))), 3.28084, 1e-5);
  // The opposite direction gives the reciprocal of the inch factor: 1 / 39.37007874 is 0.0254 m
  // per inch.
  EXPECT_NEAR(double(UnitConversionFactor(TUnits::English, TUnits::SI, QStringLiteral("L"))), 0.0254, 1e-12);
}

// The project's single values convert with each code's factor turned first
// (into SI its reciprocal) and combined as the template writes them, as
// projects always have: the factor is that product to the last bit.
struct FieldFactorRow {
  // Into which system the factor carries a value, and the exact long double expected for it.
  const char* Template;
  TUnits To;
  long double Factor;
};

void PrintTo(const FieldFactorRow& Row, std::ostream* Os) { *Os << Row.Template << " into " << (Row.To == TUnits::SI ? "SI" : "English"); }

class FieldFactorTest : public ::testing::TestWithParam<FieldFactorRow> {};

TEST_P(FieldFactorTest, CombinesTheFactorsOfTheSystemAsTheTemplateWritesThem) {
  const FieldFactorRow& row = GetParam();
  // Compared exactly, not within a tolerance, so the factor must be built in the same order as the
  // expected expression.
  EXPECT_EQ(UnitFactorInto(row.To, QString::fromUtf8(row.Template)), row.Factor);
}

constexpr long double F = PoundsPerKilonewton, L = FeetPerMetre, M = SlugFactor;
constexpr long double SiF = 1 / F, SiL = 1 / L, SiM = 1 / M;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Templates, FieldFactorTest, ::testing::Values(
  FieldFactorRow{"L2",              TUnits::English, L},
  FieldFactorRow{"L2",              TUnits::SI,      SiL},
  FieldFactorRow{"L2/sec",          TUnits::SI,      SiL},
  FieldFactorRow{"F/L2^3",          TUnits::English, F / (L * L * L)},
  FieldFactorRow{"F/L2^3",          TUnits::SI,      SiF / (SiL * SiL * SiL)},
  FieldFactorRow{"F/L2\u00B2",      TUnits::SI,      SiF / (SiL * SiL)},
  FieldFactorRow{"F6-L2^2",         TUnits::English, M * L * L},
  FieldFactorRow{"F6-L2^2",         TUnits::SI,      SiM * SiL * SiL},
  FieldFactorRow{"F6-L2",           TUnits::SI,      SiM * SiL},
  FieldFactorRow{"F-L2",            TUnits::SI,      SiF * SiL},
  FieldFactorRow{"F6",              TUnits::SI,      SiM},
  FieldFactorRow{"F5",              TUnits::English, 1},
  FieldFactorRow{"Hz",              TUnits::SI,      1},
  FieldFactorRow{"",                TUnits::English, 1}));
// clang-format on

TEST(FieldFactor, NamesOnlyTheTwoUnitSystems) {
  // Only SI and English have a factor. The letter system, and a TUnits value naming no system,
  // raise Exception.
  EXPECT_THROW(UnitFactorInto(TUnits::Letters, QStringLiteral("L2")), Exception);
  EXPECT_THROW(UnitFactorInto(TUnits(0), QStringLiteral("L2")), Exception);
}

struct TranslateRow {
  const char* Template;
  TUnits System;
  const char* Text;
};

void PrintTo(const TranslateRow& R, std::ostream* Os) { *Os << R.Template << ' ' << int(R.System); }

class TranslateUnitTextTest : public ::testing::TestWithParam<TranslateRow> {};

TEST_P(TranslateUnitTextTest, NamesTheUnits) {
  const TranslateRow& r = GetParam();
  // Each template code is replaced by its name in the given system. Text the codes do not cover,
  // such as "SEC" or "DEGREES", stays as written, and the letter system drops the digit after L.
  EXPECT_EQ(TranslateUnitText(QLatin1String(r.Template), r.System), QLatin1String(r.Text));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TranslateUnitTextTest, ::testing::Values(
  TranslateRow{"L2/SEC",  TUnits::English, "ft/SEC"},
  TranslateRow{"L2/SEC",  TUnits::SI, "m/SEC"},
  TranslateRow{"L2/SEC",  TUnits::Letters, "L/SEC"},
  TranslateRow{"F/L2^3",  TUnits::English, "lbs/ft^3"},
  TranslateRow{"F/L2^3",  TUnits::SI, "kN/m^3"},
  TranslateRow{"F/L2^3",  TUnits::Letters, "F/L^3"},
  TranslateRow{"F6",      TUnits::English, "slug"},
  TranslateRow{"F4",      TUnits::English, "lb-sec2/in"},
  TranslateRow{"F4",      TUnits::Letters, "M"},
  TranslateRow{"F5",      TUnits::Letters, "T"},
  TranslateRow{"F1",      TUnits::SI, "kN"},
  TranslateRow{"L1",      TUnits::SI, "mm"},
  TranslateRow{"L3",      TUnits::English, "rad"},
  TranslateRow{"DEGREES", TUnits::English, "DEGREES"}));
// clang-format on

TEST(FloatColumn, HeaderCarriesTheUnitOfTheTableSystem) {
  TGridTable table;
  auto* c = Add<TFloatColumn>(table, {"Shear wave", "velocity, "});
  c->UnitTemplate = QStringLiteral("L2/SEC");
  EXPECT_EQ(c->GetHeader(0), QStringLiteral("Shear wave"));
  // The unit of the table's system is appended to the second header line in parentheses, with two
  // blanks after it. A table left at its starting units names ft, so those units start as English.
  EXPECT_EQ(c->GetHeader(1), QStringLiteral("velocity,  (ft/SEC)  "));
  table.SetUnits(TUnits::SI);
  EXPECT_EQ(c->GetHeader(1), QStringLiteral("velocity,  (m/SEC)  "));
  c->UnitTemplate.clear();
  // With no template the header line is shown exactly as it was given, trailing blank included.
  EXPECT_EQ(c->GetHeader(1), QStringLiteral("velocity, "));
}

TEST(FloatColumn, TextIsEvaluatedAndShownWithEightDigits) {
  TGridTable table;
  auto* c = Add<TFloatColumn>(table);
  table.SetRowCount(1);
  // The text is evaluated as an expression. 1/3 is shown with eight digits, and a whole result
  // such as 7 is shown without a decimal point.
  c->SetText(0, QStringLiteral("1/3"));
  EXPECT_EQ(c->GetText(0), QStringLiteral("0.33333333"));
  c->SetText(0, QStringLiteral("2*3.5"));
  EXPECT_EQ(table.Cells(0, 0)->AsFloat(), 7.0L);
  EXPECT_THROW(c->SetText(0, QStringLiteral("2*")), EAssignError);
  EXPECT_EQ(c->GetText(0), QStringLiteral("7"));  // a refused entry leaves the value
}

// A soil profile of layers with a top and a bottom depth column.
class DepthPairTest : public ::testing::Test {
protected:
  // Three layers, 0-2, 2-5 and 5-9. Marking the first column TopDepth makes the float column after
  // it its bottom (see IsBottomDepth below). Every CellChanged is recorded as (column, row).
  void SetUp() override {
    top = Add<TFloatColumn>(table, {"Top"});
    top->TopDepth = true;
    bottom = Add<TFloatColumn>(table, {"Bottom"});
    table.SetRowCount(3);
    const long double depths[] = {0, 2, 5, 9};
    for (int r = 0; r < 3; ++r) {
      top->SetFloat(r, depths[r]);
      bottom->SetFloat(r, depths[r + 1]);
    }
    QObject::connect(&table, &TGridTable::CellChanged,
                     [this](int col, int row) { changes.append({col, row}); });
  }
  std::vector<std::pair<double, double>> Layers() const {
    std::vector<std::pair<double, double>> out;
    for (int r = 0; r < table.RowCount(); ++r)
      out.emplace_back(double(top->GetFloat(r)), double(bottom->GetFloat(r)));
    return out;
  }
  using L = std::vector<std::pair<double, double>>;
  TGridTable table;
  TFloatColumn* top = nullptr;
  TFloatColumn* bottom = nullptr;
  QList<QPair<int, int>> changes;
};

TEST_F(DepthPairTest, EditingATopDepthMovesTheBottomOfTheLayerAbove) {
  EXPECT_TRUE(bottom->IsBottomDepth());
  EXPECT_FALSE(top->IsBottomDepth());
  // Row 2's top becomes 6, so row 1's bottom follows it.
  top->SetText(2, QStringLiteral("6"));
  EXPECT_EQ(Layers(), (L{{0, 2}, {2, 6}, {6, 9}}));
  // The edited cell signals first, then the paired cell in the other column.
  EXPECT_EQ(changes, (QList<QPair<int, int>>{{0, 2}, {1, 1}}));
}

TEST_F(DepthPairTest, EditingABottomDepthMovesTheTopOfTheLayerBelow) {
  bottom->SetFloat(0, 3);
  EXPECT_EQ(Layers(), (L{{0, 3}, {3, 5}, {5, 9}}));
  // Row 2 has no layer below it, so only its own bottom moves.
  bottom->SetFloat(2, 12);  // the last layer: nothing else changes
  EXPECT_EQ(Layers(), (L{{0, 3}, {3, 5}, {5, 12}}));
}

TEST_F(DepthPairTest, InsertedLayerSpansTheBoundaryItIsInsertedAt) {
  // The new layer at index 1 has top and bottom both at the old boundary depth of 2. At index 0
  // the boundary is the table's top depth of 0.
  table.InsertRowGroup(1);
  EXPECT_EQ(Layers(), (L{{0, 2}, {2, 2}, {2, 5}, {5, 9}}));
  table.InsertRowGroup(0);
  EXPECT_EQ(Layers(), (L{{0, 0}, {0, 2}, {2, 2}, {2, 5}, {5, 9}}));
}

TEST_F(DepthPairTest, AppendedLayerStartsAtTheLastBottom) {
  // The appended layer's top is the last bottom (9), and its bottom is left at 0.
  table.AddRowGroup();
  EXPECT_EQ(Layers(), (L{{0, 2}, {2, 5}, {5, 9}, {9, 0}}));
  // Row 4 is added after row 3, whose bottom is 0, so row 4's top is 0.
  table.SetRowCount(5);
  EXPECT_EQ(Layers()[4].first, 0.0);  // the appended layer above still ends at 0
}

TEST_F(DepthPairTest, DeletingAMiddleLayerClosesTheGap) {
  // The layer below the deleted one takes the deleted layer's top. Row 2's 5-9 becomes 2-9.
  table.DeleteRowGroup(1);
  EXPECT_EQ(Layers(), (L{{0, 2}, {2, 9}}));
}

TEST_F(DepthPairTest, LayersStayContiguousUnderAnySequenceOfEdits) {
  // A fixed seed makes the 400 steps the same on every run. After each step every top must equal
  // the bottom of the row above, and ASSERT stops at the first break so the failing step is named.
  // Deletion keeps at least one row, and shrinking happens only above four rows.
  std::mt19937 random(20240611);
  for (int step = 0; step < 400; ++step) {
    const int rows = table.RowCount();
    const int row = rows > 0 ? int(random() % unsigned(rows)) : 0;
    switch (random() % 6) {
      // The index may equal rows, which inserts after the last layer.
      case 0: table.InsertRowGroup(int(random() % unsigned(rows + 1))); break;
      case 1: if (rows > 1) table.DeleteRowGroup(row); break;
      case 2: table.AddRowGroup(); break;
      case 3: if (rows > 0) top->SetFloat(row, step); break;
      case 4: if (rows > 0) bottom->SetFloat(row, step + 0.5L); break;
      case 5: if (rows > 4) table.SetRowCount(rows - 2); break;
    }
    for (int r = 1; r < table.RowCount(); ++r)
      ASSERT_EQ(top->GetFloat(r), bottom->GetFloat(r - 1)) << "step " << step << " row " << r;
  }
}

TEST_F(DepthPairTest, GroupValuesAreNotPaired) {
  // A group value is not paired: row 1's top becomes 4 while row 0's bottom stays 2.
  top->GroupValue = true;
  top->SetFloat(1, 4);
  EXPECT_EQ(Layers(), (L{{0, 2}, {4, 5}, {5, 9}}));
}

TEST(DepthPair, TopDepthNeedsAFloatColumnAfterIt) {
  const QString message =
      QStringLiteral("If column if a topdepth then the next column must be a float column");
  TGridTable alone;
  Add<TFloatColumn>(alone)->TopDepth = true;
  try {
    // A top column with no column after it is refused when the rows are made.
    alone.SetRowCount(1);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), message);
  }
  // The refused row change still leaves the column with one cell per table row.
  EXPECT_EQ(alone.Columns(0)->CellCount(), alone.RowCount());

  TGridTable mixed;
  Add<TFloatColumn>(mixed)->TopDepth = true;
  Add<TIntColumn>(mixed);
  // A whole-number column after the top column is refused too, and the table keeps no row.
  EXPECT_THROW(mixed.AddRowGroup(), Exception);
  EXPECT_EQ(mixed.RowCount(), 0);

  // Adding the top column to a table that has rows is refused and not kept.
  TGridTable rows;
  rows.SetRowCount(2);
  auto c = std::make_unique<TFloatColumn>(&rows);
  c->TopDepth = true;
  // The check is made when the column is added, and the refused column is not kept.
  EXPECT_THROW(rows.AddColumn(std::move(c)), Exception);
  EXPECT_EQ(rows.ColumnCount(), 0);
}

TEST(EnumColumn, AcceptsWholeNumbersOnly) {
  TGridTable table;
  auto* c = Add<TEnumColumn>(table);
  c->SetItems({QStringLiteral("XZ-Plane"), QStringLiteral("YZ-Plane"), QStringLiteral("Other")});
  table.SetRowCount(1);
  // A new enumeration cell reads 1.
  EXPECT_EQ(c->GetInteger(0), 1);
  c->SetText(0, QStringLiteral("1+1"));
  EXPECT_EQ(table.Cells(0, 0)->AsInteger(), 2);
  // A fraction and two values of exponent form are all refused with the same message, and the cell
  // keeps 2.
  for (const char* bad : {"2.5", "1e10", "-3e9"}) {
    try {
      c->SetText(0, QLatin1String(bad));
      ADD_FAILURE() << bad;
    } catch (const EAssignError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Value must be an integer.")) << bad;
    }
  }
  EXPECT_EQ(c->GetText(0), QStringLiteral("2"));
  // Any whole number is stored, even one beyond the three items.
  c->SetText(0, QStringLiteral("7"));  // not checked against the item count
  EXPECT_EQ(c->GetInteger(0), 7);
}

TEST(IntColumn, ChecksEveryEntryWithOrWithoutAWindow) {
  TGridTable table;
  auto* c = Add<TIntColumn>(table);
  c->MinValue = -5;
  c->MaxValue = 10;
  table.SetRowCount(1);
  c->SetText(0, QStringLiteral("9"));
  struct Case {
    const char* Text;
    const char* Message;
  };
  // clang-format off
  const Case cases[] = {
    {"2.5",  "Entry must be an integer."},
    {"-2.5", "Entry must be an integer."},
    {"11",   "Entry must be between -5 and 10."},
    {"-6",   "Entry must be between -5 and 10."},
    {"1e10", "Entry must be between -5 and 10."},
  };
  // clang-format on
  for (const Case& k : cases) {
    try {
      c->SetText(0, QLatin1String(k.Text));
      ADD_FAILURE() << k.Text;
    } catch (const EAssignError& e) {
      EXPECT_EQ(e.Message(), QLatin1String(k.Message)) << k.Text;
    }
    EXPECT_EQ(c->GetInteger(0), 9) << k.Text;
  }
  // A value this close to a whole number is accepted as that number.
  c->SetText(0, QStringLiteral("3.00000000001"));
  EXPECT_EQ(c->GetInteger(0), 3);
  // The lower bound itself is accepted.
  c->SetText(0, QStringLiteral("-5"));
  EXPECT_EQ(c->GetInteger(0), -5);
}

TEST(StringColumn, StoresTextAsTyped) {
  TGridTable table;
  auto* c = Add<TStringColumn>(table);
  // DefaultText fills each row the row count creates.
  c->DefaultText = QStringLiteral("none");
  table.SetRowCount(2);
  EXPECT_EQ(c->GetText(1), QStringLiteral("none"));
  // Neither the blanks nor the expression are touched: a string cell holds what was typed.
  c->SetText(0, QStringLiteral(" 2*3 "));
  EXPECT_EQ(table.Cells(0, 0)->GetText(), QStringLiteral(" 2*3 "));
}

TEST(Columns, TypedAccessorsOfOtherClassesRaise) {
  TGridTable table;
  Add<TEnumColumn>(table);
  Add<TFloatColumn>(table);
  Add<TStringColumn>(table);
  Add<TIntColumn>(table);
  table.SetRowCount(1);
  auto expectWrongType = [](auto f) {
    try {
      f();
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Data of wrong type"));
    }
  };
  // Cells takes the column first. Column 0 is the enumeration, 1 the float, 2 the string and 3 the
  // integer column, and each access here asks for a type its cell does not hold.
  expectWrongType([&] { table.Cells(0, 0)->AsFloat(); });
  expectWrongType([&] { table.Cells(0, 0)->AsTable(); });
  expectWrongType([&] { table.Cells(1, 0)->SetInteger(1); });
  expectWrongType([&] { table.Cells(1, 0)->AsInteger(); });
  expectWrongType([&] { table.Cells(2, 0)->SetFloat(1); });
  expectWrongType([&] { table.Columns(3)->GetObject(0); });
  // A new float cell reads as "0".
  EXPECT_EQ(table.Columns(1)->GetText(0), QStringLiteral("0"));
}

struct GroupRow {
  int Row;
  // The values column 0 holds, row by row, after 9 is written into Row.
  std::vector<int> Values;  // after writing 9 into Row with row groups of 3
};

void PrintTo(const GroupRow& R, std::ostream* Os) { *Os << "row " << R.Row; }

class GroupValueTest : public ::testing::TestWithParam<GroupRow> {};

TEST_P(GroupValueTest, WritesTheWholeRowGroup) {
  TGridTable table;
  // Groups of three over seven rows are rows 0-2, 3-5 and 6. A write to row 4 therefore fills rows
  // 3, 4 and 5.
  table.SetRowGroup(3);
  auto* ints = Add<TIntColumn>(table);
  auto* enums = Add<TEnumColumn>(table);
  auto* floats = Add<TFloatColumn>(table);
  auto* strings = Add<TStringColumn>(table);
  for (TColumn* c : std::initializer_list<TColumn*>{ints, enums, floats, strings}) c->GroupValue = true;
  table.SetRowCount(7);  // the last group holds one row
  QList<QPair<int, int>> changes;
  QObject::connect(&table, &TGridTable::CellChanged,
                   [&](int col, int row) { changes.append({col, row}); });

  const int row = GetParam().Row;
  ints->SetInteger(row, 9);
  enums->SetInteger(row, 9);
  floats->SetFloat(row, 9);
  strings->SetText(row, QStringLiteral("9"));
  std::vector<int> seen;
  for (int r = 0; r < table.RowCount(); ++r) {
    seen.push_back(ints->GetInteger(r));
    // Rows outside the written group keep their defaults: 1 for the enumeration, 0 for the float,
    // empty text for the string.
    EXPECT_EQ(enums->GetInteger(r), seen.back() == 9 ? 9 : 1);
    EXPECT_EQ(floats->GetFloat(r), seen.back() == 9 ? 9 : 0);
    EXPECT_EQ(strings->GetText(r), seen.back() == 9 ? QStringLiteral("9") : QString());
  }
  EXPECT_EQ(seen, GetParam().Values);
  const int written = int(std::count(seen.begin(), seen.end(), 9));
  // Each of the four columns signals once per row of the group. Row 0 gives 4 × 3 = 12 changes,
  // and row 6 gives 4.
  EXPECT_EQ(changes.size(), 4 * written);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, GroupValueTest, ::testing::Values(
  GroupRow{0, {9, 9, 9, 0, 0, 0, 0}},
  GroupRow{4, {0, 0, 0, 9, 9, 9, 0}},
  GroupRow{6, {0, 0, 0, 0, 0, 0, 9}}));
// clang-format on

}  // namespace
}  // namespace zavik

// The input windows driven as a user would, in an MDI area with the
// windows' protocol: what each loads and stores, its labels in both unit
// systems, its limits, the project's modified flag, and each window's own
// behaviour.
#include "InputWindows.h"

#include "app/FoundationForms.h"
#include "core/HarmonicLoad.h"
#include "app/LoadingForms.h"
#include "app/MassForms.h"
#include "app/SystemForms.h"
#include "controls/ColumnUnits.h"
#include "controls/TableForm.h"
#include "core/tests/NamedCells.h"

#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <vector>

namespace zavik {
namespace {

using namespace testing;
using P = TProgramData;

// A box of a window the test opens.
struct TBoxOf {
  // The window that holds Box; LabelTest calls its FormActivate again after a change of units to
  // make it reload its labels.
  TChildForm* Form;
  TDataEdit* Box;
};
using TOpenBox = std::function<TBoxOf(InputWindowsTest&)>;

// B is deduced from the member pointer and is the class that declares the box, which may be a base
// of F; the pointer is applied to the F that is opened, so F must be B or derive from it.
template <class F, class B>
TOpenBox BoxOf(TDataEdit* B::* Box) {
  // The opener is called once per test with that test's fixture, so each test opens its own window
  // on its own project.
  return [Box](InputWindowsTest& T) {
    F* form = T.Open<F>();
    return TBoxOf{form, form->*Box};
  };
}

// ---------------------------------------------------------------------------
// Labels: the caption and the unit of the project's system.

struct LabelRow {
  // Name only labels the parameter in test output; English and SI are the whole label texts
  // expected in each unit system, unit in brackets included.
  const char* Name;
  TOpenBox Open;
  const char* English;
  const char* SI;
};
// GoogleTest finds PrintTo by argument-dependent lookup; printing the name alone keeps a failing
// row readable, as the std::function opener has no useful printed form.
void PrintTo(const LabelRow& R, std::ostream* Os) { *Os << R.Name; }

// Each row names one box and the window that holds it; the rows are the instantiation below.
class LabelTest : public InputWindowsTest, public ::testing::WithParamInterface<LabelRow> {};

TEST_P(LabelTest, ReadInTheProjectsUnits) {
  // The window opens only after the switch to English, so its English labels come from its first
  // load and its SI labels only from the reload that follows.
  Project->ConvertUnits(TUnits::English);
  const TBoxOf b = GetParam().Open(*this);
  EXPECT_EQ(LabelText(b.Box), QString::fromUtf8(GetParam().English));
  // After a change of the unit system the main window reloads its windows.
  Project->ConvertUnits(TUnits::SI);
  // Calling FormActivate directly re-runs the window's loading, which must relabel the box for the
  // unit system now in force.
  b.Form->FormActivate();
  EXPECT_EQ(LabelText(b.Box), QString::fromUtf8(GetParam().SI));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Boxes, LabelTest, ::testing::Values(
  LabelRow{"TipVelocity",  BoxOf<TfrmTipsoil>(&TfrmTipsoil::DataEdit1), "Shear wave velocity (ft/sec)", "Shear wave velocity (m/sec)"},
  LabelRow{"TipWeight",    BoxOf<TfrmTipsoil>(&TfrmTipsoil::DataEdit2), "Unit weight (lbs/ft^3)", "Unit weight (kN/m^3)"},
  LabelRow{"TipPoisson",   BoxOf<TfrmTipsoil>(&TfrmTipsoil::DataEdit3), "Poisson's ratio", "Poisson's ratio"},
  LabelRow{"BaseY",        BoxOf<TfrmFoundations>(&TfrmFoundations::DataEdit2), "Y Coordinate (Yc)  (ft)", "Y Coordinate (Yc)  (m)"},
  LabelRow{"Bedrock",      BoxOf<TfrmFoundations>(&TfrmFoundations::DataEdit5),
           "Depth from ground surface to bed rock (rigid underlying layer) (ft)",
           "Depth from ground surface to bed rock (rigid underlying layer) (m)"},
  LabelRow{"MultiModulus", BoxOf<TfrmMultimat>(&TfrmMultimat::DataEdit7), "&Elastic modulus of the pile  (lbs/ft²)",
           "&Elastic modulus of the pile  (kN/m²)"},
  LabelRow{"MultiShear",   BoxOf<TfrmMultimat>(&TfrmMultimat::DataEdit9), "Cross-sectional coefficient of rigidity",
           "Cross-sectional coefficient of rigidity"},
  LabelRow{"MultiLoad",    BoxOf<TfrmMultimat>(&TfrmMultimat::DataEdit10), "Static load on foundation (lbs)",
           "Static load on foundation (kN)"},
  LabelRow{"FootingMass",  BoxOf<TfrmMassdata>(&TfrmMassdata::DataEdit1), "Total mass (self weight only) of the foundation (slug)",
           "Total mass (self weight only) of the foundation (Mg)"},
  LabelRow{"FootingIxx",   BoxOf<TfrmMassdata>(&TfrmMassdata::DataEdit2), "Mass moment of inertia about X-axis (slug-ft^2)",
           "Mass moment of inertia about X-axis (Mg-m^2)"},
  LabelRow{"CapMass",      BoxOf<TfrmNCPileProperties>(&TfrmNCPileProperties::DataEdit5),
           "Total mass (including equipment) of footing (slug)", "Total mass (including equipment) of footing (Mg)"},
  LabelRow{"CapCB",        BoxOf<TfrmNCPileProperties>(&TfrmNCPileProperties::DataEdit16), "Z-coord. of C.B. (ft)", "Z-coord. of C.B. (m)"},
  LabelRow{"Frequency",    BoxOf<Tfrmharmonic>(&Tfrmharmonic::DataEdit1), "Maximum Frequency (Hz)", "Maximum Frequency (Hz)"},
  LabelRow{"Force",        BoxOf<Tfrmharmonic>(&Tfrmharmonic::DataEdit4), "Force in X-direction (lbs)", "Force in X-direction (kN)"},
  LabelRow{"Moment",       BoxOf<Tfrmharmonic>(&Tfrmharmonic::DataEdit7), "Moment about X-axis  (lbs-ft)", "Moment about X-axis  (kN-m)"},
  LabelRow{"ForceCoef",    BoxOf<TfrmQuad>(&TfrmQuad::DataEdit4), "Force Coefficient in X-direction (slug-ft)",
           "Force Coefficient in X-direction (Mg-m)"},
  LabelRow{"MomentCoef",   BoxOf<TfrmQuad>(&TfrmQuad::DataEdit9), "Moment Coefficient about Z-axis (slug-ft^2)",
           "Moment Coefficient about Z-axis (Mg-m^2)"},
  LabelRow{"LoadPoint",    BoxOf<TfrmQuad>(&TfrmQuad::DataEdit12), "Z-coordinate (ft)", "Z-coordinate (m)"},
  LabelRow{"TimeStep",     BoxOf<Tfrmtransient>(&Tfrmtransient::DataEdit2), "Time interval between points (sec)",
           "Time interval between points (sec)"},
  LabelRow{"Observation",  BoxOf<Tfrmrandom>(&Tfrmrandom::DataEdit4), "Observation period (sec)",
           "Observation period (sec)"},
  LabelRow{"RandomMax",    BoxOf<Tfrmrandom>(&Tfrmrandom::DataEdit1), "Maximum frequency (Hz)", "Maximum frequency (Hz)"},
  LabelRow{"Length",       BoxOf<TfrmShape>(&TfrmShape::DataEdit2), "Length x,  (ft)", "Length x,  (m)"},
  LabelRow{"PileWeight",   BoxOf<TfrmCPileProperties>(&TfrmCPileProperties::DataEdit4), "Unit weight of pile (lbs/ft^3)",
           "Unit weight of pile (kN/m^3)"},
  LabelRow{"PileShear",    BoxOf<TfrmCPileProperties>(&TfrmCPileProperties::DataEdit9),
           "Cross-sectional coefficient of rigidity for the effect of shear",
           "Cross-sectional coefficient of rigidity for the effect of shear"}));
// clang-format on

// ---------------------------------------------------------------------------
// Limits: an entry beyond them is refused by the box, which shows the limit.

struct LimitRow {
  const char* Name;
  TOpenBox Open;
  // Typed is entered as one text and then left with Tab; Message is the only message expected, or
  // none when empty.
  const char* Typed;
  const char* Message;  // empty: accepted
  // The box's text after leaving it: an entry beyond a limit is replaced by that limit, while an
  // entry that cannot be taken as typed (not an integer, beyond the analysis) is left standing.
  const char* Shown;
};
// The typed text is printed with the name, so a failure shows which entry was tried.
void PrintTo(const LimitRow& R, std::ostream* Os) { *Os << R.Name << " " << R.Typed; }

class LimitTest : public InputWindowsTest, public ::testing::WithParamInterface<LimitRow> {};

TEST_P(LimitTest, AreTheBoxs) {
  const LimitRow& row = GetParam();
  const TBoxOf b = row.Open(*this);
  // The catcher is created after the window has opened, so only messages raised by the entry and
  // by leaving the box are counted.
  TMessageCatcher catcher;
  Type(b.Box, QLatin1String(row.Typed));
  // Leaving the box is what makes it check the entry; typing alone raises no message.
  Tab();
  // An empty Message means no message at all: *row.Message is false only for an empty string.
  EXPECT_EQ(catcher.Texts(), *row.Message ? QStringList{QLatin1String(row.Message)} : QStringList());
  EXPECT_EQ(b.Box->text(), QLatin1String(row.Shown));
}

// The bounds of a 32-bit int; a box that holds a value to them shows the bound it hit, as 1e12
// typed into TipVelocity becomes 2147483647.
const char* const Below32 = "Entry must be greater than or equal to -2147483648";
const char* const Above32 = "Entry must be less than or equal to 2147483647";
// The message for a magnitude outside what a single-precision float holds; both 1e400 and 1e-40
// get it and stay in the box as typed.
const char* const BeyondAnalysis =
    "Entry could not be evaluated:\nvalue beyond the range of the analysis (0, or a magnitude between about 1.2E-38 "
    "and 3.4E38)";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Boxes, LimitTest, ::testing::Values(
  LimitRow{"TipVelocity", BoxOf<TfrmTipsoil>(&TfrmTipsoil::DataEdit1), "1e12", Above32, "2147483647"},
  LimitRow{"TipWeight",   BoxOf<TfrmTipsoil>(&TfrmTipsoil::DataEdit2), "1e12", "", "1000000000000"},
  LimitRow{"BaseX",       BoxOf<TfrmFoundations>(&TfrmFoundations::DataEdit1), "-3e9", Below32, "-2147483648"},
  LimitRow{"BaseY",       BoxOf<TfrmFoundations>(&TfrmFoundations::DataEdit2), "-3e9", "", "-3000000000"},
  LimitRow{"MultiLength", BoxOf<TfrmMultimat>(&TfrmMultimat::DataEdit8), "1e10", Above32, "2147483647"},
  LimitRow{"MultiLoad",   BoxOf<TfrmMultimat>(&TfrmMultimat::DataEdit10), "3e12",
           "Entry must be less than or equal to 2147483647000", "2147483647000"},
  LimitRow{"MultiLoadLow", BoxOf<TfrmMultimat>(&TfrmMultimat::DataEdit10), "-3e12", "", "-3000000000000"},
  LimitRow{"FootingMass", BoxOf<TfrmMassdata>(&TfrmMassdata::DataEdit1), "1e10", Above32, "2147483647"},
  LimitRow{"CapMass",     BoxOf<TfrmNCPileProperties>(&TfrmNCPileProperties::DataEdit5), "-1e10", Below32, "-2147483648"},
  LimitRow{"MomentX",     BoxOf<Tfrmharmonic>(&Tfrmharmonic::DataEdit7), "1e10", "", "10000000000"},
  LimitRow{"MomentY",     BoxOf<Tfrmharmonic>(&Tfrmharmonic::DataEdit8), "1e10", Above32, "2147483647"},
  LimitRow{"MomentCoefZ", BoxOf<TfrmQuad>(&TfrmQuad::DataEdit9), "-1e10", Below32, "-2147483648"},
  LimitRow{"Points",      BoxOf<Tfrmtransient>(&Tfrmtransient::DataEdit1), "2.5", "Entry must be an integer.", "2.5"},
  LimitRow{"RandomPoints", BoxOf<Tfrmrandom>(&Tfrmrandom::DataEdit3), "abc", "Entry must be a valid integer.", "abc"},
  LimitRow{"Radius",      [](InputWindowsTest& T) {
                             // The radius box belongs to the circular shape, so the shape is set
                             // on the project before the window opens.
                             T.Project->FootingShape = TFootingShape::Circular;
                             auto* form = T.Open<TfrmShape>();
                             return TBoxOf{form, form->DataEdit1};
                           }, "1e10", Above32, "2147483647"},
  LimitRow{"PileLength",  BoxOf<TfrmCPileProperties>(&TfrmCPileProperties::DataEdit8), "-3e9", Below32, "-2147483648"},
  LimitRow{"PileShear",   BoxOf<TfrmCPileProperties>(&TfrmCPileProperties::DataEdit9), "1e10", Above32, "2147483647"},
  // Beyond what the analysis holds in single precision: refused as typed.
  LimitRow{"PileXHuge",   BoxOf<TfrmCPileProperties>(&TfrmCPileProperties::DataEdit1), "1e400", BeyondAnalysis, "1e400"},
  LimitRow{"PileXTiny",   BoxOf<TfrmCPileProperties>(&TfrmCPileProperties::DataEdit1), "1e-40", BeyondAnalysis, "1e-40"},
  LimitRow{"TipWeightMax", BoxOf<TfrmTipsoil>(&TfrmTipsoil::DataEdit2), "3e38", "", "3E38"}));
// clang-format on

// ---------------------------------------------------------------------------
// Loaded and stored values: every box of a window shows its field when the
// window opens, and what the user types there reaches the field when the
// window is closed.

template <class F>
struct TBinding {
  // Each binding sets either Real or Whole: a row with a null Real binds an int field through
  // Whole, as the number of points is bound.
  TDataEdit* F::* Box;
  long double P::* Real;
  int P::* Whole = nullptr;
};

// The value a field holds before the window opens, and the one the user types.
long double Before(std::size_t I) { return 10.5L + I; }
// Matches what ExpectRoundTrip types: binding 2 of a real field gets "6*1.25", which must store
// 7.5; binding 2 of an int field gets "6*2", which must store 12.
long double Typed(std::size_t I, bool Whole) { return Whole ? (I + 4) * 2.0L : (I + 4) * 1.25L; }

// Sets every bound field to its own value, opens the window, checks that each box shows its field,
// types an expression into each enabled box, closes the window and checks that each field holds
// the typed value, or its old value where the box took no typing.
template <class F>
void ExpectRoundTrip(InputWindowsTest& T, const std::vector<TBinding<F>>& Bindings,
                     const std::function<void(TProgramData&)>& Prepare = {}) {
  TProgramData& p = *T.Project;
  // Prepare runs before the fields are set, for settings such as the foundation kind that decide
  // which boxes the window shows.
  if (Prepare) Prepare(p);
  for (std::size_t i = 0; i < Bindings.size(); ++i) {
    // A distinct value per binding exposes a box wired to the wrong field: binding 3 holds 13.5,
    // or 13 when it is an int.
    if (Bindings[i].Real) p.*Bindings[i].Real = Before(i);
    else p.*Bindings[i].Whole = int(Before(i) - 0.5L);
  }
  F* form = T.Open<F>();
  // Remembers which boxes were enabled, so the checks after closing know which fields must keep
  // their old value.
  std::vector<bool> typed;
  for (std::size_t i = 0; i < Bindings.size(); ++i) {
    SCOPED_TRACE(i);
    const bool whole = Bindings[i].Whole != nullptr;
    TDataEdit* box = form->*Bindings[i].Box;
    // QString::number with its default format gives six significant digits; the values here, such
    // as 13.5 and 13, fit, so the box must show them without trailing zeros.
    EXPECT_EQ(box->text(), QString::number(double(whole ? Before(i) - 0.5L : Before(i))));
    // The computed boxes take no typing.
    typed.push_back(box->isEnabled());
    if (typed.back())
      InputWindowsTest::Type(box, QStringLiteral("%1*%2").arg(i + 4).arg(whole ? QStringLiteral("2") : QStringLiteral("1.25")));
  }
  // Closing the subwindow is what stores the boxes; close() returns false when the window refuses
  // to close over an entry it refuses.
  EXPECT_TRUE(InputWindowsTest::SubWindowOf(form)->close());
  for (std::size_t i = 0; i < Bindings.size(); ++i) {
    SCOPED_TRACE(i);
    const bool whole = Bindings[i].Whole != nullptr;
    // An int field is compared with the expected value cut to int; binding 0 typed "4*2" gives 8.
    const long double expected = typed[i] ? Typed(i, whole) : Before(i);
    if (whole)
      EXPECT_EQ(p.*Bindings[i].Whole, int(expected));
    else
      EXPECT_EQ(p.*Bindings[i].Real, expected);
  }
}

using ValuesTest = InputWindowsTest;

TEST_F(ValuesTest, Foundations) {
  using F = TfrmFoundations;
  // A stratum, because the depth boxes 4 and 5 are shown for a stratum only.
  ExpectRoundTrip<F>(*this,
                     {{&F::DataEdit1, &P::Xc}, {&F::DataEdit2, &P::Yc}, {&F::DataEdit3, &P::Zc},
                      {&F::DataEdit4, &P::FoundationDepth}, {&F::DataEdit5, &P::BedrockDepth}},
                     [](TProgramData& p) { p.FoundationKind = TFoundationKind::Stratum; });
}

TEST_F(ValuesTest, Tipsoil) {
  using F = TfrmTipsoil;
  // The four soil boxes below the foundation tip, all real fields.
  ExpectRoundTrip<F>(*this, {{&F::DataEdit1, &P::TipShearVelocity}, {&F::DataEdit2, &P::TipUnitWeight},
                             {&F::DataEdit3, &P::TipPoisson}, {&F::DataEdit4, &P::TipDamping}});
}

TEST_F(ValuesTest, Multimat) {
  using F = TfrmMultimat;
  // The ten pile fields of the multilayer window; CPileProperties binds the same fields to the
  // same boxes.
  ExpectRoundTrip<F>(*this, {{&F::DataEdit1, &P::Xc}, {&F::DataEdit2, &P::Yc}, {&F::DataEdit3, &P::Zc},
                             {&F::DataEdit4, &P::PileUnitWeight}, {&F::DataEdit5, &P::PilePoisson},
                             {&F::DataEdit6, &P::PileDamping}, {&F::DataEdit7, &P::PileModulus},
                             {&F::DataEdit8, &P::PileLength}, {&F::DataEdit9, &P::ShearCoefficient},
                             {&F::DataEdit10, &P::StaticLoad}});
}

TEST_F(ValuesTest, Massdata) {
  using F = TfrmMassdata;
  // All sixteen boxes of the footing mass window; those the window computes are disabled and keep
  // the field's old value.
  ExpectRoundTrip<F>(*this, {{&F::DataEdit1, &P::TotalMass}, {&F::DataEdit2, &P::InertiaX},
                             {&F::DataEdit3, &P::InertiaY}, {&F::DataEdit4, &P::InertiaZ},
                             {&F::DataEdit5, &P::ProductXY}, {&F::DataEdit6, &P::ProductXZ},
                             {&F::DataEdit7, &P::ProductYZ}, {&F::DataEdit8, &P::CGX}, {&F::DataEdit9, &P::CGY},
                             {&F::DataEdit10, &P::CGZ}, {&F::DataEdit11, &P::CBLocalX},
                             {&F::DataEdit12, &P::CBLocalY}, {&F::DataEdit13, &P::CBLocalZ},
                             {&F::DataEdit14, &P::CBGlobalX}, {&F::DataEdit15, &P::CBGlobalY},
                             {&F::DataEdit16, &P::CBGlobalZ}});
}

TEST_F(ValuesTest, NCPileProperties) {
  using F = TfrmNCPileProperties;
  // The pile cap window numbers its boxes otherwise than the footing window: the centre of gravity
  // comes first and the total mass is box 5. Box 1 is disabled (TheMassWindowsNotesAndCaptions
  // checks it), so CGX keeps its old value here.
  ExpectRoundTrip<F>(*this, {{&F::DataEdit1, &P::CGX}, {&F::DataEdit2, &P::CGY}, {&F::DataEdit3, &P::CGZ},
                             {&F::DataEdit4, &P::CBLocalX}, {&F::DataEdit5, &P::TotalMass},
                             {&F::DataEdit6, &P::InertiaX}, {&F::DataEdit7, &P::InertiaY},
                             {&F::DataEdit8, &P::InertiaZ}, {&F::DataEdit9, &P::ProductXY},
                             {&F::DataEdit10, &P::ProductXZ}, {&F::DataEdit11, &P::ProductYZ},
                             {&F::DataEdit12, &P::CBLocalY}, {&F::DataEdit13, &P::CBLocalZ},
                             {&F::DataEdit14, &P::CBGlobalX}, {&F::DataEdit15, &P::CBGlobalY},
                             {&F::DataEdit16, &P::CBGlobalZ}});
}

template <class F>
std::vector<TBinding<F>> HarmonicBindings() {
  // Both harmonic windows bind the same twelve boxes to the same fields, so one list serves either
  // class.
  return {{&F::DataEdit1, &P::MaxFrequency}, {&F::DataEdit2, &P::MinFrequency}, {&F::DataEdit3, &P::StepFrequency},
          {&F::DataEdit4, &P::ForceX},       {&F::DataEdit5, &P::ForceY},       {&F::DataEdit6, &P::ForceZ},
          {&F::DataEdit7, &P::MomentX},      {&F::DataEdit8, &P::MomentY},      {&F::DataEdit9, &P::MomentZ},
          {&F::DataEdit10, &P::LoadPointX},  {&F::DataEdit11, &P::LoadPointY},  {&F::DataEdit12, &P::LoadPointZ}};
}

TEST_F(ValuesTest, Harmonic) { ExpectRoundTrip<Tfrmharmonic>(*this, HarmonicBindings<Tfrmharmonic>()); }
TEST_F(ValuesTest, Quad) { ExpectRoundTrip<TfrmQuad>(*this, HarmonicBindings<TfrmQuad>()); }

TEST_F(ValuesTest, Transient) {
  using F = Tfrmtransient;
  // The number of points is the one int field among these windows; the random window binds the
  // same field through its box 3.
  ExpectRoundTrip<F>(*this, {{&F::DataEdit1, nullptr, &P::NumberOfPoints}, {&F::DataEdit2, &P::TimeInterval}});
}

TEST_F(ValuesTest, Random) {
  using F = Tfrmrandom;
  ExpectRoundTrip<F>(*this, {{&F::DataEdit1, &P::RandomMaxFrequency}, {&F::DataEdit2, &P::RandomMinFrequency},
                             {&F::DataEdit3, nullptr, &P::NumberOfPoints}, {&F::DataEdit4, &P::ObservationPeriod}});
}

TEST_F(ValuesTest, Shape) {
  using F = TfrmShape;
  // First the boxes the project's current shape shows, length and width; then the project is made
  // circular and the window opened again for the radius, which that shape shows.
  ExpectRoundTrip<F>(*this, {{&F::DataEdit2, &P::FootingLength}, {&F::DataEdit3, &P::FootingWidth}});
  Project->FootingShape = TFootingShape::Circular;
  ExpectRoundTrip<F>(*this, {{&F::DataEdit1, &P::FootingRadius}});
}

TEST_F(ValuesTest, CPileProperties) {
  using F = TfrmCPileProperties;
  // The same ten fields as the multilayer window, bound to the same box numbers.
  ExpectRoundTrip<F>(*this, {{&F::DataEdit1, &P::Xc}, {&F::DataEdit2, &P::Yc}, {&F::DataEdit3, &P::Zc},
                             {&F::DataEdit4, &P::PileUnitWeight}, {&F::DataEdit5, &P::PilePoisson},
                             {&F::DataEdit6, &P::PileDamping}, {&F::DataEdit7, &P::PileModulus},
                             {&F::DataEdit8, &P::PileLength}, {&F::DataEdit9, &P::ShearCoefficient},
                             {&F::DataEdit10, &P::StaticLoad}});
}

// ---------------------------------------------------------------------------
// The modified flag: set by what the user types, never by a window filling
// its boxes, nor by the boxes limiting a stored value.

struct WindowRow {
  // Name labels the row; Open opens the window; FirstBox finds a box the user can type into.
  const char* Name;
  std::function<TChildForm*(InputWindowsTest&)> Open;
  TDataEdit* (*FirstBox)(TChildForm*);
};
void PrintTo(const WindowRow& R, std::ostream* Os) { *Os << R.Name; }

template <class F>
WindowRow Window(const char* Name) {
  return {Name, [](InputWindowsTest& T) -> TChildForm* { return T.Open<F>(); },
          [](TChildForm* Form) -> TDataEdit* {
            // The first visible and enabled box in the order findChildren gives; null when the
            // window has none.
            for (TDataEdit* box : Form->findChildren<TDataEdit*>())
              if (box->isVisible() && box->isEnabled()) return box;
            return nullptr;
          }};
}

class ModifiedTest : public InputWindowsTest, public ::testing::WithParamInterface<WindowRow> {};

// Each window is opened and closed twice: first with focus moved but nothing typed, which must
// leave the flag clear, then with one keystroke, which must set it.
TEST_P(ModifiedTest, OnlyByTheUser) {
  // Values the boxes limit: the multilayer and pile windows store them back
  // as limited when they open.
  Project->PileLength = 1e10L;
  Project->ShearCoefficient = -5e9L;
  Project->TipShearVelocity = 150;
  Project->MaxFrequency = 40;
  Project->PileHead = TPileHead::Pinned;
  // The flag must be clear before the window opens, so a flag seen after closing comes from
  // opening, tabbing or closing.
  ASSERT_FALSE(IsModified());
  TChildForm* form = GetParam().Open(*this);
  // Two Tabs leave boxes without typing into them, which must not count as a change.
  Tab();
  Tab();
  EXPECT_TRUE(SubWindowOf(form)->close());
  EXPECT_FALSE(IsModified());

  form = GetParam().Open(*this);
  TDataEdit* box = GetParam().FirstBox(form);
  ASSERT_NE(box, nullptr);
  // A keystroke counts, even one that leaves the value as it was.
  const QString text = box->text();
  Type(box, text);
  // The text is unchanged, so only the keystroke itself can have set the flag.
  EXPECT_EQ(box->text(), text);
  EXPECT_TRUE(IsModified());
}

// clang-format off
const std::vector<WindowRow> InputWindows{
  Window<TfrmFoundations>("Foundations"), Window<TfrmTipsoil>("Tipsoil"), Window<TfrmMultimat>("Multimat"),
  Window<TfrmMassdata>("Massdata"), Window<TfrmNCPileProperties>("NCPileProperties"),
  Window<Tfrmharmonic>("Harmonic"), Window<TfrmQuad>("Quad"), Window<Tfrmtransient>("Transient"),
  Window<Tfrmrandom>("Random"), Window<TfrmShape>("Shape"), Window<TfrmCPileProperties>("CPileProperties")};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Windows, ModifiedTest, ::testing::ValuesIn(InputWindows));

TEST_F(ModifiedTest, TheSystemWindowNeitherWhenOpenedAndClosed) {
  // The system window's choice is made in ComboBox1, so here only its opening and closing are
  // checked.
  auto* layout = Open<TfrmLayout>();
  EXPECT_TRUE(SubWindowOf(layout)->close());
  EXPECT_FALSE(IsModified());
}

// ---------------------------------------------------------------------------
// Units: every box shows its value in the unit that a change of the unit
// system converts it by, so that a value is computed in the unit its box
// shows (a number without a unit keeps its value).

class UnitTest : public InputWindowsTest, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(UnitTest, EveryBoxIsConvertedByTheUnitItShows) {
  Project->FoundationKind = TFoundationKind::Stratum;  // the foundation window shows its depths
  // The window of the coefficients is that of a quadratic load.
  Project->Quadratic = QLatin1String(GetParam().Name) == QLatin1String("Quad");
  TChildForm* form = GetParam().Open(*this);
  // The boxes the user can type into, by their place in the window, with
  // their unit.
  std::vector<std::pair<qsizetype, QString>> typed;
  // findChildren is called again on the reopened window below and the boxes are matched by their
  // index, so both lists come in the same order of one window class.
  const QList<TDataEdit*> boxes = form->findChildren<TDataEdit*>();
  for (qsizetype i = 0; i < boxes.size(); ++i) {
    if (!boxes[i]->isVisible() || !boxes[i]->isEnabled()) continue;
    // The same 3 in every box, so that each box's shown value after conversion is 3 times its own
    // factor.
    Type(boxes[i], QStringLiteral("3"));
    // The unit string is read before the conversion, as the label shows it in the system the 3 was
    // typed in.
    typed.emplace_back(i, boxes[i]->UnitsString());
  }
  ASSERT_FALSE(typed.empty());
  EXPECT_TRUE(SubWindowOf(form)->close());
  // The project, not the window, is converted; the window reopened after it must show the
  // converted values.
  Project->ConvertUnits(TUnits::English);
  const QList<TDataEdit*> shown = GetParam().Open(*this)->findChildren<TDataEdit*>();
  for (const auto& [i, unit] : typed) {
    SCOPED_TRACE(LabelText(shown[i]).toStdString());
    // The superscript two of a label is the power 2 of its unit.
    const long double factor =
        UnitConversionFactor(TUnits::SI, TUnits::English, QString(unit).replace(QChar(0x00B2), QStringLiteral("^2")));
    // Dividing by 3·factor and comparing with 1 makes the check relative, so a large factor is
    // held to the same precision as a small one.
    EXPECT_NEAR(double(shown[i]->Number() / (3 * factor)), 1, 1e-15);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, UnitTest, ::testing::ValuesIn(InputWindows));

// ---------------------------------------------------------------------------
// The windows' own behaviour.

using WindowTest = InputWindowsTest;

TEST_F(WindowTest, TheFoundationWindowShowsTheDepthsForAStratumOnly) {
  auto* foundation = Open<TfrmFoundations>();
  EXPECT_TRUE(foundation->DataEdit3->isVisible());
  // The project starts as no stratum, so the depth boxes and the bedrock box's label are hidden.
  EXPECT_FALSE(foundation->DataEdit4->isVisible());
  EXPECT_FALSE(LabelOfVisible(foundation->DataEdit5));
  auto* layout = Open<TfrmLayout>();
  QTest::keyClick(layout->ComboBox1, Qt::Key_End);  // MULTILAYER
  QTest::keyClick(layout->ComboBox1, Qt::Key_Up);   // STRATUM
  // The project's kind follows the choice at once; the foundation window has to catch up when it
  // is activated again.
  EXPECT_EQ(Project->FoundationType(), QStringLiteral("STRATUM"));
  // The foundation window shows its depths only after it is activated again, so the click comes
  // before the checks.
  ClickInto(foundation->DataEdit1);
  ASSERT_TRUE(IsActive(foundation));
  EXPECT_TRUE(foundation->DataEdit4->isVisible());
  EXPECT_TRUE(LabelOfVisible(foundation->DataEdit5));
}

TEST_F(WindowTest, AClosedWindowWithARefusedEntryStaysAndStoresNothing) {
  Project->TipUnitWeight = 18;
  auto* soil = Open<TfrmTipsoil>();
  Type(soil->DataEdit1, QStringLiteral("250"));
  // abc is refused by box 2, while box 1 holds a valid 250.
  Type(soil->DataEdit2, QStringLiteral("abc"));
  // Set up after typing, so only the message of the close is counted.
  TMessageCatcher catcher;
  // Closing checks the boxes: the refused abc cancels the close and gives one message.
  EXPECT_FALSE(SubWindowOf(soil)->close());
  EXPECT_EQ(catcher.Messages.size(), 1);
  EXPECT_TRUE(soil->isVisible());
  // Nothing is stored, not even the valid 250 of box 1: the window stores all its boxes or none.
  EXPECT_EQ(Project->TipShearVelocity, 0);
  EXPECT_EQ(Project->TipUnitWeight, 18);
}

// The mass windows: the mass values computed from the mass components, which
// the user types into the MassCal table opened from the window.
struct MassWindowRow {
  const char* Name;
  std::function<TMassForm*(InputWindowsTest&)> Open;
  // One-based box numbers as Box takes them: Total, and the first of three consecutive boxes for
  // Inertia, Products and CG. CBLocal names its three boxes one by one, since in the pile cap
  // window they are 4, 12 and 13.
  int Total, Inertia, Products, CG, CBLocal[3], CBGlobal;  // numbers of the boxes
  // Input opens the MassCal table and Calculate fills the boxes; the two windows put these on
  // opposite buttons.
  QPushButton* TMassForm::* Input;
  QPushButton* TMassForm::* Calculate;
};
void PrintTo(const MassWindowRow& R, std::ostream* Os) { *Os << R.Name; }

class MassWindowTest : public InputWindowsTest, public ::testing::WithParamInterface<MassWindowRow> {
public:
  // Number runs from 1 to 16, the numeral of the box's member name.
  TDataEdit* Box(int Number) {
    TDataEdit* const boxes[] = {Form->DataEdit1,  Form->DataEdit2,  Form->DataEdit3,  Form->DataEdit4,
                                Form->DataEdit5,  Form->DataEdit6,  Form->DataEdit7,  Form->DataEdit8,
                                Form->DataEdit9,  Form->DataEdit10, Form->DataEdit11, Form->DataEdit12,
                                Form->DataEdit13, Form->DataEdit14, Form->DataEdit15, Form->DataEdit16};
    return boxes[Number - 1];
  }
  // Count boxes from First on, by consecutive number.
  QStringList Texts(int First, int Count) {
    QStringList out;
    for (int i = 0; i < Count; ++i) out << Box(First + i)->text();
    return out;
  }
  QStringList CBLocal() { return {Box(GetParam().CBLocal[0])->text(), Box(GetParam().CBLocal[1])->text(),
                                  Box(GetParam().CBLocal[2])->text()}; }
  // The user opens the mass components from the window and types them, each
  // row's mass, centre (x, y, z) and sizes (length, width, thickness) as far
  // as the row gives them.
  void EnterComponents(const QList<QList<const char*>>& Rows) {
    using enum TMassCalColumn;
    // The order of a row's cells; a row may stop early, as the point masses give mass and centre
    // only.
    const TMassCalColumn columns[] = {Mass, X, Y, Z, Length, Width, Thickness};
    QTest::mouseClick(Form->*GetParam().Input, Qt::LeftButton);
    Pause();
    TTableForm* table = Windows.FormOf(Tables.MassCal);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->isVisible());
    EXPECT_EQ(table->windowTitle().trimmed(),
              QStringLiteral("Mass Components including equipment, and self weight of footing"));
    while (Tables.MassCal->RowCount() < Rows.size()) QTest::mouseClick(table->BtnAdd(), Qt::LeftButton);
    TTableGrid* grid = table->Grid();
    for (int r = 0; r < Rows.size(); ++r)
      for (int c = 0; c < Rows[r].size(); ++c) {
        const QModelIndex cell = grid->model()->index(r, testing::GridColumn(Tables.MassCal, columns[c]));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        TypeCell(QLatin1String(Rows[r][c]));
      }
    // A click back into the mass window makes it active again, so the buttons and
    // CommitActiveChild act on it rather than on the table.
    ClickInto(Box(GetParam().CBLocal[0]));
    ASSERT_TRUE(IsActive(Form));
  }
  void Calculate() {
    QTest::mouseClick(Form->*GetParam().Calculate, Qt::LeftButton);
    Pause();
  }
  TMassForm* Form = nullptr;
};

TEST_P(MassWindowTest, ComputesTheMassValuesOfTheComponents) {
  const MassWindowRow& w = GetParam();
  Form = w.Open(*this);
  EnterComponents({{"2", "1", "0", "0", "3", "2", "1"}});
  // Flags cleared after the entry, so IsModified afterwards can come only from the calculation.
  Tables.SetModified(false);
  Tables.MassCal->SetChanged(false);
  Calculate();
  EXPECT_EQ(Box(w.Total)->text(), QStringLiteral("2"));
  // One block of mass 2, 3 long, 2 wide and 1 thick, at x 1: being the only component it is its
  // own centre of gravity, so each inertia is m(a²+b²)/12 of the other two sizes: Ixx =
  // 2·(4+1)/12, Iyy = 2·(9+1)/12, Izz = 2·(9+4)/12.
  EXPECT_EQ(Texts(w.Inertia, 3), (QStringList{QStringLiteral("0.833333333333333333"),
                                             QStringLiteral("1.66666666666666667"),
                                             QStringLiteral("2.16666666666666667")}));
  EXPECT_EQ(Texts(w.Products, 3), QStringList(3, QStringLiteral("0")));
  EXPECT_EQ(Texts(w.CG, 3), (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}));
  EXPECT_TRUE(IsModified());
  // Stored when the window is left.
  EXPECT_TRUE(Activation->CommitActiveChild());
  // The boxes reach the project only when the window is committed, not when Calculate fills them.
  EXPECT_EQ(Project->TotalMass, 2);
  EXPECT_NEAR(double(Project->InertiaZ), 2.0 * 13 / 12, 1e-15);
  EXPECT_EQ(Project->CGX, 1);
}

TEST_P(MassWindowTest, ShowsTheProductsWithTheirSigns) {
  const MassWindowRow& w = GetParam();
  Form = w.Open(*this);
  // Two point masses of 1 at (−1, −1, −1) and (1, 1, 1): the centre of gravity is the origin, each
  // inertia is Σm(u²+v²) = 2 + 2 = 4, and each sum Σm·u·v is 2, shown as 2 for XY and −2 for XZ
  // and YZ.
  EnterComponents({{"1", "-1", "-1", "-1"}, {"1", "1", "1", "1"}});
  Calculate();
  EXPECT_EQ(Texts(w.Inertia, 3), (QStringList{QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("4")}));
  EXPECT_EQ(Texts(w.Products, 3), (QStringList{QStringLiteral("2"), QStringLiteral("-2"), QStringLiteral("-2")}));
}

// The centre of base in global coordinates is the foundation's base from the
// computation on; an edit of the base made later in another window stands.
TEST_P(MassWindowTest, TheComputedCentreOfBaseIsTheBaseOnce) {
  const MassWindowRow& w = GetParam();
  Form = w.Open(*this);
  EnterComponents({{"4", "0", "0", "0.25"}});
  // The base is set 0.5 below in local z, with the single component's centre at z 0.25.
  Type(Box(w.CBLocal[2]), QStringLiteral("-0.5"));
  Calculate();
  EXPECT_EQ(Texts(w.CBGlobal, 3), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0.75")}));
  // The computation also sets the foundation's base Zc to the global centre of base.
  EXPECT_EQ(Project->Zc, 0.75L);

  auto* foundation = Open<TfrmFoundations>();
  EXPECT_EQ(foundation->DataEdit3->text(), QStringLiteral("0.75"));
  // A later edit of the base in the foundation window, committed when the mass window is clicked.
  Type(foundation->DataEdit3, QStringLiteral("1.5"));
  ClickInto(Box(w.CBLocal[0]));
  ASSERT_TRUE(IsActive(Form));
  EXPECT_EQ(Project->Zc, 1.5L);
  // The mass window's activation does not compute again, so its global centre of base stays 0.75
  // while Zc takes the edit.
  EXPECT_EQ(Project->CBGlobalZ, 0.75L);
  ClickInto(foundation->DataEdit1);
  EXPECT_EQ(Project->Zc, 1.5L);
  EXPECT_EQ(foundation->DataEdit3->text(), QStringLiteral("1.5"));
}

TEST_P(MassWindowTest, NoTotalMassAboveZeroSaysSoAndComputesNothing) {
  const MassWindowRow& w = GetParam();
  Project->TotalMass = 12;
  Project->CGX = 3;
  Project->Xc = 4;
  Form = w.Open(*this);
  // Masses 1 and −1 sum to 0, so there is no total mass above zero.
  EnterComponents({{"1", "5"}, {"-1", "2"}});
  Tables.SetModified(false);
  Tables.MassCal->SetChanged(false);
  TMessageCatcher catcher;
  Calculate();
  EXPECT_EQ(catcher.Texts(), QStringList{TMassForm::TotalMassRefusal});
  // The boxes keep the values loaded from the project: 12 and 3.
  EXPECT_EQ(Box(w.Total)->text(), QStringLiteral("12"));
  EXPECT_EQ(Box(w.CG)->text(), QStringLiteral("3"));
  EXPECT_EQ(Project->Xc, 4);
  // With the flags cleared before Calculate, a refused calculation must leave them clear.
  EXPECT_FALSE(IsModified());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Windows, MassWindowTest, ::testing::Values(
  MassWindowRow{"Footing", [](InputWindowsTest& T) -> TMassForm* { return T.Open<TfrmMassdata>(); },
                1, 2, 5, 8, {11, 12, 13}, 14, &TMassForm::Button2, &TMassForm::Button1},
  MassWindowRow{"PileCap", [](InputWindowsTest& T) -> TMassForm* { return T.Open<TfrmNCPileProperties>(); },
                5, 6, 9, 1, {4, 12, 13}, 14, &TMassForm::Button1, &TMassForm::Button2}));
// clang-format on

TEST_F(WindowTest, TheMassWindowsNotesAndCaptions) {
  auto* footing = Open<TfrmMassdata>();
  EXPECT_EQ(footing->windowTitle(), QStringLiteral("Mass Data"));
  EXPECT_EQ(footing->Button1->text(), QStringLiteral("Calculate mass moment of inertia"));
  EXPECT_EQ(footing->Button2->text(), QStringLiteral("Input all the mass components"));
  EXPECT_TRUE(footing->Note->isReadOnly());
  const QStringList lines = footing->Note->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 13);
  EXPECT_EQ(lines[2], QString());
  EXPECT_EQ(lines[11], QStringLiteral("\"Calculate mass moment of inertia\".  The data editing boxes "));
  auto* cap = Open<TfrmNCPileProperties>();
  EXPECT_EQ(cap->windowTitle(), QStringLiteral("Pile Cap Properties"));
  EXPECT_EQ(cap->Note->toPlainText().split(QLatin1Char('\n')).value(11),
            QStringLiteral("\"Calculate mass moment of inertia\".  The data editing boxes"));
  // The pile cap window computes its centre of gravity, so box 1 is disabled; its centre of base
  // box 4 takes typing.
  EXPECT_FALSE(cap->DataEdit1->isEnabled());
  EXPECT_FALSE(LabelOfEnabled(cap->DataEdit16));
  EXPECT_TRUE(cap->DataEdit4->isEnabled());
}

// The harmonic windows.
template <class F>
class HarmonicTest : public InputWindowsTest {};
using HarmonicForms = ::testing::Types<Tfrmharmonic, TfrmQuad>;
// Each typed test runs once for the harmonic window and once for the quadratic one.
TYPED_TEST_SUITE(HarmonicTest, HarmonicForms);

// The first word of each load point label, which tells global (capital) from local (small)
// coordinates.
QStringList PointCaptions(THarmonicForm* Form) {
  return {InputWindowsTest::LabelText(Form->DataEdit10).section(QLatin1Char(' '), 0, 0),
          InputWindowsTest::LabelText(Form->DataEdit11).section(QLatin1Char(' '), 0, 0),
          InputWindowsTest::LabelText(Form->DataEdit12).section(QLatin1Char(' '), 0, 0)};
}
const QStringList GlobalCaptions{QStringLiteral("X-coordinate"), QStringLiteral("Y-coordinate"),
                                 QStringLiteral("Z-coordinate")};
const QStringList LocalCaptions{QStringLiteral("x-coordinate"), QStringLiteral("y-coordinate"),
                                QStringLiteral("z-coordinate")};

TYPED_TEST(HarmonicTest, TheLoadPointFollowsTheReferenceTheUserChooses) {
  TProgramData& p = *this->Project;
  p.CBLocalX = 1;
  p.Xc = 0.25L;
  p.CBLocalZ = 0.5L;
  p.Zc = 1;
  // The global reference is checked first, so a new project opens on it.
  auto* form = this->template Open<TypeParam>();
  EXPECT_TRUE(form->RadioButton1->isChecked());
  EXPECT_EQ(PointCaptions(form), GlobalCaptions);
  this->Type(form->DataEdit10, QStringLiteral("2"));
  this->Type(form->DataEdit12, QStringLiteral("0.25"));
  this->Tab();
  // Flags cleared after typing, so the modified flag afterwards comes from the switch of reference
  // alone.
  this->Tables.SetModified(false);
  QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
  // Switching to the centre of base converts the typed point with the Xc, Zc and local centre of
  // base set above: 2 becomes 2.75 and 0.25 becomes 1.25.
  EXPECT_EQ(form->DataEdit10->text(), QStringLiteral("2.75"));
  EXPECT_EQ(form->DataEdit12->text(), QStringLiteral("1.25"));
  EXPECT_EQ(PointCaptions(form), LocalCaptions);
  EXPECT_TRUE(this->IsModified());
  // The reference in force again converts nothing.
  QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
  EXPECT_EQ(form->DataEdit10->text(), QStringLiteral("2.75"));
  EXPECT_TRUE(this->Activation->CommitActiveChild());
  // Code 1 is the centre of base reference, code 0 the global one.
  EXPECT_EQ(Code(p.LoadPointReference), 1);
  EXPECT_EQ(p.LoadPointX, 2.75L);
  QTest::mouseClick(form->RadioButton1, Qt::LeftButton);
  // Back on the global reference the point returns to the values typed.
  EXPECT_EQ(form->DataEdit10->text(), QStringLiteral("2"));
  EXPECT_EQ(form->DataEdit12->text(), QStringLiteral("0.25"));
  EXPECT_EQ(PointCaptions(form), GlobalCaptions);
  EXPECT_TRUE(this->Activation->CommitActiveChild());
  EXPECT_EQ(Code(p.LoadPointReference), 0);
}

TYPED_TEST(HarmonicTest, OpensOnAPointReferredToTheCentreOfBaseWithoutConvertingIt) {
  TProgramData& p = *this->Project;
  p.LoadPointReference = TLoadPointReference::CentreOfBase;
  p.LoadPointX = 3;
  p.CBLocalX = 1;
  auto* form = this->template Open<TypeParam>();
  EXPECT_TRUE(form->RadioButton2->isChecked());
  EXPECT_EQ(PointCaptions(form), LocalCaptions);
  // The stored 3 is shown as it is, already referred to the centre of base.
  EXPECT_EQ(form->DataEdit10->text(), QStringLiteral("3"));
  EXPECT_TRUE(this->SubWindowOf(form)->close());
  EXPECT_EQ(p.LoadPointX, 3);
  // Opening on the stored reference is no change to be saved.
  EXPECT_FALSE(this->IsModified());
}

TYPED_TEST(HarmonicTest, TheEquivalentLoadsAtTheCentreOfGravity) {
  // The quadratic window's coefficients are named Mc and given in Mg-m^2, the harmonic window's
  // moments M in kN-m.
  const bool quadratic = std::is_same_v<TypeParam, TfrmQuad>;
  TProgramData& p = *this->Project;
  p.CBLocalZ = 3;
  p.Zc = 1;
  auto* form = this->template Open<TypeParam>();
  this->Type(form->DataEdit4, QStringLiteral("10"));
  this->Type(form->DataEdit12, QStringLiteral("2"));
  TMessageCatcher catcher;
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  this->Pause();
  ASSERT_EQ(catcher.Messages.size(), 1);
  // NoIcon: the result is shown as information, not as a warning.
  EXPECT_EQ(catcher.Messages[0].Icon, QMessageBox::NoIcon);
  const QString m = quadratic ? QStringLiteral("Mc") : QStringLiteral("M");
  const QString unit = quadratic ? QStringLiteral(" Mg-m^2") : QStringLiteral(" kN-m");
  // A force of 10 in X at z 2 gives My −20 (−10 × 2) and no Mx.
  EXPECT_TRUE(catcher.Messages[0].Text.contains(m + QStringLiteral("y: -20") + unit + QLatin1Char('\n')))
      << catcher.Messages[0].Text.toStdString();
  EXPECT_TRUE(catcher.Messages[0].Text.contains(m + QStringLiteral("x: 0") + unit));
  // A point given from the centre of base is moved first: z 2 below the
  // centre of base at 3 + 1 is 2 above the centre of gravity.
  QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
  this->Type(form->DataEdit12, QStringLiteral("2"));
  catcher.Clear();
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  this->Pause();
  EXPECT_TRUE(catcher.Texts().value(0).contains(m + QStringLiteral("y: -20") + unit));
  // Nothing is stored by it.
  EXPECT_EQ(p.ForceX, 0);
}

// The window refuses a frequency range of more lines than one analysis
// takes, as it refuses an entry its box refuses.
TYPED_TEST(HarmonicTest, AFrequencyRangeOfMoreLinesThanTheAnalysisTakesIsRefused) {
  TProgramData& p = *this->Project;
  auto* form = this->template Open<TypeParam>();
  this->Type(form->DataEdit1, QStringLiteral("100"));
  this->Type(form->DataEdit3, QStringLiteral("0.1"));
  this->Type(form->DataEdit4, QStringLiteral("7"));
  TMessageCatcher catcher;
  EXPECT_FALSE(this->SubWindowOf(form)->close());
  EXPECT_EQ(catcher.Texts(), QStringList{FrequencyRangeRefusal(100, 0, 0.1L)});
  this->Pause();
  // The focus is put on the step box, the one to change.
  EXPECT_EQ(form->focusWidget(), form->DataEdit3);
  EXPECT_EQ(p.MaxFrequency, 0);
  // No box is stored, not even the valid force typed into box 4.
  EXPECT_EQ(p.ForceX, 0);
  // Committing is refused the same way, and the window stays active.
  EXPECT_FALSE(this->Activation->CommitActiveChild());
  EXPECT_TRUE(this->IsActive(form));
  this->Type(form->DataEdit3, QStringLiteral("0.2"));  // 501 lines
  EXPECT_FALSE(this->Activation->CommitActiveChild());
  this->Type(form->DataEdit3, QStringLiteral("0.25"));  // 401 lines
  catcher.Clear();
  EXPECT_TRUE(this->SubWindowOf(form)->close());
  EXPECT_TRUE(catcher.Messages.isEmpty());
  EXPECT_EQ(p.MaxFrequency, 100);
  EXPECT_EQ(p.StepFrequency, 0.25L);
}

TEST_F(WindowTest, TheTransientAndRandomWindowsShareTheNumberOfPointsAndOpenTheirTables) {
  auto* transient = Open<Tfrmtransient>();
  Type(transient->DataEdit1, QStringLiteral("64"));
  QTest::mouseClick(transient->Button1, Qt::LeftButton);
  Pause();
  ASSERT_NE(Windows.FormOf(Tables.TLoadtype), nullptr);
  EXPECT_TRUE(Windows.FormOf(Tables.TLoadtype)->isVisible());
  // By the time the table is open, the 64 typed has reached the project.
  EXPECT_EQ(Project->NumberOfPoints, 64);
  auto* random = Open<Tfrmrandom>();
  EXPECT_EQ(random->windowTitle(), QStringLiteral("Tansient Loading Data"));
  // The random window's box 3 shows the project's number of points, so it shows the 64 typed in
  // the transient window.
  EXPECT_EQ(random->DataEdit3->text(), QStringLiteral("64"));
  QTest::mouseClick(random->Button1, Qt::LeftButton);
  Pause();
  ASSERT_NE(Windows.FormOf(Tables.Trandom), nullptr);
  EXPECT_TRUE(Windows.FormOf(Tables.Trandom)->isVisible());
}

// The system window.
TEST_F(WindowTest, ChoosingAnotherSystemTakesItWhenTheWindowIsLeft) {
  const QString folder = QDir::currentPath();
  auto* layout = Open<TfrmLayout>();
  // Counts how often the window asks the main window to update its pile menus.
  QSignalSpy menus(layout, &TfrmLayout::UpdatePileMenus);
  EXPECT_FALSE(layout->ComboBox1->isEditable());
  EXPECT_EQ(layout->ComboBox1->currentText(), QStringLiteral("HALF-SPACE"));
  ASSERT_FALSE(layout->Image1->pixmap().isNull());
  // The picture is compared after conversion to the shown pixmap's image format, as the file and
  // the pixmap may store pixels differently.
  EXPECT_EQ(layout->Image1->pixmap().toImage(),
            QImage(layout->PictureFolder + QStringLiteral("/halfspace.bmp")).convertToFormat(
                layout->Image1->pixmap().toImage().format()));
  layout->ComboBox1->setFocus();
  // Two steps down from HALF-SPACE reach STRATUM, whose code is 3.
  QTest::keyClick(layout->ComboBox1, Qt::Key_Down);
  QTest::keyClick(layout->ComboBox1, Qt::Key_Down);
  EXPECT_EQ(Project->FoundationType(), QStringLiteral("STRATUM"));
  EXPECT_EQ(Code(Project->FoundationKind), 3);
  EXPECT_EQ(layout->Image1->pixmap().toImage(),
            QImage(layout->PictureFolder + QStringLiteral("/stratum.bmp")).convertToFormat(
                layout->Image1->pixmap().toImage().format()));
  // The kind changes at once, but the project counts as modified only once the window is
  // committed.
  EXPECT_FALSE(IsModified());
  EXPECT_TRUE(Activation->CommitActiveChild());
  EXPECT_TRUE(IsModified());
  EXPECT_EQ(menus.count(), 1);
  // The analysis run owns the current folder: the picture is read by its
  // full name.
  EXPECT_EQ(QDir::currentPath(), folder);

  // The system in force chosen again is no change.
  Tables.SetModified(false);
  // Up and back down returns to STRATUM: the commit then sets no modified flag, though the menu
  // signal is sent again.
  QTest::keyClick(layout->ComboBox1, Qt::Key_Up);
  QTest::keyClick(layout->ComboBox1, Qt::Key_Down);
  EXPECT_TRUE(Activation->CommitActiveChild());
  EXPECT_FALSE(IsModified());
  EXPECT_EQ(menus.count(), 2);
  EXPECT_EQ(Code(Project->FoundationKind), 3);
}

TEST_F(WindowTest, AMissingPictureShowsNothing) {
  QTemporaryDir empty;
  // Built directly so the picture folder can be set before the first show, which is when the first
  // picture is read.
  auto* layout = new TfrmLayout(Accessor());
  layout->PictureFolder = empty.path();
  TMessageCatcher catcher;
  Show(layout);
  EXPECT_TRUE(layout->Image1->pixmap().isNull());
  QTest::keyClick(layout->ComboBox1, Qt::Key_Down);
  EXPECT_TRUE(layout->Image1->pixmap().isNull());
  // One step down gives code 2 whether or not its picture exists.
  EXPECT_EQ(Code(Project->FoundationKind), 2);
  EXPECT_TRUE(catcher.Messages.isEmpty());
}

TEST_F(WindowTest, TheShapeWindowShowsTheBoxesOfTheShape) {
  Project->FootingShape = TFootingShape::Circular;
  Project->FootingRadius = 2.5L;
  Project->FootingLength = 4;
  Project->FootingWidth = 3;
  auto* shape = Open<TfrmShape>();
  EXPECT_TRUE(shape->RadioButton2->isChecked());
  EXPECT_TRUE(shape->DataEdit1->isVisible());
  EXPECT_FALSE(shape->DataEdit2->isVisible());
  EXPECT_FALSE(LabelOfVisible(shape->DataEdit3));
  QTest::mouseClick(shape->RadioButton1, Qt::LeftButton);
  // The rectangular choice is taken at once, code 0, and shows the length and width loaded from
  // the project.
  EXPECT_EQ(Code(Project->FootingShape), 0);
  EXPECT_FALSE(shape->DataEdit1->isVisible());
  EXPECT_TRUE(LabelOfVisible(shape->DataEdit2));
  EXPECT_EQ(shape->DataEdit2->text(), QStringLiteral("4"));
  EXPECT_EQ(shape->DataEdit3->text(), QStringLiteral("3"));
  // Another shape is a change to be saved; the shape in force is none.
  EXPECT_TRUE(IsModified());
  Tables.SetModified(false);
  // Clicking the shape already in force is no change.
  QTest::mouseClick(shape->RadioButton1, Qt::LeftButton);
  EXPECT_FALSE(IsModified());
  EXPECT_TRUE(SubWindowOf(shape)->close());
  // The radius stays stored after closing on the rectangular shape.
  EXPECT_EQ(Project->FootingRadius, 2.5L);
}

TEST_F(WindowTest, ThePileChoicesTakeOnlyTheirItemsAndFollowTheCodes) {
  Project->PileHead = TPileHead::Pinned;
  Project->PileTip = TPileTip::EndBearing;
  // Interaction 0 is shown as No; 1 as Yes, as the end of this test checks.
  Project->Interaction = 0;
  Project->PileLength = 1e10L;
  auto* pile = Open<TfrmCPileProperties>();
  EXPECT_EQ(pile->ComboBox1->currentText(), QStringLiteral("PINNED"));
  EXPECT_EQ(pile->ComboBox2->currentText(), QStringLiteral("End-Bearing Piles"));
  EXPECT_EQ(pile->ComboBox3->currentText(), QStringLiteral("No"));
  EXPECT_EQ(Project->PileHeadText, QStringLiteral("PINNED"));
  EXPECT_EQ(Project->InteractionText, QStringLiteral("No"));
  // Opening stores the boxes back as they limit the values.
  EXPECT_EQ(Project->PileLength, 2147483647);
  EXPECT_FALSE(IsModified());
  for (QComboBox* box : {pile->ComboBox1, pile->ComboBox2, pile->ComboBox3}) EXPECT_FALSE(box->isEditable());
  pile->ComboBox1->setFocus();
  // Typed letters pick an item; the combo box takes no free text.
  QTest::keyClicks(pile->ComboBox1, QStringLiteral("Fixed"));  // picks the item
  EXPECT_EQ(Code(Project->PileHead), 1);
  EXPECT_EQ(Project->PileHeadText, QStringLiteral("FIXED"));
  EXPECT_TRUE(IsModified());
  // One step up from No chooses Yes, stored as Interaction 1 when the window is committed.
  QTest::keyClick(pile->ComboBox3, Qt::Key_Up);
  EXPECT_TRUE(Activation->CommitActiveChild());
  EXPECT_EQ(Project->Interaction, 1);
  EXPECT_EQ(Project->InteractionText, QStringLiteral("Yes"));
}

TEST_F(WindowTest, TheMultilayerWindowStoresItsBoxesBackWhenOpened) {
  Project->ShearCoefficient = -5e9L;
  Project->StaticLoad = 5e12L;
  // Only opening the window is needed for the held values to be stored back.
  Open<TfrmMultimat>();
  // −5e9 is held to the lower int bound and 5e12 to the box's own upper limit, 2147483647000, as
  // in the MultiLoad limit row.
  EXPECT_EQ(Project->ShearCoefficient, -2147483648.0L);
  EXPECT_EQ(Project->StaticLoad, 2147483647000.0L);
  EXPECT_FALSE(IsModified());
}

}  // namespace
}  // namespace zavik

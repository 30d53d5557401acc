// The numeric entries without a screen: value texts, unit labels, limits and
// the check of an entry.
#include "controls/NumberFormat.h"
#include "controls/NumericEntry.h"

#include <gtest/gtest.h>

namespace zavik {
namespace {

// One case for FormatNumber. Hex selects hexadecimal output and Text is the exact string expected.
// The rows below expect hexadecimal text to start with $, a fraction to be rounded (65535.6 gives
// $10000), and -1 to appear as sixteen F digits.
struct FormatRow {
  bool Hex;
  long double Value;
  const char* Text;
};

// GoogleTest finds this overload by argument lookup and uses it to name a failing case by its
// expected text rather than by the struct's raw bytes.
void PrintTo(const FormatRow& R, std::ostream* Os) { *Os << R.Text; }

class FormatNumberTest : public ::testing::TestWithParam<FormatRow> {};

// GetParam is read once per field. Text is wrapped in QLatin1String so the comparison is made
// against the QString returned by FormatNumber.
TEST_P(FormatNumberTest, WritesTheValueOfTheBox) {
  EXPECT_EQ(FormatNumber(GetParam().Hex, GetParam().Value), QLatin1String(GetParam().Text));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FormatNumberTest, ::testing::Values(
  FormatRow{false, 1024,         "1024"},
  FormatRow{false, 1.0L / 3,     "0.333333333333333333"},
  FormatRow{false, 0.25L,        "0.25"},
  FormatRow{false, -2.5e-20L,    "-2.5E-20"},
  FormatRow{true,  255,          "$00FF"},
  FormatRow{true,  65535.6L,     "$10000"},
  FormatRow{true,  -1,           "$FFFFFFFFFFFFFFFF"}));
// clang-format on

struct UnitsRow {
  // A unit template in letter codes. The rows show L2 becoming ft or m for the entry label but in2
  // or m2 for the combo box. They also show TUnits::Letters leaving the template unchanged.
  const char* Template;
  TUnits Units;
  const char* Edit;   // the entry box's label unit
  const char* Combo;  // the combo box's
};

// The enum has no printer of its own, so it is written as an int next to the template.
void PrintTo(const UnitsRow& R, std::ostream* Os) { *Os << R.Template << ' ' << int(R.Units); }

class UnitsTextTest : public ::testing::TestWithParam<UnitsRow> {};

TEST_P(UnitsTextTest, NamesTheUnitsOfTheSystem) {
  const UnitsRow& r = GetParam();
  EXPECT_EQ(EditUnitsText(QLatin1String(r.Template), r.Units), QLatin1String(r.Edit));
  EXPECT_EQ(ComboUnitsText(QLatin1String(r.Template), r.Units), QLatin1String(r.Combo));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, UnitsTextTest, ::testing::Values(
  UnitsRow{"L2/sec",   TUnits::English, "ft/sec",     "in2/sec"},
  UnitsRow{"L2/sec",   TUnits::SI, "m/sec",      "m2/sec"},
  UnitsRow{"F/L2^3",   TUnits::English, "lbs/ft^3",   "lbs/in2^3"},
  UnitsRow{"F/L2^3",   TUnits::SI, "kN/m^3",     "kN/m2^3"},
  UnitsRow{"F/L2^3",   TUnits::Letters, "F/L2^3",     "F/L2^3"},
  UnitsRow{"F1",       TUnits::English, "kips",       "lbs1"},
  UnitsRow{"F6-L2^2",  TUnits::English, "slug-ft^2",  "lbs6-in2^2"},
  UnitsRow{"F6-L2^2",  TUnits::SI, "Mg-m^2",     "kN6-m2^2"},
  UnitsRow{"F4",       TUnits::English, "lb-sec2/in", "lbs4"},
  UnitsRow{"F/F1",     TUnits::English, "F/kips",     "lbs/lbs1"},   // one force code per template
  UnitsRow{"sec",      TUnits::SI, "sec",        "sec"}));
// clang-format on

TEST(LabelCaption, CaptionWithTheUnitOrAlone) {
  // With a unit the caption gets it in parentheses after a space. With an empty template and unit
  // the caption comes back alone.
  EXPECT_EQ(LabelCaption(QStringLiteral("Unit weight"), QStringLiteral("F/L2^3"),
                         EditUnitsText(QStringLiteral("F/L2^3"), TUnits::SI)),
            QStringLiteral("Unit weight (kN/m^3)"));
  EXPECT_EQ(LabelCaption(QStringLiteral("Unit weight"), QString(), QString()),
            QStringLiteral("Unit weight"));
}

// Each pull keeps the order of the limits. With MinVal 5, a requested maximum of 2 is raised to 5.
// With MaxVal 10, a requested minimum of 12 is lowered to 10. IntegerOnly narrows ±kNoLimit to the
// 32-bit signed range.
TEST(EntryLimits, WrittenLimitsKeepTheirOrderAndTheIntegerRange) {
  TEntryLimits limits;
  limits.MinVal = 5;
  EXPECT_EQ(limits.PulledMaxVal(2), 5);
  limits.MaxVal = 10;
  EXPECT_EQ(limits.PulledMinVal(12), 10);
  EXPECT_EQ(limits.Clamp(11), 10);
  EXPECT_EQ(limits.Clamp(-3), 5);
  TEntryLimits whole;
  whole.IntegerOnly = true;
  EXPECT_EQ(whole.PulledMaxVal(kNoLimit), 2147483647.0L);
  EXPECT_EQ(whole.PulledMinVal(-kNoLimit), -2147483648.0L);
  EXPECT_EQ(TEntryLimits().Clamp(-1e4000L), -1e4000L);  // no practical limit by default
}

// Value is compared only for accepted rows; refused rows put 0 there. Message is the exact text
// expected, empty when accepted.
struct CheckRow {
  const char* Text;
  bool IntegerOnly;
  long double Min, Max;
  TEntryCheck::TResult Result;
  long double Value;
  const char* Message;
};

void PrintTo(const CheckRow& R, std::ostream* Os) {
  *Os << '"' << R.Text << '"' << (R.IntegerOnly ? " whole" : "");
}

class CheckEntryTest : public ::testing::TestWithParam<CheckRow> {};

// Min and Max go into the limits through aggregate order MinVal, MaxVal, IntegerOnly. The lambda
// writes a limit into a refusal message with 18 significant digits and a point, so the 0.5 maximum
// reads "0.5".
TEST_P(CheckEntryTest, AcceptsOrSaysWhy) {
  const CheckRow& r = GetParam();
  TEntryLimits limits{r.Min, r.Max, r.IntegerOnly};
  const TEntryCheck check = CheckEntry(QLatin1String(r.Text), limits, [](long double v) {
    return FloatToStrGeneral(v, 18, QLatin1Char('.'));
  });
  EXPECT_EQ(check.Result, r.Result);
  EXPECT_EQ(check.Message, QLatin1String(r.Message));
  if (r.Result == TEntryCheck::Accepted) {
    EXPECT_EQ(check.Value, r.Value);
  }
}

// N stands for kNoLimit, so -N and N mark an open side. The rows expect an integer entry to accept
// an expression with a whole result (7/2*2 gives 7). They expect a refusal prefix and its reason
// to be joined by a carriage return. They expect 1e400 to be refused with a different message
// depending on IntegerOnly.
constexpr long double N = kNoLimit;
using C = TEntryCheck;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CheckEntryTest, ::testing::Values(
  CheckRow{"2^10",   false, -N,  N,   C::Accepted, 1024, ""},
  CheckRow{"0.5",    false,  0,  0.5, C::Accepted, 0.5,  ""},
  CheckRow{"0.7",    false,  0,  0.5, C::AboveMax, 0,    "Entry must be less than or equal to 0.5"},
  CheckRow{"-1",     false,  0,  N,   C::BelowMin, 0,    "Entry must be greater than or equal to 0"},
  CheckRow{"abc",    true,  -N,  N,   C::Refused,  0,    "Entry must be a valid integer."},
  CheckRow{"abc",    false, -N,  N,   C::Refused,  0,    "Entry could not be evaluated:\rinvalid character(s) in expression"},
  CheckRow{"2.5",    true,  -N,  N,   C::Refused,  0,    "Entry must be an integer."},
  CheckRow{"7/2*2",  true,  -N,  N,   C::Accepted, 7,    ""},
  CheckRow{"1/0",    false, -N,  N,   C::Refused,  0,    "Floating point division by zero"},
  CheckRow{"ln 0",   true,  -N,  N,   C::Refused,  0,    "Floating point division by zero"},
  CheckRow{"1e5000", false, -N,  N,   C::Refused,  0,    "Floating point overflow"},
  CheckRow{"1e400",  false, -N,  N,   C::Refused,  0,    "Entry could not be evaluated:\rvalue beyond the range of the analysis (0, or a magnitude between about 1.2E-38 and 3.4E38)"},
  CheckRow{"1e-400", false, -N,  N,   C::Refused,  0,    "Entry could not be evaluated:\rvalue beyond the range of the analysis (0, or a magnitude between about 1.2E-38 and 3.4E38)"},
  CheckRow{"1e400",  true,  -N,  N,   C::Refused,  0,    "Entry must be a valid integer."},
  CheckRow{"3e38",   false, -N,  N,   C::Accepted, 3e38L, ""},
  CheckRow{"",       false, -N,  N,   C::Refused,  0,    "Entry could not be evaluated:\rentry cannot be blank"}));
// clang-format on

}  // namespace
}  // namespace zavik

/*
 * Implements the screen-free half of the numeric entry boxes: the text a value is shown with, the
 * unit part of a label, the rules by which limits are written and values clamped, and the verdict
 * on an entry. CheckEntry evaluates the text and checks it in a fixed order. TEntryLimits pulls a
 * written limit toward the other one and clamps values between them. The edit box builds its label
 * from EditUnitsText and LabelCaption. FormatNumber and Clamp give the text that SetNumber writes.
 */
#include "controls/NumericEntry.h"

#include "controls/ColumnUnits.h"
#include "controls/ExpressionEvaluator.h"
#include "controls/NumberFormat.h"
#include "controls/NumberHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zavik {

namespace {
// The 32-bit signed range that the limits of a whole-number box are clamped into.
constexpr long double kIntMin = -2147483648.0L;
constexpr long double kIntMax = 2147483647.0L;
}  // namespace

QString FormatNumber(bool Hex, long double Value) {
  if (!Hex) return FloatToStrGeneral(Value, 18);
  // Rounded in the current rounding mode, then saturated at the int64 limits, because converting
  // an out-of-range value to int64_t is undefined.
  const long double r = nearbyintl(Value);
  const int64_t whole = r >= 9.2233720368547758e18L    ? INT64_MAX
                        : r <= -9.2233720368547758e18L ? INT64_MIN
                                                       : static_cast<int64_t>(r);
  // Reinterpreted as unsigned so a negative value prints as its two's complement. The width of 4
  // pads with zeros: 255 gives "$00FF" and -1 gives "$FFFFFFFFFFFFFFFF".
  return QStringLiteral("$") +
         QStringLiteral("%1").arg(static_cast<quint64>(whole), 4, 16, QLatin1Char('0')).toUpper();
}

QString EditUnitsText(const QString& Template, TUnits Units) {
  if (Units == TUnits::Letters) return Template;
  return NameFirstUnitCodes(Template, Units, {"F6", "F5", "F4", "F2", "F1", "F"}, {"L2", "L1", "L3", "L"});
}

QString ComboUnitsText(const QString& Template, TUnits Units) {
  if (Units == TUnits::Letters) return Template;
  QString text = Template;
  // Every F, then every L, is replaced, so "F/L2" reads "lbs/in2" in English and "kN/m2" in SI.
  text.replace(QLatin1Char('F'), Units == TUnits::English ? QStringLiteral("lbs") : QStringLiteral("kN"));
  text.replace(QLatin1Char('L'), Units == TUnits::English ? QStringLiteral("in") : QStringLiteral("m"));
  return text;
}

QString LabelCaption(const QString& Caption, const QString& Template, const QString& UnitsText) {
  // An empty template gives the caption alone, whatever UnitsText holds.
  if (Template.isEmpty()) return Caption;
  return Caption + QStringLiteral(" (") + UnitsText + QLatin1Char(')');
}

long double TEntryLimits::PulledMaxVal(long double Value) const {
  if (Value < MinVal) Value = MinVal;
  if (IntegerOnly) Value = std::clamp(Value, kIntMin, kIntMax);
  return Value;
}

long double TEntryLimits::PulledMinVal(long double Value) const {
  if (Value > MaxVal) Value = MaxVal;
  if (IntegerOnly) Value = std::clamp(Value, kIntMin, kIntMax);
  return Value;
}

long double TEntryLimits::Clamp(long double Value) const {
  // Limits stored while loading are not pulled, so MaxVal may sit below MinVal. Using the larger
  // as the upper bound keeps std::clamp's lower bound no greater than its upper: with MinVal 5 and
  // MaxVal 3, every value becomes 5.
  return std::clamp(Value, MinVal, std::max(MinVal, MaxVal));
}

TEntryCheck CheckEntry(const QString& Text, const TEntryLimits& Limits,
                       const std::function<QString(long double)>& LimitText) {
  // Result starts as Refused, so each early return below is a refusal with only its Message set.
  TEntryCheck check;
  try {
    check.Value = EvaluateEntry(Text);
  } catch (const EAssignError& e) {
    check.Message =
        Limits.IntegerOnly ? QStringLiteral("Entry must be a valid integer.") : e.Message();
    return check;
  } catch (const Exception& e) {
    // An arithmetic fault (1/0, ln 0, overflow) refuses the entry as well.
    check.Message = e.Message();
    return check;
  }
  // Checks run in order: evaluation, whole number, MinVal, then MaxVal. Only the two limit
  // failures name a limit for the box to be set to.
  if (Limits.IntegerOnly && FracPart(check.Value) != 0) {
    check.Message = QStringLiteral("Entry must be an integer.");
    return check;
  }
  if (check.Value < Limits.MinVal) {
    check.Result = TEntryCheck::BelowMin;
    check.Message = QStringLiteral("Entry must be greater than or equal to ") + LimitText(Limits.MinVal);
    return check;
  }
  if (check.Value > Limits.MaxVal) {
    check.Result = TEntryCheck::AboveMax;
    check.Message = QStringLiteral("Entry must be less than or equal to ") + LimitText(Limits.MaxVal);
    return check;
  }
  check.Result = TEntryCheck::Accepted;
  return check;
}

}  // namespace zavik

/*
 * Maps the unit codes of column templates to unit names per system and to English-per-SI factors,
 * and combines those factors into conversion factors. Three parallel tables hold codes, names and
 * factors, and the anonymous enum indexes all three; the names table has one row per TUnits value,
 * at int(System) - 1. TranslateUnitText and NameFirstUnitCodes rewrite text. UnitTermFactor with
 * UnitConversionFactor, and ProductInto with UnitFactorInto, each turn a template's numerator and
 * denominator into one number. The text functions and UnitFactorInto throw Exception for a system
 * they do not handle.
 */
#include "controls/ColumnUnits.h"

#include "controls/Exceptions.h"
#include "controls/StringHelpers.h"
#include "controls/UnitFactors.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zavik {

namespace {
// Indices in the order of UnitCodes, so each name indexes UnitCodes, UnitNames and UnitFactors
// alike.
enum { F, F1, F2, F4, F5, F6, L, L1, L2, L3 };

// Multiplies N times; an N of zero or less gives 1, so a power of 0 leaves a factor of 1.
long double IntPow(long double X, int N) {
  long double r = 1;
  for (int i = 0; i < N; ++i) r *= X;
  return r;
}

// The digit's value, or Default for any non-digit, including a null QChar.
int DigitOr(QChar C, int Default) { return C.isDigit() ? C.digitValue() : Default; }
}  // namespace

const char* const UnitCodes[UnitCodeCount] = {"F", "F1", "F2", "F4", "F5",
                                              "F6", "L", "L1", "L2", "L3"};

const char* const UnitNames[3][UnitCodeCount] = {
    {"lbs", "kips", "tons", "lb-sec2/in", "sec", "slug", "in", "in", "ft", "rad"},
    {"kN", "kN", "kN", "Mg", "sec", "Mg", "m", "mm", "m", "rad"},
    {"F", "F", "F", "M", "T", "F", "L", "L", "L", "L"},
};

// Seconds and radians are the same in both systems.
const long double UnitFactors[UnitCodeCount] = {
    PoundsPerKilonewton, KipsPerKilonewton,   TonsPerKilonewton, PoundSecondsSquaredPerInchPerMegagram, 1.0L,
    SlugFactor,          InchesPerMetre,      InchesPerMillimetre, FeetPerMetre,                       1.0L,
};

QString TranslateUnitText(const QString& Template, TUnits System) {
  // NearestUnits changes only a number outside 1..3, so only those throw; Letters passes, and its
  // row turns every code into a bare dimension letter.
  if (NearestUnits(System) != System)
    throw Exception(QStringLiteral("Invalid unit system %1").arg(int(System)));
  // Two-character codes before the one-letter code they begin with.
  static const int order[] = {F2, F1, F4, F5, F6, F, L3, L2, L1, L};
  QString s = Template;
  // Each pass replaces one code throughout the current text, with names from row int(System) - 1,
  // so English uses row 0.
  for (int code : order)
    s = ReplaceAll(s, QLatin1String(UnitCodes[code]), QLatin1String(UnitNames[int(System) - 1][code]));
  return s;
}

QString NameFirstUnitCodes(const QString& Template, TUnits System, std::initializer_list<const char*> ForceCodes,
                           std::initializer_list<const char*> LengthCodes) {
  if (System != TUnits::English && System != TUnits::SI)
    throw Exception(QStringLiteral("Invalid unit system %1").arg(int(System)));
  QString text = Template;
  // Force codes are settled before length codes, and the break below names only the first code
  // present in each list. A list must put a longer code before its one-letter prefix: with "F"
  // tried first, "F6" would become "lbs6" in English.
  for (const auto& codes : {ForceCodes, LengthCodes}) {
    for (const char* code : codes) {
      const QLatin1String c(code);
      if (!text.contains(c)) continue;
      const auto* known = std::find_if(std::begin(UnitCodes), std::end(UnitCodes),
                                       [&](const char* k) { return c == QLatin1String(k); });
      // A code is checked against the table only when the template holds it, so an unknown code
      // absent from the text never throws.
      if (known == std::end(UnitCodes)) throw Exception(QStringLiteral("Unknown unit code %1").arg(c));
      // Left to right, without searching the inserted name again.
      text.replace(c, QLatin1String(UnitNames[int(System) - 1][known - std::begin(UnitCodes)]));
      break;
    }
  }
  return text;
}

// Anything not starting with F or L, including an empty denominator, has factor 1. The result is
// the force code's factor to its power times the length code's factor to its power. The force part
// and its joining character are cut off before the length part is read.
long double UnitTermFactor(const QString& Term) {
  QString t = Term;
  if (t.isEmpty() || (t[0] != QLatin1Char('F') && t[0] != QLatin1Char('L'))) return 1;
  long double force = 1;
  long double length = 1;

  if (t[0] == QLatin1Char('F')) {
    int code = F;
    int used = 1;
    switch (CharAt(t, 2).unicode()) {
      case '1': code = F1; used = 2; break;
      case '2': code = F2; used = 2; break;
      case '4': code = F4; used = 2; break;
      case '5': code = F5; used = 2; break;
      case '6': code = F6; used = 2; break;
      default: break;
    }
    int exponent = 1;
    if (CharAt(t, used + 1) == QLatin1Char('^')) {
      exponent = DigitOr(CharAt(t, used + 2), 1);
      used += 2;
    }
    used += 1;  // the character that joins the force part to the length part
    force = IntPow(UnitFactors[code], exponent);
    t = CopyFrom(t, used + 1);
  }

  if (t.startsWith(QLatin1Char('L'))) {
    int code = L;
    switch (CharAt(t, 2).unicode()) {
      case '0': break;
      case '1': code = L1; break;
      case '2': code = L2; break;
      case '3': code = L3; break;
      // Inserting '0' moves a caret that followed the letter to t[2]: "L^2" becomes "L0^2", and
      // the check below reads exponent 2.
      default: t.insert(1, QLatin1Char('0')); break;
    }
    int exponent = 1;
    // The size test guards t[3]; with no caret at t[2] the power stays 1.
    if (t.size() >= 4 && t[2] == QLatin1Char('^')) exponent = DigitOr(t[3], 1);
    length = IntPow(UnitFactors[code], exponent);
  }
  return force * length;
}

namespace {
// The product of one side of a template ("F6-L2^2", "L2\u00B2", "sec") into
// the system To, each code's factor multiplied in once per power, in the
// order written; a term that is no code is 1.
long double ProductInto(TUnits To, QStringView Side) {
  long double product = 1;
  for (QStringView term : Side.split(QLatin1Char('-'), Qt::SkipEmptyParts)) {
    int power = 1;
    // A trailing superscript two gives power 2; otherwise a caret followed by a digit gives that
    // power, and a caret followed by nothing or a non-digit gives 1. The power part is cut off so
    // the bare code is looked up.
    if (term.endsWith(QChar(0x00B2))) {
      power = 2;
      term.chop(1);
    } else if (const qsizetype caret = term.indexOf(QLatin1Char('^')); caret >= 0) {
      power = DigitOr(caret + 1 < term.size() ? term[caret + 1] : QChar(), 1);
      term.truncate(caret);
    }
    const auto* code = std::find_if(std::begin(UnitCodes), std::end(UnitCodes),
                                    [&](const char* c) { return term == QLatin1String(c); });
    // Lookup is exact and case-sensitive, so "SEC" or "L2x" counts as no code.
    if (code == std::end(UnitCodes)) continue;
    const long double factor = UnitFactors[code - std::begin(UnitCodes)];
    // Factors are English per SI, so going into SI multiplies by the reciprocal, once per power,
    // not by one reciprocal power: "L2^2" into SI multiplies by 1/FeetPerMetre twice.
    for (int i = 0; i < power; ++i) product *= To == TUnits::SI ? 1 / factor : factor;
  }
  return product;
}
}  // namespace

long double UnitFactorInto(TUnits To, const QString& Template) {
  if (To != TUnits::English && To != TUnits::SI)
    throw Exception(QStringLiteral("Invalid unit system %1").arg(int(To)));
  // Only the first '/' splits; everything after it is the denominator side.
  const qsizetype slash = Template.indexOf(QLatin1Char('/'));
  const QStringView numerator = QStringView(Template).left(slash < 0 ? Template.size() : slash);
  if (slash < 0) return ProductInto(To, numerator);
  return ProductInto(To, numerator) / ProductInto(To, QStringView(Template).mid(slash + 1));
}

long double UnitConversionFactor(TUnits From, TUnits To, const QString& Template) {
  // d is +1 for SI to English and -1 for English to SI; every other pair, including a system to
  // itself or Letters, returns 1 at once.
  int d = 0;
  if (From == TUnits::English && To == TUnits::SI) d = -1;
  if (From == TUnits::SI && To == TUnits::English) d = 1;
  if (d == 0) return 1;
  const qsizetype slash = Template.indexOf(QLatin1Char('/'));
  const QString numerator = slash < 0 ? Template : Template.left(slash);
  const QString denominator = slash < 0 ? QString() : Template.mid(slash + 1);
  // Without a slash the denominator is empty and its factor is 1. The ratio is English per SI for
  // the whole template, and English to SI takes its reciprocal.
  const long double ratio = UnitTermFactor(numerator) / UnitTermFactor(denominator);
  return d > 0 ? ratio : 1 / ratio;
}

}  // namespace zavik

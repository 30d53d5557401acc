#pragma once
// Unit templates of float columns. A template such as "L2", "F/L2^3",
// "L2/SEC" or "F6" names a dimension with the unit codes F, F1, F2, F4, F5, F6
// (force, mass and time kinds) and L, L1, L2, L3 (length kinds).

#include <QString>

#include <algorithm>
#include <initializer_list>

namespace zavik {

// The unit systems of the tables, the entries, the plots and the project:
// English units, SI units, and the templates shown in their own dimension
// letters. Wherever a number stands for one, it is this one.
enum class TUnits { English = 1, SI = 2, Letters = 3 };

// A number stored for a unit system that is none of them: the nearest.
constexpr TUnits NearestUnits(TUnits Value) { return TUnits(std::clamp(int(Value), 1, 3)); }

constexpr int UnitCodeCount = 10;
// Codes in table order: F F1 F2 F4 F5 F6 L L1 L2 L3.
extern const char* const UnitCodes[UnitCodeCount];
// Names per system (English, SI, letters, in the order of TUnits) and code.
extern const char* const UnitNames[3][UnitCodeCount];
// English units per SI unit, per code.
extern const long double UnitFactors[UnitCodeCount];

// The template with every code replaced by its name in the system.
QString TranslateUnitText(const QString& Template, TUnits System);
// The template with one force and one length code named in the system
// (English or SI): of each list, tried in its order, the first code the
// template holds, at every place it stands; any other code stays as it is.
// The entry boxes' labels and the plots' axis captions name their units this
// way, each with the codes it knows.
QString NameFirstUnitCodes(const QString& Template, TUnits System, std::initializer_list<const char*> ForceCodes,
                           std::initializer_list<const char*> LengthCodes);
// Factor that converts a value of the template's dimension from one system to
// another: English to SI divides by the codes' factors, SI to English
// multiplies; every other pair gives 1.
long double UnitConversionFactor(TUnits From, TUnits To, const QString& Template);
// The English-per-SI factor of one side of a template ("L2^3", "F", "SEC").
long double UnitTermFactor(const QString& Term);
// Factor that takes a value of the template's dimension into the system To
// (English or SI) from the other: each code's own factor, or into SI its reciprocal,
// taken to its power and multiplied left to right, the numerator's product
// divided by the denominator's ("F/L2^3": force / (length * length *
// length)). The project's single values have always been converted with the
// factors so turned and combined, and are so to the last bit; the tables'
// cells convert with UnitConversionFactor. A term that is no code ("sec",
// "Hz") is 1; the superscript two of a label ("F/L2\u00B2") is the power 2.
long double UnitFactorInto(TUnits To, const QString& Template);

}  // namespace zavik

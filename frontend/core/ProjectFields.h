#pragma once
// The single values of the project by name (its masses, coordinates,
// constants, soil below the footing and load), each described once: its
// type, its caption and unit as its input window shows them, the limits its
// box takes, and the scale at which the deck holds it. The same list yields
// TProgramData's members (ProgramData.h), the input windows' boxes
// (app/InputForm.h) and the unit conversion (TProgramData::ConvertUnits),
// which converts each value by the unit its box shows. Beside the list stand
// the deck's lines of single values, each the values of one line in the
// deck's order, which the deck writer and reader walk; a value that no line
// carries, nor the list of those the deck gives otherwise, does not compile.
//
// A unit is a template of the column units (controls/ColumnUnits.h: "L2",
// "F/L2^3", "F6-L2^2"), shown in the unit system of the project and
// converted with it; "" is a pure number, and a template without codes
// ("Hz") is the same in both systems.

#include "controls/NumericEntry.h"

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>

namespace zavik {

// The deck gives the frequencies of a harmonic and of a random load in
// radians per second, which the analysis takes them in: the project's hertz
// times 6.28, the program's rounding of 2 pi, which the engine's report
// undoes with 0.5 / 3.14 and the reader with the same 6.28. Not the plots'
// 2 pi (6.2832): the deck and the reports have always used this one.
inline constexpr long double DeckRadiansPerHertz = 6.28L;

// Limits of the boxes: none, or the 32-bit range (whole numbers only).
inline constexpr TEntryLimits NoLimits{};
inline constexpr TEntryLimits Limits32{-2147483648.0L, 2147483647.0L, false};
inline constexpr TEntryLimits WholeNumbers32{-2147483648.0L, 2147483647.0L, true};

// What a box shows of a value: its caption and unit template.
struct TFieldLook {
  const char* Caption = "";
  const char* Unit = "";
};

// One single value of the project.
struct TFieldDescription {
  const char* Name = "";  // the member of TProgramData
  // Caption and unit in its input window; a value no window shows has no
  // caption.
  const char* Caption = "";
  const char* Unit = "";
  TEntryLimits Limits = NoLimits;
  // The deck holds the value times this.
  long double DeckScale = 1;
  // The amplitudes of a harmonic load whose amplitude grows with the square
  // of the frequency are coefficients of it: their caption and unit (mass
  // times length for a force) while the load is quadratic.
  TFieldLook Quadratic = {};
};

// clang-format off
// FIELD(type, name, description): a real is a long double, a whole number an
// int, which has no unit. The description's items, by name, in the order of
// TFieldDescription.
#define ZAV_PROJECT_FIELDS(FIELD) \
  /* Mass: the foundation's and its equipment's, with the mass moments of inertia about its centre of gravity. */ \
  FIELD(long double, TotalMass, .Caption = "Total mass (self weight only) of the foundation", .Unit = "F6", .Limits = Limits32) \
  FIELD(long double, InertiaX,  .Caption = "Mass moment of inertia about X-axis", .Unit = "F6-L2^2") \
  FIELD(long double, InertiaY,  .Caption = "Mass moment of inertia about Y-axis", .Unit = "F6-L2^2") \
  FIELD(long double, InertiaZ,  .Caption = "Mass moment of inertia about Z-axis", .Unit = "F6-L2^2") \
  FIELD(long double, ProductXY, .Caption = "Cross product X-Y (product of inertia)", .Unit = "F6-L2^2") \
  FIELD(long double, ProductXZ, .Caption = "Cross product X-Z (product of inertia)", .Unit = "F6-L2^2") \
  FIELD(long double, ProductYZ, .Caption = "Cross product Y-Z (product of inertia)", .Unit = "F6-L2^2") \
  /* The centre of the foundation base (of the pile cap's base) in global coordinates. */ \
  FIELD(long double, Xc, .Caption = "X Coordinate (Xc)", .Unit = "L2") \
  FIELD(long double, Yc, .Caption = "Y Coordinate (Yc) ", .Unit = "L2") \
  FIELD(long double, Zc, .Caption = "Z Coordinate (Zc) ", .Unit = "L2") \
  /* STRATUM: the depths of the base and of the bed rock below the ground surface. */ \
  FIELD(long double, FoundationDepth, .Caption = "Depth from ground surface to base of foundation", .Unit = "L2") \
  FIELD(long double, BedrockDepth,    .Caption = "Depth from ground surface to bed rock (rigid underlying layer)", .Unit = "L2") \
  /* The piles (PILE) or the foundation's column (MULTILAYER). The superscript two of the modulus' unit stays in the label (lbs/ft\u00B2 or kN/m\u00B2). */ \
  FIELD(long double, PileLength,       .Caption = "Total length of pile", .Unit = "L2", .Limits = Limits32) \
  FIELD(long double, PileUnitWeight,   .Caption = "Unit weight of pile", .Unit = "F/L2^3") \
  FIELD(long double, StaticLoad,       .Caption = "Static load on foundation", .Unit = "F", .Limits = {-kNoLimit, 2147483647000.0L, false}) \
  FIELD(long double, PilePoisson,      .Caption = "Poisson's ratio of the pile") \
  FIELD(long double, PileDamping,      .Caption = "Material damping of the pile") \
  FIELD(long double, ShearCoefficient, .Caption = "Cross-sectional coefficient of rigidity for the effect of shear", .Limits = Limits32) \
  FIELD(long double, PileModulus,      .Caption = "&Elastic modulus of the pile ", .Unit = "F/L2\u00B2") \
  /* The soil below the footing or the pile tips (a stratum's own soil). */ \
  FIELD(long double, TipShearVelocity, .Caption = "Shear wave velocity", .Unit = "L2/sec", .Limits = Limits32) \
  FIELD(long double, TipUnitWeight,    .Caption = "Unit weight", .Unit = "F/L2^3") \
  FIELD(long double, TipPoisson,       .Caption = "Poisson's ratio") \
  FIELD(long double, TipDamping,       .Caption = "Material damping") \
  /* The footing or the pile cap: a circle or a rectangle, and its thickness for the geometry file (set while saving). */ \
  FIELD(long double, FootingRadius, .Caption = "Radius", .Unit = "L2", .Limits = Limits32) \
  FIELD(long double, FootingLength, .Caption = "Length x, ", .Unit = "L2") \
  FIELD(long double, FootingWidth,  .Caption = "Width y, ", .Unit = "L2") \
  FIELD(long double, CapThickness,  .Unit = "L2") \
  /* Harmonic load: frequencies in Hz; forces and moments, or their coefficients when quadratic. */ \
  FIELD(long double, MaxFrequency,  .Caption = "Maximum Frequency", .Unit = "Hz", .DeckScale = DeckRadiansPerHertz) \
  FIELD(long double, MinFrequency,  .Caption = "Minimum Frequency", .Unit = "Hz", .DeckScale = DeckRadiansPerHertz) \
  FIELD(long double, StepFrequency, .Caption = "Step frequency (incremental frequency)", .Unit = "Hz", .DeckScale = DeckRadiansPerHertz) \
  FIELD(long double, ForceX,  .Caption = "Force in X-direction", .Unit = "F", .Quadratic = {"Force Coefficient in X-direction", "F6-L2"}) \
  FIELD(long double, ForceY,  .Caption = "Force in Y-direction", .Unit = "F", .Quadratic = {"Force Coefficient in Y-direction", "F6-L2"}) \
  FIELD(long double, ForceZ,  .Caption = "Force in Z-direction", .Unit = "F", .Quadratic = {"Force Coefficient in Z-direction", "F6-L2"}) \
  FIELD(long double, MomentX, .Caption = "Moment about X-axis ", .Unit = "F-L2", .Quadratic = {"Moment Coefficient about X-axis ", "F6-L2^2"}) \
  FIELD(long double, MomentY, .Caption = "Moment about Y-axis", .Unit = "F-L2", .Limits = Limits32, .Quadratic = {"Moment Coefficient about Y-axis", "F6-L2^2"}) \
  FIELD(long double, MomentZ, .Caption = "Moment about Z-axis", .Unit = "F-L2", .Limits = Limits32, .Quadratic = {"Moment Coefficient about Z-axis", "F6-L2^2"}) \
  /* The point of the harmonic load: global coordinates, or local ones (captions in lower case) when referred to the centre of base. */ \
  FIELD(long double, LoadPointX, .Caption = "X-coordinate", .Unit = "L2") \
  FIELD(long double, LoadPointY, .Caption = "Y-coordinate", .Unit = "L2") \
  FIELD(long double, LoadPointZ, .Caption = "Z-coordinate", .Unit = "L2") \
  /* Transient and random loads, which share the number of points and that of the loads (or spectra, as read from the deck). Times are in seconds in either unit system, as the analysis takes them; the random range in Hz as the harmonic one, its spectra per radian per second (ProjectColumns.h). */ \
  FIELD(int,         NumberOfPoints,     .Caption = "Number of points ", .Limits = WholeNumbers32) \
  FIELD(long double, TimeInterval,       .Caption = "Time interval between points", .Unit = "F5") \
  FIELD(int,         NumberOfLoadTypes,  .Caption = "Number of load type to be input", .Limits = WholeNumbers32) \
  FIELD(long double, RandomMaxFrequency, .Caption = "Maximum frequency", .Unit = "Hz", .DeckScale = DeckRadiansPerHertz) \
  FIELD(long double, RandomMinFrequency, .Caption = "Minimum frequency", .Unit = "Hz", .DeckScale = DeckRadiansPerHertz) \
  FIELD(long double, ObservationPeriod,  .Caption = "Observation period", .Unit = "F5") \
  /* The mass components' count (set while saving) and the centres in the local coordinates of the mass components: the centre of gravity computed from them, the centre of base as given, and the centre of base in global coordinates computed from both. */ \
  FIELD(int,         MassCount) \
  FIELD(long double, CGX,       .Caption = "x-coord. of C.G.", .Unit = "L2") \
  FIELD(long double, CGY,       .Caption = "y-coord. of C.G.", .Unit = "L2") \
  FIELD(long double, CGZ,       .Caption = "z-coord. of C.G.", .Unit = "L2") \
  FIELD(long double, CBLocalX,  .Caption = "x-coord. of C.B.", .Unit = "L2") \
  FIELD(long double, CBLocalY,  .Caption = "y-coord. of C.B.", .Unit = "L2") \
  FIELD(long double, CBLocalZ,  .Caption = "z-coord. of C.B.", .Unit = "L2") \
  FIELD(long double, CBGlobalX, .Caption = "X-coord. of C.B.", .Unit = "L2") \
  FIELD(long double, CBGlobalY, .Caption = "Y-coord. of C.B.", .Unit = "L2") \
  FIELD(long double, CBGlobalZ, .Caption = "Z-coord. of C.B.", .Unit = "L2")
// clang-format on

#define ZAV_FIELD_NAME(Type, Field, ...) Field,
#define ZAV_FIELD_DESCRIPTION(Type, Field, ...) TFieldDescription{.Name = #Field __VA_OPT__(, ) __VA_ARGS__},
#define ZAV_FIELD_IS_WHOLE(Type, Field, ...) std::is_same_v<Type, int>,
// The single values by name, in the list's order.
enum class TField { ZAV_PROJECT_FIELDS(ZAV_FIELD_NAME) };
inline constexpr TFieldDescription FieldDescriptions[] = {ZAV_PROJECT_FIELDS(ZAV_FIELD_DESCRIPTION)};
inline constexpr bool FieldIsWhole[] = {ZAV_PROJECT_FIELDS(ZAV_FIELD_IS_WHOLE)};
#undef ZAV_FIELD_IS_WHOLE
#undef ZAV_FIELD_DESCRIPTION
#undef ZAV_FIELD_NAME
inline constexpr std::size_t FieldCount = std::size(FieldDescriptions);

constexpr const TFieldDescription& Description(TField Field) { return FieldDescriptions[int(Field)]; }
// Whether the value is a whole number (an int member).
constexpr bool IsWhole(TField Field) { return FieldIsWhole[int(Field)]; }
// What its box shows: for a quadratic harmonic load a coefficient's own
// caption and unit where the list gives them.
constexpr TFieldLook Look(TField Field, bool Quadratic) {
  const TFieldDescription& d = Description(Field);
  return Quadratic && *d.Quadratic.Unit ? d.Quadratic : TFieldLook{d.Caption, d.Unit};
}

// Every single value, in the list's order.
inline constexpr auto AllFields = [] {
  std::array<TField, FieldCount> fields{};
  for (std::size_t f = 0; f < FieldCount; ++f) fields[f] = TField(f);
  return fields;
}();

// The values of one deck line (or of a part of one), in the deck's order.
using TFieldLine = std::span<const TField>;

// clang-format off
// The deck's lines of single values (the deck writer and reader give each
// line's keyword and the blocks it stands in).
namespace DeckLines {
using enum TField;
inline constexpr TField Circular[]        = {FootingRadius};              // "CIRCULAR="
inline constexpr TField Rectangular[]     = {FootingLength, FootingWidth};  // "RECTANGULAR=", by a comma
inline constexpr TField Mass[]            = {TotalMass, InertiaX, InertiaY, InertiaZ, ProductXY, ProductXZ, ProductYZ};
// The foundation constants line: the base's centre, then a stratum's depths
// or the piles' length and unit weight.
inline constexpr TField BaseCentre[]      = {Xc, Yc, Zc};
inline constexpr TField StratumDepths[]   = {FoundationDepth, BedrockDepth};
inline constexpr TField PileConstants[]   = {PileLength, PileUnitWeight};
inline constexpr TField PileMaterial[]    = {StaticLoad, PilePoisson, PileDamping, ShearCoefficient, PileModulus};
inline constexpr TField SoilBelow[]       = {TipShearVelocity, TipUnitWeight, TipPoisson, TipDamping};
// The harmonic load; with its point, when referred to the centre of base,
// its reference and that centre (LocalBase).
inline constexpr TField Frequencies[]     = {MaxFrequency, MinFrequency, StepFrequency};
inline constexpr TField Forces[]          = {ForceX, ForceY, ForceZ};
inline constexpr TField Moments[]         = {MomentX, MomentY, MomentZ};
inline constexpr TField LoadPoint[]       = {LoadPointX, LoadPointY, LoadPointZ};
// The transient and the random load, one value a line.
inline constexpr TField Points[]          = {NumberOfPoints};
inline constexpr TField TimeStep[]        = {TimeInterval};
inline constexpr TField RandomMaximum[]   = {RandomMaxFrequency};
inline constexpr TField RandomMinimum[]   = {RandomMinFrequency};
inline constexpr TField Observation[]     = {ObservationPeriod};
// After "RUN", in the block only the front end reads: the mass components'
// count, then the centres (FrontEndLines).
inline constexpr TField MassComponents[]  = {MassCount};
inline constexpr TField GravityCentre[]   = {CGX, CGY, CGZ};
inline constexpr TField LocalBase[]       = {CBLocalX, CBLocalY, CBLocalZ};
inline constexpr TField GlobalBase[]      = {CBGlobalX, CBGlobalY, CBGlobalZ};
// Not on these lines: the cap's thickness is the geometry file's, and the
// deck gives the count of the loads as the rows of their table, which the
// reader takes into NumberOfLoadTypes.
inline constexpr TField Elsewhere[]       = {CapThickness, NumberOfLoadTypes};
}  // namespace DeckLines
// clang-format on

// The lines of the front end's own block after the mass components, in
// their order; a deck may end before any of them. Each line is named in the
// reader's messages.
struct TNamedLine {
  const char* What;
  TFieldLine Fields;
};
inline constexpr TNamedLine FrontEndLines[] = {{"centre of gravity line", DeckLines::GravityCentre},
                                               {"local centre of base line", DeckLines::LocalBase},
                                               {"global centre of base line", DeckLines::GlobalBase}};

// True when each value stands on some line, of the deck's sections or of
// the front end's block, or among those given elsewhere, and not both.
constexpr bool PlacesEachField(std::span<const TFieldLine> Lines, std::span<const TNamedLine> FrontEnd,
                               TFieldLine Elsewhere) {
  const auto holds = [](TFieldLine Line, TField Field) {
    for (TField f : Line)
      if (f == Field) return true;
    return false;
  };
  for (TField field : AllFields) {
    bool onLine = false;
    for (TFieldLine line : Lines) onLine = onLine || holds(line, field);
    for (const TNamedLine& line : FrontEnd) onLine = onLine || holds(line.Fields, field);
    if (onLine == holds(Elsewhere, field)) return false;
  }
  return true;
}
// The lines that the deck's sections write.
inline constexpr TFieldLine SectionLines[] = {
    DeckLines::Circular,      DeckLines::Rectangular,   DeckLines::Mass,          DeckLines::BaseCentre,
    DeckLines::StratumDepths, DeckLines::PileConstants, DeckLines::PileMaterial,  DeckLines::SoilBelow,
    DeckLines::Frequencies,   DeckLines::Forces,        DeckLines::Moments,       DeckLines::LoadPoint,
    DeckLines::Points,        DeckLines::TimeStep,      DeckLines::RandomMaximum, DeckLines::RandomMinimum,
    DeckLines::Observation,   DeckLines::MassComponents};
static_assert(PlacesEachField(SectionLines, FrontEndLines, DeckLines::Elsewhere),
              "Each value of ZAV_PROJECT_FIELDS needs its place on a deck line (ProjectFields.h), or among those "
              "the deck gives elsewhere, and not both.");

// A whole number has no unit to convert, nor a scale in the deck.
constexpr bool WholeNumbersArePure() {
  for (TField field : AllFields)
    if (IsWhole(field) && (*Description(field).Unit || Description(field).DeckScale != 1)) return false;
  return true;
}
static_assert(WholeNumbersArePure(), "A whole-number value of ZAV_PROJECT_FIELDS has a unit or a deck scale.");

}  // namespace zavik

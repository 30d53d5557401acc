/*
 * Holds the helpers that the deck writer and reader share. Numbers are compared after rounding
 * through their written text. The constants line and the footing's size fields are built from the
 * foundation system's flags and the footing's shape. Each project table is matched to its deck
 * layout, a layout is filtered into the columns of a row's line, and the weak-zone texts are
 * derived.
 */
#include "core/DeckLayout.h"

#include "controls/ColumnTypes.h"
#include "controls/Exceptions.h"
#include "controls/NumberFormat.h"

#include <utility>

namespace zavik {

// Rounds Value through its deck text; if that text does not parse back, Value is returned
// unchanged.
long double WrittenValue(long double Value) {
  long double v = Value;
  bool overflow = false;
  return TextToFloat(DeckFloatToStr(Value), v, overflow, QLatin1Char('.')) ? v : Value;
}

QList<TField> ConstantsLine(const TFoundationSystem& System) {
  QList<TField> line;
  // Parts are appended in a fixed order: the base's centre always, then the stratum's depths, then
  // the pile constants, each when its flag is set.
  const auto add = [&](TFieldLine Part) { line.append(QList<TField>(Part.begin(), Part.end())); };
  add(DeckLines::BaseCentre);
  if (System.StratumDepths) add(DeckLines::StratumDepths);
  if (System.PileConstants) add(DeckLines::PileConstants);
  return line;
}

TFieldLine FootingSizes(TFootingShape Shape) {
  return Shape == TFootingShape::Rectangular ? TFieldLine(DeckLines::Rectangular) : TFieldLine(DeckLines::Circular);
}

TDeckLayout DeckLayoutOf(TProjectTable Table) {
  using T = TProjectTables;
  static const std::pair<TProjectTable, TDeckLayout> layouts[] = {
      {&T::D, DDeckLayout},
      {&T::TLoadtype, TLoadtypeDeckLayout},
      {&T::PileData, PileDataDeckLayout},
      {&T::pilecapsoil, PilecapsoilDeckLayout},
      {&T::Multisoil, MultisoilDeckLayout},
      {&T::MultiElement, MultiElementDeckLayout},
      {&T::Pilecoord, PilecoordDeckLayout},
      {&T::Dtransient, DtransientDeckLayout},
      {&T::Trandom, TrandomDeckLayout},
      {&T::Tspectrum, TspectrumDeckLayout},
      {&T::D1, D1DeckLayout},
      {&T::TBattered, TBatteredDeckLayout},
      {&T::MassCal, MassCalDeckLayout}};
  // A table that is missing from the list throws instead of returning an empty layout.
  for (const auto& [table, layout] : layouts)
    if (table == Table) return layout;
  throw Exception(QStringLiteral("A project table without its deck layout"));
}

QList<int> RowColumns(TDeckLayout Layout, bool WeakZones) {
  QList<int> columns;
  for (const TDeckColumn& column : Layout)
    if (column.Place == TDeckPlace::Row || (WeakZones && column.Place == TDeckPlace::WeakZoneRow))
      columns << column.Index;
  return columns;
}

QStringList TWeakZoneRule::DerivedItems(long double Poisson, long double Damping, long double Ratio) const {
  // For example, Damping 0.05 gives "0.1", and Ratio 1 with Limit 0.999999 gives a thickness ratio
  // of 0.
  return {DeckFloatToStr(Poisson), DeckFloatToStr(2 * Damping), DeckFloatToStr(Ratio <= Limit ? Zone : 0)};
}

bool HoldsNoRows(const TGridTable* Table) {
  if (Table->RowCount() == 0) return true;
  if (Table->RowCount() > 1) return false;
  // A single row holds no project rows only when every column is a float column equal to its
  // default once both are rounded as written.
  for (int c = 0; c < Table->ColumnCount(); ++c) {
    const auto* column = dynamic_cast<const TFloatColumn*>(Table->Columns(c));
    if (!column || WrittenValue(column->GetFloat(0)) != WrittenValue(column->DefaultValue)) return false;
  }
  return true;
}

}  // namespace zavik

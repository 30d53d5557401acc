/*
 * Builds the project's thirteen grid tables, keeps them in FTables and passes settings on to all
 * of them. The constructor works in three passes: it defines every table with its identifier,
 * caption and row limits, then gives each table its stored column definitions, then appends unit
 * names to the value columns of the load and random tables. Define gives each table this object as
 * its parent and lists it in FTables. The destructor empties every table before deleting any of
 * them. TableByName and SetTableWindows walk the same list, in the order the tables were defined.
 */
#include "core/ProjectTables.h"

#include "controls/ColumnTypes.h"
#include "controls/Guards.h"

#include <span>

namespace zavik {

TProjectTables::TProjectTables(QObject* Parent) : QObject(Parent) {
  // Every Identifier is taken before any column refers to one.
  D = Define("D", 15, "Soil Properties", 20, "Layer", true);
  TLoadtype = Define("TLoadtype", 14, "Transient Loading Data", 0, "Number", true);
  PileData = Define("PileData", 3, "Pile Data", 200, "Layer No.", true);
  pilecapsoil = Define("pilecapsoil", 4, "Side Weakened Soil Parameters", 20, "Layer #", true);
  Multisoil = Define("Multisoil", 5, "Soil Column Layer", 20, "Layer #", true);
  MultiElement = Define("MultiElement", 19, "Multi-Layer Foundation", 20, "Layer #", true);
  Pilecoord = Define("Pilecoord", 7, "Pile Coordinations", 500, "Pile #", true);
  Dtransient = Define("Dtransient", 8, "Load Amplitude", 0, "Number", true);
  Trandom = Define("Trandom", 9, "Random Loading data", 0, "Number", true);
  Tspectrum = Define("Tspectrum", 13, "Random Spectrum Data", 0, "Number", true);
  D1 = Define("D1", 11, "Soil Layer Data", 20, "", true);
  TBattered = Define("TBattered", 16, "Battered Pile Data", 0, "Number", true);
  MassCal = Define("MassCal", 12,
                   "Mass Components including equipment, and self weight of footing ", 100,
                   "Mass #", false);

  // The stored column definitions from the lists that name the columns.
  const std::pair<TGridTable*, QString> columns[] = {
      {D, StoredColumns(TDColumnDefinitions)},
      {TLoadtype, StoredColumns(TTLoadtypeColumnDefinitions)},
      {PileData, StoredColumns(TPileDataColumnDefinitions)},
      {pilecapsoil, StoredColumns(TPilecapsoilColumnDefinitions)},
      {Multisoil, StoredColumns(TMultisoilColumnDefinitions)},
      {MultiElement, StoredColumns(TMultiElementColumnDefinitions)},
      {Pilecoord, StoredColumns(TPilecoordColumnDefinitions)},
      {Dtransient, StoredColumns(TDtransientColumnDefinitions)},
      {Trandom, StoredColumns(TTrandomColumnDefinitions)},
      {Tspectrum, StoredColumns(TTspectrumColumnDefinitions)},
      {D1, StoredColumns(TD1ColumnDefinitions)},
      {TBattered, StoredColumns(TTBatteredColumnDefinitions)},
      {MassCal, StoredColumns(TMassCalColumnDefinitions)}};
  // Each table gets its own stored definitions, paired with it by hand in the list above; the
  // pairs must match, since nothing checks them.
  for (const auto& [table, stored] : columns) table->SetCol(stored);

  // A load's values are in the unit of its direction, a spectrum's in that of
  // its location.
  struct TItemUnits {
    TGridTable* Loads;
    int Values;
    std::span<const char* const> Units;
  };
  // Column turns a column enumerator into its index, so both entries name the column that holds
  // the nested table of values.
  const TItemUnits units[] = {{TLoadtype, Column(TTLoadtypeColumn::Amplitudes), AmplitudeUnits},
                              {Trandom, Column(TTrandomColumn::Values), SpectrumUnits}};
  for (const auto& [loads, column, itemUnits] : units) {
    // The cast gives null when that column is no table column; RaiseIf then stops the construction
    // and names the table in its message.
    auto* values = dynamic_cast<TTableColumn*>(loads->Columns(column));
    RaiseIf(!values, QStringLiteral("The values of %1 are no table").arg(loads->objectName()));
    // The unit names are appended in the list's order, after any names the column already holds.
    for (const char* unit : itemUnits) values->ItemUnits << QLatin1String(unit);
  }
}

TProjectTables::~TProjectTables() {
  // The nested load tables go with their rows, before their templates.
  for (TGridTable* t : FTables) t->SetRowCount(0);
  // Deleting a QObject child takes it out of its parent's list of children, so QObject's own
  // destructor does not delete these tables a second time.
  qDeleteAll(FTables);
}

TGridTable* TProjectTables::Define(const char* Name, int Identifier, const char* Caption,
                                   int MaxRows, const char* TopLeft, bool HardwiredButton) {
  auto* t = new TGridTable(this);
  t->setObjectName(QLatin1String(Name));
  t->SetIdentifier(Identifier);
  t->SetCaption(QString::fromUtf8(Caption));
  t->SetMaxRows(MaxRows);
  t->SetTopLeft(QString::fromUtf8(TopLeft));
  t->SetHardwiredButton(HardwiredButton);
  // Every table starts with at least one row and a row group of one; only the maximum differs
  // between tables.
  t->SetMinRows(1);
  t->SetRowGroup(1);
  FTables.append(t);
  return t;
}

// A linear search with an exact, case-sensitive comparison: "pilecapsoil" is found, "PileCapSoil"
// is not.
TGridTable* TProjectTables::TableByName(const QString& Name) const {
  for (TGridTable* t : FTables)
    if (t->objectName() == Name) return t;
  return nullptr;
}

void TProjectTables::SetTableWindows(TTableWindows* Windows) {
  for (TGridTable* t : FTables) t->SetWindows(Windows);
}

void TProjectTables::SetModified(bool Value) {
  FModified = Value;
  // The signal is emitted on every call, even when Value equals the present flag.
  emit ModifiedChanged(Value);
}

}  // namespace zavik

#include "core/ProgramData.h"

#include "core/FileGroup.h"
#include "controls/NumberFormat.h"
#include "controls/ColumnUnits.h"

#include <QFileInfo>

namespace zavik {

QString DeckFloatToStr(long double Value) { return FloatToStrGeneral(Value, 8, QLatin1Char('.')); }

bool TProgramData::DeckChangedOnDisk() const {
  if (FDeckOnDisk.isEmpty() || QFileInfo(FDeckOnDisk).absoluteFilePath() != QFileInfo(FileName).absoluteFilePath())
    return false;
  if (!QFileInfo::exists(FileName)) return false;
  return FileDigest(FileName) != FDeckDigest;
}

TProgramData::TProgramData(TProjectTables& Tables) : FTables(&Tables) {
  // No input window may keep values of the project this one replaces.
  emit FTables->NewProjectStarting();
  ConvertUnits(TUnits::SI);
  for (TGridTable* t : FTables->Tables()) {
    t->SetRowCount(0);
    t->SetRowCount(t->MinRows());
  }
  FTables->SetModified(false);
}

double TotalPileLength(const TProgramData& Project) {
  const TFoundationSystem& system = Project.System();
  if (!system.LengthLayers) return 0;
  const TGridTable* layers = Project.Tables().*system.LengthLayers;
  double length = 0;
  for (int r = 0; r < layers->RowCount(); ++r) length += double(CellOf(layers, TLayerColumn::Thickness, r)->AsFloat());
  return length;
}

void TProgramData::ConvertUnits(TUnits Target) {
  // A number that is no unit system is taken as the nearer one.
  if (!IsKnown(Target)) Target = Code(Target) < Code(TUnits::English) ? TUnits::English : TUnits::SI;
  // Each value by the unit its box shows: the harmonic amplitudes by that of
  // the load as it is now (coefficients of the frequency squared when
  // quadratic).
  if (Target != Units)
    for (TField field : AllFields)
      if (long double TProgramData::* real = MemberOf(field).Real)
        this->*real *= UnitFactorInto(Target, QString::fromUtf8(Look(field, Quadratic).Unit));
  Units = Target;
  for (TGridTable* t : FTables->Tables()) t->SetUnits(Target);
  emit FTables->UnitsConverted(Target);
}

}  // namespace zavik

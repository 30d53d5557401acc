/*
 * Binds numeric boxes to single fields of the current project and moves values between the two.
 * AddBox builds a label and a box from the field's caption, unit and limits and records the
 * binding. LoadBoxes fills every bound box in the project's unit system and remembers each box's
 * text and the units. StoreBoxes later writes back only the boxes whose text differs from that
 * remembered text, and only while the units still match. Count boxes registered with ShowRowCount
 * are refreshed from their tables on each activation, and they follow later table changes through
 * one connection per table object.
 */
#include "app/InputForm.h"

#include "core/ProgramData.h"
#include "controls/NumberHelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMdiSubWindow>

#include <vector>

namespace zavik {

namespace {
// A box's value into its field: a whole number as the nearest one.
void Store(TProgramData& P, TField Field, long double Value) {
  // A field has either a real member or a whole-number member, and the real one is tried first, so
  // only a whole field is rounded: 2.6 typed into a whole field stores 3.
  const TFieldMember& m = MemberOf(Field);
  if (m.Real)
    P.*m.Real = Value;
  else
    P.*m.Whole = RoundToInt(Value);
}
}  // namespace

TInputForm::TInputForm(TProjectAccessor Project, const QString& Caption, QWidget* Parent)
    : TChildForm(Parent), FProject(std::move(Project)) {
  setWindowTitle(Caption);
}

TDataEdit* TInputForm::AddBox(QGridLayout* Grid, int Row, TField Field, const TOwnLook& Own) {
  // Quadratic in the window's own look changes only the caption and unit. Limits of its own, when
  // given, replace the description's limits as a whole.
  const TFieldLook look = Look(Field, Own.Quadratic);
  const TEntryLimits limits = Own.Limits.value_or(Description(Field).Limits);
  auto* label = new QLabel(this);
  auto* box = new TDataEdit(this);
  box->SetIntegerOnly(limits.IntegerOnly);
  box->SetMaxVal(limits.MaxVal);
  box->SetMinVal(limits.MinVal);
  // An empty caption of the window's own falls back to the caption of the field's look.
  box->SetCaption(Own.Caption.isEmpty() ? QString::fromUtf8(look.Caption) : Own.Caption);
  box->SetUnitsString(QString::fromUtf8(look.Unit));
  box->SetEditLabel(label);
  // Every box is 22 digit-widths of the window's font wide, so the boxes line up whatever they
  // hold.
  box->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 22);
  Grid->addWidget(label, Row, 0);
  Grid->addWidget(box, Row, 1);
  // Only what the user types marks the project modified, not the filling
  // of the box nor the rewriting of an accepted entry.
  connect(box, &QLineEdit::textEdited, this, &TInputForm::UserChanged);
  // Loaded stays empty until the first LoadBoxes, which sets it to the box's text.
  FBindings.append({box, Field, {}});
  return box;
}

void TInputForm::ShowRowCount(TDataEdit* Box, TGridTable* TProjectTables::* Table) {
  Box->setEnabled(false);
  FRowCounts.append({Box, Table, {}});
}

void TInputForm::ShowRowCounts(TProgramData& P) {
  for (TRowCount& count : FRowCounts) {
    TGridTable* table = P.Tables().*count.Table;
    // Followed is a QPointer, so a deleted table reads as null and the table now in the member is
    // connected anew. A table that is already followed is not connected a second time.
    if (count.Followed != table) {
      count.Followed = table;
      connect(table, &TGridTable::TableChanged, count.Box,
              [box = count.Box, table] { box->SetNumber(table->RowCount()); });
    }
    // The count is set now as well, since the connection only reports later changes.
    count.Box->SetNumber(table->RowCount());
  }
}

void TInputForm::ShowBox(TDataEdit* Box, bool Visible) {
  Box->setVisible(Visible);
  // The label is hidden with the box, so a hidden field leaves no caption behind.
  if (QLabel* label = LabelOf(Box)) label->setVisible(Visible);
}

void TInputForm::FitWindow() {
  // Activating the layout first lets adjustSize see the sizes of the boxes that were just shown or
  // hidden.
  if (QLayout* l = layout()) l->activate();
  adjustSize();
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    frame->adjustSize();
    KeepInsideArea(frame);
  }
}

QGroupBox* TInputForm::Group(const QString& Caption, QGridLayout*& Grid) {
  // The group is made without a parent; it is reparented when the caller adds it to a layout. Grid
  // comes back through the reference.
  auto* group = new QGroupBox(Caption);
  Grid = new QGridLayout(group);
  return group;
}

void TInputForm::LoadBoxes(TProgramData& P) {
  for (TBinding& b : FBindings) {
    // The units are set before the number, so the box formats the value for the project's unit
    // system.
    b.Box->SetUnits(P.Units);
    b.Box->SetNumber(FieldValue(P, b.Field));
    // This is the formatted text that StoreBoxes compares against. An untouched box therefore
    // never writes its rounded text back over the full value.
    b.Loaded = b.Box->text();
  }
  // StoreBoxes refuses to store until this matches the project's units.
  FLoadedUnits = P.Units;
}

bool TInputForm::ShowsUnitsOf(const TProgramData& P) const { return FLoadedUnits == P.Units; }

void TInputForm::StoreBoxes(TProgramData& P) {
  // A window that was never loaded holds no units, so it compares unequal and stores nothing.
  if (!ShowsUnitsOf(P)) return;
  std::vector<qsizetype> changed;
  std::vector<long double> values;
  // The first pass only evaluates. If Number raises on one box, no field has been written yet.
  for (qsizetype i = 0; i < FBindings.size(); ++i) {
    // Example: a field holding 0.1234567 and shown as 0.1235 is skipped while its text is
    // unchanged, so the field keeps every digit.
    if (FBindings[i].Box->text() == FBindings[i].Loaded) continue;
    changed.push_back(i);
    values.push_back(FBindings[i].Box->Number());
  }
  for (size_t k = 0; k < changed.size(); ++k) {
    TBinding& b = FBindings[changed[k]];
    Store(P, b.Field, values[k]);
    // Loaded is updated so that a second store with no edits in between writes nothing.
    b.Loaded = b.Box->text();
  }
}

void TInputForm::StoreClamped(TProgramData& P) {
  for (const TBinding& b : FBindings) {
    // The limits are read back from the box, so a window's own limits count here, not only the
    // description's.
    const TEntryLimits limits{b.Box->MinVal(), b.Box->MaxVal(), b.Box->IntegerOnly()};
    // Only a value that the clamp actually moved is written. A field already within its limits is
    // left as it is, to the last bit.
    if (const long double v = limits.Clamp(FieldValue(P, b.Field)); v != FieldValue(P, b.Field))
      Store(P, b.Field, v);
  }
}

void TInputForm::FormActivate() {
  // Without a project the boxes keep whatever they showed.
  if (TProgramData* p = Project()) {
    LoadBoxes(*p);
    // This runs after LoadBoxes, so a count box ends up showing its table's rows while Loaded
    // holds the field's text. Example: the field holds 2 and the table has 3 rows, so the box
    // shows 3, its text differs, and the next store writes 3 into the field.
    ShowRowCounts(*p);
  }
}

void TInputForm::StoreValues() {
  if (TProgramData* p = Project()) StoreBoxes(*p);
}

}  // namespace zavik

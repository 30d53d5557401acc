/*
 * Implements the five column kinds of a grid table: enumeration, integer, float, nested table and
 * string. Each kind keeps its own per-row list, which InsertRows and DeleteRow update before or
 * after calling the base class, and reads its own fields from a TValueReader after the base
 * fields, in the same order that WriteData writes them. Clone copies the base state and the kind's
 * own settings into a column of another table, but not the row values. Float columns paired as top
 * and bottom depth write into each other's lists so that layers stay contiguous. Table columns
 * hold one object per row, either a nested table copied from the template chosen by column 0's
 * item or an object made by the OnInitRow hook, and pass change tracking, form freeing and unit
 * changes down to those objects.
 */
#include "controls/ColumnTypes.h"

#include "controls/ColumnUnits.h"
#include "controls/NumberHelpers.h"
#include "controls/ExpressionEvaluator.h"
#include "controls/NumberFormat.h"
#include "controls/ValueStream.h"

#include <algorithm>
#include <cmath>

namespace zavik {

namespace {
// Builds a type's registration record: its name, a factory for an empty column and a factory that
// reads the column from a stream.
template <class T>
TColumnClass MakeClass(const char* Name) {
  return TColumnClass{
      QLatin1String(Name),
      [](TGridTable* table) -> std::unique_ptr<TColumn> { return std::make_unique<T>(table); },
      [](TGridTable* table, TValueReader& reader) -> std::unique_ptr<TColumn> {
        return std::make_unique<T>(table, reader);
      }};
}
}  // namespace

const TColumnClass TEnumColumn::Class = MakeClass<TEnumColumn>("TEnumColumn");
const TColumnClass TIntColumn::Class = MakeClass<TIntColumn>("TIntColumn");
const TColumnClass TFloatColumn::Class = MakeClass<TFloatColumn>("TFloatColumn");
const TColumnClass TTableColumn::Class = MakeClass<TTableColumn>("TTableColumn");
const TColumnClass TStringColumn::Class = MakeClass<TStringColumn>("TStringColumn");

// ---------------------------------------------------------------------------
// TEnumColumn

TEnumColumn::TEnumColumn(TGridTable* Table, TValueReader& Reader) : TColumn(Table, Reader) {
  // The item list comes after the base fields, as WriteData writes it.
  Reader.ReadListBegin();
  while (!Reader.EndOfList()) FItems.append(Reader.ReadString());
  Reader.ReadListEnd();
}

void TEnumColumn::SetItems(const QStringList& Items) {
  FItems = Items;
  if (OnItemsChange) OnItemsChange(this);
}

void TEnumColumn::InsertRows(TGridTable* Table, int At, int Count) {
  // New rows take the value 1, the first item.
  for (int i = 0; i < Count; ++i) FValues.insert(At, 1);
  TColumn::InsertRows(Table, At, Count);
}

void TEnumColumn::DeleteRow(int Row) {
  CheckRow(Row);
  FValues.removeAt(Row);
  TColumn::DeleteRow(Row);
}

int TEnumColumn::GetInteger(int Row) const {
  CheckRow(Row);
  return FValues[Row];
}

void TEnumColumn::StoreValue(int Row, int Value) {
  // Fires DoChange only when the value differs, unlike the integer column, which fires it on every
  // write.
  if (FValues[Row] == Value) return;
  FValues[Row] = Value;
  DoChange(Row);
}

void TEnumColumn::SetInteger(int Row, int Value) {
  int first, last;
  // WriteRange sets first and last to the rows this write covers, and every row in that range is
  // stored.
  WriteRange(Row, first, last);
  for (int r = first; r <= last; ++r) StoreValue(r, Value);
}

QString TEnumColumn::GetText(int Row) const { return QString::number(GetInteger(Row)); }

void TEnumColumn::SetText(int Row, const QString& Text) {
  const long double value = EvaluateEntry(Text);
  // An entry of "3" stores 3, while "2.5" raises EAssignError.
  RaiseIfNot<EAssignError>(IsWholeNumber(value), QStringLiteral("Value must be an integer."));
  SetInteger(Row, RoundToInt(value));
}

void TEnumColumn::WriteData(TValueWriter& Writer) const {
  // The base fields go first, then the items as a list, matching the reading constructor.
  TColumn::WriteData(Writer);
  Writer.WriteListBegin();
  for (const QString& item : FItems) Writer.WriteString(item);
  Writer.WriteListEnd();
}

std::unique_ptr<TColumn> TEnumColumn::Clone(TGridTable* NewTable) const {
  // Only the configuration is copied, so the clone starts without row values.
  auto c = std::make_unique<TEnumColumn>(NewTable);
  CopyBaseTo(*c);
  c->FItems = FItems;
  return c;
}

// ---------------------------------------------------------------------------
// TIntColumn

TIntColumn::TIntColumn(TGridTable* Table, TValueReader& Reader) : TColumn(Table, Reader) {
  // The fields are read in the order default, minimum, maximum, as WriteData writes them.
  DefaultValue = Reader.ReadInteger();
  MinValue = Reader.ReadInteger();
  MaxValue = Reader.ReadInteger();
}

void TIntColumn::InsertRows(TGridTable* Table, int At, int Count) {
  // New rows take DefaultValue.
  for (int i = 0; i < Count; ++i) FValues.insert(At, DefaultValue);
  TColumn::InsertRows(Table, At, Count);
}

void TIntColumn::DeleteRow(int Row) {
  CheckRow(Row);
  FValues.removeAt(Row);
  TColumn::DeleteRow(Row);
}

int TIntColumn::GetInteger(int Row) const {
  CheckRow(Row);
  return FValues[Row];
}

// MinValue and MaxValue are not checked here; only SetText enforces them.
void TIntColumn::SetInteger(int Row, int Value) {
  int first, last;
  WriteRange(Row, first, last);
  for (int r = first; r <= last; ++r) {
    FValues[r] = Value;
    DoChange(r);
  }
}

QString TIntColumn::GetText(int Row) const { return QString::number(GetInteger(Row)); }

void TIntColumn::SetText(int Row, const QString& Text) {
  // The entry is checked whether or not an editor window is open.
  const long double value = EvaluateEntry(Text);
  // A fraction of up to 1e-10 counts as whole: "3.00000000001" is accepted and rounded to 3, while
  // "3.1" is rejected.
  RaiseIf<EAssignError>(fabsl(FracPart(value)) > 1e-10L,
                        QStringLiteral("Entry must be an integer."));
  // The range test uses the unrounded value, so with a maximum of 10 the entry 10.00000000001 is
  // rejected even though it would round to 10.
  RaiseIfFmt<EAssignError>(value < MinValue || value > MaxValue,
                           "Entry must be between %d and %d.", MinValue, MaxValue);
  SetInteger(Row, RoundToInt(value));
}

void TIntColumn::WriteData(TValueWriter& Writer) const {
  TColumn::WriteData(Writer);
  Writer.WriteInteger(DefaultValue);
  Writer.WriteInteger(MinValue);
  Writer.WriteInteger(MaxValue);
}

std::unique_ptr<TColumn> TIntColumn::Clone(TGridTable* NewTable) const {
  auto c = std::make_unique<TIntColumn>(NewTable);
  CopyBaseTo(*c);
  c->DefaultValue = DefaultValue;
  c->MinValue = MinValue;
  c->MaxValue = MaxValue;
  return c;
}

// ---------------------------------------------------------------------------
// TFloatColumn

namespace {
// These tags mark the current layout; reading constructors look for them to decide which fields
// follow.
const QString kFloatTag = QStringLiteral("FLOATCOLUMN2");
const QString kTableTag = QStringLiteral("FLEXCOLUMN2");
}  // namespace

TFloatColumn::TFloatColumn(TGridTable* Table, TValueReader& Reader) : TColumn(Table, Reader) {
  TopDepth = Reader.ReadBoolean();
  // If the string is the tag, the unit template and the default follow it; otherwise the string is
  // the template itself and DefaultValue stays 0.
  const QString s = Reader.ReadString();
  if (s == kFloatTag) {
    UnitTemplate = Reader.ReadString();
    DefaultValue = Reader.ReadFloat();
  } else {
    UnitTemplate = s;  // older data: the template follows directly, default 0
  }
}

TFloatColumn* TFloatColumn::BottomColumn() const {
  // Only a top-depth column has a partner here: the next column, when it is a float column. The
  // result is null when this column is the last or is not found in its table.
  const int i = Table()->IndexOfColumn(this);
  if (!TopDepth || i < 0 || i + 1 >= Table()->ColumnCount()) return nullptr;
  return dynamic_cast<TFloatColumn*>(Table()->Columns(i + 1));
}

TFloatColumn* TFloatColumn::TopColumn() const {
  // The partner is the previous column, when that column is a float column marked TopDepth.
  const int i = Table()->IndexOfColumn(this);
  if (i < 1) return nullptr;
  auto previous = dynamic_cast<TFloatColumn*>(Table()->Columns(i - 1));
  return previous && previous->TopDepth ? previous : nullptr;
}

bool TFloatColumn::IsBottomDepth() const { return TopColumn() != nullptr; }

void TFloatColumn::InsertRows(TGridTable* Table, int At, int Count) {
  // Without a float column after it, a top-depth column could not keep its layers contiguous, so
  // the insertion is refused.
  if (TopDepth && !BottomColumn())
    throw Exception(
        QStringLiteral("If column if a topdepth then the next column must be a float column"));
  if (TFloatColumn* bottom = BottomColumn()) {
    // The bottom column does not hold the new rows yet: a new layer starts
    // at the bottom of the layer above it, appended layers included.
    const bool above = At >= 1 && At - 1 < bottom->CellCount();
    const long double start = above ? bottom->FValues[At - 1] : DefaultValue;
    for (int i = 0; i < Count; ++i) FValues.insert(At, start);
  } else if (TFloatColumn* top = TopColumn()) {
    // The top column already holds the new rows: a new layer ends at the top
    // of the layer below it.
    for (int i = 0; i < Count; ++i) {
      // Continuing the example, the bottom column inserts at 1 the value tops[2]=5, giving
      // [5,5,10,20]: a layer from 5 to 5. A new last row has no layer below it and takes
      // DefaultValue.
      const int r = At + i;
      FValues.insert(r, r + 1 < top->CellCount() ? top->FValues[r + 1] : DefaultValue);
    }
  } else {
    for (int i = 0; i < Count; ++i) FValues.insert(At, DefaultValue);
  }
  TColumn::InsertRows(Table, At, Count);
}

void TFloatColumn::DeleteRow(int Row) {
  CheckRow(Row);
  // With tops [0,5,10] and bottoms [5,10,20], deleting row 1 first sets tops[2]=bottoms[0]=5. The
  // tops become [0,5] and, once the bottom column also loses row 1, the bottoms become [5,20]. The
  // first and last rows need no adjustment. This relies on the bottom column still holding the
  // row.
  if (TFloatColumn* bottom = BottomColumn())
    if (Row >= 1 && Row < CellCount() - 1 && Row - 1 < bottom->CellCount())
      FValues[Row + 1] = bottom->FValues[Row - 1];  // the layer below closes the gap
  FValues.removeAt(Row);
  TColumn::DeleteRow(Row);
}

QString TFloatColumn::GetHeader(int Index) const {
  const QString line = TColumn::GetHeader(Index);
  // Only the last header line carries the unit, translated for the table's current unit system.
  if (Index != HeaderCount() - 1 || UnitTemplate.isEmpty()) return line;
  return QStringLiteral("%1 (%2)  ").arg(line, TranslateUnitText(UnitTemplate, Table()->Units()));
}

long double TFloatColumn::GetFloat(int Row) const {
  CheckRow(Row);
  return FValues[Row];
}

void TFloatColumn::SetFloat(int Row, long double Value) {
  int first, last;
  WriteRange(Row, first, last);
  // A group write fills the whole range and leaves the partner column alone. Otherwise only Row is
  // written, and the partner follows it.
  if (GroupValue) {
    for (int r = first; r <= last; ++r) {
      FValues[r] = Value;
      DoChange(r);
    }
    return;
  }
  FValues[Row] = Value;
  DoChange(Row);
  // Writing 7 into row 2 of a top column sets bottom row 1 to 7. Writing into row r of a bottom
  // column sets top row r + 1.
  if (TFloatColumn* bottom = BottomColumn()) {
    if (Row >= 1 && Row - 1 < bottom->CellCount()) {
      bottom->FValues[Row - 1] = Value;
      bottom->DoChange(Row - 1);
    }
  } else if (TFloatColumn* top = TopColumn()) {
    if (Row + 1 < top->CellCount()) {
      top->FValues[Row + 1] = Value;
      top->DoChange(Row + 1);
    }
  }
}

// The value is shown in general format with 8 as its precision.
QString TFloatColumn::GetText(int Row) const { return FloatToStrGeneral(GetFloat(Row), 8); }

void TFloatColumn::SetText(int Row, const QString& Text) {
  // The entry is evaluated before it is stored, so any text that EvaluateEntry accepts is
  // accepted.
  const long double value = EvaluateEntry(Text);
  SetFloat(Row, value);
}

void TFloatColumn::SetUnits(TUnits Units) {
  // Table()->Units() is read as the old system, so this must run before the table records the new
  // units; each value is multiplied by the factor for its template.
  const long double factor = UnitConversionFactor(Table()->Units(), Units, UnitTemplate);
  for (int r = 0; r < FValues.size(); ++r) {
    FValues[r] *= factor;
    DoChange(r);
  }
}

void TFloatColumn::WriteData(TValueWriter& Writer) const {
  TColumn::WriteData(Writer);
  Writer.WriteBoolean(TopDepth);
  // Always written in the tagged layout, whatever layout the data was read from.
  Writer.WriteString(kFloatTag);
  Writer.WriteString(UnitTemplate);
  Writer.WriteFloat(DefaultValue);
}

std::unique_ptr<TColumn> TFloatColumn::Clone(TGridTable* NewTable) const {
  // As with the other kinds, the row values are not copied.
  auto c = std::make_unique<TFloatColumn>(NewTable);
  CopyBaseTo(*c);
  c->DefaultValue = DefaultValue;
  c->TopDepth = TopDepth;
  c->UnitTemplate = UnitTemplate;
  return c;
}

// ---------------------------------------------------------------------------
// TTableColumn

TTableColumn::TTableColumn(TGridTable* Table, TValueReader& Reader)
    : TColumn(Table, Reader), Templates(Table) {
  bool current = false;
  // The reader peeks at the next value's type: the current layout starts with the tag string and a
  // list of template identifiers, while older data holds a single integer position.
  if (Reader.NextValue() == TValueType::String) current = Reader.ReadString() == kTableTag;
  if (current) {
    Reader.ReadListBegin();
    while (!Reader.EndOfList()) Templates.AddIdentifier(Reader.ReadInteger());
    Reader.ReadListEnd();
    return;
  }
  // Older data: one table, by its position among the live tables of the
  // scope in creation order. The position is resolved now, once: positions
  // move when tables are freed.
  TGridTable* target = GridTables(Table->Scope()).value(Reader.ReadInteger(), nullptr);
  // When column 0 is an enumeration, one template entry is made per item: the same old table for
  // every item when the table has a hardwired button, otherwise the identifiers 1, 2 and so on.
  TEnumColumn* first = Table->ColumnCount() > 0 ? dynamic_cast<TEnumColumn*>(Table->Columns(0))
                                                : nullptr;
  if (!first) {
    Templates.AddTable(target);
    return;
  }
  for (int k = 0; k < first->Items().size(); ++k) {
    if (Table->HardwiredButton())
      Templates.AddTable(target);
    else
      Templates.AddIdentifier(k + 1);
  }
}

// Row objects are released when the column is destroyed.
TTableColumn::~TTableColumn() { FRowObjects.Clear(); }

int TTableColumn::EnumValueOf(int Row) const {
  // Gives item 1, and so the first template, when there is no enumeration column 0 or when it has
  // no cell for the row yet.
  if (Table()->ColumnCount() == 0) return 1;
  auto first = dynamic_cast<TEnumColumn*>(Table()->Columns(0));
  if (!first || Row >= first->CellCount()) return 1;
  return first->GetInteger(Row);
}

void TTableColumn::CreateRowObject(int Row) {
  const int e = EnumValueOf(Row);
  TGridTable* source = Templates.Tables(e - 1);
  // A template that this table derives from would nest copies without end.
  if (source && Table()->DerivesFrom(source)) source = nullptr;
  QObject* object = nullptr;
  if (source) {
    // The copy is told its owner row in 1-based form: row 0 gives 1.
    object = TGridTable::CreateCopy(Table(), Row + 1, source);
  } else if (OnInitRow) {
    // OnSetRow runs only on an object made by OnInitRow, never on a copied table.
    OnInitRow(Row, e, object);
    if (OnSetRow) OnSetRow(object, Row);
  }
  FRowObjects.SetItem(Row, object);
  FitUnits(Row);
  DoChange(Row);  // the row's button caption
}

void TTableColumn::ItemChanged(int Row) {
  const TGridTable* nested = GetTable(Row);
  // The nested table is kept only when it was copied from the template of the row's new item;
  // otherwise the row object is rebuilt and its typed values are lost.
  if (!nested || nested->CopiedFrom() != Templates.Tables(EnumValueOf(Row) - 1)) {
    CreateRowObject(Row);
    return;
  }
  FitUnits(Row);
}

void TTableColumn::FitUnits(int Row) {
  TGridTable* nested = GetTable(Row);
  const int item = EnumValueOf(Row);
  // ItemUnits is indexed by item - 1, so item 2 uses ItemUnits[1]. A missing entry, a row without
  // a table or an item below 1 changes nothing. Every float column of the nested table takes the
  // template.
  if (!nested || item < 1 || item > ItemUnits.size()) return;
  for (int c = 0; c < nested->ColumnCount(); ++c)
    if (dynamic_cast<const TFloatColumn*>(nested->Columns(c))) nested->SetUnitTemplate(c, ItemUnits[item - 1]);
}

QString TTableColumn::ButtonCaption(int Row) const {
  if (TGridTable* nested = GetTable(Row))
    return QStringLiteral("%1: %2").arg(Row + 1).arg(nested->Caption());
  QString caption;
  if (OnGetButtonCaption) OnGetButtonCaption(Row, GetObject(Row), caption);
  return caption;
}

void TTableColumn::ButtonClick(int Row) {
  if (TGridTable* nested = GetTable(Row)) {
    if (Table()->FormIsModal())
      nested->ShowModal();
    else
      nested->Show();
  } else if (OnButtonClick) {
    OnButtonClick(Row, GetObject(Row));
  }
}

void TTableColumn::UpdateButtons(int FromRow) {
  // Rows below an insertion or deletion moved: their nested tables carry
  // their new row in the window caption, their buttons the new caption.
  for (int r = std::max(FromRow, 0); r < FRowObjects.Count(); ++r) {
    if (TGridTable* nested = GetTable(r)) nested->SetOwnerRow(r + 1);
    // DoChange runs only for rows that the cell count already includes; during InsertRows the
    // objects are in place before the base class has added the rows.
    if (r < CellCount()) DoChange(r);
  }
}

void TTableColumn::InsertRows(TGridTable* Table, int At, int Count) {
  for (int i = 0; i < Count; ++i) {
    // A null slot is inserted first, so that SetItem in CreateRowObject has a row to fill.
    FRowObjects.Insert(At + i, nullptr);
    CreateRowObject(At + i);
  }
  UpdateButtons(At);
  TColumn::InsertRows(Table, At, Count);
}

void TTableColumn::DeleteRow(int Row) {
  CheckRow(Row);
  // The base class drops the row before its object is removed; the rows below then renumber.
  TColumn::DeleteRow(Row);
  FRowObjects.Delete(Row);
  UpdateButtons(Row);
}

TGridTable* TTableColumn::GetTable(int Row) const { return qobject_cast<TGridTable*>(GetObject(Row)); }

QObject* TTableColumn::GetObject(int Row) const {
  // Raises EListError for a row outside the row objects, including when the list is empty.
  RaiseIfFmt<EListError>(Row < 0 || Row >= FRowObjects.Count(), "List index out of bounds (%d)",
                         Row);
  return FRowObjects.Items(Row);
}

bool TTableColumn::GetChanged() const {
  // Stops at the first row that reports a change, whether from its nested table or from
  // OnGetChanged; null objects are skipped.
  for (int r = 0; r < FRowObjects.Count(); ++r) {
    QObject* object = FRowObjects.Items(r);
    if (TGridTable* nested = qobject_cast<TGridTable*>(object)) {
      if (nested->GetChanged()) return true;
    } else if (object && OnGetChanged) {
      bool changed = false;
      OnGetChanged(r, object, changed);
      if (changed) return true;
    }
  }
  return false;
}

void TTableColumn::ResetChanged() {
  for (int r = 0; r < FRowObjects.Count(); ++r) {
    QObject* object = FRowObjects.Items(r);
    if (TGridTable* nested = qobject_cast<TGridTable*>(object))
      nested->ResetChanged();
    else if (object && OnResetChanged)
      OnResetChanged(r, object);
  }
}

void TTableColumn::FreeForms() {
  for (int r = 0; r < FRowObjects.Count(); ++r) {
    QObject* object = FRowObjects.Items(r);
    if (TGridTable* nested = qobject_cast<TGridTable*>(object))
      nested->FreeForm();
    else if (object && OnHide)
      OnHide(r, object);
  }
}

void TTableColumn::SetUnits(TUnits Units) {
  for (int r = 0; r < FRowObjects.Count(); ++r) {
    QObject* object = FRowObjects.Items(r);
    // Unlike the other hooks, OnSetUnits is also called for rows whose object is null.
    if (TGridTable* nested = qobject_cast<TGridTable*>(object))
      nested->SetUnits(Units);
    else if (OnSetUnits)
      OnSetUnits(r, object, Units);
  }
}

void TTableColumn::WriteData(TValueWriter& Writer) const {
  TColumn::WriteData(Writer);
  Writer.WriteString(kTableTag);
  Writer.WriteListBegin();
  for (int i = 0; i < Templates.Count(); ++i) {
    const TGridTable* t = Templates.Tables(i);
    // A template entry with no table is written as -1; on reading, the identifiers go back through
    // AddIdentifier.
    Writer.WriteInteger(t ? t->Identifier() : -1);
  }
  Writer.WriteListEnd();
}

std::unique_ptr<TColumn> TTableColumn::Clone(TGridTable* NewTable) const {
  auto c = std::make_unique<TTableColumn>(NewTable);
  CopyBaseTo(*c);
  // Template entries and item units are copied; the hooks and row objects are not.
  for (int i = 0; i < Templates.Count(); ++i) c->Templates.Insert(i, Templates.Entry(i));
  c->ItemUnits = ItemUnits;
  return c;
}

// ---------------------------------------------------------------------------
// TStringColumn

TStringColumn::TStringColumn(TGridTable* Table, TValueReader& Reader) : TColumn(Table, Reader) {
  // The default text, then the width factor, as WriteData writes them.
  DefaultText = Reader.ReadString();
  WidthFactor = Reader.ReadFloat();
}

void TStringColumn::InsertRows(TGridTable* Table, int At, int Count) {
  for (int i = 0; i < Count; ++i) FValues.insert(At, DefaultText);
  TColumn::InsertRows(Table, At, Count);
}

void TStringColumn::DeleteRow(int Row) {
  CheckRow(Row);
  FValues.removeAt(Row);
  TColumn::DeleteRow(Row);
}

QString TStringColumn::GetText(int Row) const {
  CheckRow(Row);
  return FValues[Row];
}

void TStringColumn::SetText(int Row, const QString& Text) {
  int first, last;
  WriteRange(Row, first, last);
  for (int r = first; r <= last; ++r) {
    // The text is stored as given, without evaluation.
    FValues[r] = Text;
    DoChange(r);
  }
}

void TStringColumn::WriteData(TValueWriter& Writer) const {
  TColumn::WriteData(Writer);
  Writer.WriteString(DefaultText);
  Writer.WriteFloat(WidthFactor);
}

std::unique_ptr<TColumn> TStringColumn::Clone(TGridTable* NewTable) const {
  auto c = std::make_unique<TStringColumn>(NewTable);
  CopyBaseTo(*c);
  c->DefaultText = DefaultText;
  c->WidthFactor = WidthFactor;
  return c;
}

}  // namespace zavik

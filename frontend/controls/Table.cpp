/*
 * Implements the grid table model: typed columns that each own one cell handle per row, a row
 * count kept equal across all columns, and a registry that maps column classes to stored integer
 * codes. Each table joins a list shared by every table of its scope, which keeps Identifiers
 * unique there and lets tables find one another. Row changes run inside a TUpdateScope that
 * silences per-cell notices, and a single TableChanged follows. Column definitions are read and
 * written as registry codes followed by each column's data. Editor windows are reached through the
 * TTableWindows layer held by the table or by a table that owns it.
 */
#include "controls/Table.h"

#include "controls/ColumnTypes.h"
#include "controls/ValueStream.h"

#include <algorithm>

namespace zavik {

namespace {
// The live tables of one scope (the object that owns them, directly or
// through the tables that hold them), in creation order. The scope keeps
// the list as a child; every table of it shares the list, which so outlives
// the last of them whatever order the scope's children go in. Tables with no
// owner (a tool's, a test's) share one list of their own.
class TTableScope : public QObject {
public:
  explicit TTableScope(QObject* Scope) : QObject(Scope) { setObjectName(Name); }
  static constexpr const char* Name = "zavik-table-scope";
  const std::shared_ptr<QList<TGridTable*>> Tables = std::make_shared<QList<TGridTable*>>();
};

std::shared_ptr<QList<TGridTable*>> TablesOfScope(const QObject* Scope) {
  if (!Scope) {
    // A function-local static: one list shared by all ownerless tables for the life of the
    // program.
    static const auto ownerless = std::make_shared<QList<TGridTable*>>();
    return ownerless;
  }
  // Found by its name: the class has no meta-object of its own.
  auto* scope = dynamic_cast<TTableScope*>(
      Scope->findChild<QObject*>(QLatin1String(TTableScope::Name), Qt::FindDirectChildrenOnly));
  // The first table of a scope creates the holder and later tables find it by name. The const_cast
  // is needed because the holder becomes a child of Scope.
  if (!scope) scope = new TTableScope(const_cast<QObject*>(Scope));
  return scope->Tables;
}

// A linear search in creation order. Except lets a table look for another holder of an Identifier
// while passing over itself.
TGridTable* FindTable(const QList<TGridTable*>& Tables, int Identifier, const TGridTable* Except = nullptr) {
  for (TGridTable* t : Tables)
    if (t != Except && t->Identifier() == Identifier) return t;
  return nullptr;
}
}  // namespace

TTableWindows::~TTableWindows() {
  // The tables outlive their layer only in the order of a program's ending.
  const QList<TGridTable*> served = FServed;
  for (TGridTable* t : served) t->SetWindows(nullptr);
}

// Row insertions and deletions run inside one: the columns' cell changes are
// not told one by one, TableChanged follows.
class TUpdateScope {
public:
  // FUpdating is a counter, so scopes may nest; notices resume only when the outermost scope ends.
  explicit TUpdateScope(TGridTable& Table) : FTable(Table) { ++FTable.FUpdating; }
  ~TUpdateScope() { --FTable.FUpdating; }
  TUpdateScope(const TUpdateScope&) = delete;
  TUpdateScope& operator=(const TUpdateScope&) = delete;

private:
  TGridTable& FTable;
};

// ---------------------------------------------------------------------------
// Live tables

int NextIdentifier = 0;

// Returns a copy of the shared list, so a caller may iterate it while tables are created or freed.
QList<TGridTable*> GridTables(const QObject* Scope) { return *TablesOfScope(Scope); }

// ---------------------------------------------------------------------------
// Column type registry

void TColumnTypeRegistry::Register(const TColumnClass* Class, int Code) {
  // Duplicates are not checked; both lookups return the first matching entry.
  FEntries.emplace_back(Class, Code);
}

void TColumnTypeRegistry::Unregister(const TColumnClass* Class) {
  // Removes every entry for Class, whatever codes it was registered under.
  std::erase_if(FEntries, [Class](const auto& e) { return e.first == Class; });
}

int TColumnTypeRegistry::ColumnTypeId(const TColumnClass* Class) const {
  for (const auto& e : FEntries)
    if (e.first == Class) return e.second;
  return -1;
}

const TColumnClass* TColumnTypeRegistry::ColumnClassOfId(int Code) const {
  for (const auto& e : FEntries)
    if (e.second == Code) return e.first;
  return nullptr;
}

void RegisterStandardColumnTypes(TColumnTypeRegistry& Registry) {
  Registry.Register(&TEnumColumn::Class, 0);
  Registry.Register(&TIntColumn::Class, 1);
  Registry.Register(&TFloatColumn::Class, 2);
  Registry.Register(&TTableColumn::Class, 3);
  Registry.Register(&TStringColumn::Class, 4);
}

void UnregisterStandardColumnTypes(TColumnTypeRegistry& Registry) {
  for (const TColumnClass* c : {&TEnumColumn::Class, &TIntColumn::Class, &TFloatColumn::Class,
                                &TTableColumn::Class, &TStringColumn::Class})
    Registry.Unregister(c);
  // Any class still registered beyond the five standard ones makes this raise.
  RaiseIf(Registry.Count() != 0, QStringLiteral("Column Type list not empty"));
}

TColumnTypeRegistry& ColumnTypeRegistry() {
  // Built on first use, with the standard classes already registered.
  static TColumnTypeRegistry registry = [] {
    TColumnTypeRegistry r;
    RegisterStandardColumnTypes(r);
    return r;
  }();
  return registry;
}

// ---------------------------------------------------------------------------
// TData

int TData::Row() const { return FColumn->RowOf(this); }
// Each accessor looks up its row afresh through RowOf, a search of the column's cell list, so a
// handle stays correct after rows above it are inserted or deleted.
long double TData::AsFloat() const { return FColumn->GetFloat(Row()); }
int TData::AsInteger() const { return FColumn->GetInteger(Row()); }
QString TData::GetText() const { return FColumn->GetText(Row()); }
void TData::SetFloat(long double Value) { FColumn->SetFloat(Row(), Value); }
void TData::SetInteger(int Value) { FColumn->SetInteger(Row(), Value); }
TGridTable* TData::AsTable() const { return FColumn->GetTable(Row()); }

// ---------------------------------------------------------------------------
// TColumn

TColumn::TColumn(TGridTable* Table) : FTable(Table) {}

TColumn::TColumn(TGridTable* Table, TValueReader& Reader) : FTable(Table) {
  // Reads the common part in the order WriteData writes it: the header list, then Visible, then
  // GroupValue.
  Reader.ReadListBegin();
  while (!Reader.EndOfList()) Headers.append(Reader.ReadString());
  Reader.ReadListEnd();
  Visible = Reader.ReadBoolean();
  GroupValue = Reader.ReadBoolean();
}

TColumn::~TColumn() = default;

void TColumn::WrongType() { throw Exception(QStringLiteral("Data of wrong type")); }

void TColumn::CheckRow(int Row) const {
  // Raises EListError for any row outside 0 to CellCount - 1.
  RaiseIfFmt<EListError>(Row < 0 || Row >= CellCount(), "List index out of bounds (%d)", Row);
}

void TColumn::InsertRows(TGridTable*, int At, int Count) {
  // Each new row gets a fresh TData handle, and At + i keeps the new rows in order.
  for (int i = 0; i < Count; ++i) FCells.Insert(At + i, new TData(this));
}

void TColumn::DeleteRow(int Row) { FCells.Delete(Row); }

QString TColumn::GetHeader(int Index) const { return Headers.value(Index); }

// The base class holds no typed value. Subclasses override what they hold, and WrongType raises
// for the rest; being noreturn, it lets these non-void methods end without a return.
TGridTable* TColumn::GetTable(int) const { WrongType(); }
long double TColumn::GetFloat(int) const { WrongType(); }
void TColumn::SetFloat(int, long double) { WrongType(); }
int TColumn::GetInteger(int) const { WrongType(); }
void TColumn::SetInteger(int, int) { WrongType(); }
QObject* TColumn::GetObject(int) const { WrongType(); }
// Text access is tolerated rather than raised: reading gives an empty string and writing is
// ignored.
QString TColumn::GetText(int) const { return QString(); }
void TColumn::SetText(int, const QString&) {}

int TColumn::GetRowGroup() const {
  // A column not bound to a table reports 1; BindColumn makes this report the table's RowGroup.
  int group = 1;
  if (OnGetRowGroup) OnGetRowGroup(const_cast<TColumn*>(this), group);
  return group;
}

void TColumn::WriteRange(int Row, int& First, int& Last) const {
  CheckRow(Row);
  First = Last = Row;
  if (!GroupValue) return;
  // Clamping to at least 1 prevents a division by zero below.
  const int g = std::max(GetRowGroup(), 1);
  First = (Row / g) * g;
  // For example, Row 7, a group of 3 and 8 cells give First = 6 and Last = min(9, 8) - 1 = 7: the
  // last group is cut short.
  Last = std::min(First + g, CellCount()) - 1;
}

void TColumn::WriteData(TValueWriter& Writer) const {
  Writer.WriteListBegin();
  for (const QString& h : Headers) Writer.WriteString(h);
  Writer.WriteListEnd();
  Writer.WriteBoolean(Visible);
  Writer.WriteBoolean(GroupValue);
}

// GroupValue is not among the copied fields.
void TColumn::CopyBaseTo(TColumn& Target) const {
  Target.Visible = Visible;
  Target.Headers = Headers;
}

void TColumn::DoChange(int Row) {
  if (OnChange) OnChange(this, Row);
}

// ---------------------------------------------------------------------------
// TGridTable

TGridTable::TGridTable(QObject* Owner) : QObject(Owner) {
  // Identifiers stay unique within the scope: a value that a stored table
  // has already taken is skipped.
  FScopeTables = TablesOfScope(Scope());
  // NextIdentifier is shared by all scopes. The loop ends because each pass takes a new value.
  do FIdentifier = NextIdentifier++;
  while (FindTable(*FScopeTables, FIdentifier));
  // A nested table starts in the unit system of the table that owns it.
  if (auto owner = qobject_cast<TGridTable*>(Owner)) FUnits = owner->Units();
  // Appended only after the identifier search, so FindTable never meets this half-built table.
  FScopeTables->append(this);
}

TGridTable* TGridTable::CreateCopy(QObject* Owner, int AOwnerRow, const TGridTable* Source) {
  auto* t = new TGridTable(Owner);
  // Held as a QPointer, so it turns null when the template is freed.
  t->FCopiedFrom = Source;
  t->FCaption = Source->FCaption;
  t->FComments = Source->FComments;
  t->FTopLeft = Source->FTopLeft;
  t->FHelpPicture = Source->FHelpPicture;
  t->FMinRows = Source->FMinRows;
  t->FMaxRows = Source->FMaxRows;
  // The copy takes the template's definition but none of its rows; it starts at MinRows once all
  // columns are added.
  t->SetRowCount(0);
  // Clone(t) builds each column for the new table, so AddColumn's table check passes.
  for (int i = 0; i < Source->ColumnCount(); ++i) t->AddColumn(Source->Columns(i)->Clone(t));
  t->FOwnerRow = AOwnerRow;
  t->SetRowCount(t->FMinRows);
  t->NotifyTableChanged();
  return t;
}

TGridTable::~TGridTable() {
  // Detaching first means the layer's FServed list no longer names a table that is being freed.
  SetWindows(nullptr);
  emit Destroying();
  FDestroying = true;  // nothing more is told while the rows go
  SetRowCount(0);
  FColumns.Clear();
  // Leaves the shared list last; the list itself lasts at least until FScopeTables is destroyed
  // with this table.
  FScopeTables->removeOne(this);
}

TData* TGridTable::Cells(int ACol, int ARow) const { return Columns(ACol)->Cell(ARow); }

int TGridTable::VisibleColumnCount() const {
  int n = 0;
  for (TColumn* c : FColumns) n += c->Visible ? 1 : 0;
  return n;
}

TColumn* TGridTable::VisibleColumns(int Index) const {
  int n = 0;
  for (TColumn* c : FColumns)
    if (c->Visible && n++ == Index) return c;
  // The count n advances only over visible columns; an Index past them raises.
  throw EListError(QStringLiteral("Index out of bounds"));
}

int TGridTable::IndexOfVisibleColumn(const TColumn* Column) const {
  int n = 0;
  for (TColumn* c : FColumns) {
    if (!c->Visible) continue;
    if (c == Column) return n;
    ++n;
  }
  return -1;
}

int TGridTable::HeaderRowCount() const {
  int n = 0;
  for (TColumn* c : FColumns)
    if (c->Visible) n = std::max(n, c->HeaderCount());
  return n;
}

void TGridTable::BindColumn(TColumn* Column) {
  // These callbacks capture this, so they are valid only while the table lives.
  Column->OnChange = [this](TColumn* c, int row) { ColumnChanged(c, row); };
  Column->OnGetRowGroup = [this](TColumn*, int& group) { group = FRowGroup; };
  if (auto e = dynamic_cast<TEnumColumn*>(Column))
    e->OnItemsChange = [this](TColumn* c) { FirstColumnChanged(c); };
  if (auto t = dynamic_cast<TTableColumn*>(Column)) {
    // The index is looked up at call time, so it stays correct if columns before this one are
    // removed.
    auto index = [this, t] { return IndexOfColumn(t); };
    t->OnButtonClick = [this, index](int row, QObject* data) {
      if (OnButtonClick) OnButtonClick(this, index(), row, data);
    };
    t->OnGetButtonCaption = [this, index](int row, QObject* data, QString& caption) {
      if (OnGetButtonCaption) OnGetButtonCaption(this, index(), row, data, caption);
    };
    t->OnGetChanged = [this, index](int row, QObject* data, bool& changed) {
      if (OnGetChanged) OnGetChanged(this, index(), row, data, changed);
    };
    t->OnHide = [this, index](int row, QObject* data) {
      if (OnHide) OnHide(this, index(), row, data);
    };
    t->OnInitRow = [this, index](int row, int enumType, QObject*& data) {
      if (OnInitRow) OnInitRow(this, index(), row, enumType, data);
    };
    t->OnResetChanged = [this, index](int row, QObject* data) {
      if (OnResetChanged) OnResetChanged(this, index(), row, data);
    };
    t->OnSetRow = [this, index](QObject* data, int row) {
      if (OnSetRow) OnSetRow(this, index(), data, row);
    };
    t->OnSetUnits = [this, index](int row, QObject* data, TUnits value) {
      if (OnSetUnits) OnSetUnits(this, index(), row, data, value);
    };
  }
}

TColumn* TGridTable::AddColumn(std::unique_ptr<TColumn> Column) {
  // The column must have been made for this table, for example through its class's Create(this).
  RaiseIf(!Column || Column->Table() != this, QStringLiteral("Column of another table"));
  TColumn* c = Column.release();
  BindColumn(c);
  FColumns.Add(c);
  // Resizes the template lists of all table columns, the new one included, to the item count of
  // column 0.
  SyncTableColumns();
  try {
    TUpdateScope update(*this);
    // Fills the new column up to RowCount in RowGroup blocks, with no CellChanged for each cell.
    InsertCells(c, c->CellCount(), FRowCount - c->CellCount());
  } catch (...) {
    // A column that cannot take the table's rows is not kept.
    FColumns.Delete(FColumns.IndexOf(c));
    throw;
  }
  NotifyTableChanged();
  return c;
}

void TGridTable::InsertCells(TColumn* Column, int At, int Count) {
  // In blocks of RowGroup; a last block that would pass the requested count
  // is shortened, so every column holds exactly RowCount cells.
  while (Count > 0) {
    // For example, RowGroup 3 and Count 7 insert 3, then 3, then 1.
    const int n = std::min(FRowGroup, Count);
    Column->InsertRows(this, At, n);
    At += n;
    Count -= n;
  }
}

// Raised before rows grow: a float column marked TopDepth needs another float column right after
// it.
void TGridTable::CheckDepthPairs() const {
  for (int i = 0; i < ColumnCount(); ++i) {
    auto top = dynamic_cast<const TFloatColumn*>(Columns(i));
    if (top && top->TopDepth &&
        (i + 1 >= ColumnCount() || !dynamic_cast<const TFloatColumn*>(Columns(i + 1))))
      throw Exception(
          QStringLiteral("If column if a topdepth then the next column must be a float column"));
  }
}

void TGridTable::ResizeColumns(int Count) {
  TUpdateScope update(*this);
  FRowCount = Count;
  for (TColumn* c : FColumns) {
    while (c->CellCount() > FRowCount) c->DeleteRow(c->CellCount() - 1);
    InsertCells(c, c->CellCount(), FRowCount - c->CellCount());
  }
}

void TGridTable::SetRowCount(int Count) {
  Count = std::max(Count, 0);
  // Depth pairs are checked only when rows grow; shrinking never checks them.
  if (Count > FRowCount) CheckDepthPairs();
  const bool changed = Count != FRowCount;
  ResizeColumns(Count);
  // Whoever shows the table must learn that rows came or went.
  if (changed) NotifyTableChanged();
}

void TGridTable::AddRowGroup() {
  CheckDepthPairs();
  {
    TUpdateScope update(*this);
    FRowCount += FRowGroup;
    // Appends exactly RowGroup rows to every column, even when RowCount is not a multiple of
    // RowGroup.
    for (TColumn* c : FColumns) c->InsertRows(this, c->CellCount(), FRowGroup);
  }
  NotifyTableChanged();
}

void TGridTable::InsertRowGroup(int Row) {
  RaiseIfFmt(Row < 0 || Row > FRowCount, "Row %d out of range", Row);
  CheckDepthPairs();
  {
    TUpdateScope update(*this);
    // For example, RowGroup 3 and Row 7 insert at 6, ahead of the group that holds row 7. Row may
    // equal RowCount.
    const int at = (Row / FRowGroup) * FRowGroup;
    FRowCount += FRowGroup;
    for (TColumn* c : FColumns) c->InsertRows(this, at, FRowGroup);
  }
  NotifyTableChanged();
}

void TGridTable::DeleteRowGroup(int Row) {
  RaiseIfFmt(Row < 0 || Row >= FRowCount, "Row %d out of range", Row);
  {
    TUpdateScope update(*this);
    const int start = (Row / FRowGroup) * FRowGroup;
    // A last group shorter than RowGroup loses only the rows it has.
    const int n = std::min(FRowGroup, FRowCount - start);
    FRowCount -= n;
    for (TColumn* c : FColumns)
      for (int i = 0; i < n; ++i) c->DeleteRow(start);
  }
  NotifyTableChanged();
}

void TGridTable::SetUnits(TUnits Value) {
  // Only values that NearestUnits maps to themselves are accepted.
  RaiseIfFmt(NearestUnits(Value) != Value, "Invalid unit system %d", int(Value));
  if (Value == FUnits) return;
  for (TColumn* c : FColumns) c->SetUnits(Value);  // converts from the current system
  FUnits = Value;
  NotifyTableChanged();
}

void TGridTable::SetUnitTemplate(int ACol, const QString& Template) {
  auto* column = dynamic_cast<TFloatColumn*>(Columns(ACol));
  RaiseIfFmt(!column, "Column %d holds no numbers", ACol);
  // An unchanged template emits nothing.
  if (column->UnitTemplate == Template) return;
  column->UnitTemplate = Template;
  NotifyTableChanged();
}

bool TGridTable::GetChanged() const {
  // Changed when the table's own flag is set or any column reports a change.
  if (FChanged) return true;
  for (TColumn* c : FColumns)
    if (c->GetChanged()) return true;
  return false;
}

void TGridTable::SetChanged(bool Value) {
  // True sets only the table's flag; false also clears every column's state through ResetChanged.
  if (Value)
    FChanged = true;
  else
    ResetChanged();
}

void TGridTable::ResetChanged() {
  FChanged = false;
  for (TColumn* c : FColumns) c->ResetChanged();
}

void TGridTable::SetWindows(TTableWindows* Value) {
  // Keeps the layer's FServed list in step, so its destructor can detach every table that still
  // points at it.
  if (FWindows) FWindows->FServed.removeOne(this);
  FWindows = Value;
  if (FWindows) FWindows->FServed.append(this);
}

TTableWindows* TGridTable::Windows() const {
  // Walks up through owning tables to the nearest one with a layer; a parent that is not a table
  // ends the search.
  for (const TGridTable* t = this; t; t = qobject_cast<const TGridTable*>(t->parent()))
    if (t->FWindows) return t->FWindows;
  return nullptr;
}

namespace {
TTableWindows& WindowLayer(const TGridTable& Table) {
  TTableWindows* windows = Table.Windows();
  RaiseIf(!windows, QStringLiteral("No table editor window available"));
  return *windows;
}
}  // namespace

void TGridTable::Show() {
  if (VisibleColumnCount() < 1) return;
  // Raises when no layer is reachable.
  WindowLayer(*this).ShowTable(this);
}

int TGridTable::ShowModal() {
  // Returns 0, the visible count, when there is nothing to show.
  if (VisibleColumnCount() < 1) return VisibleColumnCount();
  return WindowLayer(*this).ShowTableModal(this);
}

void TGridTable::Reshow() {
  // Only an open window is rebuilt; Reshow never opens a window for a table that has none.
  if (!HasForm()) return;
  FreeForm();
  Show();
}

void TGridTable::FreeForm() {
  if (TTableWindows* windows = Windows()) windows->FreeTableForm(this);
  // Columns free their own forms even when no layer is reachable.
  for (TColumn* c : FColumns) c->FreeForms();
}

bool TGridTable::HasForm() const {
  const TTableWindows* windows = Windows();
  return windows && windows->HasTableForm(this);
}

bool TGridTable::FormIsModal() const {
  const TTableWindows* windows = Windows();
  return windows && windows->TableFormIsModal(this);
}

void TGridTable::NotifyTableChanged() {
  // Silent during destruction and while any TUpdateScope is open.
  if (!FDestroying && FUpdating == 0) emit TableChanged();
}

void TGridTable::ColumnChanged(TColumn* Column, int Row) {
  const int index = IndexOfColumn(Column);
  // Only an enumeration in column 0 drives the nested table, and only the first table column
  // follows it.
  if (index == 0 && dynamic_cast<TEnumColumn*>(Column)) {
    // The nested table follows the item chosen in column 0.
    for (TColumn* c : FColumns)
      if (auto t = dynamic_cast<TTableColumn*>(c)) {
        t->ItemChanged(Row);
        break;
      }
  }
  // Still emitted for column 0, after the nested table has been updated.
  if (!FDestroying && FUpdating == 0) emit CellChanged(index, Row);
}

void TGridTable::FirstColumnChanged(TColumn* Column) {
  if (IndexOfColumn(Column) == 0) SyncTableColumns();
}

void TGridTable::SyncTableColumns() {
  // Without an enumeration in column 0, each table column keeps one template. An enumeration of 4
  // items gives 4 templates, with any extra ones removed from the end.
  int n = 1;
  if (ColumnCount() > 0)
    if (auto e = dynamic_cast<TEnumColumn*>(Columns(0))) n = int(e->Items().size());
  for (TColumn* c : FColumns)
    if (auto t = dynamic_cast<TTableColumn*>(c)) {
      while (t->Templates.Count() < n) t->Templates.AddTable(nullptr);
      while (t->Templates.Count() > n) t->Templates.Delete(t->Templates.Count() - 1);
    }
}

void TGridTable::ReadColumns(TValueReader& Reader) {
  // The definitions replace the present columns. The rows are filled once all
  // columns stand, so that a depth pair finds its partner. Whatever happens,
  // whoever shows the table reads it anew afterwards.
  const int rows = FRowCount;
  struct TNotify {
    TGridTable& Table;
    // Runs on return and on throw. Declared before update, it is destroyed after it, so FUpdating
    // is back down and the notice goes out.
    ~TNotify() { Table.NotifyTableChanged(); }
  } notify{*this};
  TUpdateScope update(*this);
  // The rows are removed first, while the old columns still exist.
  ResizeColumns(0);
  FColumns.Clear();
  try {
    const int n = Reader.ReadInteger();
    for (int i = 0; i < n; ++i) {
      const int code = Reader.ReadInteger();
      const TColumnClass* cls = ColumnTypeRegistry().ColumnClassOfId(code);
      RaiseIf(!cls, QStringLiteral("Error Column Class not defined"));
      // RowCount is 0 at this point, so each column is created empty, and AddColumn's own notice
      // is silenced by the open scope.
      AddColumn(cls->CreateFromReader(this, Reader));
      SyncTableColumns();
    }
  } catch (...) {
    // On failure the partly read columns are dropped and only the row count is restored, leaving
    // the table without columns.
    FColumns.Clear();
    FRowCount = rows;
    throw;
  }
  // Skipped for zero rows, just as SetRowCount checks only when rows grow.
  if (rows > 0) CheckDepthPairs();
  ResizeColumns(rows);
}

void TGridTable::WriteColumns(TValueWriter& Writer) const {
  Writer.WriteInteger(ColumnCount());
  for (TColumn* c : FColumns) {
    // A class missing from the registry is written with code -1.
    Writer.WriteInteger(ColumnTypeRegistry().ColumnTypeId(&c->ClassType()));
    c->WriteData(Writer);
  }
}

QString TGridTable::Col() const {
  TValueWriter w;
  WriteColumns(w);
  return w.Text();
}

void TGridTable::SetCol(const QString& Data) {
  TValueReader r(Data);
  ReadColumns(r);
}

void TGridTable::SetIdentifier(int Value) {
  // Negative values are ignored.
  if (Value < 0) return;
  // A table of the scope that already holds Value takes this table's old identifier, so the two
  // swap and identifiers stay unique.
  if (TGridTable* other = FindTable(*FScopeTables, Value, this)) other->FIdentifier = FIdentifier;
  FIdentifier = Value;
}

QObject* TGridTable::Scope() const {
  const TGridTable* top = this;
  while (auto owner = qobject_cast<const TGridTable*>(top->parent())) top = owner;
  return top->parent();
}

TGridTable* TGridTable::TableOfIdentifier(int Identifier) const {
  return FindTable(*FScopeTables, Identifier);
}

void TGridTable::SetCaption(const QString& Value) {
  FCaption = Value;
  emit FormCaptionChanged();
}

void TGridTable::SetMinRows(int Value) {
  if (Value < 1) {
    // A value below 1 raises, except while loading, where it is clamped to 1.
    RaiseIf(!FLoading, QStringLiteral("Value must be greater than 0"));
    Value = 1;
  }
  FMinRows = Value;
}

void TGridTable::SetHelpPicture(const QImage& Value) {
  FHelpPicture = Value;
  emit HelpPictureChanged();
}

void TGridTable::SetOwnerRow(int Value) {
  FOwnerRow = Value;
  emit FormCaptionChanged();
}

QString TGridTable::Path() const {
  auto owner = qobject_cast<const TGridTable*>(parent());
  if (!owner) return QString();
  QString path = owner->Path();
  // A top-level table gives "". A table nested at owner row 2 gives " 2", and one nested below it
  // at row 5 gives " 2 5". Row 0 adds nothing.
  if (FOwnerRow != 0) path += QLatin1Char(' ') + QString::number(FOwnerRow);
  return path;
}

bool TGridTable::DerivesFrom(const TGridTable* Template) const {
  for (const TGridTable* t = this; t; t = qobject_cast<const TGridTable*>(t->parent()))
    if (t == Template || t->FCopiedFrom == Template) return true;
  return false;
}

}  // namespace zavik

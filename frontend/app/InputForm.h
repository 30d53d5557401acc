#pragma once
// What the input windows of the project's single values share: numeric boxes
// with their labels, each bound to a single value of the current project
// (core/ProjectFields.h), whose caption, unit and limits it shows, loaded in
// the project's unit system when the window is activated and stored when it
// is left; a keystroke in a box tells Modified. Filling the boxes from the
// project never does.
//
// Only a box whose text changed since it was loaded (typed by the user, or
// set by the window's own computation) is stored: the others keep their
// field's value to the last bit, not the value read back from its text. A
// window stores only into the unit system it shows: after the project was
// converted it stores nothing until it has been loaded again.

#include "app/ChildForm.h"
#include "core/ProjectFields.h"
#include "controls/AreaPlacement.h"
#include "controls/DataEdit.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QGridLayout;
class QGroupBox;
class QLabel;

namespace zavik {

class TGridTable;
class TProgramData;
class TProjectTables;

// The current project, or nullptr while there is none.
using TProjectAccessor = std::function<TProgramData*()>;

// What a window shows of a value otherwise than the value's description: a
// caption of its own where the window says more of it, limits of its own,
// or, in the window of a quadratic harmonic load, the coefficient's caption
// and unit. A window names no unit of its own: a box shows the unit its
// value is converted in.
struct TOwnLook {
  QString Caption = {};  // empty: the value's
  std::optional<TEntryLimits> Limits = {};
  bool Quadratic = false;
};

class TInputForm : public TChildForm {
  Q_OBJECT

public:
  TInputForm(TProjectAccessor Project, const QString& Caption, QWidget* Parent = nullptr);

  // Loads every box: units and value of its field.
  void FormActivate() override;

protected:
  TProgramData* Project() const { return FProject ? FProject() : nullptr; }

  // A box in row Row of Grid, its label before it, bound to a single value
  // of the project. A whole number is stored as the nearest whole number.
  TDataEdit* AddBox(QGridLayout* Grid, int Row, TField Field, const TOwnLook& Own = {});
  // A box that shows the number of rows of a project table, in step with
  // the table whenever it changes. The table's rows are the count (its
  // window adds and deletes them): the box takes no typing, and stores the
  // count into its field.
  void ShowRowCount(TDataEdit* Box, TGridTable* TProjectTables::* Table);
  static QLabel* LabelOf(TDataEdit* Box) { return Box->EditLabel(); }
  static void ShowBox(TDataEdit* Box, bool Visible);
  // After boxes were shown or hidden: the window takes the size of what it
  // shows, and so does its frame in the MDI area.
  void FitWindow();

  void LoadBoxes(TProgramData& Project);
  // Whether the boxes show the project in its present unit system.
  bool ShowsUnitsOf(const TProgramData& Project) const;
  // Evaluates every box changed since it was loaded, then stores them all: a
  // text that cannot be evaluated raises before any field changes.
  void StoreBoxes(TProgramData& Project);
  // Brings every field within the limits of its box (as the box shows it);
  // a field within them keeps its value.
  void StoreClamped(TProgramData& Project);
  void StoreValues() override;

  // The user changed something: the project is modified.
  void UserChanged() { emit Modified(); }

  static QGroupBox* Group(const QString& Caption, QGridLayout*& Grid);

private:
  struct TBinding {
    TDataEdit* Box;
    TField Field;
    QString Loaded;  // the text of the field's value, as loaded or last stored
  };

  struct TRowCount {
    TDataEdit* Box;
    TGridTable* TProjectTables::* Table;
    QPointer<TGridTable> Followed;  // the table whose changes the box follows
  };
  // Every count box shows its table's rows, and follows its changes.
  void ShowRowCounts(TProgramData& Project);

  TProjectAccessor FProject;
  QList<TBinding> FBindings;
  QList<TRowCount> FRowCounts;
  std::optional<TUnits> FLoadedUnits;  // the unit system the boxes show; none before their first load
};

}  // namespace zavik

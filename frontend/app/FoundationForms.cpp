/*
 * Builds the input windows for a foundation's base and depths, the soil below the footing, and a
 * multi-material pile foundation. Each constructor lays its numeric boxes in grid rows, binding
 * each box to a project field through AddBox, and keeps the handles in DataEdit members. On
 * activation, FormActivate fetches the project, returns if there is none, and loads the boxes from
 * it.
 */
#include "app/FoundationForms.h"

#include "core/ProgramData.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zavik {

using enum TField;

TfrmFoundations::TfrmFoundations(TProjectAccessor Project, QWidget* Parent)
    : TInputForm(std::move(Project), QStringLiteral("Foundation Data"), Parent) {
  auto* layout = new QVBoxLayout(this);
  QGridLayout* coordinates;
  layout->addWidget(Group(QStringLiteral("Global Coordinates of Foundation Base"), coordinates));
  // Only the Xc box passes its own limits; the other boxes take AddBox's default options.
  DataEdit1 = AddBox(coordinates, 0, Xc, {.Limits = Limits32});
  DataEdit2 = AddBox(coordinates, 1, Yc);
  DataEdit3 = AddBox(coordinates, 2, Zc);
  auto* depths = new QGridLayout;
  layout->addLayout(depths);
  DataEdit4 = AddBox(depths, 0, FoundationDepth);
  DataEdit5 = AddBox(depths, 1, BedrockDepth);
  // With a fixed size the window follows its layout's size hint, so hiding the depth boxes shrinks
  // it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmFoundations::FormActivate() {
  TProgramData* p = Project();
  if (!p) return;
  // Visibility changes only when the foundations dimension window is selected; otherwise the depth
  // boxes keep whatever they showed before.
  if (p->System().Dimensions == TDimensionWindow::Foundations) {
    const bool depths = p->System().StratumDepths;
    ShowBox(DataEdit4, depths);
    ShowBox(DataEdit5, depths);
    FitWindow();
  }
  // Loading runs on every activation, after any visibility change, and fills hidden boxes too.
  LoadBoxes(*p);
}

TfrmTipsoil::TfrmTipsoil(TProjectAccessor Project, QWidget* Parent)
    : TInputForm(std::move(Project), QStringLiteral("Soil Below The Footing"), Parent) {
  auto* grid = new QGridLayout(this);
  DataEdit1 = AddBox(grid, 0, TipShearVelocity);
  DataEdit2 = AddBox(grid, 1, TipUnitWeight);
  DataEdit3 = AddBox(grid, 2, TipPoisson);
  DataEdit4 = AddBox(grid, 3, TipDamping);
  grid->setSizeConstraint(QLayout::SetFixedSize);
}

// Rows run from Row: six boxes, an optional note, then the static load. With Row 3 the static load
// sits on row 9, or on row 10 when ShearNote is not empty.
std::array<TDataEdit*, 7> TPileConstantsForm::AddPileConstants(QGridLayout* Grid, int Row,
                                                                const QString& ShearCaption,
                                                                const QString& ShearNote) {
  std::array<TDataEdit*, 7> boxes;
  boxes[0] = AddBox(Grid, Row, PileUnitWeight);
  boxes[1] = AddBox(Grid, Row + 1, PilePoisson);
  boxes[2] = AddBox(Grid, Row + 2, PileDamping);
  boxes[3] = AddBox(Grid, Row + 3, PileModulus);
  boxes[4] = AddBox(Grid, Row + 4, PileLength);
  boxes[5] = AddBox(Grid, Row + 5, ShearCoefficient, {.Caption = ShearCaption});
  int row = Row + 6;
  if (!ShearNote.isEmpty()) Grid->addWidget(new QLabel(ShearNote, this), row++, 0, 1, 2);
  boxes[6] = AddBox(Grid, row, StaticLoad);
  return boxes;
}

TfrmMultimat::TfrmMultimat(TProjectAccessor Project, QWidget* Parent)
    : TPileConstantsForm(std::move(Project), QStringLiteral("Foundation Properties"), Parent) {
  auto* grid = new QGridLayout(this);
  // The base's centre as the column's distance to the centre of gravity.
  const QString distance = QStringLiteral("Distance from center of foundation base to center of gravity ");
  DataEdit1 = AddBox(grid, 0, Xc, {.Caption = distance + QStringLiteral("(Xc) ")});
  DataEdit2 = AddBox(grid, 1, Yc, {.Caption = distance + QStringLiteral("(Yc)")});
  DataEdit3 =
      AddBox(grid, 2, Zc, {.Caption = QStringLiteral("Height of center of gravity of foundation from the base (Zc)")});
  const auto pile = AddPileConstants(grid, 3, QStringLiteral("Cross-sectional coefficient of rigidity"), QString());
  // The note is empty here, so the pile boxes fill rows 3 to 9, and DataEdit4 to DataEdit10 follow
  // the array's order.
  DataEdit4 = pile[0], DataEdit5 = pile[1], DataEdit6 = pile[2], DataEdit7 = pile[3];
  DataEdit8 = pile[4], DataEdit9 = pile[5], DataEdit10 = pile[6];
  grid->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmMultimat::FormActivate() {
  TProgramData* p = Project();
  if (!p) return;
  LoadBoxes(*p);
  // The project holds its values within the limits the boxes show.
  StoreClamped(*p);
}

}  // namespace zavik

/*
 * Builds the mass data window in two forms, chosen by the PileCap flag, on one shared layout of
 * number boxes held in FRoles. The constructor fills a column with the axes picture, a read-only
 * note and two buttons, and a second column with grouped boxes. The input button opens the
 * mass-component table. The calculate button reads that table, computes the combined mass
 * properties, fills the boxes, copies the centre of gravity into the project's per-row arrays and
 * sets the base coordinates Xc, Yc, Zc. The two derived constructors only bind the numbered
 * DataEdit and Button names to the roles, each in its own order.
 */
#include "app/MassForms.h"

#include "core/FoundationPictures.h"
#include "core/MassProperties.h"
#include "core/ProgramData.h"
#include "controls/Messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zavik {

namespace {

// The picture of the local and global coordinate systems.
class TAxesPicture : public QWidget {
public:
  explicit TAxesPicture(QWidget* Parent) : QWidget(Parent) { setFixedSize(MassAxesPictureSize); }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Draws over the whole widget rectangle, which the fixed size keeps at MassAxesPictureSize.
    DrawMassAxes(painter, rect());
  }
};

}  // namespace

// Shown in place of results when ComputeMassProperties refuses the components; every box and
// project field is left as it was.
const QString TMassForm::TotalMassRefusal = QStringLiteral(
    "The total mass of the mass components is 0 or less, so they have no center of gravity: "
    "nothing was computed.");

// One entry per shown line, with empty strings as blank lines; the constructor joins them with
// newlines and turns wrapping off, so each entry stays one visible line.
QStringList TMassForm::NoteLines(bool PileCap) {
  return {QStringLiteral("Mass moment of inertia should include all equipment masses and"),
          QStringLiteral("mass of the concrete footing or cap."),
          QString(),
          QStringLiteral("If you already figured out the mass moment of inertia for the "),
          QStringLiteral("foundation system, please enter the data into the right data boxes."),
          QString(),
          QStringLiteral("If you need the program to help you make computations, please"),
          QStringLiteral("enter the local coordinates of the C.B. and click the Buttom "),
          QStringLiteral("\"Input all the mass components\" below."),
          QString(),
          QStringLiteral("After all the data entered, you may click the next Buttom"),
          PileCap ? QStringLiteral("\"Calculate mass moment of inertia\".  The data editing boxes")
                  : QStringLiteral("\"Calculate mass moment of inertia\".  The data editing boxes "),
          QStringLiteral("at the right side will be filled out with the computed data.")};
}

TMassForm::TMassForm(TProjectAccessor Project, bool PileCap, QWidget* Parent)
    : TInputForm(std::move(Project),
                 PileCap ? QStringLiteral("Pile Cap Properties") : QStringLiteral("Mass Data"), Parent) {
  auto* layout = new QHBoxLayout(this);
  // The note speaks of the boxes at the right side.
  auto* right = new QVBoxLayout;
  auto* left = new QVBoxLayout;
  // A horizontal layout places items in the order they are added, so the column named right sits
  // on screen at the left, and the data boxes end up on the right.
  layout->addLayout(right);
  layout->addLayout(left);

  using enum TField;
  // Group sets grid to the layout of the group it creates, so each AddBox call below goes into the
  // group made just before it. Reordering these calls would move the boxes into another group.
  QGridLayout* grid;
  left->addWidget(Group(PileCap ? QStringLiteral("Combined Mass (including Self-Weight of Pile Cap)")
                                : QStringLiteral("Combined Mass (including self-weight) on Foundation  "),
                        grid));
  // Only the pile-cap form passes its own caption; the foundation form passes an empty one.
  FRoles.TotalMass =
      AddBox(grid, 0, TotalMass,
             {.Caption = PileCap ? QStringLiteral("Total mass (including equipment) of footing") : QString()});
  FRoles.Inertia = {AddBox(grid, 1, InertiaX), AddBox(grid, 2, InertiaY), AddBox(grid, 3, InertiaZ)};
  FRoles.Products = {AddBox(grid, 4, ProductXY), AddBox(grid, 5, ProductXZ), AddBox(grid, 6, ProductYZ)};

  left->addWidget(Group(QStringLiteral("Computed Coordinates of C.G. in local coordinates"), grid));
  FRoles.CG = {AddBox(grid, 0, CGX), AddBox(grid, 1, CGY), AddBox(grid, 2, CGZ)};
  left->addWidget(Group(QStringLiteral("Local coordinates of C.B."), grid));
  FRoles.CBLocal = {AddBox(grid, 0, CBLocalX), AddBox(grid, 1, CBLocalY), AddBox(grid, 2, CBLocalZ)};
  left->addWidget(Group(QStringLiteral("Computed Coordinates of C.B. in global coordinates"), grid));
  FRoles.CBGlobal = {AddBox(grid, 0, CBGlobalX), AddBox(grid, 1, CBGlobalY), AddBox(grid, 2, CBGlobalZ)};
  // The centre-of-gravity and global-base boxes are written only by CalculateClick, so the user
  // cannot edit them.
  for (TDataEdit* computed : FRoles.CG) computed->setEnabled(false);
  for (TDataEdit* computed : FRoles.CBGlobal) computed->setEnabled(false);
  left->addStretch();

  right->addWidget(new TAxesPicture(this), 0, Qt::AlignHCenter);
  Note = new QPlainTextEdit(this);
  Note->setReadOnly(true);
  Note->setPlainText(NoteLines(PileCap).join(QLatin1Char('\n')));
  Note->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The width comes from the fifth note line of the foundation text, plus 30 pixels. With wrapping
  // off, a narrower box would scroll sideways.
  Note->setMinimumWidth(Note->fontMetrics().horizontalAdvance(NoteLines(false).value(4)) + 30);
  // The height fits every note line plus one, both frame edges and 8 pixels. For example, with 13
  // lines, a spacing of 16 and a frame of 1, the height is 16*14+2+8 = 234.
  Note->setFixedHeight(Note->fontMetrics().lineSpacing() * (NoteLines(false).size() + 1) +
                       2 * Note->frameWidth() + 8);
  right->addWidget(Note);
  FInputButton = new QPushButton(QStringLiteral("Input all the mass components"), this);
  FCalculateButton = new QPushButton(QStringLiteral("Calculate mass moment of inertia"), this);
  right->addWidget(FInputButton);
  right->addWidget(FCalculateButton);
  right->addStretch();
  connect(FInputButton, &QPushButton::clicked, this, &TMassForm::InputComponentsClick);
  connect(FCalculateButton, &QPushButton::clicked, this, &TMassForm::CalculateClick);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TMassForm::InputComponentsClick() {
  Guarded(this, [&] {
    // Does nothing when no project is open; otherwise it shows the MassCal table, where the
    // components are entered.
    if (TProgramData* p = Project()) p->Tables().MassCal->Show();
  });
}

void TMassForm::CalculateClick() {
  Guarded(this, [&] {
    TProgramData* p = Project();
    if (!p) return;
    TMassProperties m;
    // When the components are refused, the method returns before any box or project value is
    // written.
    if (!ComputeMassProperties(MassComponents(*p->Tables().MassCal), m)) {
      ShowInformation(this, TotalMassRefusal);
      return;
    }
    // The local base point comes from the user's boxes; only the centre of gravity comes from the
    // computation.
    const TPoint3 local{FRoles.CBLocal[0]->Number(), FRoles.CBLocal[1]->Number(), FRoles.CBLocal[2]->Number()};
    const TPoint3 global = GlobalCentreOfBase(local, {m.CGX, m.CGY, m.CGZ});
    FRoles.TotalMass->SetNumber(m.TotalMass);
    // Packing each triple into an array lets one loop fill all four box groups in X, Y, Z order,
    // and XY, XZ, YZ order for the products.
    const long double inertia[] = {m.InertiaX, m.InertiaY, m.InertiaZ};
    const long double products[] = {m.ProductXY, m.ProductXZ, m.ProductYZ};
    const long double cg[] = {m.CGX, m.CGY, m.CGZ};
    const long double cb[] = {global.X, global.Y, global.Z};
    for (int i = 0; i < 3; ++i) {
      FRoles.Inertia[i]->SetNumber(inertia[i]);
      FRoles.Products[i]->SetNumber(products[i]);
      FRoles.CG[i]->SetNumber(cg[i]);
      FRoles.CBGlobal[i]->SetNumber(cb[i]);
    }
    // Capped at the smaller of the table's row count and the array length, so neither one is
    // overrun. For example, 5 rows and arrays of 3 write 3 entries. Every row receives the same
    // combined centre of gravity.
    const int rows = std::min<int>(p->Tables().MassCal->RowCount(), int(p->MassRowCGX.size()));
    for (int r = 0; r < rows; ++r) {
      p->MassRowCGX[r] = m.CGX;
      p->MassRowCGY[r] = m.CGY;
      p->MassRowCGZ[r] = m.CGZ;
    }
    // The base of the foundation is where the computation puts it, once: a
    // later edit of Xc, Yc, Zc in another window stands.
    p->Xc = FRoles.CBGlobal[0]->Number();
    // Like Xc, each coordinate is read back from its box rather than taken from global, so the
    // project holds what the window shows.
    p->Yc = FRoles.CBGlobal[1]->Number();
    p->Zc = FRoles.CBGlobal[2]->Number();
    // Marks the project changed once, after every write.
    UserChanged();
  });
}

TfrmMassdata::TfrmMassdata(TProjectAccessor Project, QWidget* Parent) : TMassForm(std::move(Project), false, Parent) {
  DataEdit1 = FRoles.TotalMass;
  DataEdit2 = FRoles.Inertia[0], DataEdit3 = FRoles.Inertia[1], DataEdit4 = FRoles.Inertia[2];
  DataEdit5 = FRoles.Products[0], DataEdit6 = FRoles.Products[1], DataEdit7 = FRoles.Products[2];
  DataEdit8 = FRoles.CG[0], DataEdit9 = FRoles.CG[1], DataEdit10 = FRoles.CG[2];
  DataEdit11 = FRoles.CBLocal[0], DataEdit12 = FRoles.CBLocal[1], DataEdit13 = FRoles.CBLocal[2];
  DataEdit14 = FRoles.CBGlobal[0], DataEdit15 = FRoles.CBGlobal[1], DataEdit16 = FRoles.CBGlobal[2];
  Button1 = FCalculateButton;
  Button2 = FInputButton;
}

// The numbers bind to different boxes than in the foundation form: here DataEdit1 is the X of the
// centre of gravity, and Button1 is the input button.
TfrmNCPileProperties::TfrmNCPileProperties(TProjectAccessor Project, QWidget* Parent)
    : TMassForm(std::move(Project), true, Parent) {
  DataEdit1 = FRoles.CG[0], DataEdit2 = FRoles.CG[1], DataEdit3 = FRoles.CG[2];
  DataEdit4 = FRoles.CBLocal[0], DataEdit12 = FRoles.CBLocal[1], DataEdit13 = FRoles.CBLocal[2];
  DataEdit5 = FRoles.TotalMass;
  DataEdit6 = FRoles.Inertia[0], DataEdit7 = FRoles.Inertia[1], DataEdit8 = FRoles.Inertia[2];
  DataEdit9 = FRoles.Products[0], DataEdit10 = FRoles.Products[1], DataEdit11 = FRoles.Products[2];
  DataEdit14 = FRoles.CBGlobal[0], DataEdit15 = FRoles.CBGlobal[1], DataEdit16 = FRoles.CBGlobal[2];
  Button1 = FInputButton;
  Button2 = FCalculateButton;
}

}  // namespace zavik

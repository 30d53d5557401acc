/*
 * Defines the loading-data windows: harmonic, transient and random. The harmonic window shows the
 * frequency range, six load amplitudes and a load point given from the centre of gravity or from
 * the centre of base. A click on the other reference converts the typed point in place; FReference
 * remembers which reference the boxes hold, and StoreValues writes the checked reference together
 * with the boxes. The transient and random windows bind their boxes, show a table's row count in a
 * box that takes no typing, and open that table from a button.
 */
#include "app/LoadingForms.h"

#include "core/HarmonicLoad.h"
#include "core/ProgramData.h"
#include "controls/Messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zavik {

using enum TField;

// The quadratic choice is fixed for the life of the window. It picks the caption, the button's
// text and the look of the amplitude boxes.
THarmonicForm::THarmonicForm(TProjectAccessor Project, bool Quadratic, QWidget* Parent)
    : TInputForm(std::move(Project),
                 Quadratic ? QStringLiteral("Harmonic Loading Data, Quadratic")
                           : QStringLiteral("Harmonic Loading Data, NonQuadratic"),
                 Parent),
      FQuadratic(Quadratic) {
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  // The amplitudes of a quadratic load are coefficients of the frequency
  // squared.
  const TOwnLook load{.Quadratic = Quadratic};
  DataEdit1 = AddBox(grid, 0, MaxFrequency);
  DataEdit2 = AddBox(grid, 1, MinFrequency);
  DataEdit3 = AddBox(grid, 2, StepFrequency);
  DataEdit4 = AddBox(grid, 3, ForceX, load);
  DataEdit5 = AddBox(grid, 4, ForceY, load);
  DataEdit6 = AddBox(grid, 5, ForceZ, load);
  DataEdit7 = AddBox(grid, 6, MomentX, load);
  DataEdit8 = AddBox(grid, 7, MomentY, load);
  DataEdit9 = AddBox(grid, 8, MomentZ, load);

  // Group fills point with the grid of the new group box.
  QGridLayout* point;
  QGroupBox* group = Group(QStringLiteral("Point of Application of Load"), point);
  layout->addWidget(group);
  DataEdit10 = AddBox(point, 0, LoadPointX);
  DataEdit11 = AddBox(point, 1, LoadPointY);
  DataEdit12 = AddBox(point, 2, LoadPointZ);
  RadioButton1 = new QRadioButton(CodeCaption(TLoadPointReference::CentreOfGravity), this);
  RadioButton2 = new QRadioButton(CodeCaption(TLoadPointReference::CentreOfBase), this);
  // This is only the initial state; FormActivate sets the buttons from the project.
  RadioButton1->setChecked(true);
  point->addWidget(RadioButton1, 3, 0, 1, 2);
  point->addWidget(RadioButton2, 4, 0, 1, 2);
  Button1 = new QPushButton(Quadratic ? QStringLiteral("Equivalent Coefs. at Center of Gravity")
                                      : QStringLiteral("Equivalent Loads at Center of Gravity"),
                            this);
  layout->addWidget(Button1, 0, Qt::AlignHCenter);
  // Only the user's clicks convert the load point: setting the buttons on
  // activation emits no click.
  connect(RadioButton1, &QRadioButton::clicked, this, &THarmonicForm::RadioButton1Click);
  connect(RadioButton2, &QRadioButton::clicked, this, &THarmonicForm::RadioButton2Click);
  connect(Button1, &QPushButton::clicked, this, &THarmonicForm::Button1Click);
  // SetFixedSize keeps the window at the size of its contents.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// ShowReference changes only the captions, the checked button and FReference. It converts no
// number.
void THarmonicForm::ShowReference(TLoadPointReference Reference) {
  // Local coordinates are named in lower case (x, y, z), global ones in
  // upper case.
  const bool local = Reference == TLoadPointReference::CentreOfBase;
  for (const auto& [box, field] :
       {std::pair{DataEdit10, LoadPointX}, {DataEdit11, LoadPointY}, {DataEdit12, LoadPointZ}}) {
    QString caption = QString::fromUtf8(Description(field).Caption);
    // Only the first character is lowered, so the rest of the description's caption stays as it
    // is.
    if (local) caption[0] = caption[0].toLower();
    box->SetCaption(caption);
  }
  (local ? RadioButton2 : RadioButton1)->setChecked(true);
  FReference = Reference;
}

void THarmonicForm::FormActivate() {
  TProgramData* p = Project();
  if (!p) return;
  // A harmonic window has no count boxes, so only the bound boxes are loaded here.
  LoadBoxes(*p);
  // A stored number that is neither shows the centre of gravity.
  ShowReference(p->LoadPointReference == TLoadPointReference::CentreOfBase ? TLoadPointReference::CentreOfBase
                                                                           : TLoadPointReference::CentreOfGravity);
}

void THarmonicForm::SwitchReference(TLoadPointReference Reference) {
  Guarded(this, [&] {
    TProgramData* p = Project();
    // A click on the button that is already checked, or a click with no project, changes nothing.
    if (!p || Reference == FReference) return;
    // Until the point is converted the buttons show the reference it is in.
    const TLoadPointReference from = FReference;
    ShowReference(from);
    // The point is read from the boxes, so edits not yet stored are converted too. If a text
    // cannot be evaluated, nothing has moved and the buttons show the old reference.
    const TPoint3 point{DataEdit10->Number(), DataEdit11->Number(), DataEdit12->Number()};
    // Both conversions take the project, whose geometry relates the two reference points.
    const TPoint3 moved = Reference == TLoadPointReference::CentreOfGravity ? BaseToGravityPoint(point, *p) : GravityToBasePoint(point, *p);
    DataEdit10->SetNumber(moved.X);
    DataEdit11->SetNumber(moved.Y);
    DataEdit12->SetNumber(moved.Z);
    ShowReference(Reference);
    // SetNumber does not emit textEdited, so the window's own conversion reports the change
    // explicitly.
    UserChanged();
  });
}

void THarmonicForm::RadioButton1Click() { SwitchReference(TLoadPointReference::CentreOfGravity); }
void THarmonicForm::RadioButton2Click() { SwitchReference(TLoadPointReference::CentreOfBase); }

// The same unit check as in StoreBoxes keeps the reference from being stored when the point was
// not.
void THarmonicForm::StoreValues() {
  TProgramData* p = Project();
  if (!p || !ShowsUnitsOf(*p)) return;
  StoreBoxes(*p);
  // The reference is read from the checked button, which ShowReference keeps in step with
  // FReference.
  p->LoadPointReference =
      RadioButton1->isChecked() ? TLoadPointReference::CentreOfGravity : TLoadPointReference::CentreOfBase;
}

TChildForm::TRefusal THarmonicForm::CheckValues() {
  // The refusal comes paired with the step-frequency box, the box that the refusal points at.
  return {FrequencyRangeRefusal(DataEdit1->Number(), DataEdit2->Number(), DataEdit3->Number()), DataEdit3};
}

void THarmonicForm::Button1Click() {
  Guarded(this, [&] {
    TProgramData* p = Project();
    if (!p) return;
    // The amplitudes are read from the boxes, not from the project, so unstored edits count and
    // nothing is stored.
    const TLoadVector loads{DataEdit4->Number(), DataEdit5->Number(), DataEdit6->Number(),
                            DataEdit7->Number(), DataEdit8->Number(), DataEdit9->Number()};
    TPoint3 point{DataEdit10->Number(), DataEdit11->Number(), DataEdit12->Number()};
    // A point given from the centre of base is first moved to the centre of gravity, where the
    // equivalent loads are reported.
    if (RadioButton2->isChecked()) point = BaseToGravityPoint(point, *p);
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                    MessageText(EquivalentLoadsText(EquivalentLoads(loads, point), FQuadratic, p->Units)),
                    QMessageBox::Ok, this);
    box.exec();
  });
}

Tfrmtransient::Tfrmtransient(TProjectAccessor Project, QWidget* Parent)
    : TInputForm(std::move(Project), QStringLiteral("Transient Loading Data"), Parent) {
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  DataEdit1 = AddBox(grid, 0, NumberOfPoints);
  DataEdit2 = AddBox(grid, 1, TimeInterval);
  DataEdit3 = AddBox(grid, 2, NumberOfLoadTypes);
  // The box for the number of load types shows the rows of the TLoadtype table and takes no
  // typing.
  ShowRowCount(DataEdit3, &TProjectTables::TLoadtype);
  Button1 = new QPushButton(QStringLiteral("Data Button"), this);
  layout->addWidget(Button1, 0, Qt::AlignHCenter);
  connect(Button1, &QPushButton::clicked, this, &Tfrmtransient::Button1Click);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Tfrmtransient::Button1Click() {
  Guarded(this, [&] {
    // The button only opens the table's window. The count box follows the table through its
    // connection.
    if (TProgramData* p = Project()) p->Tables().TLoadtype->Show();
  });
}

Tfrmrandom::Tfrmrandom(TProjectAccessor Project, QWidget* Parent)
    : TInputForm(std::move(Project), QStringLiteral("Tansient Loading Data"), Parent) {
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  DataEdit1 = AddBox(grid, 0, RandomMaxFrequency);
  DataEdit2 = AddBox(grid, 1, RandomMinFrequency);
  // This window binds the same field as the transient window's point count, under its own caption
  // and as a whole number up to the largest 32-bit int.
  DataEdit3 = AddBox(grid, 2, NumberOfPoints,
                     {.Caption = QStringLiteral("Number of points to be read"),
                      .Limits = TEntryLimits{-kNoLimit, 2147483647.0L, true}});
  DataEdit4 = AddBox(grid, 3, ObservationPeriod);
  // The load-type count here has a lower limit of 1 and follows the Trandom table, while the
  // transient window follows TLoadtype for the same field.
  DataEdit5 = AddBox(grid, 4, NumberOfLoadTypes,
                     {.Caption = QStringLiteral("Number of spectrum"), .Limits = TEntryLimits{1, 2147483647.0L, true}});
  ShowRowCount(DataEdit5, &TProjectTables::Trandom);
  Button1 = new QPushButton(QStringLiteral("Data Button"), this);
  layout->addWidget(Button1, 0, Qt::AlignHCenter);
  connect(Button1, &QPushButton::clicked, this, &Tfrmrandom::Button1Click);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Tfrmrandom::Button1Click() {
  Guarded(this, [&] {
    if (TProgramData* p = Project()) p->Tables().Trandom->Show();
  });
}

}  // namespace zavik

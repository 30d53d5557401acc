/*
 * Three input windows for the foundation system. TfrmLayout picks the foundation kind from a combo
 * box of deck words and shows a picture from the application folder. It writes the kind to the
 * project on every choice, but emits Modified only when storing finds a kind different from the
 * last one seen. TfrmShape switches between a circular and a rectangular footing and shows only
 * the boxes that apply. TfrmCPileProperties lays out base coordinates, pile constants and three
 * choices. Each choice is kept in FChoices with its captions, codes, getter, setter and text
 * member, so activating, storing and selecting all share one mapping between box index, code and
 * text.
 */
#include "app/SystemForms.h"

#include "core/FoundationPictures.h"
#include "core/ProgramData.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zavik {

using P = TProgramData;

// ---------------------------------------------------------------------------
// TfrmLayout

const QStringList TfrmLayout::FoundationTypes = DeckWords<TFoundationKind>();

TfrmLayout::TfrmLayout(TProjectAccessor Project, QWidget* Parent)
    : TChildForm(Parent), PictureFolder(QCoreApplication::applicationDirPath()), FProject(std::move(Project)) {
  setWindowTitle(QStringLiteral("Foundation Options"));
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  Label1 = new QLabel(QStringLiteral("Footing Type"), this);
  ComboBox1 = new QComboBox(this);
  // The items are deck words, so the current text can be parsed back with FromDeckWord and found
  // again with FoundationType().
  ComboBox1->addItems(FoundationTypes);
  Label1->setBuddy(ComboBox1);
  row->addWidget(Label1);
  row->addWidget(ComboBox1);
  row->addStretch();
  Image1 = new QLabel(this);
  Image1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Image1->setMinimumSize(320, 200);
  layout->addWidget(Image1);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // activated fires only on a user's choice, not on the setCurrentIndex call in FormActivate.
  connect(ComboBox1, &QComboBox::activated, this, &TfrmLayout::ComboBox1Change);
}

void TfrmLayout::ShowPicture(TFoundationKind FoundationKind) {
  // Read by its full name: the process's current folder belongs to the
  // analysis run. A missing file shows no picture.
  const QString file = FoundationPictureFile(FoundationKind);
  // For a kind with no picture file, the method returns and the previous picture stays.
  if (file.isEmpty()) return;
  Image1->setPixmap(QPixmap(PictureFolder + QLatin1Char('/') + file));
}

void TfrmLayout::TakeSystem(TProgramData& Project) {
  // Text that is not a deck word, such as the empty text of a box with nothing selected, leaves
  // the kind unchanged; the picture is still refreshed.
  if (const std::optional<TFoundationKind> kind = FromDeckWord<TFoundationKind>(ComboBox1->currentText()))
    Project.FoundationKind = *kind;
  ShowPicture(Project.FoundationKind);
}

void TfrmLayout::FormActivate() {
  TProgramData* p = FProject ? FProject() : nullptr;
  if (!p) return;
  // If the project's type is not among the items, indexOf gives -1 and the box shows no selection.
  ComboBox1->setCurrentIndex(FoundationTypes.indexOf(p->FoundationType()));
  // A snapshot that StoreValues compares against to decide whether to emit Modified.
  FActivationType = p->FoundationKind;
  TakeSystem(*p);
}

void TfrmLayout::ComboBox1Change() {
  // The chosen kind goes into the project at once, but Modified waits for StoreValues.
  if (TProgramData* p = FProject ? FProject() : nullptr) TakeSystem(*p);
}

void TfrmLayout::StoreValues() {
  TProgramData* p = FProject ? FProject() : nullptr;
  if (!p) return;
  TakeSystem(*p);
  // Choosing another kind and then back before storing emits nothing. Updating the snapshot stops
  // a second store from emitting again.
  if (p->FoundationKind != FActivationType) {
    FActivationType = p->FoundationKind;
    emit Modified();
  }
  // Emitted on every store, changed or not.
  emit UpdatePileMenus();
}

// ---------------------------------------------------------------------------
// TfrmShape

TfrmShape::TfrmShape(TProjectAccessor Project, QWidget* Parent)
    : TInputForm(std::move(Project), QStringLiteral("Foundation Shape"), Parent) {
  auto* layout = new QVBoxLayout(this);
  auto* shape = new QGroupBox(QStringLiteral("Shape"), this);
  auto* buttons = new QHBoxLayout(shape);
  RadioButton1 = new QRadioButton(CodeCaption(TFootingShape::Rectangular), shape);
  RadioButton2 = new QRadioButton(CodeCaption(TFootingShape::Circular), shape);
  buttons->addWidget(RadioButton1);
  buttons->addWidget(RadioButton2);
  layout->addWidget(shape);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  DataEdit1 = AddBox(grid, 0, TField::FootingRadius);
  DataEdit2 = AddBox(grid, 1, TField::FootingLength);
  DataEdit3 = AddBox(grid, 2, TField::FootingWidth);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(RadioButton1, &QRadioButton::clicked, this, &TfrmShape::RadioButton1Click);
  connect(RadioButton2, &QRadioButton::clicked, this, &TfrmShape::RadioButton2Click);
}

// FitWindow runs after the visibility switch, because hiding and showing boxes changes the space
// the window needs.
void TfrmShape::ShowShape(TFootingShape Shape) {
  const bool circular = Shape == TFootingShape::Circular;
  ShowBox(DataEdit1, circular);
  ShowBox(DataEdit2, !circular);
  ShowBox(DataEdit3, !circular);
  FitWindow();
}

void TfrmShape::FormActivate() {
  TProgramData* p = Project();
  if (!p) return;
  RadioButton1->setChecked(p->FootingShape == TFootingShape::Rectangular);
  RadioButton2->setChecked(p->FootingShape == TFootingShape::Circular);
  ShowShape(p->FootingShape);
  // The boxes are loaded after the right ones are shown.
  LoadBoxes(*p);
}

void TfrmShape::ChooseShape(TFootingShape Shape) {
  TProgramData* p = Project();
  if (!p) return;
  // The boxes switch even when the shape is unchanged; clicking the already chosen button changes
  // nothing in the project.
  ShowShape(Shape);
  // Another shape is a change of the project, to be saved like any other.
  if (p->FootingShape != Shape) {
    p->FootingShape = Shape;
    UserChanged();
  }
}

void TfrmShape::RadioButton1Click() { ChooseShape(TFootingShape::Rectangular); }
void TfrmShape::RadioButton2Click() { ChooseShape(TFootingShape::Circular); }

// ---------------------------------------------------------------------------
// TfrmCPileProperties

TfrmCPileProperties::TfrmCPileProperties(TProjectAccessor Project, QWidget* Parent)
    : TPileConstantsForm(std::move(Project), QStringLiteral("Pile Properties"), Parent) {
  auto* layout = new QVBoxLayout(this);
  // Group sets base to the new group's layout, as in the other forms.
  QGridLayout* base;
  layout->addWidget(Group(QStringLiteral("Global Coordinates of Center of Pile Cap Base "), base));
  DataEdit1 = AddBox(base, 0, TField::Xc, {.Caption = QStringLiteral("X Coordinate (Xc) ")});
  DataEdit2 = AddBox(base, 1, TField::Yc, {.Caption = QStringLiteral("Y Coordinate (Yc)")});
  DataEdit3 = AddBox(base, 2, TField::Zc, {.Caption = QStringLiteral("Z Coordinate (Zc)")});
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  const auto pile = AddPileConstants(
      grid, 0, QString(), QStringLiteral("(use 1.334 for solid circular sections; use 1.52 for rectangular sections)"));
  // Only the first seven boxes returned by AddPileConstants are bound.
  DataEdit4 = pile[0], DataEdit5 = pile[1], DataEdit6 = pile[2], DataEdit7 = pile[3];
  DataEdit8 = pile[4], DataEdit9 = pile[5], DataEdit10 = pile[6];
  // Items and codes pair up by position: item i stands for code i, and the project's text member
  // keeps the item caption.
  ComboBox1 = AddChoice(grid, 8, QStringLiteral("The connection between the pile cap and pile head"),
                        {CodeCaption(TPileHead::Fixed), CodeCaption(TPileHead::Pinned)},
                        QList{TPileHead::Fixed, TPileHead::Pinned}, &P::PileHead, &P::PileHeadText);
  ComboBox2 = AddChoice(grid, 9, QStringLiteral("Select either floating piles or  end-bearing piles"),
                        {CodeCaption(TPileTip::Floating), CodeCaption(TPileTip::EndBearing)},
                        QList{TPileTip::Floating, TPileTip::EndBearing}, &P::PileTip, &P::PileTipText);
  ComboBox3 = AddChoice(grid, 10, QStringLiteral("Consider the interaction of pile-soil-pile "),
                        {QStringLiteral("Yes"), QStringLiteral("No")}, QList{true, false}, &P::Interaction,
                        &P::InteractionText);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QComboBox* TfrmCPileProperties::AddChoice(QGridLayout* Grid, int Row, const QString& Caption,
                                          const QStringList& Items, const QList<int>& Codes,
                                          std::function<int(const TProgramData&)> Code,
                                          std::function<void(TProgramData&, int)> SetCode,
                                          QString TProgramData::* Text) {
  auto* label = new QLabel(Caption, this);
  auto* box = new QComboBox(this);
  box->addItems(Items);
  label->setBuddy(box);
  Grid->addWidget(label, Row, 0);
  Grid->addWidget(box, Row, 1);
  // Kept so that FormActivate and StoreValues can run the same mapping for every choice.
  FChoices.append({box, Items, Codes, std::move(Code), std::move(SetCode), Text});
  // Copied into the handler by value, so the handler does not hold a reference into FChoices,
  // which may move as later choices are appended.
  const TChoice choice = FChoices.last();
  connect(box, &QComboBox::activated, this, [this, choice] {
    TProgramData* p = Project();
    if (!p) return;
    // Comparing codes before and after means picking the item already in force does not mark the
    // project changed.
    const int before = choice.Code(*p);
    TakeChoice(choice, *p);
    if (choice.Code(*p) != before) UserChanged();
  });
  return box;
}

void TfrmCPileProperties::TakeChoice(const TChoice& C, TProgramData& Project) {
  const int index = C.Box->currentIndex();
  // An index of -1 means no item is selected; the project is then left untouched.
  if (index < 0) return;
  // Text and code are written together so they stay in step.
  Project.*C.Text = C.Items[index];
  C.SetCode(Project, C.Codes[index]);
}

void TfrmCPileProperties::FormActivate() {
  TProgramData* p = Project();
  if (!p) return;
  for (const TChoice& c : FChoices) {
    // If the project's code is known, its text is rewritten to the matching caption. Otherwise the
    // stored text is looked up as it stands, and unknown text leaves the box without a selection.
    const int index = c.Codes.indexOf(c.Code(*p));
    if (index >= 0) p->*c.Text = c.Items[index];
    c.Box->setCurrentIndex(c.Items.indexOf(p->*c.Text));
  }
  LoadBoxes(*p);
  // The project holds its values within the limits the boxes show.
  StoreClamped(*p);
}

void TfrmCPileProperties::StoreValues() {
  TProgramData* p = Project();
  if (!p) return;
  StoreBoxes(*p);
  // The choices are taken without calling UserChanged, unlike the handler in AddChoice.
  for (const TChoice& c : FChoices) TakeChoice(c, *p);
}

}  // namespace zavik

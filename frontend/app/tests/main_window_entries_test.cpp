// What the user typed reaches the project before any command reads it, or is
// refused with the focus back where it was typed; nothing the user did not
// edit changes; a unit change converts every value once, whatever is open.
// Driven as a user would: menus clicked in the menu bar, keys typed into
// whatever has the focus, cells clicked.
#include "MainWindowFixture.h"

#include "app/FoundationForms.h"
#include "app/LoadingForms.h"
#include "app/MassForms.h"
#include "app/OptionsWindow.h"
#include "app/SystemForms.h"
#include "app/TitleWindow.h"
#include "controls/ColumnTypes.h"
#include "core/ProjectColumns.h"

#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <functional>
#include <string>
#include <tuple>
#include <ostream>

namespace zavik {
namespace {

using testing::GridColumn;
using testing::TMessageCatcher;

// Refuses every modal dialog that is no message box (a file dialog that a
// stopped command must not open), and counts them.
class TDialogRefuser {
public:
  TDialogRefuser() {
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || qobject_cast<QMessageBox*>(modal) || !modal->isVisible()) return;
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        ++Refused;
        dialog->reject();
      }
    });
    FTimer.start(10);
  }
  int Refused = 0;

private:
  QTimer FTimer;
};

class EntriesTest : public MenuUserTest {
protected:
  // Types over the whole text of a box of text (the offscreen platform has
  // no key that selects it all).
  static void TypeOver(QLineEdit* Box, const QString& Text) {
    Box->selectAll();
    QTest::keyClicks(Box, Text);
  }
  // File > Save, which says nothing.
  void SaveWithoutAWord() {
    TMessageCatcher messages;
    Choose(W->FileMenu, W->FileSave);
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
  }
  QString OpenExample(const char* Stem) {
    const QString deck = Example(Stem);
    W->OpenFileName(deck);
    return deck;
  }
};

TEST_F(EntriesTest, ACellTypedAndNotLeftIsSavedByFileSave) {
  const QString deck = OpenExample("pile-group-interaction");
  OpenTableAt(W->SoilLayerCoordinates1, W->Tables().D, 2, TDColumn::ShearVelocity);
  Type(QStringLiteral("777"));
  Choose(W->FileMenu, W->FileSave);
  EXPECT_EQ(CellOf(W->Tables().D, TDColumn::ShearVelocity, 2)->GetText(), QStringLiteral("777"));
  EXPECT_TRUE(Read(deck).contains("\r\n3 777 18 0.4 0.05 1 0.4 0.1 0\r\n"));
  EXPECT_FALSE(W->IsModified());
}

TEST_F(EntriesTest, ACellTypedAndNotLeftIsRunWithTheDeck) {
  const QString deck = OpenExample("half-space-harmonic");
  OpenTableAt(W->Sidesoilpilecap1, W->Tables().D1, 0, TD1Column::ShearVelocity);
  Type(QStringLiteral("210"));
  TMessageCatcher messages;
  RunAnalysis(messages);
  EXPECT_TRUE(Read(deck).contains("\r\n1 1 210 18 0.35 0.05\r\n"));
}

// The desktop may hand the activation to a table window while the tables are
// converted (its grid opens the editor of its current cell anew): no window
// may store the values it shows into the converted project.
TEST_F(EntriesTest, AUnitRoundTripChangesNothingWhateverWindowIsActivatedMeanwhile) {
  const QString deck = OpenExample("pile-group-interaction");
  const QByteArray shipped = Read(deck);
  Choose(W->DataMenu, W->SoilLayerCoordinates1);
  TTableForm* soil = FormOf(W->Tables().D);
  ASSERT_NE(soil, nullptr);
  QObject::connect(W->Tables().D, &TGridTable::TableChanged, soil, [this, soil] {
    W->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(soil->parentWidget()));
  });
  for (QAction* item : {W->PileProperties1, W->SoilDataBelowFoundationTip1}) {
    Choose(W->DataMenu, item);
    Choose(W->DataMenu, W->EnglishUnits);
    Choose(W->DataMenu, W->SIUnits);
  }
  auto* piles = qobject_cast<TfrmCPileProperties*>(W->ChildWindow(TMainForm::CPileProperties));
  auto* below = qobject_cast<TfrmTipsoil*>(W->ChildWindow(TMainForm::Tipsoil));
  ASSERT_TRUE(piles && below);
  EXPECT_EQ(piles->DataEdit8->text(), QStringLiteral("12"));
  EXPECT_EQ(below->DataEdit1->text(), QStringLiteral("350"));
  Choose(W->FileMenu, W->FileSave);
  EXPECT_EQ(Read(deck), shipped);
}

TEST_F(EntriesTest, TheBoxesOfTheActiveWindowShowTheConvertedValues) {
  OpenExample("pile-group-interaction");
  Choose(W->DataMenu, W->SoilLayerCoordinates1);
  Choose(W->DataMenu, W->PileProperties1);
  Choose(W->DataMenu, W->EnglishUnits);
  auto* piles = qobject_cast<TfrmCPileProperties*>(W->ChildWindow(TMainForm::CPileProperties));
  ASSERT_NE(piles, nullptr);
  EXPECT_EQ(piles->DataEdit8->text(), QStringLiteral("39.37007874"));
  EXPECT_EQ(piles->DataEdit8->EditLabel()->text(), QStringLiteral("Total length of pile (ft)"));
  const int velocity = GridColumn(W->Tables().D, TDColumn::ShearVelocity);
  EXPECT_EQ(FormOf(W->Tables().D)->Grid()->model()->index(0, velocity).data().toString(),
            QStringLiteral("393.70079"));
}

TEST_F(EntriesTest, AUnitRoundTripLeavesTheCurrentCellOfEveryTableAsItWas) {
  const QString deck = OpenExample("pile-group-interaction");
  const QByteArray shipped = Read(deck);
  OpenTableAt(W->PileGroupArrangement1, W->Tables().PileData, 0, TPileDataColumn::Length);
  Choose(W->DataMenu, W->EnglishUnits);
  OpenTableAt(W->SoilLayerCoordinates1, W->Tables().D, 1, TDColumn::ShearVelocity);
  Choose(W->DataMenu, W->SIUnits);
  OpenTableAt(W->PileGroupArrangement1, W->Tables().PileData, 1, TPileDataColumn::RadiusX);
  Choose(W->FileMenu, W->FileSave);
  EXPECT_EQ(CellOf(W->Tables().PileData, TPileDataColumn::Length, 0)->GetText(), QStringLiteral("4"));
  EXPECT_EQ(Read(deck), shipped);
}

// A refused entry stops every command that reads or replaces the project:
// its message comes once, the focus is back where it was typed, and the
// command did nothing.
class RefusedEntryTest;
struct CommandCase {
  const char* Name;
  std::function<void(RefusedEntryTest&, TMainForm&)> Command;
};
void PrintTo(const CommandCase& C, std::ostream* Os) { *Os << C.Name; }

// Where the refused entry is typed, what is typed, and how it is put right.
struct Refusal {
  const char* Name;
  enum { Box, Cell, Range } Where;  // an input window's box; a table cell; a box whose
                                    // value the window refuses with the others
  const char* Typed;
  const char* Mended;
  const char* DeckLine;  // the line the mended entry gives in the deck
};
void PrintTo(const Refusal& R, std::ostream* Os) { *Os << R.Name; }

class RefusedEntryTest : public EntriesTest,
                         public ::testing::WithParamInterface<std::tuple<Refusal, CommandCase>> {
public:
  void ChooseItem(QMenu* Menu, QAction* Item) { Choose(Menu, Item); }
  QString Other;  // another project to open
};

TEST_P(RefusedEntryTest, StopsTheCommandOnceWithTheFocusBack) {
  const auto& [refusal, command] = GetParam();
  const QString deck = OpenExample("half-space-harmonic");
  Other = Example("pile-group");
  const QByteArray shipped = Read(deck);
  // A change not yet saved: a command that saved would show in the file.
  W->Project().Title = QStringLiteral("Not saved yet");
  W->SetModified(true);
  QWidget* box = nullptr;
  if (refusal.Where == Refusal::Cell) {
    OpenTableAt(W->Sidesoilpilecap1, W->Tables().D1, 0, TD1Column::ShearVelocity);
    box = Focused();
  } else {
    Choose(W->DataMenu, W->NonQuadratic1);
    auto* harmonic = qobject_cast<Tfrmharmonic*>(W->ChildWindow(TMainForm::Harmonic));
    ASSERT_NE(harmonic, nullptr);
    box = refusal.Where == Refusal::Box ? harmonic->DataEdit1 : harmonic->DataEdit3;
    QTest::mouseClick(box, Qt::LeftButton);
  }
  ASSERT_EQ(Focused(), box);
  Type(QLatin1String(refusal.Typed));
  TMessageCatcher messages;
  TDialogRefuser dialogs;
  command.Command(*this, *W);
  QTest::qWait(100);
  EXPECT_EQ(messages.Messages.size(), 1) << messages.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(dialogs.Refused, 0);
  EXPECT_FALSE(W->Run().Busy());
  EXPECT_TRUE(W->isVisible());
  EXPECT_EQ(W->Project().FileName, deck);
  EXPECT_EQ(Code(W->Project().Units), 2);
  EXPECT_EQ(Code(W->Project().LoadType), 1);
  EXPECT_EQ(W->Project().Title, QStringLiteral("Not saved yet"));
  EXPECT_EQ(Read(deck), shipped);
  EXPECT_EQ(Focused(), box);
  EXPECT_EQ(qobject_cast<QLineEdit*>(Focused())->text(), QLatin1String(refusal.Typed));
  // Put right, the entry reaches the project.
  Type(QLatin1String(refusal.Mended));
  Choose(W->FileMenu, W->FileSave);
  EXPECT_TRUE(Read(deck).contains(refusal.DeckLine));
}

using E = RefusedEntryTest;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Commands, RefusedEntryTest, ::testing::Combine(
  ::testing::Values(Refusal{"Box",   Refusal::Box,   "xyz",  "60", "\r\n376.8 6.28 6.28 \r\n"},
                    Refusal{"Cell",  Refusal::Cell,  "xyz",  "60", "\r\n1 1 60 18 0.35 0.05\r\n"},
                    Refusal{"Range", Refusal::Range, "0.01", "2",  "\r\n314 6.28 12.56 \r\n"}),
  ::testing::Values(
    CommandCase{"Save",       [](E& T, TMainForm& M) { T.ChooseItem(M.FileMenu, M.FileSave); }},
    CommandCase{"SaveKey",    [](E&, TMainForm&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); }},
    CommandCase{"SaveAs",     [](E& T, TMainForm& M) { T.ChooseItem(M.FileMenu, M.FileSaveAs); }},
    CommandCase{"Run",        [](E& T, TMainForm& M) { T.ChooseItem(M.CompMenu, M.CompRun); }},
    CommandCase{"Units",      [](E& T, TMainForm& M) { T.ChooseItem(M.DataMenu, M.EnglishUnits); }},
    CommandCase{"LoadType",   [](E& T, TMainForm& M) { T.ChooseItem(M.DataMenu, M.TransientLoading1); }},
    CommandCase{"New",        [](E& T, TMainForm& M) { T.ChooseItem(M.FileMenu, M.FileNew); }},
    CommandCase{"Open",       [](E& T, TMainForm& M) { T.ChooseItem(M.FileMenu, M.FileOpen); }},
    CommandCase{"RecentFile", [](E& T, TMainForm& M) { T.ChooseItem(M.FileMenu, M.RecentItems[0]); }},
    CommandCase{"Drop",       [](E& T, TMainForm& M) { M.OpenDroppedFiles({T.Other}); }},
    CommandCase{"Exit",       [](E& T, TMainForm& M) { T.ChooseItem(M.FileMenu, M.FileExit); }},
    CommandCase{"Close",      [](E&, TMainForm& M) { M.close(); }},
    CommandCase{"OtherWindow",[](E& T, TMainForm& M) { T.ChooseItem(M.DataMenu, M.SoilDataBelowFoundationTip1); }},
    CommandCase{"SideView",   [](E& T, TMainForm& M) { T.ChooseItem(M.ViewMenu, M.SideViewItem); }})),
  [](const auto& Info) {
    return std::string(std::get<0>(Info.param).Name) + std::get<1>(Info.param).Name;
  });
// clang-format on

TEST_F(EntriesTest, ARefusedCellHoldsItsWindowWhenAnotherTableIsClicked) {
  OpenExample("pile-group-interaction");
  TTableForm* soil = OpenTableAt(W->SoilLayerCoordinates1, W->Tables().D, 0, TDColumn::UnitWeight);
  TTableForm* piles = OpenTableAt(W->PileCoordinates1, W->Tables().Pilecoord, 0, TPilecoordColumn::X);
  ASSERT_TRUE(soil && piles);
  QWidget* cell = Focused();
  Type(QStringLiteral("xyz"));
  {
    TMessageCatcher messages;
    ClickCell(soil, 2, TDColumn::UnitWeight);
    QTest::qWait(100);
    EXPECT_EQ(messages.Messages.size(), 1) << messages.Texts().join(QLatin1Char('|')).toStdString();
  }
  EXPECT_EQ(W->MdiArea()->activeSubWindow()->widget(), piles);
  EXPECT_EQ(Focused(), cell);
  // What is typed next goes into the refused cell, not into the other table.
  Type(QStringLiteral("-2"));
  Choose(W->FileMenu, W->FileSave);
  EXPECT_EQ(CellOf(W->Tables().Pilecoord, TPilecoordColumn::X, 0)->GetText(), QStringLiteral("-2"));
  EXPECT_EQ(CellOf(W->Tables().D, TDColumn::UnitWeight, 2)->GetText(), QStringLiteral("18"));
  EXPECT_FALSE(W->IsModified());
}

// Alt and a button's letter presses the button; another Alt chord reaches no
// cell, and the main window's menus do not take a button's letter.
TEST_F(EntriesTest, AltChordsPressTheTableButtonsAndTypeNothing) {
  OpenExample("pile-group-interaction");
  TTableForm* soil = OpenTableAt(W->SoilLayerCoordinates1, W->Tables().D, 1, TDColumn::ShearVelocity);
  ASSERT_NE(soil, nullptr);
  TGridTable* D = W->Tables().D;
  const auto chord = [this](Qt::Key Key) {
    QTest::keyClick(Focused(), Key, Qt::AltModifier);
    Pause();
  };
  chord(Qt::Key_E);
  QTest::keyClick(Focused(), Qt::Key_Return);
  EXPECT_EQ(D->RowCount(), 3);
  const auto velocity = [D](int Row) { return CellOf(D, TDColumn::ShearVelocity, Row)->GetText(); };
  EXPECT_EQ(velocity(1), QStringLiteral("160"));
  chord(Qt::Key_A);
  EXPECT_EQ(D->RowCount(), 4);
  chord(Qt::Key_I);
  EXPECT_EQ(D->RowCount(), 5);
  chord(Qt::Key_D);
  EXPECT_FALSE(W->DataMenu->isVisible());
  EXPECT_EQ(D->RowCount(), 4);
  EXPECT_EQ((QStringList{velocity(0), velocity(1), velocity(2)}), (QStringList{"120", "160", "200"}));
  EXPECT_EQ(velocity(3), QStringLiteral("0"));
}

TEST_F(EntriesTest, ATitleWithCharactersTheDeckCannotHoldIsRefusedWithThem) {
  const QString deck = OpenExample("half-space-harmonic");
  const QByteArray shipped = Read(deck);
  Choose(W->DataMenu, W->DataTitle);
  auto* title = qobject_cast<TdlgTitle*>(W->ChildWindow(TMainForm::Title));
  ASSERT_NE(title, nullptr);
  QTest::mouseClick(title->TitleMemo, Qt::LeftButton);
  title->TitleMemo->selectAll();
  // Typed, and pasted where the keyboard has no key for it.
  QTest::keyClicks(title->TitleMemo, QStringLiteral("Block 2 "));
  title->TitleMemo->insert(QString::fromUtf8("– 10 €"));
  // Leaving the window is refused, naming the characters; so is a save.
  for (QAction* item : {W->SoilDataBelowFoundationTip1, W->FileSave}) {
    TMessageCatcher messages;
    Choose(item == W->FileSave ? W->FileMenu : W->DataMenu, item);
    QTest::qWait(100);
    ASSERT_EQ(messages.Messages.size(), 1) << messages.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(messages.Messages[0].Text.contains(QString::fromUtf8("\"–\", \"€\"")))
        << messages.Messages[0].Text.toStdString();
    EXPECT_EQ(W->MdiArea()->activeSubWindow()->widget(), title);
    EXPECT_EQ(Focused(), title->TitleMemo);
    EXPECT_EQ(W->Project().Title, QStringLiteral("Circular footing on a half-space under a harmonic load"));
  }
  EXPECT_EQ(Read(deck), shipped);
}

// In an input window an Alt chord that no control of the window has types
// nothing; the chord of a label still takes the keys to its box.
TEST_F(EntriesTest, AnAltChordOfNoControlTypesNothingIntoABox) {
  const QString deck = OpenExample("pile-group");
  const QByteArray shipped = Read(deck);
  Choose(W->DataMenu, W->PileProperties1);
  auto* piles = qobject_cast<TfrmCPileProperties*>(W->ChildWindow(TMainForm::CPileProperties));
  ASSERT_NE(piles, nullptr);
  TMessageCatcher messages;  // a chord typed into the box would be refused when it is left
  QTest::mouseClick(piles->DataEdit1, Qt::LeftButton);
  QTest::keyClick(piles->DataEdit1, Qt::Key_End);
  const QString before = piles->DataEdit1->text();
  for (Qt::Key key : {Qt::Key_A, Qt::Key_Q, Qt::Key_1}) {
    QTest::keyClick(Focused(), key, Qt::AltModifier);
    Pause();
  }
  EXPECT_EQ(piles->DataEdit1->text(), before);
  EXPECT_EQ(Focused(), piles->DataEdit1);
  // "&Elastic modulus of the pile " is a label's.
  QTest::keyClick(Focused(), Qt::Key_E, Qt::AltModifier);
  Pause();
  EXPECT_EQ(Focused(), piles->DataEdit7);
  EXPECT_EQ(piles->DataEdit7->text(), QStringLiteral("30000000"));
  EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
  SaveWithoutAWord();
  EXPECT_EQ(Read(deck), shipped);
}

// Escape in a box puts back the value the box had when the user came into
// it, and that is what is saved.
TEST_F(EntriesTest, EscapeInABoxPutsBackItsValue) {
  const QString deck = OpenExample("half-space-harmonic");
  const QByteArray shipped = Read(deck);
  Choose(W->DataMenu, W->FootingMassParameters1);
  auto* mass = qobject_cast<TfrmMassdata*>(W->ChildWindow(TMainForm::Massdata));
  ASSERT_NE(mass, nullptr);
  QTest::mouseClick(mass->DataEdit1, Qt::LeftButton);
  Type(QStringLiteral("130"));
  QTest::keyClick(Focused(), Qt::Key_Escape);
  EXPECT_EQ(mass->DataEdit1->text(), QStringLiteral("100"));
  EXPECT_TRUE(mass->isVisible());
  // Typed anew after a refused entry, Escape takes back to the value before
  // the refusal, not to the limit the box showed.
  Type(QStringLiteral("1e10"));
  {
    TMessageCatcher messages;
    QTest::keyClick(Focused(), Qt::Key_Tab);
    Pause();
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Entry must be less than or equal to 2147483647")});
  }
  EXPECT_EQ(Focused(), mass->DataEdit1);
  QTest::keyClick(Focused(), Qt::Key_Escape);
  EXPECT_EQ(mass->DataEdit1->text(), QStringLiteral("100"));
  SaveWithoutAWord();
  EXPECT_EQ(W->Project().TotalMass, 100);
  EXPECT_EQ(Read(deck), shipped);
}

// Escape in a box of text (the title, the text editor) puts back what the box
// held when the user came into it, as in a box of numbers; typed anew after a
// visit to another window, it puts back the text the box held on the return.
TEST_F(EntriesTest, EscapeInABoxOfTextPutsBackItsText) {
  const QString deck = OpenExample("half-space-harmonic");
  const QByteArray shipped = Read(deck);
  const QString shippedTitle = W->Project().Title;
  Choose(W->DataMenu, W->DataTitle);
  auto* title = qobject_cast<TdlgTitle*>(W->ChildWindow(TMainForm::Title));
  ASSERT_NE(title, nullptr);
  QTest::mouseClick(title->TitleMemo, Qt::LeftButton);
  Pause();
  TypeOver(title->TitleMemo, QStringLiteral("Footing on rock"));
  QTest::keyClick(Focused(), Qt::Key_Escape);
  EXPECT_EQ(title->TitleMemo->text(), shippedTitle);
  EXPECT_EQ(Focused(), title->TitleMemo);
  EXPECT_TRUE(title->isVisible());
  SaveWithoutAWord();
  EXPECT_EQ(W->Project().Title, shippedTitle);
  EXPECT_EQ(Read(deck), shipped);

  // Typed, stored on a visit to another window, typed again: Escape goes
  // back to the text the box held on the return, which is the project's.
  const QString block = QStringLiteral("Footing of block 2");
  QTest::mouseClick(title->TitleMemo, Qt::LeftButton);
  Pause();
  TypeOver(title->TitleMemo, block);
  Choose(W->DataMenu, W->OptionsControl);
  auto* options = qobject_cast<TDlgOptions*>(W->ChildWindow(TMainForm::Options));
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(W->Project().Title, block);
  QTest::mouseClick(options->EdtWord, Qt::LeftButton);
  Pause();
  const QString editor = options->EdtWord->text();
  TypeOver(options->EdtWord, QStringLiteral("gedit"));
  QTest::keyClick(Focused(), Qt::Key_Escape);
  EXPECT_EQ(options->EdtWord->text(), editor);
  Choose(W->DataMenu, W->DataTitle);
  EXPECT_EQ(title->TitleMemo->text(), block);
  QTest::mouseClick(title->TitleMemo, Qt::LeftButton);
  Pause();
  TypeOver(title->TitleMemo, QStringLiteral("Footing of block 3"));
  QTest::keyClick(Focused(), Qt::Key_Escape);
  EXPECT_EQ(title->TitleMemo->text(), block);
}

// A number the analysis cannot read in single precision is refused by the
// box, with the focus back, and never saved.
TEST_F(EntriesTest, AValueBeyondTheAnalysissRangeIsRefusedByItsBox) {
  const QString deck = OpenExample("pile-group");
  const QByteArray shipped = Read(deck);
  Choose(W->DataMenu, W->PileProperties1);
  auto* piles = qobject_cast<TfrmCPileProperties*>(W->ChildWindow(TMainForm::CPileProperties));
  ASSERT_NE(piles, nullptr);
  const QString refusal = QStringLiteral("Entry could not be evaluated:\nvalue beyond the range of the analysis "
                                         "(0, or a magnitude between about 1.2E-38 and 3.4E38)");
  for (const char* typed : {"1e400", "1e-400"}) {
    SCOPED_TRACE(typed);
    QTest::mouseClick(piles->DataEdit1, Qt::LeftButton);
    Pause();
    Type(QLatin1String(typed));
    {
      TMessageCatcher messages;
      QTest::keyClick(Focused(), Qt::Key_Tab);
      Pause();
      EXPECT_EQ(messages.Texts(), QStringList{refusal});
    }
    EXPECT_EQ(Focused(), piles->DataEdit1);
    EXPECT_EQ(piles->DataEdit1->text(), QLatin1String(typed));
    TMessageCatcher messages;
    Choose(W->FileMenu, W->FileSave);
    EXPECT_EQ(messages.Texts(), QStringList{refusal});
    EXPECT_EQ(Read(deck), shipped);
    QTest::keyClick(Focused(), Qt::Key_Escape);
  }
  SaveWithoutAWord();
  EXPECT_EQ(Read(deck), shipped);
}

// The count boxes of the loading windows show the rows of their tables,
// whenever the tables change.
TEST_F(EntriesTest, ACountBoxShowsTheRowsOfItsTable) {
  OpenExample("half-space-transient");
  Choose(W->DataMenu, W->TransientLoadingData1);
  auto* transient = qobject_cast<Tfrmtransient*>(W->ChildWindow(TMainForm::Transient));
  ASSERT_NE(transient, nullptr);
  EXPECT_EQ(transient->DataEdit3->text(), QStringLiteral("1"));
  EXPECT_FALSE(transient->DataEdit3->isEnabled());  // the table's rows are the count
  QTest::mouseClick(transient->Button1, Qt::LeftButton);
  Pause();
  TTableForm* loads = FormOf(W->Tables().TLoadtype);
  ASSERT_NE(loads, nullptr);
  QTest::mouseClick(loads->BtnAdd(), Qt::LeftButton);
  Pause();
  EXPECT_EQ(transient->DataEdit3->text(), QStringLiteral("2"));
  QTest::mouseClick(loads->BtnAdd(), Qt::LeftButton);
  QTest::mouseClick(loads->BtnDel(), Qt::LeftButton);
  Pause();
  EXPECT_EQ(transient->DataEdit3->text(), QStringLiteral("2"));
  W->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(transient->parentWidget()));
  Pause();
  EXPECT_EQ(transient->DataEdit3->text(), QStringLiteral("2"));

  OpenExample("half-space-random");
  Choose(W->DataMenu, W->RandomLoadingData1);
  auto* random = qobject_cast<Tfrmrandom*>(W->ChildWindow(TMainForm::Random));
  ASSERT_NE(random, nullptr);
  const QString spectra = QString::number(W->Tables().Trandom->RowCount());
  EXPECT_EQ(random->DataEdit5->text(), spectra);
  QTest::mouseClick(random->Button1, Qt::LeftButton);
  Pause();
  ASSERT_NE(FormOf(W->Tables().Trandom), nullptr);
  QTest::mouseClick(FormOf(W->Tables().Trandom)->BtnAdd(), Qt::LeftButton);
  Pause();
  EXPECT_EQ(random->DataEdit5->text(), QString::number(spectra.toInt() + 1));
}

// The random load's range is typed in hertz, as its window shows it, and the
// deck gives it in radians per second, as the analysis takes it; a deck shows
// its range in hertz again when it is opened, the shipped example too.
TEST_F(EntriesTest, TheRandomRangeIsTypedInHertzAndSavedInRadiansPerSecond) {
  const QString deck = OpenExample("half-space-harmonic");
  Choose(W->DataMenu, W->RandomLoading1);
  Choose(W->DataMenu, W->RandomLoadingData1);
  auto* random = qobject_cast<Tfrmrandom*>(W->ChildWindow(TMainForm::Random));
  ASSERT_NE(random, nullptr);
  EXPECT_EQ(random->DataEdit1->EditLabel()->text(), QStringLiteral("Maximum frequency (Hz)"));
  for (auto [box, hertz] : {std::pair{random->DataEdit1, "20"}, std::pair{random->DataEdit2, "1"}}) {
    QTest::mouseClick(box, Qt::LeftButton);
    Type(QLatin1String(hertz));
  }
  SaveWithoutAWord();
  EXPECT_TRUE(Read(deck).contains("\r\nRANDOM \r\nCONSTANTS \r\n125.6 \r\n6.28 \r\n")) << Read(deck).toStdString();

  for (const QString& opened : {deck, Example("half-space-random")}) {
    SCOPED_TRACE(opened.toStdString());
    W->OpenFileName(opened);
    Choose(W->DataMenu, W->RandomLoadingData1);
    random = qobject_cast<Tfrmrandom*>(W->ChildWindow(TMainForm::Random));
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->DataEdit1->text(), QStringLiteral("20"));
    EXPECT_EQ(random->DataEdit2->text(), QStringLiteral("1"));
  }
}

// The texts of a table's rows, with the rows of their nested tables.
QStringList RowTexts(const TGridTable& Table) {
  QStringList rows;
  for (int r = 0; r < Table.RowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < Table.ColumnCount(); ++c) {
      if (!dynamic_cast<const TTableColumn*>(Table.Columns(c))) {
        cells << Table.Cells(c, r)->GetText();
      } else if (const TGridTable* nested = Table.Cells(c, r)->AsTable()) {
        cells << QLatin1Char('(') + RowTexts(*nested).join(QLatin1Char(';')) + QLatin1Char(')');
      }
    }
    rows << cells.join(QLatin1Char(' '));
  }
  return rows;
}

// A click on a row's number makes that row the one Delete Row deletes, in
// every table of every example, opened as the user opens it, and the deck
// saved then is without that row and no other.
class RowNumberTest;
// What File > Save does with the table one row shorter: writes it, or
// refuses it until the user makes another table or a count match it.
enum class TSave { Written, RefusedUntilMatched };
struct TableOfDeck {
  const char* Name;
  std::function<TTableForm*(RowNumberTest&)> Open;
  TSave Save = TSave::Written;
};
void PrintTo(const TableOfDeck& T, std::ostream* Os) { *Os << T.Name; }

class RowNumberTest : public EntriesTest,
                      public ::testing::WithParamInterface<std::tuple<const char*, TableOfDeck>> {
public:
  // A table that its Data menu item opens.
  static std::function<TTableForm*(RowNumberTest&)> Item(QAction* TMainForm::* Item) {
    return [Item](RowNumberTest& T) { return T.OpenFrom(T.W->DataMenu, T.W.get()->*Item); };
  }
  // A table that a button of an input window opens; Nested: the table of
  // the first row of that one, from the button in its cell.
  static std::function<TTableForm*(RowNumberTest&)> Button(QAction* TMainForm::* Item, const char* Caption,
                                                          bool Nested = false) {
    return [=](RowNumberTest& T) -> TTableForm* {
      T.Choose(T.W->DataMenu, T.W.get()->*Item);
      QWidget* form = T.W->MdiArea()->activeSubWindow() ? T.W->MdiArea()->activeSubWindow()->widget() : nullptr;
      QPushButton* button = nullptr;
      for (QPushButton* b : form ? form->findChildren<QPushButton*>() : QList<QPushButton*>())
        if (b->text() == QLatin1String(Caption)) button = b;
      if (!button) return nullptr;
      QTest::mouseClick(button, Qt::LeftButton);
      T.Pause();
      TTableForm* table = T.ActiveTable();
      if (!Nested || !table) return table;
      const TColumnIndex values = table->Table() == T.W->Tables().Trandom ? TColumnIndex(TTrandomColumn::Values)
                                                                          : TColumnIndex(TTLoadtypeColumn::Amplitudes);
      const QModelIndex first = table->Grid()->model()->index(0, GridColumn(table->Table(), values));
      auto* rows = qobject_cast<QPushButton*>(table->Grid()->indexWidget(first));
      if (!rows) return nullptr;
      QTest::mouseClick(rows, Qt::LeftButton);
      T.Pause();
      return T.ActiveTable();
    };
  }
  TTableForm* OpenFrom(QMenu* Menu, QAction* Action) {
    Choose(Menu, Action);
    return ActiveTable();
  }
  TTableForm* ActiveTable() const {
    QMdiSubWindow* sub = W->MdiArea()->activeSubWindow();
    return sub ? qobject_cast<TTableForm*>(sub->widget()) : nullptr;
  }
  // A click on the number of a row.
  static void ClickRowNumber(TTableForm* Form, int Row) {
    QHeaderView* numbers = Form->Grid()->verticalHeader();
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {},
                      QPoint(numbers->width() / 2, numbers->sectionViewportPosition(Row) + numbers->sectionSize(Row) / 2));
  }
};

// What the item views warn of while it lives: an editor handed to a view
// that no longer has it (a drop-down list of a deleted row committing itself).
class TViewWarnings {
public:
  TViewWarnings() : FOld(qInstallMessageHandler(Catch)) { Current = this; }
  ~TViewWarnings() {
    qInstallMessageHandler(FOld);
    Current = nullptr;
  }
  QStringList Texts;

private:
  static void Catch(QtMsgType Type, const QMessageLogContext&, const QString& Text) {
    if (Type == QtWarningMsg && Current && Text.startsWith(QLatin1String("QAbstractItemView"))) Current->Texts << Text;
  }
  static inline TViewWarnings* Current = nullptr;
  QtMessageHandler FOld;
};

TEST_P(RowNumberTest, DeleteRowDeletesTheRowWhoseNumberWasClicked) {
  const QByteArray shipped = Read(OpenExample(std::get<0>(GetParam())));
  TTableForm* form = std::get<1>(GetParam()).Open(*this);
  ASSERT_NE(form, nullptr);
  TGridTable* table = form->Table();
  // The first row is current; with one row only, the user adds one first.
  const bool added = table->RowCount() == 1;
  if (added) QTest::mouseClick(form->BtnAdd(), Qt::LeftButton);
  ASSERT_GE(table->RowCount(), 2);
  QStringList expected = RowTexts(*table);
  expected.removeAt(1);
  ClickRowNumber(form, 1);
  Pause();
  EXPECT_EQ(form->Grid()->currentIndex().row(), 1);
  TViewWarnings warnings;
  QTest::mouseClick(form->BtnDel(), Qt::LeftButton);
  Pause();
  EXPECT_EQ(RowTexts(*table), expected);
  EXPECT_EQ(warnings.Texts, QStringList());
  // File > Save writes the deck without that row, and the deck reopened
  // shows the table so; a table whose rows must match another table or a
  // count is refused with a message until they do, and the deck stays as
  // it was.
  const QString deck = W->Project().FileName;
  TMessageCatcher messages;
  Choose(W->FileMenu, W->FileSave);
  if (std::get<1>(GetParam()).Save == TSave::RefusedUntilMatched) {
    EXPECT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(Read(deck), shipped);
    return;
  }
  EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
  if (added) {
    EXPECT_EQ(Read(deck), shipped);  // the row added, and deleted by its number
  }
  W->OpenFileName(deck);
  TTableForm* reopened = std::get<1>(GetParam()).Open(*this);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(RowTexts(*reopened->Table()), expected);
}

using T = RowNumberTest;
using M = TMainForm;
const char* const Components = "Input all the mass components";
const TableOfDeck FootingMass{"MassComponents", T::Button(&M::FootingMassParameters1, Components)};
std::string CaseName(const ::testing::TestParamInfo<RowNumberTest::ParamType>& Info) {
  return QString::fromLatin1(std::get<0>(Info.param)).remove(QLatin1Char('-')).toStdString() +
         std::get<1>(Info.param).Name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Footings, RowNumberTest, ::testing::Combine(
  ::testing::Values("half-space-harmonic", "half-space-transient", "half-space-random"),
  ::testing::Values(TableOfDeck{"SideSoil",       T::Item(&M::Sidesoilpilecap1)},
                    FootingMass)), CaseName);
INSTANTIATE_TEST_SUITE_P(TransientLoads, RowNumberTest, ::testing::Combine(
  ::testing::Values("half-space-transient"),
  ::testing::Values(TableOfDeck{"Loads",          T::Button(&M::TransientLoadingData1, "Data Button")},
                    TableOfDeck{"Amplitudes",     T::Button(&M::TransientLoadingData1, "Data Button", true), TSave::RefusedUntilMatched})), CaseName);
INSTANTIATE_TEST_SUITE_P(RandomLoads, RowNumberTest, ::testing::Combine(
  ::testing::Values("half-space-random"),
  ::testing::Values(TableOfDeck{"Spectra",        T::Button(&M::RandomLoadingData1, "Data Button")},
                    TableOfDeck{"SpectrumValues", T::Button(&M::RandomLoadingData1, "Data Button", true), TSave::RefusedUntilMatched})), CaseName);
INSTANTIATE_TEST_SUITE_P(Stratum, RowNumberTest, ::testing::Combine(
  ::testing::Values("stratum-rectangular"),
  ::testing::Values(FootingMass)), CaseName);
INSTANTIATE_TEST_SUITE_P(PileGroups, RowNumberTest, ::testing::Combine(
  ::testing::Values("single-pile", "pile-group", "pile-group-interaction", "pile-group-battered"),
  ::testing::Values(TableOfDeck{"PileElements",    T::Item(&M::PileGroupArrangement1), TSave::RefusedUntilMatched},
                    TableOfDeck{"SoilLayers",      T::Item(&M::SoilLayerCoordinates1), TSave::RefusedUntilMatched},
                    TableOfDeck{"PileCoordinates", T::Item(&M::PileCoordinates1)},
                    TableOfDeck{"CapSideSoil",     T::Item(&M::Sidesoilpilecap1)},
                    TableOfDeck{"MassComponents",  T::Button(&M::PilecapDimension1, Components)})), CaseName);
INSTANTIATE_TEST_SUITE_P(Multilayer, RowNumberTest, ::testing::Combine(
  ::testing::Values("multilayer-column"),
  ::testing::Values(TableOfDeck{"FoundationLayers", T::Item(&M::FoundationLayer1), TSave::RefusedUntilMatched},
                    TableOfDeck{"SideSoil",         T::Item(&M::Sidesoilpilecap1), TSave::RefusedUntilMatched},
                    TableOfDeck{"SoilColumn",       T::Item(&M::SoilLayerBelowFoundation1), TSave::RefusedUntilMatched},
                    FootingMass)), CaseName);
// clang-format on

// The issue's own steps: pile 3's number clicked in Pile Coordinates, Delete
// Row, File Save: pile 3 is gone from the deck, pile 1 stays.
TEST_F(EntriesTest, ThePileWhoseNumberWasClickedIsTheOneSavedWithout) {
  const QString deck = OpenExample("pile-group");
  Choose(W->DataMenu, W->PileCoordinates1);
  TTableForm* form = FormOf(W->Tables().Pilecoord);
  ASSERT_NE(form, nullptr);
  RowNumberTest::ClickRowNumber(form, 2);
  Pause();
  QTest::mouseClick(form->BtnDel(), Qt::LeftButton);
  Pause();
  SaveWithoutAWord();
  const QByteArray saved = Read(deck);
  EXPECT_TRUE(saved.contains("FIXED=3\r\n1 -1.5 -1.5 \r\n2 1.5 -1.5 \r\n3 1.5 1.5 \r\n")) << saved.toStdString();
}

// A view that cannot draw the project says why once, however often its
// window is activated on the way out, and closes.
TEST_F(EntriesTest, AViewThatCannotDrawTheProjectSaysWhyOnce) {
  OpenExample("pile-group-battered");
  W->Tables().PileData->SetRowCount(0);  // as a project read from a damaged deck may hold
  for (QAction* item : {W->SideViewItem, W->sideviewYZ, W->TopViewItem}) {
    SCOPED_TRACE(item->text().toStdString());
    TMessageCatcher messages;
    Choose(W->ViewMenu, item);
    QTest::qWait(200);
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("One or more Pile Types does not have any sections")});
    EXPECT_TRUE(Children().isEmpty());
  }
}

// The keys and clicks of a user in the Pile Coordinates window, as the user
// tells them: "Tab", "Return", "Escape", "Alt+A", "Ctrl+A", "click:2,X" (a
// click on the cell of pile 2's X; Y, Angle and Plane name the others),
// "Tab>Y" (Tab, as often as it takes to come to that column: once where the
// column is the next, so that the steps stay the user's whatever columns the
// table gains), "[Add]", "[Insert]" and "[Delete]" (a click on that row
// button); anything else is typed.
class TableKeysTest : public EntriesTest {
protected:
  void Play(TTableForm* Form, const QString& Script) {
    TMessageCatcher messages;
    for (const QString& step : Script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      SCOPED_TRACE(step.toStdString());
      EXPECT_EQ(messages.Texts(), QStringList());
      ASSERT_NE(Focused(), nullptr);
      static const QHash<QString, Qt::Key> keys{{QStringLiteral("Tab"), Qt::Key_Tab},
                                                {QStringLiteral("Return"), Qt::Key_Return},
                                                {QStringLiteral("Escape"), Qt::Key_Escape}};
      if (keys.contains(step)) {
        QTest::keyClick(Focused(), keys.value(step));
      } else if (step.startsWith(QLatin1String("Tab>"))) {
        // Tab as often as the user must to come to the named column.
        ASSERT_TRUE(Names().contains(step.mid(4)));
        const int target = Section(Names().value(step.mid(4)));
        for (int presses = 0; Form->Grid()->currentIndex().column() != target; ++presses) {
          ASSERT_LE(presses, Form->Grid()->model()->columnCount()) << "Tab never came to " << step.mid(4).toStdString();
          QTest::keyClick(Focused(), Qt::Key_Tab);
          Pause();
        }
      } else if (step.startsWith(QLatin1String("Alt+")) || step.startsWith(QLatin1String("Ctrl+"))) {
        const auto key = Qt::Key(Qt::Key_A + (step.back().unicode() - 'A'));
        const bool alt = step.startsWith(QLatin1String("Alt"));
        QTest::keyClick(Focused(), key, alt ? Qt::AltModifier : Qt::ControlModifier);
      } else if (step.startsWith(QLatin1String("click:"))) {
        const QStringList at = step.mid(6).split(QLatin1Char(','));
        ASSERT_TRUE(Names().contains(at.value(1)));
        const QModelIndex cell = Form->Grid()->model()->index(at[0].toInt() - 1, Section(Names().value(at[1])));
        const bool current = Form->Grid()->currentIndex() == cell;
        ClickCell(Form, cell.row(), Names().value(at[1]));
        // A click on the current cell opens its editor once it is no double click.
        if (current) QTest::qWait(QApplication::doubleClickInterval() + 50);
      } else if (step.startsWith(QLatin1Char('['))) {
        QPushButton* button = nullptr;
        for (QPushButton* b : {Form->BtnAdd(), Form->BtnIns(), Form->BtnDel()})
          if (b->text().remove(QLatin1Char('&')).startsWith(step.mid(1).chopped(1))) button = b;
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
      } else {
        for (QChar c : step) QTest::keyClicks(Focused(), QString(c));
      }
      Pause();
      // The keys are in the grid, or in the editor or control of its
      // current cell (or the list it opened), never in an editor left on
      // another cell.
      TTableGrid* grid = Form->Grid();
      if (Focused() != grid && !QApplication::activePopupWidget()) {
        ASSERT_EQ(Focused()->parentWidget(), grid->viewport()) << Focused()->metaObject()->className();
        EXPECT_TRUE(Focused()->geometry().contains(grid->visualRect(grid->currentIndex()).center()));
      }
    }
  }
  // Data > Pile Coordinates: the window opens with the editor of pile 1's X.
  TTableForm* OpenPileCoordinates() {
    Choose(W->DataMenu, W->PileCoordinates1);
    Pause();  // the menu has gone, the main window is active again
    TTableForm* form = FormOf(W->Tables().Pilecoord);
    EXPECT_NE(form, nullptr);
    if (!form) return nullptr;
    EXPECT_NE(qobject_cast<QLineEdit*>(Focused()), nullptr);
    EXPECT_EQ(form->Grid()->currentIndex(), form->Grid()->model()->index(0, Section(TPilecoordColumn::X)));
    return form;
  }
  // The columns of Pile Coordinates as the steps name them.
  static const QHash<QString, TPilecoordColumn>& Names() {
    static const QHash<QString, TPilecoordColumn> names{{QStringLiteral("X"), TPilecoordColumn::X},
                                                        {QStringLiteral("Y"), TPilecoordColumn::Y},
                                                        {QStringLiteral("Angle"), TPilecoordColumn::BatterAngle},
                                                        {QStringLiteral("Plane"), TPilecoordColumn::BatterPlane}};
    return names;
  }
  // The grid's section of a column of Pile Coordinates.
  int Section(TPilecoordColumn Name) const { return testing::GridColumn(W->Tables().Pilecoord, Name); }
  // X and Y of every pile: as the grid shows them (an editor's text where an
  // editor lies on the cell), as the project holds them, and as the saved
  // deck gives them back.
  QStringList ShownPiles(TTableForm* Form) const {
    TTableGrid* grid = Form->Grid();
    QStringList piles;
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
      QStringList xy;
      for (auto column : {TPilecoordColumn::X, TPilecoordColumn::Y}) {
        const QModelIndex cell = grid->model()->index(r, Section(column));
        const QPoint centre = grid->visualRect(cell).center();
        EXPECT_TRUE(grid->viewport()->rect().contains(centre));
        QString shown = cell.data().toString();
        for (auto* editor : grid->viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
          if (editor->isVisible() && editor->geometry().contains(centre)) shown = editor->text();
        xy << shown;
      }
      piles << xy.join(QLatin1Char(' '));
    }
    return piles;
  }
  static QStringList ProjectPiles(const TGridTable& Piles) {
    QStringList piles;
    for (int r = 0; r < Piles.RowCount(); ++r)
      piles << Piles.Cells(Column(TPilecoordColumn::X), r)->GetText() + QLatin1Char(' ') +
                   Piles.Cells(Column(TPilecoordColumn::Y), r)->GetText();
    return piles;
  }
  // File > Save As into the scratch folder; the deck opened again.
  QStringList SavedPiles() {
    const QString deck = Dir.filePath(QStringLiteral("piles.kqd"));
    TModalDriver driver;
    driver.Then([&](QWidget* Dialog) { zavik::Choose(Dialog, deck); });
    Choose(W->FileMenu, W->FileSaveAs);
    EXPECT_TRUE(driver.Done());
    EXPECT_FALSE(W->IsModified());
    W->OpenFileName(deck);
    return ProjectPiles(*W->Tables().Pilecoord);
  }
  void ExpectShownIsSaved(TTableForm* Form, const QStringList& Piles) {
    EXPECT_EQ(ShownPiles(Form), Piles);
    EXPECT_EQ(ProjectPiles(*W->Tables().Pilecoord), Piles);
    EXPECT_EQ(SavedPiles(), Piles);
  }
};

// A 2 x 2 pile group typed into the new project's Pile Coordinates as a new
// user types it, cell by cell, with Add Row after each row by its chord or
// its button while a cell's editor or drop-down list has the keys: the grid
// shows each pile where it is saved.
class PileGroupByKeysTest : public TableKeysTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PileGroupByKeysTest, TheTableShowsWhatIsSaved) {
  Choose(W->DataMenu, W->OptionofFoundationSystem1);
  auto* layout = qobject_cast<TfrmLayout*>(W->ChildWindow(TMainForm::Layout));
  ASSERT_NE(layout, nullptr);
  layout->ComboBox1->setFocus();
  QTest::keyClicks(layout->ComboBox1, QStringLiteral("P"));
  ASSERT_EQ(layout->ComboBox1->currentText(), QStringLiteral("PILE"));
  TTableForm* form = OpenPileCoordinates();
  ASSERT_NE(form, nullptr);
  QString keys = QStringLiteral(
      "Tab>Y Tab>Plane 0 Return Alt+A "
      "-1.5 Tab>X -1.5 Return click:2,X 1.5 Tab>Y -1.5 Return Alt+A "
      "click:3,X -1.5 Tab>Y 1.5 Return Alt+A "
      "click:4,X 1.5 Tab>Y 1.5 Return "
      "click:1,X -1.5 Return click:1,Y -1.5 Return click:1,X Ctrl+A -1.5 Return");
  Play(form, keys.replace(QStringLiteral("Alt+A"), QLatin1String(GetParam())));
  ExpectShownIsSaved(form, {"-1.5 -1.5", "1.5 -1.5", "-1.5 1.5", "1.5 1.5"});
}

INSTANTIATE_TEST_SUITE_P(AddRow, PileGroupByKeysTest, ::testing::Values("Alt+A", "[Add]"),
                         [](const auto& Info) { return std::string(Info.index == 0 ? "Chord" : "Button"); });

// Add Row, Insert Row and Delete Row, by chord or by button, with pile 2's
// X typed but not yet written, or with the keys in pile 2's drop-down list;
// then the user types on: what was typed is written before the rows change,
// and the keys stay in the current cell, whose editor is the grid's.
struct RowCommandCase {
  const char* Name;
  const char* Command;  // by chord; its button is the same with brackets
  const char* Start;    // what the user does before the command
  const char* Then;     // and after it, once -1 is typed
  QStringList Piles;    // X and Y of every pile, by hand
};
void PrintTo(const RowCommandCase& C, std::ostream* Os) { *Os << C.Name; }

class RowCommandTest : public TableKeysTest,
                       public ::testing::WithParamInterface<std::tuple<RowCommandCase, bool>> {};

TEST_P(RowCommandTest, WritesWhatWasTypedAndKeepsTheEditorOnItsCell) {
  const auto& [command, byButton] = GetParam();
  OpenExample("pile-group");
  TTableForm* form = OpenPileCoordinates();
  ASSERT_NE(form, nullptr);
  QString keys = QLatin1String(command.Start) + QLatin1Char(' ') + QLatin1String(command.Command) +
                 QStringLiteral(" -1 ") + QLatin1String(command.Then);
  if (byButton) {
    static const std::pair<const char*, const char*> buttons[] = {
        {"Alt+A", "[Add]"}, {"Alt+I", "[Insert]"}, {"Alt+D", "[Delete]"}};
    for (const auto& [chord, button] : buttons) keys.replace(QLatin1String(chord), QLatin1String(button));
  }
  Play(form, keys);
  ExpectShownIsSaved(form, command.Piles);
}

// The example's piles: (-1.5, -1.5), (1.5, -1.5), (-1.5, 1.5), (1.5, 1.5).
// A click on pile 2's drop-down list opens it, Escape closes it again; from
// the list, Tab goes on to the X of the next pile.
const char* const TypedNotWritten = "click:2,X 7";
const char* const InTheList = "click:2,Plane Escape";
const char* const OnToY = "Tab>Y 3 Return";
const char* const OnToNextX = "Tab>X 3 Return";
// clang-format off
INSTANTIATE_TEST_SUITE_P(Piles, RowCommandTest, ::testing::Combine(
  ::testing::Values(
    RowCommandCase{"AddTyped",    "Alt+A", TypedNotWritten, OnToY,     {"-1.5 -1.5", "-1 3",     "-1.5 1.5", "1.5 1.5", "0 0"}},
    RowCommandCase{"InsertTyped", "Alt+I", TypedNotWritten, OnToY,     {"-1.5 -1.5", "-1 3",     "7 -1.5",   "-1.5 1.5", "1.5 1.5"}},
    RowCommandCase{"DeleteTyped", "Alt+D", TypedNotWritten, OnToY,     {"-1.5 -1.5", "-1 3",     "1.5 1.5"}},
    RowCommandCase{"AddList",     "Alt+A", InTheList,       OnToNextX, {"-1.5 -1.5", "1.5 -1.5", "3 1.5",    "1.5 1.5", "0 0"}},
    RowCommandCase{"InsertList",  "Alt+I", InTheList,       OnToNextX, {"-1.5 -1.5", "0 0",      "3 -1.5",   "-1.5 1.5", "1.5 1.5"}},
    RowCommandCase{"DeleteList",  "Alt+D", InTheList,       OnToNextX, {"-1.5 -1.5", "-1.5 1.5", "3 1.5"}}),
  ::testing::Bool()),
  [](const auto& Info) {
    return std::string(std::get<0>(Info.param).Name) + (std::get<1>(Info.param) ? "Button" : "Chord");
  });
// clang-format on

}  // namespace
}  // namespace zavik

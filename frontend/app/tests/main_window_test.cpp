// The main window driven as a user drives it, on the offscreen platform: its
// caption, File Open and the recent files, the menus for every foundation
// system and load type, the title and options windows, the save question at
// Exit, dropped files, and the analysis run on the engine built here (the
// test lies in bin/ beside Zav3-comp.so, as the program does) with the plots
// and views opened from their menus afterwards.
#include "MainWindowFixture.h"

#include "app/ChildForm.h"
#include "app/MainForm.h"
#include "core/MenuRules.h"
#include "app/OptionsWindow.h"
#include "app/ProgramDialogs.h"
#include "core/ProjectNames.h"
#include "app/TitleWindow.h"
#include "controls/Messages.h"
#include "controls/TableForm.h"
#include "plots/AmpPlotDialog.h"
#include "plots/PlotForm.h"
#include "views/BlockView.h"
#include "views/SideView.h"
#include "views/TopView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <functional>

#include <gtest/gtest.h>

#include <memory>

namespace zavik {
namespace {

using testing::TMessageCatcher;

// A new project's caption ends in "NewData". An opened deck's caption ends in its base name with
// the first letter raised, so half-space-harmonic.kqd gives "Half-space-harmonic". Opening also
// makes the deck's folder the current one, which is the test folder because the example copy lies
// there.
TEST_F(MainWindowTest, CaptionOfANewProjectAndOfAnOpenedOne) {
  EXPECT_EQ(W->windowTitle(), QStringLiteral("ZAVIK 3.0.15 - NewData"));
  const QString deck = Example("half-space-harmonic");
  W->OpenFileName(deck);
  EXPECT_EQ(W->windowTitle(), QStringLiteral("ZAVIK 3.0.15 - Half-space-harmonic"));
  EXPECT_EQ(W->Project().FileName, deck);
  EXPECT_EQ(QDir::currentPath(), Dir.path());
  // No plot data beside it: none offered.
  EXPECT_FALSE(W->PlotDataLoaded());
}

// The current folder is set first, so the bare name can only resolve against it. Both the project
// and the first recent-file entry must hold the absolute path, not the name as typed.
TEST_F(MainWindowTest, AProjectOpenedByARelativeNameKeepsItsWholePath) {
  const QString deck = Example("half-space-harmonic");
  ASSERT_TRUE(QDir::setCurrent(Dir.path()));
  W->OpenFileName(QStringLiteral("half-space-harmonic.kqd"));
  EXPECT_EQ(W->Project().FileName, deck);
  EXPECT_EQ(UserSettings().value(QStringLiteral("3.0.15/File1")).toString(), deck);
}

// Each pass queues one handler for the next modal dialog and then triggers File Open. The handler
// checks the two name filters and picks the deck, so the second deck opened is the newest.
TEST_F(MainWindowTest, FileOpenThroughTheDialogPutsTheFileAtTheHeadOfTheRecentFiles) {
  const QString first = Example("half-space-harmonic");
  const QString second = Example("pile-group");
  // Opening half-space-harmonic and then pile-group should leave File1 = pile-group and File2 =
  // half-space-harmonic. File3 stays empty because only two files were ever opened.
  for (const QString& deck : {first, second}) {
    TModalDriver driver;
    driver.Then([&](QWidget* Dialog) {
      auto* d = qobject_cast<QFileDialog*>(Dialog);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->nameFilters(), (QStringList{QStringLiteral("ZAVIK 3.0.15 (*.kqd)"), QStringLiteral("All Files (*)")}));
      Choose(d, deck);
    });
    W->FileOpen->trigger();
    EXPECT_TRUE(driver.Done());
  }
  EXPECT_EQ(W->Project().FileName, second);
  QSettings settings = UserSettings();
  EXPECT_EQ(settings.value(QStringLiteral("3.0.15/File1")).toString(), second);
  EXPECT_EQ(settings.value(QStringLiteral("3.0.15/File2")).toString(), first);
  EXPECT_EQ(settings.value(QStringLiteral("3.0.15/File3")).toString(), QString());

  // The recent items get their captions and visibility only when the File menu opens, so it is
  // opened before they are read.
  Open(W->FileMenu);
  EXPECT_TRUE(W->RecentSeparator->isVisible());
  // Shown behind the current folder, which is the one of the last file.
  EXPECT_EQ(W->RecentItems[0]->text(), QStringLiteral("1 pile-group.kqd"));
  EXPECT_EQ(W->RecentItems[1]->text(), QStringLiteral("2 half-space-harmonic.kqd"));
  // With two recent files, the third recent item is hidden rather than shown without a caption.
  EXPECT_TRUE(W->RecentItems[1]->isVisible());
  EXPECT_FALSE(W->RecentItems[2]->isVisible());

  // Choosing an older entry reopens it and moves it back to the head, so the two entries swap:
  // File1 becomes the first deck and File2 the second.
  W->RecentItems[1]->trigger();
  EXPECT_EQ(W->Project().FileName, first);
  EXPECT_EQ(settings.value(QStringLiteral("3.0.15/File1")).toString(), first);
  EXPECT_EQ(settings.value(QStringLiteral("3.0.15/File2")).toString(), second);
}

// With no recent files, both the separator and every recent item stay hidden, so the File menu
// shows no empty block.
TEST_F(MainWindowTest, NoRecentFilesNoSeparator) {
  Open(W->FileMenu);
  EXPECT_FALSE(W->RecentSeparator->isVisible());
  for (QAction* a : W->RecentItems) EXPECT_FALSE(a->isVisible());
}

// The Data menu for every foundation system under every load type, with
// every input window there to be opened.
struct MenuCase {
  // The system's name as DataMenuState knows it; it looks up the expected menu state.
  const char* Type;
  // Cast to TFoundationKind: 1 half-space, 2 pile, 3 stratum, 4 multilayer, as the instantiation
  // pairs them with their names.
  int Kind;
  // Cast to TLoadType. The checks below show that 1 enables and checks the harmonic items, 2 the
  // transient ones and 3 the random ones.
  int LoadType;
};

// Gives gtest a readable parameter in failure messages, for example "PILE load 2".
void PrintTo(const MenuCase& C, std::ostream* Os) { *Os << C.Type << " load " << C.LoadType; }

class DataMenuWindowTest : public MainWindowTest, public ::testing::WithParamInterface<MenuCase> {};

// The project is set directly and the Data menu is then opened. The menu's own rules, not any
// window, must then bring every item to the state the shared table expects for that system.
TEST_P(DataMenuWindowTest, ItemsFollowTheSystemAndTheLoad) {
  const MenuCase& c = GetParam();
  // Without input windows to open, their items stay disabled whatever the system is. Wiring them
  // all makes the foundation system the only thing that decides.
  WireAllInputWindows();
  W->Project().FoundationKind = TFoundationKind(c.Kind);
  W->Project().LoadType = TLoadType(c.LoadType);
  Open(W->DataMenu);
  // The expectation comes from the same table of rules the main window uses, indexed by the
  // system's name.
  const TDataMenuState s = *DataMenuState(QLatin1String(c.Type));
  EXPECT_EQ(W->OptionofFoundationShape1->isEnabled(), s.FoundationShape);
  EXPECT_EQ(W->FootingMassParameters1->isEnabled(), s.FootingMass);
  EXPECT_EQ(W->FoundationDimensionandConstants1->isEnabled(), s.FoundationDimension);
  EXPECT_EQ(W->FoundationLayer1->isEnabled(), s.FoundationLayer);
  EXPECT_EQ(W->PileCapShapeDimension1->isEnabled(), s.PileCapShape);
  EXPECT_EQ(W->PilecapDimension1->isEnabled(), s.PileCapMass);
  EXPECT_EQ(W->PileCoordinates1->isEnabled(), s.PileCoordinates);
  EXPECT_EQ(W->PileProperties1->isEnabled(), s.PileProperties);
  EXPECT_EQ(W->PileGroupArrangement1->isEnabled(), s.PileElements);
  EXPECT_EQ(W->SoilLayerCoordinates1->isEnabled(), s.SoilLayerData);
  EXPECT_EQ(W->SoilDataBelowFoundationTip1->isEnabled(), s.SoilBelow);
  EXPECT_EQ(W->Sidesoilpilecap1->isEnabled(), s.SideSoil);
  // The side-soil item changes its caption as well as its state with the system, so both are
  // checked.
  EXPECT_EQ(W->Sidesoilpilecap1->text(), s.SideSoilCaption);
  EXPECT_EQ(W->SoilLayerBelowFoundation1->isEnabled(), s.SoilColumnLayer);
  // These five items do not depend on the system or the load, so they must be enabled in every
  // case.
  for (QAction* a : {W->DataTitle, W->OptionsUnits, W->OptionofFoundationSystem1, W->OptionofLoading1, W->OptionsControl})
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();

  // Exactly one loading-data item is enabled and exactly one load type is checked, both matching
  // the chosen load.
  EXPECT_EQ(W->HarmonicLoadingData1->isEnabled(), c.LoadType == 1);
  EXPECT_EQ(W->TransientLoadingData1->isEnabled(), c.LoadType == 2);
  EXPECT_EQ(W->RandomLoadingData1->isEnabled(), c.LoadType == 3);
  EXPECT_EQ(W->HarmonicLoading1->isChecked(), c.LoadType == 1);
  EXPECT_EQ(W->TransientLoading1->isChecked(), c.LoadType == 2);
  EXPECT_EQ(W->RandomLoading1->isChecked(), c.LoadType == 3);

  // The foundation-system window's call agrees with the menu.
  W->PileProperties1->setEnabled(!s.PileProperties);
  // The item is first set to the opposite state, so the check only passes if UpdatePileMenus
  // really recomputes it rather than leaving it as it was.
  W->UpdatePileMenus();
  EXPECT_EQ(W->PileProperties1->isEnabled(), s.PileProperties);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(SystemsAndLoads, DataMenuWindowTest, ::testing::Values(
    MenuCase{"HALF-SPACE", 1, 1}, MenuCase{"HALF-SPACE", 1, 2}, MenuCase{"HALF-SPACE", 1, 3},
    MenuCase{"PILE",       2, 1}, MenuCase{"PILE",       2, 2}, MenuCase{"PILE",       2, 3},
    MenuCase{"STRATUM",    3, 1}, MenuCase{"STRATUM",    3, 2}, MenuCase{"STRATUM",    3, 3},
    MenuCase{"MULTILAYER", 4, 1}, MenuCase{"MULTILAYER", 4, 2}, MenuCase{"MULTILAYER", 4, 3}));
// clang-format on

TEST_F(MainWindowTest, InputWindowsNotThereKeepTheirItemsDisabled) {
  // An empty factory for every child kind from Layout up to, but not including, ChildKinds means
  // no input window can be made. Items that open such windows must then stay disabled.
  for (int k = TMainForm::Layout; k < TMainForm::ChildKinds; ++k) W->SetChildFactory(TMainForm::TChildKind(k), {});
  Open(W->DataMenu);
  for (QAction* a : {W->OptionofFoundationSystem1, W->OptionofFoundationShape1, W->FootingMassParameters1,
                     W->FoundationDimensionandConstants1, W->SoilDataBelowFoundationTip1, W->Quadratic1,
                     W->NonQuadratic1})
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  // The title item and the side-soil item stay enabled without any factory. The side-soil item
  // opens a project table rather than an input window.
  EXPECT_TRUE(W->DataTitle->isEnabled());
  EXPECT_TRUE(W->Sidesoilpilecap1->isEnabled());
}

// A second trigger must not make a second window. It finds the existing one with ChildWindow and
// activates it in front of the title window opened in between.
TEST_F(MainWindowTest, AnInputWindowOpensOnceAndComesToTheFront) {
  WireAllInputWindows();
  Open(W->DataMenu);
  W->FootingMassParameters1->trigger();
  TChildForm* mass = W->ChildWindow(TMainForm::Massdata);
  ASSERT_TRUE(mass);
  W->DataTitle->trigger();
  EXPECT_NE(W->MdiArea()->activeSubWindow()->widget(), mass);
  W->FootingMassParameters1->trigger();
  EXPECT_EQ(W->ChildWindow(TMainForm::Massdata), mass);
  EXPECT_EQ(W->MdiArea()->activeSubWindow()->widget(), mass);
  // Only the mass window and the title window exist, which confirms that the second trigger reused
  // the first window.
  EXPECT_EQ(Children().size(), 2);
  // An edit of the window marks the project modified.
  W->SetModified(false);
  // The child's Modified signal alone is enough to mark the project modified; no menu or save is
  // involved.
  emit mass->Modified();
  EXPECT_TRUE(W->IsModified());
}

// The same item serves two systems. For a stratum it reads "Side Soil" and is off. For a pile
// group it reads "Side Soil of Pile Cap" and opens the pile-cap soil table.
TEST_F(MainWindowTest, SideSoilOfAStratumThenOfAPileGroup) {
  W->Project().FoundationKind = TFoundationKind::Stratum;
  Open(W->DataMenu);
  EXPECT_EQ(W->Sidesoilpilecap1->text(), QStringLiteral("Side Soil"));
  EXPECT_FALSE(W->Sidesoilpilecap1->isEnabled());
  W->Project().FoundationKind = TFoundationKind::Pile;
  Open(W->DataMenu);
  EXPECT_EQ(W->Sidesoilpilecap1->text(), QStringLiteral("Side Soil of Pile Cap"));
  ASSERT_TRUE(W->Sidesoilpilecap1->isEnabled());
  W->Sidesoilpilecap1->trigger();
  EXPECT_EQ(ShownTable(), W->Tables().pilecapsoil);
}

// Each row pairs a system with a menu item and the project table that item must show, using
// pointers to members so that one loop covers them all.
TEST_F(MainWindowTest, TableItemsOpenTheProjectTablesAsChildWindows) {
  struct {
    const char* Type;
    int Kind;
    QAction* TMainForm::*Item;
    TGridTable* TProjectTables::*Table;
  } const rows[] = {
      {"HALF-SPACE", 1, &TMainForm::Sidesoilpilecap1, &TProjectTables::D1},
      {"PILE", 2, &TMainForm::PileCoordinates1, &TProjectTables::Pilecoord},
      {"PILE", 2, &TMainForm::PileGroupArrangement1, &TProjectTables::PileData},
      {"PILE", 2, &TMainForm::SoilLayerCoordinates1, &TProjectTables::D},
      {"MULTILAYER", 4, &TMainForm::FoundationLayer1, &TProjectTables::MultiElement},
      {"MULTILAYER", 4, &TMainForm::SoilLayerBelowFoundation1, &TProjectTables::Multisoil},
      {"MULTILAYER", 4, &TMainForm::Sidesoilpilecap1, &TProjectTables::D},
  };
  // The system is changed before the menu is opened each time, because opening the menu is what
  // enables the item for that system.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Type);
    W->Project().FoundationKind = TFoundationKind(r.Kind);
    Open(W->DataMenu);
    ((*W).*r.Item)->trigger();
    EXPECT_EQ(ShownTable(), W->Tables().*r.Table);
  }
  // One window per table: the soil along the piles and the side soil of a
  // multilayer foundation are the same table.
  EXPECT_EQ(Children().size(), 6);
  // Opening the Data menu of a multilayer foundation fitted the soil column
  // to the foundation's layers below the side soil.
  W->Tables().MultiElement->SetRowCount(4);
  // Worked example: four foundation layers with one side-soil layer leave a soil column of 4 - 1 =
  // 3 rows once the menu opens.
  W->Tables().D->SetRowCount(1);
  Open(W->DataMenu);
  EXPECT_EQ(W->Tables().Multisoil->RowCount(), 3);
}

// The handler is called directly, bypassing the disabled menu item. For a new project, which is no
// pile group, it must still open nothing.
TEST_F(MainWindowTest, SoilLayerDataOnlyForAPileGroup) {
  W->SoilLayerCoordinates1Click();
  EXPECT_TRUE(Children().isEmpty());
}

TEST_F(MainWindowTest, TheChosenLoadTypeHoldsAgainstTheStoredLoadName) {
  // A hand-edited deck whose load line is exactly "HARMONIC".
  QByteArray deck = Read(Example("half-space-harmonic"));
  // The example stores the load name followed by a blank before CRLF. Removing the blank gives the
  // exact name "HARMONIC", which must still read as load type 1 without marking the project
  // modified.
  ASSERT_TRUE(deck.contains("HARMONIC \r\n"));
  const QString file = Write("hand-edited.kqd", deck.replace("HARMONIC \r\n", "HARMONIC\r\n"));
  W->OpenFileName(file);
  ASSERT_EQ(W->Project().LoadTypeName, QStringLiteral("HARMONIC"));
  EXPECT_EQ(Code(W->Project().LoadType), 1);
  EXPECT_FALSE(W->IsModified());
  // Choosing transient load sets code 2 and moves the check mark. Opening the Data menu afterwards
  // must keep that choice rather than recompute it from the stored load name.
  W->TransientLoading1->trigger();
  EXPECT_EQ(Code(W->Project().LoadType), 2);
  EXPECT_TRUE(W->TransientLoading1->isChecked());
  EXPECT_FALSE(W->HarmonicLoading1->isChecked());
  Open(W->DataMenu);
  EXPECT_EQ(Code(W->Project().LoadType), 2);
  EXPECT_FALSE(W->HarmonicLoadingData1->isEnabled());
  // A change of the deck: the user is asked before it is lost.
  EXPECT_TRUE(W->IsModified());
}

// Each change of load or of harmonic form closes the loading windows that no longer apply. The
// window for the current choice stays or opens.
TEST_F(MainWindowTest, ChangingTheLoadClosesTheLoadingWindowsOfOtherLoads) {
  WireAllInputWindows();
  W->NonQuadratic1->trigger();
  ASSERT_TRUE(W->ChildWindow(TMainForm::Harmonic));
  EXPECT_EQ(W->Project().Quadratic, 0);
  // Switching from non-quadratic to quadratic sets Quadratic to 1, opens the Quad window and
  // closes the Harmonic one.
  W->Quadratic1->trigger();
  EXPECT_EQ(W->Project().Quadratic, 1);
  EXPECT_TRUE(W->ChildWindow(TMainForm::Quad));
  EXPECT_FALSE(W->ChildWindow(TMainForm::Harmonic));
  W->RandomLoading1->trigger();
  W->RandomLoadingData1->trigger();
  EXPECT_FALSE(W->ChildWindow(TMainForm::Quad));
  EXPECT_TRUE(W->ChildWindow(TMainForm::Random));
  W->HarmonicLoading1->trigger();
  EXPECT_FALSE(W->ChildWindow(TMainForm::Random));
}

// The radius starts at 1 m in SI units. Choosing English units sets code 1 and converts lengths: 1
// / 0.3048 = 3.280839895 ft.
TEST_F(MainWindowTest, UnitsMenuShowsAndConvertsTheUnitSystem) {
  W->Project().FootingRadius = 1;
  QMenu* units = W->OptionsUnits->menu();
  Open(units);
  EXPECT_TRUE(W->SIUnits->isChecked());
  EXPECT_FALSE(W->EnglishUnits->isChecked());
  W->EnglishUnits->trigger();
  EXPECT_EQ(Code(W->Project().Units), 1);
  EXPECT_NEAR(double(W->Project().FootingRadius), 3.280839895, 1e-9);
  EXPECT_TRUE(W->IsModified());
  // Opening the units submenu again must show the new system checked.
  Open(units);
  EXPECT_TRUE(W->EnglishUnits->isChecked());
}

// The title window stores its text into the project only when the text differs and the window is
// left. It caps the length and turns line breaks into blanks.
TEST_F(MainWindowTest, TheTitleWindowStoresAChangedTitleOnly) {
  W->Project().Title = QStringLiteral("Fan foundation");
  W->DataTitle->trigger();
  auto* title = qobject_cast<TdlgTitle*>(W->ChildWindow(TMainForm::Title));
  ASSERT_TRUE(title);
  EXPECT_EQ(title->windowTitle(), QStringLiteral("Project Title"));
  EXPECT_EQ(title->TitleMemo->text(), QStringLiteral("Fan foundation"));
  // Leaving it unchanged changes nothing.
  title->parentWidget()->close();
  QApplication::processEvents();
  EXPECT_FALSE(W->IsModified());

  W->DataTitle->trigger();
  title = qobject_cast<TdlgTitle*>(W->ChildWindow(TMainForm::Title));
  ASSERT_TRUE(title);
  title->TitleMemo->selectAll();
  // Typing 90 characters leaves only MaxTitleLength of them. The stored title checked later, 80
  // characters, shows that the cap is 80.
  QTest::keyClicks(title->TitleMemo, QString(90, QLatin1Char('x')));
  EXPECT_EQ(title->TitleMemo->text().size(), TdlgTitle::MaxTitleLength);
  // A pasted line break would end the deck's title line.
  QApplication::clipboard()->setText(QStringLiteral("Pump\nfoundation"));
  title->TitleMemo->clear();
  title->TitleMemo->paste();
  // The pasted line break becomes a blank, so "Pump\nfoundation" reads "Pump foundation" on one
  // line.
  EXPECT_EQ(title->TitleMemo->text(), QStringLiteral("Pump foundation"));
  title->TitleMemo->selectAll();
  QTest::keyClicks(title->TitleMemo, QString(90, QLatin1Char('x')));
  // Another window taken up stores it.
  W->OptionsControl->trigger();
  EXPECT_EQ(W->Project().Title, QString(80, QLatin1Char('x')));
  EXPECT_TRUE(W->IsModified());
}

// Unticking the box changes the project's matrix flag only when the window closes. The editor path
// goes to the program settings, and neither change marks the deck modified.
TEST_F(MainWindowTest, TheOptionsWindowEditsTheEditorAndTheMatrixWithoutMarkingTheProject) {
  W->Project().StiffnessMatrix = 1;
  W->OptionsControl->trigger();
  auto* options = qobject_cast<TDlgOptions*>(W->ChildWindow(TMainForm::Options));
  ASSERT_TRUE(options);
  EXPECT_EQ(options->windowTitle(), QStringLiteral("Control Options"));
  // No editor chosen: the user's default application, and no path put back.
  EXPECT_EQ(options->EdtWord->text(), QString());
  // The box mirrors StiffnessMatrix = 1 when the window opens.
  EXPECT_TRUE(options->CheckBox1->isChecked());
  QTest::mouseClick(options->CheckBox1, Qt::LeftButton);
  EXPECT_EQ(W->Project().StiffnessMatrix, 1);  // until the window is left
  options->EdtWord->setText(QStringLiteral("/opt/My Editor/edit"));
  options->parentWidget()->close();
  QApplication::processEvents();
  EXPECT_EQ(W->Project().StiffnessMatrix, 0);
  EXPECT_EQ(W->Settings().WordProcessor, QStringLiteral("/opt/My Editor/edit"));
  EXPECT_FALSE(W->IsModified());
  // The editor reaches the user's settings when the recent files change or
  // the program closes.
  EXPECT_EQ(UserSettings().value(QStringLiteral("3.0.15/Word Processor")).toString(), QString());
  // Opening a file rewrites the recent-file list, and the settings, editor path included, are
  // written with it.
  W->OpenFileName(Example("half-space-harmonic"));
  EXPECT_EQ(UserSettings().value(QStringLiteral("3.0.15/Word Processor")).toString(),
            QStringLiteral("/opt/My Editor/edit"));
}

// AskProgram stands in for the file dialog. It must be started from the current text, and its
// answer replaces that text unless the answer is empty.
TEST_F(MainWindowTest, BrowsingForTheEditor) {
  W->OptionsControl->trigger();
  auto* options = qobject_cast<TDlgOptions*>(W->ChildWindow(TMainForm::Options));
  ASSERT_TRUE(options);
  options->EdtWord->setText(QStringLiteral("/usr/bin/vi"));
  QString started;
  options->AskProgram = [&](const QString& Start) {
    started = Start;
    return QStringLiteral("/usr/bin/kate");
  };
  QTest::mouseClick(options->BtnBrowse, Qt::LeftButton);
  EXPECT_EQ(started, QStringLiteral("/usr/bin/vi"));
  EXPECT_EQ(options->EdtWord->text(), QStringLiteral("/usr/bin/kate"));
  options->AskProgram = [](const QString&) { return QString(); };
  // An empty answer counts as a cancelled browse, so the earlier choice stays.
  QTest::mouseClick(options->BtnBrowse, Qt::LeftButton);
  EXPECT_EQ(options->EdtWord->text(), QStringLiteral("/usr/bin/kate"));
}

struct ExitCase {
  // Names the case in the test output.
  const char* Name;
  // The button the test presses in the save question.
  QMessageBox::StandardButton Answer;
  // Whether the main window must be gone afterwards.
  bool Closed;
};

void PrintTo(const ExitCase& C, std::ostream* Os) { *Os << C.Name; }

class ExitTest : public MainWindowTest, public ::testing::WithParamInterface<ExitCase> {};

// A title typed into the window is a pending change. Exit must ask Yes/No/Cancel: Yes writes the
// new title into the deck, No leaves the file byte for byte as it was, and Cancel keeps the
// program open.
TEST_P(ExitTest, AChangedTitleAsksBeforeTheProgramCloses) {
  const QString deck = Example("half-space-harmonic");
  W->OpenFileName(deck);
  const QByteArray before = Read(deck);
  W->DataTitle->trigger();
  auto* title = qobject_cast<TdlgTitle*>(W->ChildWindow(TMainForm::Title));
  ASSERT_TRUE(title);
  title->TitleMemo->setFocus();
  title->TitleMemo->selectAll();
  QTest::keyClicks(title->TitleMemo, QStringLiteral("Compressor on a half-space"));

  QString question;
  TModalDriver driver;
  driver.Then([&](QWidget* Box) {
    auto* box = qobject_cast<QMessageBox*>(Box);
    ASSERT_TRUE(box);
    question = box->text();
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box->button(GetParam().Answer)->click();
  });
  W->FileExit->trigger();
  // Lets the close that follows the answer finish before the window's visibility is read.
  QApplication::processEvents();
  EXPECT_TRUE(driver.Done());
  EXPECT_EQ(question, QStringLiteral("Do you want to save any changes?"));
  EXPECT_EQ(W->isVisible(), !GetParam().Closed);
  const bool saved = GetParam().Answer == QMessageBox::Yes;
  EXPECT_EQ(Read(deck).contains("TITLE=Compressor on a half-space"), saved);
  if (!saved) {
    EXPECT_EQ(Read(deck), before);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Answers, ExitTest, ::testing::Values(
    ExitCase{"Cancel", QMessageBox::Cancel, false},
    ExitCase{"No",     QMessageBox::No,     true},
    ExitCase{"Yes",    QMessageBox::Yes,    true}),
    [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST_F(MainWindowTest, YesWhoseSaveFailsKeepsTheProgramRunning) {
  W->OpenFileName(Example("half-space-harmonic"));
  W->Project().FileName = Dir.filePath(QStringLiteral("gone/half-space-harmonic.kqd"));
  W->SetModified(true);
  TModalDriver driver;
  QString failure;
  driver.Then([](QWidget* Box) { qobject_cast<QMessageBox*>(Box)->button(QMessageBox::Yes)->click(); });
  // The second modal, the failure message, is captured into the string instead of being shown.
  driver.ThenMessage(failure);
  W->FileExit->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(driver.Done());
  EXPECT_TRUE(failure.contains(QStringLiteral("gone"))) << failure.toStdString();
  EXPECT_TRUE(W->isVisible());
  EXPECT_TRUE(W->IsModified());
}

// A title typed but not yet stored must still be asked about before File Open. Answering No drops
// it, and the new deck loads with no children left and no change pending.
TEST_F(MainWindowTest, ThePendingEditOfAWindowIsAskedForBeforeAnotherProjectReplacesIt) {
  const QString other = Example("pile-group");
  W->OpenFileName(Example("half-space-harmonic"));
  W->DataTitle->trigger();
  auto* title = qobject_cast<TdlgTitle*>(W->ChildWindow(TMainForm::Title));
  ASSERT_TRUE(title);
  title->TitleMemo->setText(QStringLiteral("Typed, not yet stored"));

  TModalDriver driver;
  driver.Then([](QWidget* Box) { qobject_cast<QMessageBox*>(Box)->button(QMessageBox::No)->click(); });
  driver.Then([&](QWidget* Dialog) { Choose(Dialog, other); });
  W->FileOpen->trigger();
  EXPECT_TRUE(driver.Done());
  EXPECT_EQ(W->Project().FileName, other);
  EXPECT_EQ(W->Project().Title, QStringLiteral("Compressor on four piles under an embedded cap, no interaction"));
  EXPECT_TRUE(Children().isEmpty());
  EXPECT_FALSE(W->IsModified());
}

// The drag must be accepted for the drop to arrive. Of the two files dropped, only the first
// opens, and a dropped file is not added to the recent files.
TEST_F(MainWindowTest, OnlyTheFirstDroppedFileOpensAndItEntersNoRecentList) {
  const QString first = Example("pile-group");
  const QString second = Example("half-space-harmonic");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(W->MdiArea()->viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(W->MdiArea()->viewport(), &drop);
  EXPECT_EQ(W->Project().FileName, first);
  EXPECT_EQ(W->windowTitle(), QStringLiteral("ZAVIK 3.0.15 - Pile-group"));
  EXPECT_EQ(UserSettings().value(QStringLiteral("3.0.15/File1")).toString(), QString());
}

// A file that is no deck leaves a partly read project: its next save asks
// for a name rather than writing a deck over the dropped file.
TEST_F(MainWindowTest, ADroppedFileReadIncompletelyIsNotSavedOverWithoutAName) {
  // Text that is no deck raises one message while it is read, yet the project takes on its name.
  // The caption keeps the extension and raises the first letter.
  const QByteArray notes = "Site visit notes\nBlock cracked at the north corner\n";
  const QString file = Write("notes.txt", notes);
  TMessageCatcher messages;
  W->OpenDroppedFiles({file});
  ASSERT_EQ(messages.Messages.size(), 1);
  EXPECT_EQ(W->windowTitle(), QStringLiteral("ZAVIK 3.0.15 - Notes.txt"));
  messages.Clear();

  QString title;
  TModalDriver driver;
  driver.Then([&](QWidget* Dialog) {
    auto* d = qobject_cast<QFileDialog*>(Dialog);
    ASSERT_TRUE(d);
    title = d->windowTitle();
    d->reject();
  });
  // Because the read was incomplete, Save asks for a name instead of writing over the text file.
  // Rejecting the dialog leaves the text file untouched.
  W->FileSave->trigger();
  EXPECT_TRUE(driver.Done());
  EXPECT_EQ(title, QStringLiteral("Save Notes.txt As"));
  EXPECT_EQ(Read(file), notes);

  // Saved under a name of the user's, it is a project like any other.
  const QString deck = Dir.filePath(QStringLiteral("site.kqd"));
  driver.Then([&](QWidget* Dialog) { Choose(Dialog, deck); });
  // After a Save As to site.kqd, the project has a real deck name, so the next Save writes to it
  // without a dialog.
  W->FileSave->trigger();
  EXPECT_TRUE(driver.Done());
  EXPECT_TRUE(QFileInfo::exists(deck));
  W->Project().Title = QStringLiteral("Site");
  W->FileSave->trigger();  // no dialog
  EXPECT_TRUE(Read(deck).contains("TITLE=Site"));
  EXPECT_EQ(Read(file), notes);
}

// A failed open gives one message and keeps the earlier project, its file name and its caption.
TEST_F(MainWindowTest, AFileThatCannotBeReadKeepsTheProjectOpen) {
  const QString deck = Example("pile-group");
  W->OpenFileName(deck);
  TMessageCatcher messages;
  W->OpenFileName(Dir.filePath(QStringLiteral("absent.kqd")));
  EXPECT_EQ(messages.Messages.size(), 1);
  EXPECT_EQ(W->Project().FileName, deck);
  EXPECT_EQ(W->windowTitle(), QStringLiteral("ZAVIK 3.0.15 - Pile-group"));
}

// Before a run, only the input deck can be edited and no plot is offered. A completed run writes
// .kqo and .kqp beside the deck, keeps the current folder and loads the plot data.
TEST_F(MainWindowTest, RunAnalysisWritesTheReportAndThePlotDataBesideTheDeck) {
  const QString deck = Example("half-space-harmonic");
  W->OpenFileName(deck);
  Open(W->GraphicsMenu);
  EXPECT_FALSE(W->PlotItem(W->Plots().pltRealKXX)->isEnabled());
  EXPECT_FALSE(W->PlotItem(W->Plots().pltDxyzR)->isEnabled());
  Open(W->CompMenu);
  EXPECT_TRUE(W->CompInput->isEnabled());
  EXPECT_FALSE(W->CompOutput->isEnabled());
  EXPECT_FALSE(W->CompKernel->isEnabled());

  {
    TMessageCatcher messages;
    RunAnalysis(messages);
    EXPECT_EQ(messages.Texts(), QStringList{TAnalysisRun::CompletedMessage});
  }
  EXPECT_TRUE(QFileInfo::exists(Dir.filePath(QStringLiteral("half-space-harmonic.kqo"))));
  EXPECT_TRUE(QFileInfo::exists(Dir.filePath(QStringLiteral("half-space-harmonic.kqp"))));
  EXPECT_EQ(QDir::currentPath(), Dir.path());
  EXPECT_TRUE(W->PlotDataLoaded());
  EXPECT_GT(W->Plots().pltRealKXX.PointCount(), 1);
  // The real Kxx plot of this example carries three lines, each with more than one point.
  EXPECT_EQ(W->Plots().pltRealKXX.LineCount(), 3);

  // Every plot from its menu, as a child window of its own.
  Open(W->GraphicsMenu);
  QList<QWidget*> opened;
  // Every table entry with a menu caption has an item, which must now be enabled and open its own
  // plot window as the active subwindow.
  for (const TPlotDefinition& d : ResultPlotTable()) {
    if (!d.MenuCaption) continue;
    QAction* a = W->PlotItem(W->Plots().*d.Plot);
    SCOPED_TRACE(a->text().toStdString());
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    ASSERT_TRUE(W->MdiArea()->activeSubWindow());
    opened << W->MdiArea()->activeSubWindow()->widget();
    EXPECT_TRUE(qobject_cast<TPlotForm*>(opened.last()));
  }
  EXPECT_GE(opened.size(), 6);
  // The child list equals the opened list, which shows that each plot made exactly one window and
  // nothing else opened.
  EXPECT_EQ(Children(), opened);
  ASSERT_TRUE(W->FootingResponseAmplitudeDisplacement1->isEnabled());
  TModalDriver driver;
  QWidget* amplitude = nullptr;
  driver.Then([&](QWidget* Dialog) {
    amplitude = Dialog;
    qobject_cast<QDialog*>(Dialog)->reject();
  });
  // The amplitude item opens a modal dialog, the main window's own DlgAmpPlot, rather than a child
  // window.
  W->FootingResponseAmplitudeDisplacement1->trigger();
  EXPECT_TRUE(driver.Done());
  EXPECT_EQ(amplitude, W->DlgAmpPlot());

  // The report and the deck open in the user's editor.
  Open(W->CompMenu);
  ASSERT_TRUE(W->CompOutput->isEnabled());
  // With no editor chosen, the report goes to the desktop's default application, recorded in
  // Launcher.Documents.
  W->CompOutput->trigger();
  // A path with blanks that names no program here is quoted to stay whole.
  W->Settings().WordProcessor = QStringLiteral("\"/opt/My Editor/edit\"");
  // The quotes around the path are stripped, and the deck is passed as the one argument to the
  // named program.
  W->CompInput->trigger();
  ASSERT_EQ(Launcher.Documents.size(), 1);
  EXPECT_EQ(Launcher.Documents[0].toLocalFile(), Dir.filePath(QStringLiteral("half-space-harmonic.kqo")));
  EXPECT_EQ(Launcher.Programs, QStringList{QStringLiteral("/opt/My Editor/edit")});
  EXPECT_EQ(Launcher.Args, QStringList{deck});
  // From here every launch fails. The quoted-path attempt and then the default-application attempt
  // each give one failure message, in that order.
  Launcher.Result = false;
  TMessageCatcher messages;
  W->CompInput->trigger();
  // Without an editor chosen, the desktop's default application.
  W->Settings().WordProcessor.clear();
  W->CompOutput->trigger();
  EXPECT_EQ(messages.Texts(), (QStringList{MessageText(EditorFailureMessage(QStringLiteral("\"/opt/My Editor/edit\""))),
                                           MessageText(EditorFailureMessage(QString()))}));
  for (const QString& said : messages.Texts()) {
    EXPECT_TRUE(said.startsWith(QStringLiteral("An error occurred in running the Word Processor"))) << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral("Choose a text editor under Data > Control Options."))) << said.toStdString();
  }
}

// With StiffnessMatrix 0, the run writes no matrix results. The four stiffness and damping plots
// stay off, while the response plots and the amplitude dialog are offered.
TEST_F(MainWindowTest, ARunWithoutStiffnessMatrixOffersTheResponseOnly) {
  W->OpenFileName(Example("half-space-harmonic"));
  W->Project().StiffnessMatrix = 0;
  {
    TMessageCatcher messages;
    RunAnalysis(messages);
  }
  Open(W->GraphicsMenu);
  TResultPlots& plots = W->Plots();
  for (TGraphPlot* plot : {&plots.pltRealKXX, &plots.pltRealKPPX, &plots.pltDampCXX, &plots.pltDampCPPX})
    EXPECT_FALSE(W->PlotItem(*plot)->isEnabled()) << plot->objectName().toStdString();
  for (QAction* a : {W->PlotItem(plots.pltDxyzR), W->PlotItem(plots.pltMxyzR), W->FootingResponseAmplitudeDisplacement1})
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
}

// An unnamed project must be saved before it runs. Rejecting the save dialog starts no run and
// never shows the run window.
TEST_F(MainWindowTest, ANewProjectIsRunOnlyOnceItHasAName) {
  TModalDriver driver;
  driver.Then([](QWidget* Dialog) { qobject_cast<QFileDialog*>(Dialog)->reject(); });
  W->CompRun->trigger();
  EXPECT_TRUE(driver.Done());
  EXPECT_FALSE(W->Run().Busy());
  EXPECT_FALSE(W->DlgRunAnalysis()->isVisible());
}

// After a run that did not write the plot data, an older file beside the
// deck is no result of it.
TEST_F(MainWindowTest, OlderPlotDataIsNotOfferedAfterARunThatWroteNone) {
  const QString deck = Example("half-space-harmonic");
  {
    TMessageCatcher messages;
    W->OpenFileName(deck);
    RunAnalysis(messages);
  }
  ASSERT_TRUE(W->PlotDataLoaded());
  TMessageCatcher messages;
  // A Finished signal with code 3 and no plot data stands for a failed run. It must drop the plot
  // data loaded by the earlier run, even though the old .kqp is still on disk.
  emit W->Run().Finished(3, Dir.filePath(QStringLiteral("half-space-harmonic.kqp")), false);
  ASSERT_EQ(messages.Messages.size(), 1);
  EXPECT_TRUE(messages.Messages[0].Text.startsWith(QStringLiteral("The analysis did not complete")));
  EXPECT_FALSE(W->PlotDataLoaded());
  Open(W->GraphicsMenu);
  EXPECT_FALSE(W->PlotItem(W->Plots().pltRealKXX)->isEnabled());
  EXPECT_FALSE(W->PlotItem(W->Plots().pltDxyzR)->isEnabled());

  // Opening the project again reads the file beside it, as any opening does.
  W->OpenFileName(deck);
  EXPECT_TRUE(W->PlotDataLoaded());
}

// Two decks saved into one folder under names with dots keep side files,
// reports and plot data of their own: each reopened bears its own name and
// shows its own run.
TEST_F(MainWindowTest, DecksWhoseNamesHoldDotsKeepTheirOwnFilesAndResults) {
  // Both decks share one folder. Save As adds .kqd to a name with no known extension, so "job
  // v1.2" becomes "job v1.2.kqd" rather than losing ".2".
  const QString folder = Dir.filePath(QStringLiteral("jobs"));
  ASSERT_TRUE(QDir().mkpath(folder));
  QMap<QString, int> lines;
  for (const auto& [example, name] : {std::pair{"pile-group", "job v1.2"}, std::pair{"half-space-harmonic", "job v1.3"}}) {
    SCOPED_TRACE(name);
    W->OpenFileName(Example(example));
    TModalDriver driver;
    driver.Then([&](QWidget* Dialog) { Choose(Dialog, folder + QLatin1Char('/') + QLatin1String(name)); });
    W->FileSaveAs->trigger();
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(W->Project().FileName, folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".kqd"));
    TMessageCatcher messages;
    RunAnalysis(messages);
    EXPECT_EQ(messages.Texts(), QStringList{TAnalysisRun::CompletedMessage});
    lines[QLatin1String(name)] = W->Plots().pltRealKXX.PointCount();
  }
  // Each deck keeps six files of its own, the side files named by the whole stem: .kqd, .kqm,
  // .kqo, .kqp, .kqr and .kqt.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
            (QStringList{"job v1.2.kqd", "job v1.2.kqm", "job v1.2.kqo", "job v1.2.kqp", "job v1.2.kqr", "job v1.2.kqt",
                         "job v1.3.kqd", "job v1.3.kqm", "job v1.3.kqo", "job v1.3.kqp", "job v1.3.kqr", "job v1.3.kqt"}));
  EXPECT_NE(Read(folder + QStringLiteral("/job v1.2.kqp")), Read(folder + QStringLiteral("/job v1.3.kqp")));
  EXPECT_TRUE(Read(folder + QStringLiteral("/job v1.2.kqo")).contains("Compressor on four piles"));
  for (const QString& name : {QStringLiteral("job v1.2"), QStringLiteral("job v1.3")}) {
    ASSERT_TRUE(QFileInfo::exists(folder + QLatin1Char('/') + name + QStringLiteral(".kqd")));
    W->OpenFileName(folder + QLatin1Char('/') + name + QStringLiteral(".kqd"));
    // The caption raises the first letter only, so "job v1.3" shows as "Job v1.3".
    EXPECT_EQ(W->windowTitle(), QStringLiteral("ZAVIK 3.0.15 - J") + name.mid(1));
    EXPECT_TRUE(W->PlotDataLoaded());
    TResultPlots own;
    // The plot file is loaded separately to prove that the window shows this deck's own run and
    // not the other one's.
    ASSERT_TRUE(own.LoadPlotFile(folder + QLatin1Char('/') + name + QStringLiteral(".kqp"), W->Project().Units));
    ASSERT_EQ(W->Plots().pltRealKXX.PointCount(), lines[name]);
    EXPECT_EQ(W->Plots().pltRealKXX.Point(0, 1).Y, own.pltRealKXX.Point(0, 1).Y) << name.toStdString();
  }
}

// With All Files the name is taken as typed: a deck under another extension
// keeps the whole name as the stem of its side files.
TEST_F(MainWindowTest, ADeckSavedWithAllFilesKeepsItsNameAndItsWholeNameIsTheStem) {
  // With All Files chosen, "site.v2" is kept as typed. The side files append to the whole name,
  // giving site.v2.kqm, never site.kqm.
  W->OpenFileName(Example("pile-group"));
  const QString file = Dir.filePath(QStringLiteral("site.v2"));
  TModalDriver driver;
  driver.Then([&](QWidget* Dialog) {
    qobject_cast<QFileDialog*>(Dialog)->selectNameFilter(QStringLiteral("All Files (*)"));
    Choose(Dialog, file);
  });
  W->FileSaveAs->trigger();
  EXPECT_TRUE(driver.Done());
  EXPECT_EQ(W->Project().FileName, file);
  EXPECT_TRUE(QFileInfo::exists(file));
  EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral(".kqm")));
  EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral(".kqt")));
  EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("site.kqm"))));
}

// What the message after a run said and showed.
struct TRunMessage {
  // The message box's text.
  QString Text;
  // Its icon, NoIcon until a box is seen.
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  // The captions of its buttons in their order.
  QStringList Buttons;
};

// Runs the analysis of the open project and answers the message after it
// with its Open Report button.
TRunMessage RunAndOpenTheReport(TMainForm& W) {
  TRunMessage said;
  TModalDriver driver;
  // The run window while the engine works (when it is seen at all), then the
  // message.
  std::function<void(QWidget*)> step = [&](QWidget* Dialog) {
    if (Dialog == W.DlgRunAnalysis()) {
      driver.Then(step);
      return;
    }
    auto* box = qobject_cast<QMessageBox*>(Dialog);
    ASSERT_TRUE(box) << "no message box";
    said = {box->text(), box->icon(), {}};
    QAbstractButton* open = nullptr;
    for (QAbstractButton* b : box->buttons()) {
      said.Buttons << b->text();
      // The report button is found by its caption and pressed, so the report should open through
      // the launcher.
      if (b->text() == QStringLiteral("&Open Report")) open = b;
    }
    ASSERT_TRUE(open);
    open->click();
  };
  driver.Then(step);
  W.CompRun->trigger();
  // Waits up to 60000 ms for the engine to finish and every queued modal to be answered.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !W.Run().Busy() && driver.Done(); }, 60000));
  return said;
}

// The engine refuses a deck (Vs = 0 below the footing): the message says the
// analysis did not complete and offers the report, which opens in the editor.
TEST_F(MainWindowTest, ARunTheEngineRefusesSaysSoAndOffersItsReport) {
  // A shear-wave velocity of 0 below the footing is refused by the engine. The message warns that
  // the analysis did not complete, names the report, offers two buttons and loads no plot data.
  const QString deck = Example("half-space-harmonic");
  QByteArray text = Read(deck);
  ASSERT_TRUE(text.contains("BELOW=250 "));
  text.replace("BELOW=250 ", "BELOW=0 ");
  Write("half-space-harmonic.kqd", text);
  W->OpenFileName(deck);
  const QString report = Dir.filePath(QStringLiteral("half-space-harmonic.kqo"));
  const TRunMessage said = RunAndOpenTheReport(*W);
  EXPECT_TRUE(said.Text.startsWith(QStringLiteral("The analysis did not complete"))) << said.Text.toStdString();
  EXPECT_TRUE(said.Text.contains(report)) << said.Text.toStdString();
  EXPECT_NE(said.Text, TAnalysisRun::CompletedMessage);
  EXPECT_EQ(said.Icon, QMessageBox::Warning);
  EXPECT_EQ(said.Buttons.size(), 2);
  ASSERT_EQ(Launcher.Documents.size(), 1);
  EXPECT_EQ(Launcher.Documents[0].toLocalFile(), report);
  EXPECT_FALSE(W->PlotDataLoaded());
}

// A transient run has no plots: the completed run's message says that the
// time history is in the report, names it and offers to open it.
TEST_F(MainWindowTest, ACompletedTransientRunOffersTheReportThatHoldsItsTimeHistory) {
  // A transient run completes without plot data. Its message adds that the time history is in the
  // report, ends with the report's path and shows OK and Open Report.
  W->OpenFileName(Example("half-space-transient"));
  const QString report = Dir.filePath(QStringLiteral("half-space-transient.kqo"));
  const TRunMessage said = RunAndOpenTheReport(*W);
  EXPECT_TRUE(said.Text.startsWith(TAnalysisRun::CompletedMessage)) << said.Text.toStdString();
  EXPECT_TRUE(said.Text.contains(QStringLiteral("time history"))) << said.Text.toStdString();
  EXPECT_TRUE(said.Text.endsWith(report)) << said.Text.toStdString();
  EXPECT_EQ(said.Icon, QMessageBox::Information);
  EXPECT_EQ(said.Buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("&Open Report")}));
  ASSERT_EQ(Launcher.Documents.size(), 1);
  EXPECT_EQ(Launcher.Documents[0].toLocalFile(), report);
  Open(W->GraphicsMenu);
  EXPECT_FALSE(W->PlotItem(W->Plots().pltDxyzR)->isEnabled());
}

// A completed run whose report ends with the engine's warning says how many
// frequency lines were warned, after the words of every completed run.
TEST_F(MainWindowTest, ACompletedRunWithWarnedLinesSaysHowMany) {
  // A real run is done first. A warning line is then appended to its report, and Finished is sent
  // again so that the message is built from the edited report.
  W->OpenFileName(Example("half-space-harmonic"));
  {
    TMessageCatcher messages;
    RunAnalysis(messages);
  }
  const QString report = W->Run().ReportFile();
  QFile f(report);
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write(" *** WARNING -     3 OF    40 FREQUENCY LINES HOLD CONSTANTS NO PASSIVE FOUNDATION HAS ***\n");
  f.close();
  TMessageCatcher messages;
  emit W->Run().Finished(0, W->Run().PlotFile(), true);
  ASSERT_EQ(messages.Messages.size(), 1);
  const QString said = messages.Messages[0].Text;
  EXPECT_TRUE(said.startsWith(TAnalysisRun::CompletedMessage)) << said.toStdString();
  // The counts come from the appended line, 3 warned out of 40, and the warning turns the icon to
  // Warning.
  EXPECT_TRUE(said.contains(QStringLiteral("3 of the 40 frequency lines"))) << said.toStdString();
  EXPECT_EQ(messages.Messages[0].Buttons.size(), 2);
  EXPECT_EQ(messages.Messages[0].Icon, QMessageBox::Warning);
  EXPECT_TRUE(Launcher.Documents.isEmpty());  // OK was pressed
  EXPECT_TRUE(W->PlotDataLoaded());
}

// A library name that cannot be loaded gives the init-failed message. Nothing is left running and
// the run window is never shown.
TEST_F(MainWindowTest, AnEngineThatCannotBeLoadedIsReported) {
  W->OpenFileName(Example("half-space-harmonic"));
  W->Run().SetLibraryName(Dir.filePath(QStringLiteral("no-engine.so")));
  TMessageCatcher messages;
  W->CompRun->trigger();
  EXPECT_EQ(messages.Texts(), QStringList{TAnalysisRun::InitFailedMessage});
  EXPECT_FALSE(W->Run().Busy());
  EXPECT_FALSE(W->DlgRunAnalysis()->isVisible());
}

// Each view kind opens once. A second Top View trigger makes no new window and brings the first
// one back to the front.
TEST_F(MainWindowTest, TheViewsOpenFromTheirMenuOneOfEachKind) {
  W->OpenFileName(Example("pile-group"));
  W->TopViewItem->trigger();
  W->SideViewItem->trigger();
  W->sideviewYZ->trigger();
  W->TopViewItem->trigger();
  const QList<QWidget*> views = Children();
  ASSERT_EQ(views.size(), 3);
  EXPECT_TRUE(qobject_cast<TDlgTopView*>(views[0]));
  EXPECT_TRUE(qobject_cast<TDlgSideViewXZ*>(views[1]));
  EXPECT_TRUE(qobject_cast<TDlgSideViewYZ*>(views[2]));
  EXPECT_EQ(W->MdiArea()->activeSubWindow()->widget(), views[0]);
}

// The window list is hidden with no children. It then lists the open children in the order they
// opened, and choosing an entry activates that window.
TEST_F(MainWindowTest, TheWindowMenuListsTheChildWindows) {
  Open(W->WindowMenu);
  EXPECT_FALSE(W->WindowListSeparator->isVisible());
  EXPECT_FALSE(W->WindowItems[0]->isVisible());
  W->DataTitle->trigger();
  W->OptionsControl->trigger();
  Open(W->WindowMenu);
  EXPECT_TRUE(W->WindowListSeparator->isVisible());
  EXPECT_EQ(W->WindowItems[0]->text(), QStringLiteral("Project Title"));
  EXPECT_EQ(W->WindowItems[1]->text(), QStringLiteral("Control Options"));
  EXPECT_FALSE(W->WindowItems[2]->isVisible());
  W->WindowItems[0]->trigger();
  EXPECT_EQ(W->MdiArea()->activeSubWindow()->widget(), W->ChildWindow(TMainForm::Title));
}

// After Arrange Icons, both minimised windows rest on the bottom edge, side by side from x = 0,
// title first and options at the title's width, whatever positions they had before.
TEST_F(MainWindowTest, ArrangeIconsLinesTheMinimisedWindowsUpAlongTheBottom) {
  W->DataTitle->trigger();
  W->OptionsControl->trigger();
  QMdiSubWindow* title = qobject_cast<QMdiSubWindow*>(W->ChildWindow(TMainForm::Title)->parentWidget());
  QMdiSubWindow* options = qobject_cast<QMdiSubWindow*>(W->ChildWindow(TMainForm::Options)->parentWidget());
  title->showMinimized();
  options->showMinimized();
  title->move(300, 40);
  options->move(10, 90);
  W->WindowArrange->trigger();
  const int bottom = W->MdiArea()->viewport()->height();
  EXPECT_EQ(title->geometry().bottom() + 1, bottom);
  EXPECT_EQ(options->geometry().bottom() + 1, bottom);
  EXPECT_EQ(title->x(), 0);
  EXPECT_EQ(options->x(), title->width());
}

TEST_F(MainWindowTest, TheAboutBoxTellsTheVersion) {
  TModalDriver driver;
  QString version, caption;
  driver.Then([&](QWidget* Dialog) {
    auto* about = qobject_cast<TAboutBox*>(Dialog);
    ASSERT_TRUE(about);
    caption = about->windowTitle();
    version = about->Version->text();
    about->OKButton->click();
  });
  W->HelpAbout->trigger();
  EXPECT_TRUE(driver.Done());
  EXPECT_EQ(caption, QStringLiteral("About TESSIK"));
  EXPECT_EQ(version, QStringLiteral("Version 3.0.15"));
}

// The timer ticks every 100 ms. The bar starts at 50, gains 10 on each tick and falls to 0 after
// 100, so eight ticks read 50 up to 100, then 0 and 10.
TEST(RunWindow, TheBarStepsByTenAndStartsAgainAfterTheEnd) {
  TDlgRunAnalysis run;
  EXPECT_EQ(run.windowTitle(), QStringLiteral("Zavik, Run Analysis"));
  EXPECT_EQ(run.TimerRun->interval(), 100);
  std::vector<int> steps;
  for (int i = 0; i < 8; ++i) {
    steps.push_back(run.ProgressBarRun->value());
    run.TimerRunTimer();
  }
  EXPECT_EQ(steps, (std::vector<int>{50, 60, 70, 80, 90, 100, 0, 10}));
  // The user cannot close it while the engine runs.
  run.ShowRunning();
  // While the engine runs, reject is ignored: the window stays shown and its timer keeps going
  // until HideRunning.
  run.reject();
  EXPECT_TRUE(run.isVisible());
  EXPECT_TRUE(run.TimerRun->isActive());
  run.HideRunning();
  EXPECT_FALSE(run.isVisible());
  EXPECT_FALSE(run.TimerRun->isActive());
}

}  // namespace
}  // namespace zavik

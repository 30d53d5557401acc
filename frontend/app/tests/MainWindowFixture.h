#pragma once
// The main window under test: a fresh window on empty user settings, with a
// desktop that only records, and copies of the example decks in a scratch
// folder.
#include "FakeLauncher.h"
#include "MessageCatcher.h"
#include "ModalDriver.h"
#include "ModalGuard.h"
#include "NamedCells.h"

#include "app/ChildForm.h"
#include "app/MainForm.h"
#include "app/ProgramDialogs.h"
#include "controls/TableForm.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zavik {

inline const QString Examples = QStringLiteral(ZAV_EXAMPLES_DIR);
// The shipped example decks, one of each foundation system and load.
inline const char* const ExampleDecks[] = {"half-space-harmonic", "half-space-transient", "half-space-random",
                                    "stratum-rectangular", "single-pile",          "pile-group",
                                    "pile-group-interaction", "pile-group-battered", "multilayer-column"};

// A test's name after its example deck, without the hyphens.
inline std::string DeckTestName(const ::testing::TestParamInfo<const char*>& Info) {
  return QString::fromLatin1(Info.param).remove(QLatin1Char('-')).toStdString();
}

// Chooses File in a file dialog and confirms it, as a user does who types the
// whole path into the file name box and presses its button. The dialog takes
// a file selected in its lists before the typed name, and what its lists
// hold depends on how far its file model has read the folder (a typed name
// replaces their selection only while the box has the focus): the lists'
// selections are cleared first, so that what is confirmed is the typed path
// whatever the model has read by now.
inline void Choose(QWidget* Dialog, const QString& File) {
  auto* d = qobject_cast<QFileDialog*>(Dialog);
  ASSERT_TRUE(d) << "no file dialog";
  auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_TRUE(name) << "no file name box in the file dialog";
  for (QAbstractItemView* view : d->findChildren<QAbstractItemView*>()) view->clearSelection();
  name->setText(File);
  if (QFileInfo(File).isAbsolute()) {
    EXPECT_EQ(d->selectedFiles(), QStringList{File});
  }
  static_cast<QDialog*>(d)->accept();
}

inline QSettings UserSettings() { return QSettings(QSettings::UserScope, QStringLiteral("Kaventa"), QStringLiteral("ZAVIK")); }

// A child window of the project that edits nothing, standing in for an
// input window.
class TPlainForm : public TChildForm {
public:
  void FormActivate() override { ++Activations; }
  int Activations = 0;

protected:
  void StoreValues() override {}
};

class MainWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    UserSettings().clear();
    OldFolder = QDir::currentPath();
    W = std::make_unique<TMainForm>();
    Guard.Allow(W->DlgRunAnalysis());
    W->SetLauncher(&Launcher);
    W->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    W.reset();
    QDir::setCurrent(OldFolder);
  }

  // A copy of an example deck (with its mass file) in the scratch folder.
  QString Example(const char* Stem, const char* As = nullptr) {
    const QString to = Dir.filePath(QLatin1String(As ? As : Stem));
    for (const char* ext : {".kqd", ".kqm"})
      EXPECT_TRUE(QFile::copy(Examples + QLatin1Char('/') + QLatin1String(Stem) + QLatin1String(ext),
                              to + QLatin1String(ext)));
    return to + QStringLiteral(".kqd");
  }
  QString Write(const char* Name, const QByteArray& Text) {
    QFile f(Dir.filePath(QLatin1String(Name)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Text);
    return f.fileName();
  }
  static QByteArray Read(const QString& Name) {
    QFile f(Name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Opens a menu as a click on the menu bar does, and closes it again.
  static void Open(QMenu* Menu) {
    Menu->popup(QPoint(0, 0));
    Menu->hide();
  }
  QList<QWidget*> Children() const {
    QList<QWidget*> out;
    for (QMdiSubWindow* s : W->MdiArea()->subWindowList(QMdiArea::CreationOrder))
      if (!s->isHidden()) out << s->widget();
    return out;
  }
  TGridTable* ShownTable() const {
    auto* form = qobject_cast<TTableForm*>(W->MdiArea()->activeSubWindow() ? W->MdiArea()->activeSubWindow()->widget()
                                                                          : nullptr);
    return form ? form->Table() : nullptr;
  }
  // The Data menu's items that open a window of this project: its input
  // windows and its tables, as the menu's rules offer them.
  std::vector<QAction*> WindowItems() {
    Open(W->DataMenu);
    std::vector<QAction*> items;
    const TProgramData& p = W->Project();
    QAction* harmonic = p.Quadratic == 1 ? W->Quadratic1 : W->NonQuadratic1;
    for (QAction* a : {W->DataTitle, W->OptionofFoundationSystem1, W->OptionofFoundationShape1,
                       W->PileCapShapeDimension1, W->FootingMassParameters1, W->FoundationDimensionandConstants1,
                       W->FoundationLayer1, W->PilecapDimension1, W->PileCoordinates1, W->PileProperties1,
                       W->PileGroupArrangement1, W->SoilLayerCoordinates1, W->SoilDataBelowFoundationTip1,
                       W->Sidesoilpilecap1, W->SoilLayerBelowFoundation1, harmonic, W->TransientLoadingData1,
                       W->RandomLoadingData1, W->OptionsControl})
      if (a->isEnabled() && (a != harmonic || W->HarmonicLoadingData1->isEnabled())) items.push_back(a);
    return items;
  }
  void WireAllInputWindows() {
    for (int k = TMainForm::Layout; k < TMainForm::ChildKinds; ++k)
      W->SetChildFactory(TMainForm::TChildKind(k), [] { return new TPlainForm; });
  }
  // Runs the analysis of the open project and waits for the engine.
  void RunAnalysis(testing::TMessageCatcher& Messages) {
    W->CompRun->trigger();
    ASSERT_TRUE(W->Run().Busy());
    EXPECT_TRUE(W->DlgRunAnalysis()->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), W->DlgRunAnalysis());
    QTRY_VERIFY_WITH_TIMEOUT(!W->Run().Busy() && !Messages.Messages.isEmpty(), 300000);
    EXPECT_FALSE(W->DlgRunAnalysis()->isVisible());
  }

  QTemporaryDir Dir;
  QString OldFolder;
  TFakeLauncher Launcher;
  testing::TModalGuard Guard;
  std::unique_ptr<TMainForm> W;
};

// The main window driven as a user drives it: menus clicked in the menu
// bar, keys typed into whatever has the focus, cells clicked.
class MenuUserTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W.get()));
  }
  // The editor window of a table, when it is open.
  TTableForm* FormOf(const TGridTable* Table) const {
    for (QMdiSubWindow* s : W->MdiArea()->subWindowList())
      if (auto* f = qobject_cast<TTableForm*>(s->widget()); f && f->Table() == Table && !s->isHidden()) return f;
    return nullptr;
  }
  static QWidget* Focused() { return QApplication::focusWidget(); }
  // Types over the whole entry of what has the focus, key by key.
  static void Type(const QString& Text) {
    QTest::keyClick(Focused(), Qt::Key_A, Qt::ControlModifier);
    for (QChar c : Text) QTest::keyClicks(Focused(), QString(c));
  }
  // The user's next action comes after the events of the last one, with the
  // main window active again (the offscreen desktop leaves no window active
  // once a popup menu has closed).
  void Pause() {
    QTest::qWait(20);
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
    W->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(W.get()));
  }
  // Chooses a menu item as the user does: a click on the menu's title in
  // the menu bar, then on the item (through its submenu, when it has one).
  void Choose(QMenu* Menu, QAction* Item) {
    QMenuBar* bar = W->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(Menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([Menu] { return Menu->isVisible(); })) << Menu->title().toStdString();
    QMenu* menu = Menu;
    if (!menu->actions().contains(Item))
      for (QAction* a : Menu->actions())
        if (a->menu() && a->menu()->actions().contains(Item)) {
          QTest::mouseClick(Menu, Qt::LeftButton, {}, Menu->actionGeometry(a).center());
          menu = a->menu();
          ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
          QTest::qWait(50);  // the submenu has taken its place
        }
    ASSERT_TRUE(Item->isVisible() && Item->isEnabled()) << Item->text().toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(Item).center());
    Pause();
  }
  // A click on the cell of a named column, on whatever lies there (the
  // cell's open editor).
  static void ClickCell(TTableForm* Form, int Row, TColumnIndex Column) {
    TTableGrid* grid = Form->Grid();
    const int shown = testing::GridColumn(Form->Table(), Column);
    ASSERT_GE(shown, 0) << "column " << Column.Index << " of " << Form->Table()->Caption().toStdString();
    const QPoint at = grid->visualRect(grid->model()->index(Row, shown)).center();
    QWidget* target = grid->viewport()->childAt(at);
    if (!target) target = grid->viewport();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid->viewport(), at));
  }
  // The cell of a table window as the user makes it current: a click on it.
  TTableForm* OpenTableAt(QAction* Item, const TGridTable* Table, int Row, TColumnIndex Column) {
    Choose(W->DataMenu, Item);
    TTableForm* form = FormOf(Table);
    EXPECT_NE(form, nullptr);
    if (!form) return nullptr;
    ClickCell(form, Row, Column);
    // A click on the current cell opens its editor once it is no double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    Pause();
    return form;
  }
};

}  // namespace zavik

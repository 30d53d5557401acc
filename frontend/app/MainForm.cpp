/*
 * Runs the main window: an MDI area holding input windows, table windows, plots and geometry
 * views, a menu bar built from static item tables whose rules enable items as each menu opens, and
 * the project's life from new, open or drop to save and analysis run. Before reading the project,
 * actions call CommitEdits so that the active child's entry and the table cells reach it, and
 * before replacing the project they ask QuerySaveChanges. Child windows are made once per kind by
 * factories and reused while shown. InstallProject replaces FProject, and the windows reach it
 * through the accessor. The plot note tracks whether loaded plot data still match the project.
 */
#include "app/MainForm.h"

#include "app/ChildForm.h"
#include "app/FoundationForms.h"
#include "app/LoadingForms.h"
#include "app/MassForms.h"
#include "core/MenuRules.h"
#include "app/OptionsWindow.h"
#include "app/ProgramDialogs.h"
#include "core/ProjectNames.h"
#include "core/RunResult.h"
#include "app/SystemForms.h"
#include "app/TitleWindow.h"
#include "controls/AreaPlacement.h"
#include "controls/DataEdit.h"
#include "controls/Messages.h"
#include "controls/TableForm.h"
#include "controls/TableWindows.h"
#include "plots/AmpPlotDialog.h"
#include "plots/PlotForm.h"
#include "views/BlockView.h"
#include "views/SideView.h"
#include "views/TopView.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace zavik {
namespace {

// Chosen compares the dialog's selected filter with this exact string, so both must stay
// identical.
const QString DeckFilter = QStringLiteral("ZAVIK 3.0.15 (*.kqd)");
const QString ProjectFilter = DeckFilter + QStringLiteral(";;All Files (*)");
const QString ProjectSuffix = QStringLiteral("kqd");

// The save dialog of a project. With the program's filter the name saved
// ends in ".kqd", whatever dots the typed name holds ("job v1.2" is saved as
// "job v1.2.kqd"), and the question whether to replace a file is asked of
// that name; with All Files the name is taken as typed.
class TProjectSaveDialog : public QFileDialog {
public:
  using QFileDialog::QFileDialog;

  // The name to save under.
  QString Chosen() const {
    const QString file = selectedFiles().value(0);
    // An empty selection is returned as it is. Under the deck filter WithDeckExtension gives the
    // name its ending.
    return file.isEmpty() || selectedNameFilter() != DeckFilter ? file : WithDeckExtension(file);
  }

  void accept() override {
    const QStringList files = selectedFiles();
    // The dialog checks what its name box holds; a folder it opens instead.
    auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // The name box is rewritten so that the dialog's own replace question and result use the final
    // name. Only a single selection that is not a folder and would change is rewritten.
    if (name && files.size() == 1 && !QFileInfo(files[0]).isDir() && Chosen() != files[0]) name->setText(Chosen());
    QFileDialog::accept();
  }
};

// The local files a drag carries, in order.
QStringList DroppedFiles(const QMimeData* Data) {
  QStringList files;
  // A drag without data or URLs gives no files, and URLs that are not local files are skipped.
  if (!Data || !Data->hasUrls()) return files;
  for (const QUrl& url : Data->urls())
    if (url.isLocalFile()) files << url.toLocalFile();
  return files;
}

// Each ampersand is doubled so that a title shows literally instead of as a shortcut mark. For
// example, "A&B" becomes "A&&B".
QString MenuText(QString Text) { return Text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

// A child window shown in its frame, not one whose frame was closed and
// waits to be freed.
bool Shown(const QWidget* Form) { return Form && Form->parentWidget() && !Form->parentWidget()->isHidden(); }

}  // namespace

TMainForm::TMainForm(QWidget* Parent)
    : QMainWindow(Parent), FRun(std::make_unique<TAnalysisRun>()) {
  setAcceptDrops(true);
  FArea = new QMdiArea(this);
  FArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  FArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(FArea);
  WatchArea(FArea);
  // FActivation tracks the area's active child, and CommitEdits asks it to commit the active child
  // first.
  FActivation = new TChildActivation(FArea);
  FTableWindows = new TTableWindowHost(this);
  FTableWindows->SetMdiArea(FArea);
  FTables.SetTableWindows(FTableWindows);
  // Files dropped anywhere on the window, its child windows included.
  qApp->installEventFilter(this);

  FSettings.Read();
  CreateMenus();

  FTables.D->SetComments(QStringLiteral("Weak Zone Shear Moduli Ratio is suggested to be:\r"
                                        "- 0.25 to 0.50 for machine foundations,\r"
                                        "- less than 0.25 for seismic response.\r"
                                        "A value of 1 indicates no reduction will be considered\r"
                                        "A value of 0 may generate numerical errors."));
  connect(&FTables, &TProjectTables::NewProjectStarting, this,
          [this] { Guarded(this, [this] { NewProjectStarting(); }); });
  connect(&FTables, &TProjectTables::UnitsConverted, this, [this] { Guarded(this, [this] { RefreshOpenWindows(); }); });
  // When the project is marked unmodified, every table's changed flag is cleared as well.
  // IsModified also asks the tables, so it reads false after a save.
  connect(&FTables, &TProjectTables::ModifiedChanged, this, [this](bool Modified) {
    if (!Modified)
      for (TGridTable* t : FTables.Tables()) t->SetChanged(false);
    UpdatePlotNote();
  });
  // A plot that is of the project until a cell changes says so from then on.
  for (TGridTable* t : FTables.Tables()) {
    // The note is rebuilt only while plot data are loaded and the note is still empty, so it
    // changes on the first edit and not on every cell.
    const auto changed = [this] {
      if (FPlotDataLoaded && FPlots.DataNote().isEmpty()) UpdatePlotNote();
    };
    connect(t, &TGridTable::CellChanged, this, changed);
    connect(t, &TGridTable::TableChanged, this, changed);
  }
  connect(FArea, &QMdiArea::subWindowActivated, this, [this] { UpdatePlotNote(); });
  // The project is built on FTables after its signals are connected, so a project made later
  // through the same tables reports through the same connections.
  FProject = std::make_unique<TProgramData>(FTables);

  FAboutBox = new TAboutBox(this);
  FDlgRunAnalysis = new TDlgRunAnalysis(this);
  FDlgAmpPlot = new TDlgAmpPlot(FPlots, this);
  connect(FRun.get(), &TAnalysisRun::Started, this, &TMainForm::RunStarted);
  connect(FRun.get(), &TAnalysisRun::Finished, this, &TMainForm::RunFinished);
  connect(FRun.get(), &TAnalysisRun::Failed, this, &TMainForm::ShowMessage);

  // The title and options windows get the project by reference. The input windows get the
  // accessor, which is copied into each factory.
  const auto project = [this]() -> TProgramData& { return *FProject; };
  SetChildFactory(Title, [this, project] { return new TdlgTitle(project); });
  SetChildFactory(Options, [this, project] { return new TDlgOptions(project, FSettings); });
  // The input windows of the project's single values.
  const TProjectAccessor current = ProjectAccessor();
  SetChildFactory(Layout, [this, current] {
    auto* layout = new TfrmLayout(current);
    connect(layout, &TfrmLayout::UpdatePileMenus, this, &TMainForm::UpdatePileMenus);
    return layout;
  });
  SetChildFactory(Shape, [current] { return new TfrmShape(current); });
  SetChildFactory(Massdata, [current] { return new TfrmMassdata(current); });
  SetChildFactory(Foundations, [current] { return new TfrmFoundations(current); });
  SetChildFactory(Multimat, [current] { return new TfrmMultimat(current); });
  SetChildFactory(NCPileProperties, [current] { return new TfrmNCPileProperties(current); });
  SetChildFactory(CPileProperties, [current] { return new TfrmCPileProperties(current); });
  SetChildFactory(Tipsoil, [current] { return new TfrmTipsoil(current); });
  SetChildFactory(Quad, [current] { return new TfrmQuad(current); });
  SetChildFactory(Harmonic, [current] { return new Tfrmharmonic(current); });
  SetChildFactory(Transient, [current] { return new Tfrmtransient(current); });
  SetChildFactory(Random, [current] { return new Tfrmrandom(current); });

  // The first size is bounded to the screen's available area, so on a small screen the window
  // fits.
  resize(QSize(1200, 860).boundedTo(screen()->availableGeometry().size()));
  SetCaption();
}

TMainForm::~TMainForm() {
  // From here on UpdatePlotNote does nothing, and the 3-D view's destroyed handler leaves the tool
  // bar alone.
  FDestroying = true;
  qApp->removeEventFilter(this);
  // The windows go without checking the entry that has the keys.
  if (auto* box = dynamic_cast<TEntryBox*>(QApplication::focusWidget());
      box && isAncestorOf(QApplication::focusWidget()))
    box->LeaveWithoutCheck();
  // The child windows go while the project and the plots they show exist,
  // and none is activated on the way.
  delete FActivation;
  // The pointer is cleared so that a CommitEdits reached while the children are deleted skips the
  // freed tracker.
  FActivation = nullptr;
  delete FTableWindows;
  // Deleting the area deletes every sub-window and the form inside it.
  delete FArea;
  // The amplitude dialog was given FPlots, and it is deleted explicitly while FPlots still exists.
  delete FDlgAmpPlot;
}

// Menus -------------------------------------------------------------------

// An item of a menu list. An item with a caption is a command, or with
// Place a submenu whose items Place adds; without a caption it is a
// separator, or with Place the items Place adds in its stead.
struct TMainForm::TMenuItem {
  const char* Caption = nullptr;
  QAction* TMainForm::*Kept = nullptr;  // the member that keeps it
  // Slot is connected to the action's trigger and runs inside Guarded.
  void (TMainForm::*Slot)() = nullptr;
  // A default rule, with no flag and window ChildKinds, is not stored, so ApplyRules leaves the
  // item's enabled state alone.
  TMenuRule Rule = {};
  QKeyCombination Shortcut = {};
  // Place is a member that fills a menu: the item's own submenu, or the parent menu in the item's
  // stead.
  void (TMainForm::*Place)(QMenu*) = nullptr;
};

struct TMainForm::TMenu {
  const char* Title;
  QMenu* TMainForm::*Kept;
  void (TMainForm::*Opening)();  // applies its rules as it opens
  // An empty list gives an empty menu, which Open3DView fills later.
  std::span<const TMenuItem> Items;
};

std::span<const TMainForm::TMenu> TMainForm::MenuBarLists() {
  using K = TMainForm;
  using Data = TDataMenuState;
  using Loading = TLoadingMenuState;
  using Files = TComputationMenuState;
  // The item has only Place set, so AddItems puts Place's actions straight into the parent menu.
  const auto place = [](void (K::*Place)(QMenu*)) { return TMenuItem{.Place = Place}; };
  // clang-format off
  static const TMenuItem file[] = {
    {"&New",        &K::FileNew,    &K::FileNewClick,    {}, Qt::CTRL | Qt::Key_N},
    {"&Open...",    &K::FileOpen,   &K::FileOpenClick,   {}, Qt::CTRL | Qt::Key_O},
    {"&Save",       &K::FileSave,   &K::FileSaveClick,   {}, Qt::CTRL | Qt::Key_S},
    {"Save &As...", &K::FileSaveAs, &K::FileSaveAsClick},
    {nullptr,       &K::RecentSeparator},
    place(&K::AddRecentItems),
    {nullptr,       &K::BitmapSeparator},
    {"Save Bitmap", &K::SaveBitmap, &K::SaveBitmapClick},
    {"Page Setup",  &K::PageSetup,  &K::PageSetupClick},
    {"Print Page",  &K::PrintPage,  &K::PrintPageClick},
    {},
    {"E&xit",       &K::FileExit,   &K::FileExitClick},
  };
  // Each rule pairs a state flag with the window kind that must have a factory. Items without a
  // slot carry a Place that builds their submenu.
  static const TMenuItem data[] = {
    {"&Title",                              &K::DataTitle,                        &K::DataTitleClick,                        {{}, Title}},
    {"&Units",                              &K::OptionsUnits,                     nullptr,                                   {}, {}, &K::AddUnitsItems},
    {},
    {"Option of Foundation System",         &K::OptionofFoundationSystem1,        &K::OptionofFoundationSystem1Click,        {{}, Layout}},
    {"Option of Loading",                   &K::OptionofLoading1,                 nullptr,                                   {}, {}, &K::AddLoadingItems},
    {},
    {"Option of Foundation Shape",          &K::OptionofFoundationShape1,         &K::OptionofFoundationShape1Click,         {&Data::FoundationShape, Shape}},
    {"Pile Cap Shape/Dimension",            &K::PileCapShapeDimension1,           &K::OptionofFoundationShape1Click,         {&Data::PileCapShape, Shape}},
    {"Footing Mass Parameters",             &K::FootingMassParameters1,           &K::FootingMassParameters1Click,           {&Data::FootingMass, Massdata}},
    {"Foundation Dimension and Constants",  &K::FoundationDimensionandConstants1, &K::FoundationDimensionandConstants1Click, {&Data::FoundationDimension, Foundations}},
    {"Foundation Layer",                    &K::FoundationLayer1,                 &K::FoundationLayer1Click,                 {&Data::FoundationLayer}},
    {"Pile Cap Mass Properties",            &K::PilecapDimension1,                &K::PilecapDimension1Click,                {&Data::PileCapMass, NCPileProperties}},
    {"Pile Coordinates",                    &K::PileCoordinates1,                 &K::PileCoordinates1Click,                 {&Data::PileCoordinates}},
    {"&Pile Properties",                    &K::PileProperties1,                  &K::PileProperties1Click,                  {&Data::PileProperties, CPileProperties}},
    {"Pile Elements",                       &K::PileGroupArrangement1,            &K::PileGroupArrangement1Click,            {&Data::PileElements}},
    {},
    {"Soil &Layer Data",                    &K::SoilLayerCoordinates1,            &K::SoilLayerCoordinates1Click,            {&Data::SoilLayerData}},
    {"Soil Data Below Footing/PileTip",     &K::SoilDataBelowFoundationTip1,      &K::SoilDataBelowFoundationTip1Click,      {&Data::SoilBelow, Tipsoil}},
    {"Side Soil of Pile Cap",               &K::Sidesoilpilecap1,                 &K::Sidesoilpilecap1Click,                 {&Data::SideSoil}},
    {"Soil Column Layer",                   &K::SoilLayerBelowFoundation1,        &K::SoilLayerBelowFoundation1Click,        {&Data::SoilColumnLayer}},
    {},
    {"Harmonic Loading Data",               &K::HarmonicLoadingData1,             nullptr,                                   {&Loading::HarmonicData}, {}, &K::AddHarmonicItems},
    {"Transient Loading Data",              &K::TransientLoadingData1,            &K::TransientLoadingData1Click,            {&Loading::TransientData, Transient}},
    {"Random Loading Data",                 &K::RandomLoadingData1,               &K::RandomLoadingData1Click,               {&Loading::RandomData, Random}},
    {},
    {"Control &Options...",                 &K::OptionsControl,                   &K::OptionsControlClick,                   {{}, Options}},
  };
  static const TMenuItem computation[] = {
    {"&Run Analysis",              &K::CompRun,    &K::CompRunClick},
    {},
    {"Edit I&nput Text",           &K::CompInput,  &K::CompInputClick,  {&Files::Input}},
    {"Edit &Processor-Run Notes",  &K::CompKernel, &K::CompKernelClick, {&Files::RunNotes}},
    {"Edit &Output Text",          &K::CompOutput, &K::CompOutputClick, {&Files::Output}},
  };
  static const TMenuItem graphics[] = {
    place(&K::AddPlotItems),
    {"Interactive Footing Response Amplitude ", &K::FootingResponseAmplitudeDisplacement1,
     &K::FootingResponseAmplitudeDisplacement1Click, {&TGraphicsMenuState::Response}},
  };
  static const TMenuItem view[] = {
    {"Top View",             &K::TopViewItem,  &K::TopViewItemClick},
    {"Side View (XZ-Plane)", &K::SideViewItem, &K::SideViewItemClick},
    {"Side View (YZ-Plane)", &K::sideviewYZ,   &K::sideviewYZClick},
    {"3D View",              &K::N3DView2,     &K::Open3DView},
  };
  static const TMenuItem window[] = {
    {"&Cascade",       &K::WindowCascade, &K::WindowCascadeClick},
    {"&Arrange Icons", &K::WindowArrange, &K::WindowArrangeClick},
    {nullptr,          &K::WindowListSeparator},
    place(&K::AddWindowItems),
  };
  static const TMenuItem help[] = {
    {"&About...", &K::HelpAbout, &K::HelpAboutClick},
  };
  // Menus without an Opening member never apply rules, so their items stay enabled.
  static const TMenu menus[] = {
    {"&File",         &K::FileMenu,     &K::FileMenuClick,     file},
    {"&Data",         &K::DataMenu,     &K::DataMenuClick,     data},
    {"&Computation",  &K::CompMenu,     &K::CompMenuClick,     computation},
    {"&Graphics",     &K::GraphicsMenu, &K::GraphicsMenuClick, graphics},
    {"View Geometry", &K::ViewMenu,     nullptr,               view},
    {"&Window",       &K::WindowMenu,   &K::WindowMenuClick,   window},
    {"Show 3D View",  &K::Show3DMenu,   nullptr,               {}},  // the 3-D view's own items
    {"&Help",         &K::HelpMenu,     &K::HelpMenuClick,     help},
  };
  // clang-format on
  return menus;
}

void TMainForm::CreateMenus() {
  for (const TMenu& m : MenuBarLists()) {
    // The new menu is stored in its member and used in the same statement.
    QMenu* menu = this->*m.Kept = menuBar()->addMenu(QString::fromUtf8(m.Title));
    AddItems(menu, m.Items);
    if (m.Opening)
      connect(menu, &QMenu::aboutToShow, this, [this, opening = m.Opening] { Guarded(this, [&] { (this->*opening)(); }); });
  }
  // The 3-D view is set up from its own window.
  PageSetup->setVisible(false);

  ToolBar = addToolBar(QStringLiteral("3D View"));
  ToolBar->setObjectName(QStringLiteral("ToolBar"));
  ToolBar->setMovable(false);
  // They come with the 3-D view.
  Close3DView();
}

void TMainForm::AddItems(QMenu* Menu, std::span<const TMenuItem> Items) {
  for (const TMenuItem& item : Items) {
    QAction* a = nullptr;
    // An inline Place makes no action of its own, so it gets no slot, shortcut or rule.
    if (!item.Caption && item.Place) {
      (this->*item.Place)(Menu);
      continue;
    }
    if (!item.Caption) {
      // Separators can be kept in members, such as RecentSeparator, so that they can be hidden
      // later.
      a = Menu->addSeparator();
    } else if (item.Place) {
      QMenu* sub = Menu->addMenu(QString::fromUtf8(item.Caption));
      a = sub->menuAction();
      (this->*item.Place)(sub);
    } else {
      a = Menu->addAction(QString::fromUtf8(item.Caption));
    }
    if (item.Slot)
      connect(a, &QAction::triggered, this, [this, slot = item.Slot] { Guarded(this, [&] { (this->*slot)(); }); });
    if (item.Shortcut != QKeyCombination()) a->setShortcut(item.Shortcut);
    if (item.Kept) this->*item.Kept = a;
    // Example: Title's rule has no flag but names the Title window, so it is stored, and Offers
    // then enables the item only if that window is wired.
    if (!std::holds_alternative<std::monostate>(item.Rule.Offered) || item.Rule.Window != ChildKinds)
      FMenuRules.insert(a, item.Rule);
  }
}

void TMainForm::AddRecentItems(QMenu* Menu) {
  for (int i = 0; i < TMainSettings::MaxRecentFiles; ++i) {
    // MaxRecentFiles empty actions are made once. FileMenuClick shows and names only as many as
    // there are recent files.
    RecentItems[i] = Menu->addAction(QString());
    connect(RecentItems[i], &QAction::triggered, this, [this, i] {
      Guarded(this, [this, i] {
        // The path is read from the settings when the item is clicked, so index i refers to the
        // list as it stands then.
        if (!CommitEdits() || !QuerySaveChanges(*this)) return;
        OpenFileName(FSettings.RecentFiles()[i]);
      });
    });
  }
}

namespace {
// A radio item of a choice among the values of a code.
template <class E>
QAction* AddChoice(TMainForm* Form, QMenu* Menu, QActionGroup* Group, E Value, void (TMainForm::*Choose)(E)) {
  QAction* a = Menu->addAction(CodeCaption(Value));
  a->setCheckable(true);
  Group->addAction(a);
  // The value is captured per action, so one slot serves every choice of the code.
  QObject::connect(a, &QAction::triggered, Form, [Form, Value, Choose] { Guarded(Form, [&] { (Form->*Choose)(Value); }); });
  return a;
}
}  // namespace

void TMainForm::AddUnitsItems(QMenu* Menu) {
  FUnitsGroup = new QActionGroup(this);
  EnglishUnits = AddChoice(this, Menu, FUnitsGroup, TUnits::English, &TMainForm::UnitsClick);
  SIUnits = AddChoice(this, Menu, FUnitsGroup, TUnits::SI, &TMainForm::UnitsClick);
  // The checks are reset on each opening, because a refused commit in UnitsClick leaves the
  // group's own check out of step.
  connect(Menu, &QMenu::aboutToShow, this, &TMainForm::ApplyUnitsChecks);
}

void TMainForm::AddLoadingItems(QMenu* Menu) {
  FLoadingGroup = new QActionGroup(this);
  HarmonicLoading1 = AddChoice(this, Menu, FLoadingGroup, TLoadType::Harmonic, &TMainForm::LoadingClick);
  TransientLoading1 = AddChoice(this, Menu, FLoadingGroup, TLoadType::Transient, &TMainForm::LoadingClick);
  RandomLoading1 = AddChoice(this, Menu, FLoadingGroup, TLoadType::Random, &TMainForm::LoadingClick);
}

void TMainForm::AddHarmonicItems(QMenu* Menu) {
  // clang-format off
  static const TMenuItem harmonic[] = {
    {"Quadratic",    &TMainForm::Quadratic1,    &TMainForm::Quadratic1Click,    {{}, Quad}},
    {"NonQuadratic", &TMainForm::NonQuadratic1, &TMainForm::NonQuadratic1Click, {{}, Harmonic}},
  };
  // clang-format on
  AddItems(Menu, harmonic);
  Quadratic1->setCheckable(true);
  NonQuadratic1->setCheckable(true);
  // The checks are set from the project on each opening, so they follow a change made through the
  // windows.
  connect(Menu, &QMenu::aboutToShow, this, [this] {
    NonQuadratic1->setChecked(!FProject->Quadratic);
    Quadratic1->setChecked(FProject->Quadratic);
  });
}

void TMainForm::AddPlotItems(QMenu* Menu) {
  // A separator goes between neighbouring plot items with different Offered flags. For example,
  // flags A, A, B give one separator before the B item. Definitions without a caption are skipped.
  bool TGraphicsMenuState::*previous = nullptr;
  for (const TPlotDefinition& d : ResultPlotTable()) {
    if (!d.MenuCaption) continue;
    if (previous && d.Offered != previous) Menu->addSeparator();
    previous = d.Offered;
    QAction* a = Menu->addAction(QLatin1String(d.MenuCaption));
    TGraphPlot* plot = &(FPlots.*d.Plot);
    connect(a, &QAction::triggered, this, [this, plot] { Guarded(this, [&] { ShowPlotOf(*plot); }); });
    // A plot item's rule has only its flag, with window ChildKinds, so only the plot state
    // decides.
    FMenuRules.insert(a, {d.Offered});
    FPlotItems.emplace_back(a, plot);
  }
}

QAction* TMainForm::PlotItem(const TGraphPlot& Plot) const {
  for (auto [item, plot] : FPlotItems)
    if (plot == &Plot) return item;
  return nullptr;
}

void TMainForm::AddWindowItems(QMenu* Menu) {
  for (int i = 0; i < MaxWindowItems; ++i) {
    WindowItems[i] = Menu->addAction(QString());
    // Hidden until WindowMenuClick names them after the open windows.
    WindowItems[i]->setVisible(false);
    connect(WindowItems[i], &QAction::triggered, this, [this, i] { Guarded(this, [this, i] { WindowListItemClick(i); }); });
  }
}

// The search goes into submenus too, so the harmonic submenu's items get their rules when the Data
// menu opens. An item without a rule, or with an undecided rule, keeps its enabled state.
void TMainForm::ApplyRules(QMenu* Menu, const TMenuStates& States) {
  for (QAction* a : Menu->actions()) {
    if (const auto rule = FMenuRules.constFind(a); rule != FMenuRules.cend())
      if (const std::optional<bool> on = Offers(*rule, States)) a->setEnabled(*on);
    if (QMenu* sub = a->menu()) ApplyRules(sub, States);
  }
}

namespace {
template <class... F>
struct TOverloaded : F... {
  using F::operator()...;
};
}  // namespace

std::optional<bool> TMainForm::Offers(const TMenuRule& Rule, const TMenuStates& States) const {
  // The window kind goes through ForSystem, so a Foundations rule checks the Multimat factory for
  // a multilayer system.
  const bool wired = Rule.Window == ChildKinds || Wired(ForSystem(Rule.Window));
  const auto by = [wired](const auto& State, auto Flag) -> std::optional<bool> {
    // A state group that was not supplied leaves the item undecided. For example,
    // ApplyLoadingMenus supplies only Loading, so the data items keep their states.
    if (!State) return std::nullopt;
    return *State.*Flag && wired;
  };
  return std::visit(TOverloaded{[&](std::monostate) -> std::optional<bool> {
                                  // A rule with neither a flag nor a window decides nothing. One
                                  // with only a window is decided by the window's factory.
                                  if (Rule.Window == ChildKinds) return std::nullopt;
                                  return wired;
                                },
                                [&](bool TDataMenuState::*Flag) { return by(States.System, Flag); },
                                [&](bool TLoadingMenuState::*Flag) { return by(States.Loading, Flag); },
                                [&](bool TComputationMenuState::*Flag) { return by(States.Files, Flag); },
                                [&](bool TGraphicsMenuState::*Flag) { return by(States.Plots, Flag); }},
                    Rule.Offered);
}

TMainForm::TChildKind TMainForm::ForSystem(TChildKind Kind) const {
  // The dimension item of a multilayer system opens the multilayer window, and the rules check
  // that window.
  if (Kind == Foundations && DimensionWindow(FProject->FoundationKind) == TDimensionWindow::Multimat) return Multimat;
  return Kind;
}

// Window life -----------------------------------------------------------

void TMainForm::showEvent(QShowEvent* Event) {
  QMainWindow::showEvent(Event);
  // Only the first show reads the command line, not a later restore.
  if (FShown) return;
  FShown = true;
  // Once the window is on the screen: a message about the project read
  // stands in front of it.
  QTimer::singleShot(0, this, [this] { Guarded(this, [this] { FormShow(); }); });
}

void TMainForm::FormShow() {
  FShown = true;
  // An empty result means that no project was named, and the new empty project stays.
  const QString file = CommandLineProject(QCoreApplication::arguments());
  if (!file.isEmpty()) LoadProject(file);
  SetCaption();
}

void TMainForm::closeEvent(QCloseEvent* Event) {
  // The engine cannot be interrupted: the program waits for it.
  if (FRun->Busy()) {
    Event->ignore();
    return;
  }
  bool mayClose = false;
  // If an exception leaves mayClose false, the close is refused just as for a failed commit or a
  // cancelled save question.
  Guarded(this, [&] { mayClose = CommitEdits() && QuerySaveChanges(*this); });
  if (!mayClose) {
    Event->ignore();
    return;
  }
  Guarded(this, [this] {
    // The settings are written before the children close.
    FSettings.UpdateRegistry();
    CloseAllChildren();
  });
  Event->accept();
}

bool TMainForm::eventFilter(QObject* Watched, QEvent* Event) {
  const QEvent::Type type = Event->type();
  // Only drag enter, move and drop are handled here; every other event goes on unchanged.
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
    return QMainWindow::eventFilter(Watched, Event);
  auto* widget = qobject_cast<QWidget*>(Watched);
  // Only widgets inside this window count, not dialogs or other top-level windows.
  if (!widget || widget->window() != this) return QMainWindow::eventFilter(Watched, Event);
  auto* drop = static_cast<QDropEvent*>(Event);
  const QStringList files = DroppedFiles(drop->mimeData());
  // A drag without local files goes on to the widget under it.
  if (files.isEmpty()) return QMainWindow::eventFilter(Watched, Event);
  // A file counts wherever it is dropped on the window, and only while no
  // analysis runs.
  if (FRun->Busy()) {
    drop->ignore();
    // Returning true consumes the event, so the child under the cursor does not take the refused
    // drop.
    return true;
  }
  drop->acceptProposedAction();
  // Enter and move only accept, so the cursor shows that a drop is possible. Only the drop opens a
  // file.
  if (type == QEvent::Drop) Guarded(this, [&] { OpenDroppedFiles(files); });
  return true;
}

// Project ---------------------------------------------------------------

bool TMainForm::IsModified() {
  // A cell change in any table counts as a modification even when the project's flag is clear.
  if (FTables.Modified()) return true;
  return std::any_of(FTables.Tables().begin(), FTables.Tables().end(),
                     [](const TGridTable* t) { return t->GetChanged(); });
}

void TMainForm::SetModified(bool Value) { FTables.SetModified(Value); }

bool TMainForm::AskOverwriteChangedDeck(const QString& FileName) {
  QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                  MessageText(DeckChangedQuestion(FileName)), QMessageBox::NoButton, this);
  QPushButton* overwrite = box.addButton(QStringLiteral("&Overwrite"), QMessageBox::AcceptRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(QMessageBox::Cancel);
  box.setEscapeButton(QMessageBox::Cancel);
  box.exec();
  // Escape and the default answer give Cancel, so only a click on Overwrite returns true.
  return box.clickedButton() == overwrite;
}

TSaveAnswer TMainForm::AskSaveChanges() {
  switch (QMessageBox::question(this, QApplication::applicationDisplayName(), QLatin1String(SaveChangesQuestion),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes: return TSaveAnswer::Yes;
    case QMessageBox::No: return TSaveAnswer::No;
    // Closing the box without a button counts as Cancel.
    default: return TSaveAnswer::Cancel;
  }
}

QString TMainForm::AskSaveFileName(const QString& Title, const QString& FileName) {
  TProjectSaveDialog dialog(this, Title, QString(), ProjectFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(ProjectSuffix);
  dialog.selectFile(FileName);
  // A cancelled dialog returns an empty name.
  return dialog.exec() == QDialog::Accepted ? dialog.Chosen() : QString();
}

QString TMainForm::AskOpenFileName() {
  // The dialog starts in the current folder, which LoadProject sets to the folder of the last
  // project read.
  QFileDialog dialog(this, QStringLiteral("Open"), QDir::currentPath(), ProjectFilter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(ProjectSuffix);
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void TMainForm::ShowMessage(const QString& Text) { ShowInformation(this, Text); }

void TMainForm::ProjectRenamed() {
  // Saved under a name the user chose: the file now holds the whole project.
  FProjectIncomplete = false;
  SetCaption();
  UpdatePrevFile(FProject->FileName);
}

void TMainForm::SetCaption() { setWindowTitle(MainCaption(FProject->FileName)); }

void TMainForm::NewProjectStarting() {
  // A new project is being made on the tables: no window may keep values of
  // the one it replaces. Those that refuse to close are dropped.
  CloseAllChildren();
  // Table windows are kept and only released through FreeTableForm. Every other remaining
  // sub-window is deleted outright.
  for (QMdiSubWindow* sub : FArea->subWindowList()) {
    if (qobject_cast<TTableForm*>(sub->widget())) continue;
    delete sub;
  }
  for (TGridTable* t : FTables.Tables()) FTableWindows->FreeTableForm(t);
}

void TMainForm::InstallProject(std::unique_ptr<TProgramData> Project, bool Incomplete) {
  // The old project is destroyed here. The input windows reach the new one through the accessor on
  // their next activation.
  FProject = std::move(Project);
  FProjectIncomplete = Incomplete;
  // Nothing of the plots of the project before is offered for this one.
  FPlotDataLoaded = false;
  UpdatePlotNote();
  SetCaption();
}

bool TMainForm::LoadProject(const QString& Path) {
  // If a child refuses to close, nothing is read and the current project stays.
  if (!CloseAllChildren()) return false;
  const QFileInfo file(Path);
  // While an analysis runs the current folder is the run's own.
  if (!FRun->Busy()) QDir::setCurrent(file.absolutePath());
  QString message;
  std::unique_ptr<TProgramData> project;
  try {
    // A read error keeps the current project. A non-empty message means that the file was read but
    // the project may be incomplete.
    project = TProgramData::CreateFromFile(FTables, file.absoluteFilePath(), message);
  } catch (const EInOutError& e) {
    ShowInformation(this, e.Message());
    return false;
  }
  InstallProject(std::move(project), !message.isEmpty());
  if (!message.isEmpty()) ShowInformation(this, message);
  // The plot side file has the project's name with the .kqp ending. Its origin and the deck digest
  // let the note tell whether the plots are older than the deck.
  const QString plot = SideFileName(FProject->FileName, QStringLiteral(".kqp"));
  if (QFileInfo::exists(plot)) {
    FPlotDataLoaded = LoadPlotFile(plot);
    FPlotOrigin = PlotOrigin(FProject->FileName, plot, FProject->DeckDigest());
    UpdatePlotNote();
  }
  return true;
}

void TMainForm::OpenFileName(const QString& Path) {
  if (!LoadProject(Path)) return;
  // The load-type name just read may set the load type, and windows for other loads close.
  UpdateLoadingMenus(true);
  UpdatePrevFile(FProject->FileName);
}

void TMainForm::OpenDroppedFiles(const QStringList& Paths) {
  // Of several dropped files only the first one is read.
  if (Paths.isEmpty() || !CommitEdits() || !QuerySaveChanges(*this)) return;
  LoadProject(Paths.first());
}

void TMainForm::UpdatePrevFile(const QString& Path) { FSettings.UpdatePrevFile(Path); }

bool TMainForm::LoadPlotFile(const QString& FileName) { return FPlots.LoadPlotFile(FileName, FProject->Units); }

void TMainForm::UpdatePlotNote() {
  if (!FProject || FDestroying) return;
  // Without loaded plot data the note is empty.
  FPlots.SetDataNote(FPlotDataLoaded ? PlotAgeNote(FPlotOrigin, FProject->DeckDigest(), IsModified()) : QString());
}

// Child windows ----------------------------------------------------------

bool TMainForm::CommitEdits(TCommitMode Mode) {
  // The window the user works in first: its entry is the one being typed.
  if (FActivation && !FActivation->CommitActiveChild(Mode)) return false;
  return !FTableWindows || FTableWindows->CommitCells(Mode);
}

bool TMainForm::CloseAllChildren() {
  // A nested request while closing returns false without closing again.
  if (FClosingAll) return false;
  FClosingAll = true;
  // The list is copied first, because closing changes the area's list.
  const QList<QMdiSubWindow*> children = FArea->subWindowList(QMdiArea::CreationOrder);
  for (QMdiSubWindow* sub : children) sub->close();
  FClosingAll = false;
  const QList<QMdiSubWindow*> left = FArea->subWindowList();
  // Sub-windows that were closed but are not yet freed are hidden and count as gone. Any visible
  // one means that a window refused.
  return std::none_of(left.begin(), left.end(), [](const QMdiSubWindow* sub) { return !sub->isHidden(); });
}

void TMainForm::RefreshOpenWindows() {
  // Every open window, the foundation, soil and mass windows too: a window
  // left showing values of the other unit system would store them into the
  // converted project when it is left.
  for (TChildKind kind : {NCPileProperties, CPileProperties, Shape, Layout, Harmonic, Quad, Transient, Random,
                          Options, Title, Foundations, Multimat, Massdata, Tipsoil})
    if (TChildForm* form = ChildWindow(kind)) form->LoadValues();
  // The table windows already show their tables in the new system, where
  // they stand: a window made anew would take the focus and the arrangement
  // from the window the user works in.
}

void TMainForm::SetChildFactory(TChildKind Kind, std::function<TChildForm*()> Make) {
  FChildren[Kind].Make = std::move(Make);
}

TChildForm* TMainForm::ChildWindow(TChildKind Kind) const {
  // Form is a guarded pointer, so a freed window reads as null.
  return Shown(FChildren[Kind].Form) ? FChildren[Kind].Form.data() : nullptr;
}

TChildForm* TMainForm::OpenChild(TChildKind Kind) {
  TChildWindow& child = FChildren[Kind];
  // A shown window is reused. Otherwise a new one comes from the factory, and a kind without a
  // factory gives nullptr.
  if (!Shown(child.Form)) {
    if (!child.Make) return nullptr;
    child.Form = child.Make();
    // Any keystroke that a child reports marks the whole project modified.
    connect(child.Form, &TChildForm::Modified, this, [this] { SetModified(true); });
    QMdiSubWindow* frame = AddChild(child.Form, QSize());
    frame->setWindowFlags(ChildWindowFlags);
  }
  BringToFront(child.Form);
  return child.Form;
}

QMdiSubWindow* TMainForm::AddChild(QWidget* Form, const QSize& Size) {
  QMdiSubWindow* sub = FArea->addSubWindow(Form);
  // Closing a frame frees it together with the form inside.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  // A window that closes itself takes its frame along.
  connect(Form, &QObject::destroyed, sub, &QObject::deleteLater);
  if (Size.isValid()) sub->resize(Size);
  WatchChildWindow(sub);
  return sub;
}

void TMainForm::BringToFront(QWidget* Form) {
  auto* sub = qobject_cast<QMdiSubWindow*>(Form->parentWidget());
  if (!sub) return;
  // A minimised window is restored before it comes to the front.
  if (sub->isMinimized())
    sub->showNormal();
  else
    sub->show();
  Form->show();
  sub->raise();
  FArea->setActiveSubWindow(sub);
}

template <class W>
void TMainForm::OpenView(QPointer<W>& View) {
  if (!Shown(View)) {
    // W is built on the accessor. The QPointer reads null once the view is freed, so the next call
    // makes a new one.
    View = new W(ProjectAccessor());
    AddChild(View, ViewSize());
  }
  BringToFront(View);
}

QSize TMainForm::ViewSize() const {
  // A quarter of the area: four views side by side fill it.
  const QSize area = FArea->viewport()->size();
  // Example: an area of 1000 by 600 gives 500 by 320, since the height's half, 300, is below the
  // minimum.
  return {std::max(area.width() / 2, 420), std::max(area.height() / 2, 320)};
}

// File menu ---------------------------------------------------------------

void TMainForm::FileMenuClick() {
  // Opening the menu commits quietly, so a bad entry does not stop the menu.
  CommitEdits(TCommitMode::Quiet);
  const int count = FSettings.RecentCount();
  for (int i = 0; i < TMainSettings::MaxRecentFiles; ++i) {
    RecentItems[i]->setVisible(i < count);
    // Each caption is made relative to the current folder.
    if (i < count) RecentItems[i]->setText(RecentItemCaption(i, FSettings.RecentFiles()[i], QDir::currentPath()));
  }
  // The separator shows only when there is at least one recent file.
  RecentSeparator->setVisible(count >= 1);
}

void TMainForm::FileNewClick() {
  // Any refusal, whether the commit, the save question or a child's close, keeps the current
  // project.
  if (!CommitEdits() || !QuerySaveChanges(*this) || !CloseAllChildren()) return;
  InstallProject(std::make_unique<TProgramData>(FTables), false);
  // A new project has no 3-D view, so its tools are hidden.
  if (FView3DOpen) Close3DView();
}

void TMainForm::FileOpenClick() {
  if (!CommitEdits() || !QuerySaveChanges(*this)) return;
  const QString file = AskOpenFileName();
  if (!file.isEmpty()) OpenFileName(file);
}

void TMainForm::FileSaveClick() {
  if (CommitEdits()) zavik::FileSave(*this);
}

void TMainForm::FileSaveAsClick() {
  if (CommitEdits()) zavik::FileSaveAs(*this);
}

void TMainForm::FileExitClick() { close(); }

void TMainForm::Show3DViewInFront() {
  if (!FDlgBlock) return;
  // Maximised where the area's windows are, as the Window menu's list
  // brings a window.
  const QMdiSubWindow* active = FArea->activeSubWindow();
  // The maximised state is read before BringToFront changes the active window.
  const bool maximised = active && active->isMaximized();
  BringToFront(FDlgBlock);
  if (auto* sub = qobject_cast<QMdiSubWindow*>(FDlgBlock->parentWidget()); sub && maximised) sub->showMaximized();
}

// Save Bitmap and Print Page take the 3-D view's picture: it comes to the
// front first, so that the user sees which window they save or print.
void TMainForm::SaveBitmapClick() {
  if (!FDlgBlock) return;
  Show3DViewInFront();
  FDlgBlock->SaveBitmapButtonClick();
}

void TMainForm::PageSetupClick() {
  if (FDlgBlock) FDlgBlock->PageSetupButtonClick();
}

void TMainForm::PrintPageClick() {
  if (!FDlgBlock) return;
  Show3DViewInFront();
  FDlgBlock->PrintButtonClick();
}

// Data menu -----------------------------------------------------------------

void TMainForm::DataMenuClick() {
  CommitEdits(TCommitMode::Quiet);
  // A foundation kind without a state leaves the data items' enabled states alone.
  const std::optional<TDataMenuState> system = DataMenuState(FProject->FoundationKind);
  const std::optional<TLoadingMenuState> loading = LoadingMenuState(FProject->LoadType);
  ApplyRules(DataMenu, {.System = system, .Loading = loading});
  if (system) {
    Sidesoilpilecap1->setText(system->SideSoilCaption);
    // The soil column table's rows are brought into line each time the menu opens with that item
    // offered.
    if (system->SoilColumnLayer) MatchSoilColumnRows(FTables);
  }
  CheckLoadingItem(loading);
}

void TMainForm::UpdatePileMenus() {
  const bool pile = PileItemsEnabled(FProject->FoundationKind);
  // Pile properties also need a wired window, unlike the two table items.
  PileProperties1->setEnabled(pile && Wired(CPileProperties));
  PileGroupArrangement1->setEnabled(pile);
  PileCoordinates1->setEnabled(pile);
}

void TMainForm::ApplyLoadingMenus() {
  const std::optional<TLoadingMenuState> s = LoadingMenuState(FProject->LoadType);
  if (!s) return;
  ApplyRules(DataMenu, {.Loading = s});
  CheckLoadingItem(s);
}

void TMainForm::CheckLoadingItem(const std::optional<TLoadingMenuState>& State) {
  if (!State) return;
  HarmonicLoading1->setChecked(State->Checked == TLoadType::Harmonic);
  TransientLoading1->setChecked(State->Checked == TLoadType::Transient);
  RandomLoading1->setChecked(State->Checked == TLoadType::Random);
}

void TMainForm::UpdateLoadingMenus(bool FromLoadName) {
  // Only the name of a project just read: once the user has chosen a load
  // type, a stored name does not take the choice back.
  if (FromLoadName) FProject->LoadType = LoadTypeFromName(FProject->LoadTypeName, FProject->LoadType);
  ApplyLoadingMenus();
  CloseOtherLoadingWindows();
}

void TMainForm::CloseOtherLoadingWindows() {
  // The loading-data window that edits the present load, if any, stays.
  TChildKind keep = ChildKinds;
  // If the load type is none of these, keep stays ChildKinds and all four windows close.
  switch (FProject->LoadType) {
    case TLoadType::Harmonic: keep = FProject->Quadratic ? Quad : Harmonic; break;
    case TLoadType::Transient: keep = Transient; break;
    case TLoadType::Random: keep = Random; break;
  }
  for (TChildKind kind : {Quad, Harmonic, Transient, Random})
    if (TChildForm* form = ChildWindow(kind); form && kind != keep) form->parentWidget()->close();
}

void TMainForm::DataTitleClick() { OpenChild(Title); }

void TMainForm::OptionsControlClick() { OpenChild(Options); }

void TMainForm::UnitsClick(TUnits Units) {
  // Every entry is in the project before its values are converted, once.
  if (!CommitEdits()) {
    // The action group has already checked the clicked item, so the checks are set back from the
    // project.
    ApplyUnitsChecks();
    return;
  }
  if (Units == FProject->Units) return;
  // Conversion emits UnitsConverted, which reloads every open window in the new system.
  FProject->ConvertUnits(Units);
  SetModified(true);
}

void TMainForm::ApplyUnitsChecks() {
  EnglishUnits->setChecked(FProject->Units == TUnits::English);
  SIUnits->setChecked(FProject->Units == TUnits::SI);
}

void TMainForm::LoadingClick(TLoadType LoadType) {
  if (!CommitEdits()) {
    // The checked load item is set back from the project, as in UnitsClick.
    ApplyLoadingMenus();
    return;
  }
  // The change is tested before the assignment, so choosing the same type leaves the project
  // unmodified.
  const bool changed = LoadType != FProject->LoadType;
  FProject->LoadType = LoadType;
  UpdateLoadingMenus(false);
  if (changed) SetModified(true);
}

void TMainForm::OptionofFoundationSystem1Click() { OpenChild(Layout); }

void TMainForm::OptionofFoundationShape1Click() { OpenChild(Shape); }

void TMainForm::FootingMassParameters1Click() { OpenChild(Massdata); }

void TMainForm::FoundationDimensionandConstants1Click() {
  // A system without a dimension window opens nothing.
  switch (DimensionWindow(FProject->FoundationKind)) {
    case TDimensionWindow::Foundations: OpenChild(Foundations); break;
    case TDimensionWindow::Multimat: OpenChild(Multimat); break;
    case TDimensionWindow::None: break;
  }
}

void TMainForm::FoundationLayer1Click() { FTables.MultiElement->Show(); }

void TMainForm::PilecapDimension1Click() { OpenChild(NCPileProperties); }

void TMainForm::PileCoordinates1Click() { FTables.Pilecoord->Show(); }

void TMainForm::PileProperties1Click() { OpenChild(CPileProperties); }

void TMainForm::PileGroupArrangement1Click() { FTables.PileData->Show(); }

void TMainForm::SoilLayerCoordinates1Click() {
  // The soil layer table opens only for a pile-group system.
  if (FProject->System().PileGroup) FTables.D->Show();
}

void TMainForm::SoilDataBelowFoundationTip1Click() { OpenChild(Tipsoil); }

void TMainForm::Sidesoilpilecap1Click() {
  // A foundation kind without a side-soil table opens nothing.
  if (TGridTable* table = SideSoilTable(FTables, FProject->FoundationKind)) table->Show();
}

void TMainForm::SoilLayerBelowFoundation1Click() { FTables.Multisoil->Show(); }

void TMainForm::Quadratic1Click() { ChooseHarmonicLoad(true); }

void TMainForm::NonQuadratic1Click() { ChooseHarmonicLoad(false); }

void TMainForm::ChooseHarmonicLoad(bool Quadratic) {
  if (!CommitEdits()) return;
  // The window opens before the flag changes. With a harmonic load, CloseOtherLoadingWindows then
  // keeps exactly this window and closes the other harmonic one.
  OpenChild(Quadratic ? Quad : Harmonic);
  if (FProject->Quadratic != Quadratic) SetModified(true);
  FProject->Quadratic = Quadratic;
  (Quadratic ? NonQuadratic1 : Quadratic1)->setChecked(false);
  CloseOtherLoadingWindows();
}

void TMainForm::TransientLoadingData1Click() { OpenChild(Transient); }

void TMainForm::RandomLoadingData1Click() { OpenChild(Random); }

// Computation menu ----------------------------------------------------------

void TMainForm::CompMenuClick() {
  CommitEdits(TCommitMode::Quiet);
  // Only the project's file name decides which computation items are offered.
  ApplyRules(CompMenu, {.Files = ComputationMenuState(FProject->FileName)});
}

void TMainForm::CompRunClick() {
  if (CommitEdits()) zavik::CompRun(*this, *FRun);
}

void TMainForm::RunStarted() {
  // The wait cursor stays until RunFinished restores it.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  FDlgRunAnalysis->ShowRunning();
}

void TMainForm::RunFinished(int Status, const QString& PlotFile, bool PlotFileWritten) {
  FDlgRunAnalysis->HideRunning();
  QApplication::restoreOverrideCursor();
  Guarded(this, [&] {
    const QString report = FRun->ReportFile();
    const TRunResult result =
        RunResult(Status, report, FProject->LoadType == TLoadType::Transient, FRun->FailureLines());
    if (!result.OfferReport)
      ShowInformation(this, result.Message);
    else if (AskOpenReport(result))
      OpenInEditor(report);
    // Only plot data of this run are its result, and none of a run that
    // could not write its files.
    FPlotDataLoaded =
        Status != int(TEngineStatus::FileFailed) && PlotFileWritten && LoadPlotFile(PlotFile);
    // The plots' origin is the run's end and the digest of the deck that was run, so later edits
    // show in the note.
    FPlotOrigin = {FRun->RunEnded(), FRun->DeckDigest()};
    UpdatePlotNote();
  });
}

bool TMainForm::AskOpenReport(const TRunResult& Result) {
  // The report is offered where there is more to read than that the run
  // completed: a run that did not complete, one with warned lines, or the
  // time history of a transient load.
  QMessageBox box(Result.Warning ? QMessageBox::Warning : QMessageBox::Information,
                  QApplication::applicationDisplayName(), MessageText(Result.Message), QMessageBox::Ok, this);
  QPushButton* open = box.addButton(QStringLiteral("&Open Report"), QMessageBox::ActionRole);
  // The default answer is Ok, so only a click on Open Report returns true.
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
  return box.clickedButton() == open;
}

void TMainForm::OpenInEditor(const QString& File) {
  // When the editor cannot be started, a message names the configured word processor.
  if (!StartTextEditor(FSettings.WordProcessor, File, *FLauncher))
    ShowInformation(this, EditorFailureMessage(FSettings.WordProcessor));
}

void TMainForm::CompInputClick() { OpenInEditor(FProject->FileName); }

// The run notes and the output text are side files of the project with their own endings.
void TMainForm::CompKernelClick() { OpenInEditor(SideFileName(FProject->FileName, QStringLiteral(".kqr"))); }

void TMainForm::CompOutputClick() { OpenInEditor(SideFileName(FProject->FileName, QStringLiteral(".kqo"))); }

// Graphics and views --------------------------------------------------------

void TMainForm::GraphicsMenuClick() {
  ApplyRules(GraphicsMenu,
             {.Plots = GraphicsMenuState(*FProject, FPlotDataLoaded, {FPlots.HasImpedances(), FPlots.HasResponse()})});
}

void TMainForm::FootingResponseAmplitudeDisplacement1Click() {
  if (CommitEdits()) FDlgAmpPlot->ShowModalFor(*FProject);
}

void TMainForm::ShowPlotOf(TGraphPlot& Plot) {
  if (CommitEdits()) ShowPlot(Plot, FArea);
}

void TMainForm::TopViewItemClick() {
  if (CommitEdits()) OpenView(FTopView);
}

void TMainForm::SideViewItemClick() {
  if (CommitEdits()) OpenView(FSideViewXZ);
}

void TMainForm::sideviewYZClick() {
  if (CommitEdits()) OpenView(FSideViewYZ);
}

void TMainForm::Open3DView() {
  if (!CommitEdits()) return;
  if (!Shown(FDlgBlock)) {
    // A new view is made only when none is shown. It brings its own tool-bar and Show-menu
    // actions, which replace the previous ones.
    FDlgBlock = new TDlgBlock(ProjectAccessor());
    connect(FDlgBlock, &TDlgBlock::ViewClosed, this, &TMainForm::Close3DView);
    connect(FDlgBlock, &TDlgBlock::CommandStarts, this, &TMainForm::Show3DViewInFront);
    // A view freed without its close (with its project) takes its tools along,
    // unless another one has been opened meanwhile.
    connect(FDlgBlock, &QObject::destroyed, this, [this, serial = ++F3DViewSerial] {
      // During destruction, or after a newer view has taken the serial, the tools are left alone.
      if (!FDestroying && serial == F3DViewSerial) Close3DView();
    });
    ToolBar->clear();
    for (QAction* a : FDlgBlock->ToolBarActions()) {
      // A null action in the view's list stands for a separator.
      if (a)
        ToolBar->addAction(a);
      else
        ToolBar->addSeparator();
    }
    Show3DMenu->clear();
    Show3DMenu->addActions(FDlgBlock->ShowMenuActions());
  }
  FView3DOpen = true;
  // Only the view's commands appear. PageSetup stays hidden.
  for (QAction* a : {ToolBar->toggleViewAction(), Show3DMenu->menuAction(), BitmapSeparator, SaveBitmap, PrintPage})
    a->setVisible(true);
  ToolBar->setVisible(true);
  // The view takes its share of the area that the tool bar leaves.
  if (!FDlgBlock->parentWidget()) {
    layout()->activate();
    AddChild(FDlgBlock, ViewSize());
  }
  BringToFront(FDlgBlock);
}

TDlgBlock* TMainForm::DlgBlock() const { return FDlgBlock; }

void TMainForm::Close3DView() {
  // The view itself is not closed here; only its tools and items are hidden.
  FView3DOpen = false;
  ToolBar->setVisible(false);
  for (QAction* a : {ToolBar->toggleViewAction(), Show3DMenu->menuAction(), BitmapSeparator, SaveBitmap, PrintPage})
    a->setVisible(false);
}

// Window and Help menus ------------------------------------------------------

void TMainForm::WindowMenuClick() {
  const QList<QMdiSubWindow*> children = FArea->subWindowList(QMdiArea::CreationOrder);
  for (int i = 0; i < MaxWindowItems; ++i) {
    WindowItems[i]->setVisible(i < children.size());
    // Ampersands in the titles are doubled so that they show as typed.
    if (i < children.size()) WindowItems[i]->setText(MenuText(children[i]->windowTitle()));
  }
  WindowListSeparator->setVisible(!children.isEmpty());
}

void TMainForm::WindowListItemClick(int Index) {
  const QList<QMdiSubWindow*> children = FArea->subWindowList(QMdiArea::CreationOrder);
  // The list is read again and the index checked, since windows may have closed after the menu
  // opened.
  if (Index < children.size()) BringToFront(children[Index]->widget());
}

void TMainForm::WindowCascadeClick() { CascadeWindows(FArea); }

void TMainForm::WindowArrangeClick() {
  // Minimised windows in rows along the bottom of the area, left to right.
  const QSize area = FArea->viewport()->size();
  // Example: in an area 500 wide, three minimised windows 200 by 30 go to x 0 and 200 on the
  // bottom row, and the third wraps to x 0 one row (30) higher.
  int x = 0, bottom = area.height(), rowHeight = 0;
  for (QMdiSubWindow* sub : FArea->subWindowList(QMdiArea::CreationOrder)) {
    if (!sub->isMinimized()) continue;
    const QSize size = sub->size();
    if (x > 0 && x + size.width() > area.width()) {
      x = 0;
      bottom -= rowHeight;
      rowHeight = 0;
    }
    sub->move(x, bottom - size.height());
    x += size.width();
    rowHeight = std::max(rowHeight, size.height());
  }
}

// The Help menu only commits the entry being typed, quietly.
void TMainForm::HelpMenuClick() { CommitEdits(TCommitMode::Quiet); }

void TMainForm::HelpAboutClick() { FAboutBox->exec(); }

}  // namespace zavik

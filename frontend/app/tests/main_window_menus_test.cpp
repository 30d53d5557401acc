// The main window's menus as the user sees them: every menu of the menu bar
// with its items in their order, their captions with the "&" of their
// accelerators, their shortcuts, separators and submenus, and which items a
// project enables and checks when each menu opens, for a new project and for
// every example with the plot data of its run beside it.
#include "ExampleRuns.h"
#include "MainWindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace zavik {
namespace {

// Opens a menu as a click does, so that it applies its rules, and closes it.
void Open(QMenu* Menu) {
  Menu->popup(QPoint(0, 0));
  Menu->hide();
}

// Every item of an open menu in its order, a submenu's after it (opened in
// turn), with how deep it stands. Items without a caption that are hidden
// (the recent files and the window list without entries) are left out, and
// those LeftOut names.
void Items(QMenu* Menu, int Depth, const std::function<bool(QAction*)>& LeftOut,
           std::vector<std::pair<QAction*, int>>& Found) {
  for (QAction* a : Menu->actions()) {
    if ((!a->isVisible() && a->text().isEmpty() && !a->isSeparator()) || LeftOut(a)) continue;
    Found.emplace_back(a, Depth);
    if (QMenu* sub = a->menu()) {
      Open(sub);
      Items(sub, Depth + 1, LeftOut, Found);
    }
  }
}

// The items of each menu of the bar, one a line under the menu's title, a
// submenu's indented under it: "----" a separator; a caption, its shortcut
// after " | ", then "(hidden)", "(off)", "[x]" checked or "[ ]" checkable.
QStringList MenuBarOutline(QMenuBar* Bar, const std::function<bool(QAction*)>& LeftOut) {
  QStringList lines;
  for (QAction* top : Bar->actions()) {
    lines << top->text() + (top->isVisible() ? QString() : QStringLiteral(" (hidden)"));
    Open(top->menu());
    std::vector<std::pair<QAction*, int>> items;
    Items(top->menu(), 1, LeftOut, items);
    for (auto [a, depth] : items) {
      QString line = QString(4 * depth, QLatin1Char(' ')) + (a->isSeparator() ? QStringLiteral("----") : a->text());
      if (!a->shortcut().isEmpty()) line += QStringLiteral(" | ") + a->shortcut().toString(QKeySequence::PortableText);
      if (!a->isVisible())
        line += QStringLiteral(" (hidden)");
      else if (!a->isEnabled())
        line += QStringLiteral(" (off)");
      if (a->isCheckable()) line += a->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
      lines << line;
    }
  }
  return lines;
}

// Of every menu shown that has any, as it opens, the items that are off and
// those that are checked: "&Data off: Pile Cap Shape/Dimension, ...;
// checked: ...".
QStringList MenuStates(QMenuBar* Bar, const std::function<bool(QAction*)>& LeftOut) {
  QStringList states;
  for (QAction* top : Bar->actions()) {
    if (!top->isVisible()) continue;
    Open(top->menu());
    std::vector<std::pair<QAction*, int>> items;
    Items(top->menu(), 1, LeftOut, items);
    QStringList off, checked;
    for (auto [a, depth] : items) {
      if (!a->isVisible() || a->isSeparator()) continue;
      if (!a->isEnabled()) off << a->text();
      if (a->isChecked()) checked << a->text();
    }
    if (off.isEmpty() && checked.isEmpty()) continue;
    QString state = top->text();
    if (!off.isEmpty()) state += QStringLiteral(" off: ") + off.join(QStringLiteral(", "));
    if (!checked.isEmpty()) state += QStringLiteral("; checked: ") + checked.join(QStringLiteral(", "));
    states << state;
  }
  return states;
}

// The menus of a new project, as they were recorded.
// clang-format off
const QStringList NewProjectMenus = {
  "&File",
  "    &New | Ctrl+N",
  "    &Open... | Ctrl+O",
  "    &Save | Ctrl+S",
  "    Save &As...",
  "    ---- (hidden)",
  "    ---- (hidden)",
  "    Save Bitmap (hidden)",
  "    Page Setup (hidden)",
  "    Print Page (hidden)",
  "    ----",
  "    E&xit",
  "&Data",
  "    &Title",
  "    &Units",
  "        &English Units (lbs, slug, ft) [ ]",
  "        &SI Units (kN, Mg, m) [x]",
  "    ----",
  "    Option of Foundation System",
  "    Option of Loading",
  "        Harmonic Loading [x]",
  "        Transient Loading [ ]",
  "        Random Loading [ ]",
  "    ----",
  "    Option of Foundation Shape",
  "    Pile Cap Shape/Dimension (off)",
  "    Footing Mass Parameters",
  "    Foundation Dimension and Constants",
  "    Foundation Layer (off)",
  "    Pile Cap Mass Properties (off)",
  "    Pile Coordinates (off)",
  "    &Pile Properties (off)",
  "    Pile Elements (off)",
  "    ----",
  "    Soil &Layer Data (off)",
  "    Soil Data Below Footing/PileTip",
  "    Side Soil of Fondation",
  "    Soil Column Layer (off)",
  "    ----",
  "    Harmonic Loading Data",
  "        Quadratic [ ]",
  "        NonQuadratic [x]",
  "    Transient Loading Data (off)",
  "    Random Loading Data (off)",
  "    ----",
  "    Control &Options...",
  "&Computation",
  "    &Run Analysis",
  "    ----",
  "    Edit I&nput Text (off)",
  "    Edit &Processor-Run Notes (off)",
  "    Edit &Output Text (off)",
  "&Graphics",
  "    &Translational Stiffness (Kxx, Kyy, Kww) (off)",
  "    Rotational Stiffness (Kppx, Kppy, Kzt) (off)",
  "    Translational Damping (Cxx, Cyy, Cww) (off)",
  "    Rotational Damping (Cppx, Cppy, Czt) (off)",
  "    ----",
  "    Footing Response Amplitude (Displacement) (off)",
  "    Footing Response Amplitude (Rotation) (off)",
  "    Interactive Footing Response Amplitude  (off)",
  "View Geometry",
  "    Top View",
  "    Side View (XZ-Plane)",
  "    Side View (YZ-Plane)",
  "    3D View",
  "&Window",
  "    &Cascade",
  "    &Arrange Icons",
  "    ---- (hidden)",
  "Show 3D View (hidden)",
  "&Help",
  "    &About...",
};
// clang-format on

// The Graphics items of plots added to the plots' table since the menus were
// recorded here: the table describes them, and a new plot changes no test.
std::function<bool(QAction*)> AddedPlotItems(TMainForm& W) {
  return [&W](QAction* A) {
    for (const TPlotDefinition& d : ResultPlotTable())
      if (d.MenuCaption && W.PlotItem(W.Plots().*d.Plot) == A)
        return !NewProjectMenus.contains(QStringLiteral("    ") + A->text() + QStringLiteral(" (off)"));
    return false;
  };
}

void ExpectLines(const QStringList& Actual, const QStringList& Expected) {
  for (qsizetype i = 0; i < std::max(Actual.size(), Expected.size()); ++i)
    EXPECT_EQ(Actual.value(i).toStdString(), Expected.value(i).toStdString()) << "line " << i + 1;
}

TEST_F(MainWindowTest, TheMenuBarOfANewProject) {
  ExpectLines(MenuBarOutline(W->menuBar(), AddedPlotItems(*W)), NewProjectMenus);
}

struct TExampleMenus {
  const char* Deck;
  QStringList States;
};

void PrintTo(const TExampleMenus& Row, std::ostream* Os) { *Os << Row.Deck; }

class ExampleMenus : public MainWindowTest, public ::testing::WithParamInterface<TExampleMenus> {};

// Opened where its run wrote its report and plot data.
TEST_P(ExampleMenus, EnableAndCheckTheItemsOfTheProject) {
  const TExampleRuns& runs = TExampleRuns::Get();
  ASSERT_TRUE(runs.Error.isEmpty()) << runs.Error.toStdString();
  W->OpenFileName(QFileInfo(runs.PlotFile(QLatin1String(GetParam().Deck))).dir().filePath(QLatin1String(GetParam().Deck)));
  ASSERT_TRUE(W->PlotDataLoaded());
  ExpectLines(MenuStates(W->menuBar(), AddedPlotItems(*W)), GetParam().States);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Decks, ExampleMenus, ::testing::Values(
  TExampleMenus{"half-space-harmonic.kqd", {
    "&Data off: Pile Cap Shape/Dimension, Foundation Layer, Pile Cap Mass Properties, Pile Coordinates, &Pile Properties, Pile Elements, Soil &Layer Data, Soil Column Layer, Transient Loading Data, Random Loading Data; checked: &SI Units (kN, Mg, m), Harmonic Loading, NonQuadratic",
    "&Computation off: Edit &Processor-Run Notes",
  }},
  TExampleMenus{"half-space-transient.kqd", {
    "&Data off: Pile Cap Shape/Dimension, Foundation Layer, Pile Cap Mass Properties, Pile Coordinates, &Pile Properties, Pile Elements, Soil &Layer Data, Soil Column Layer, Harmonic Loading Data, Random Loading Data; checked: &SI Units (kN, Mg, m), Transient Loading, NonQuadratic",
    "&Computation off: Edit &Processor-Run Notes",
    "&Graphics off: &Translational Stiffness (Kxx, Kyy, Kww), Rotational Stiffness (Kppx, Kppy, Kzt), Translational Damping (Cxx, Cyy, Cww), Rotational Damping (Cppx, Cppy, Czt), Footing Response Amplitude (Displacement), Footing Response Amplitude (Rotation), Interactive Footing Response Amplitude ",
  }},
  TExampleMenus{"half-space-random.kqd", {
    "&Data off: Pile Cap Shape/Dimension, Foundation Layer, Pile Cap Mass Properties, Pile Coordinates, &Pile Properties, Pile Elements, Soil &Layer Data, Soil Column Layer, Harmonic Loading Data, Transient Loading Data; checked: &SI Units (kN, Mg, m), Random Loading, NonQuadratic",
    "&Computation off: Edit &Processor-Run Notes",
    "&Graphics off: Footing Response Amplitude (Displacement), Footing Response Amplitude (Rotation), Interactive Footing Response Amplitude ",
  }},
  TExampleMenus{"stratum-rectangular.kqd", {
    "&Data off: Pile Cap Shape/Dimension, Foundation Layer, Pile Cap Mass Properties, Pile Coordinates, &Pile Properties, Pile Elements, Soil &Layer Data, Side Soil, Soil Column Layer, Transient Loading Data, Random Loading Data; checked: &SI Units (kN, Mg, m), Harmonic Loading, Quadratic",
    "&Computation off: Edit &Processor-Run Notes",
  }},
  TExampleMenus{"single-pile.kqd", {
    "&Data off: Option of Foundation Shape, Footing Mass Parameters, Foundation Dimension and Constants, Foundation Layer, Soil Column Layer, Transient Loading Data, Random Loading Data; checked: &SI Units (kN, Mg, m), Harmonic Loading, NonQuadratic",
    "&Computation off: Edit &Processor-Run Notes",
  }},
  TExampleMenus{"pile-group.kqd", {
    "&Data off: Option of Foundation Shape, Footing Mass Parameters, Foundation Dimension and Constants, Foundation Layer, Soil Column Layer, Transient Loading Data, Random Loading Data; checked: &SI Units (kN, Mg, m), Harmonic Loading, Quadratic",
    "&Computation off: Edit &Processor-Run Notes",
  }},
  TExampleMenus{"pile-group-interaction.kqd", {
    "&Data off: Option of Foundation Shape, Footing Mass Parameters, Foundation Dimension and Constants, Foundation Layer, Soil Column Layer, Transient Loading Data, Random Loading Data; checked: &SI Units (kN, Mg, m), Harmonic Loading, NonQuadratic",
    "&Computation off: Edit &Processor-Run Notes",
  }},
  TExampleMenus{"pile-group-battered.kqd", {
    "&Data off: Option of Foundation Shape, Footing Mass Parameters, Foundation Dimension and Constants, Foundation Layer, Soil Column Layer, Transient Loading Data, Random Loading Data; checked: &SI Units (kN, Mg, m), Harmonic Loading, NonQuadratic",
    "&Computation off: Edit &Processor-Run Notes",
  }},
  TExampleMenus{"multilayer-column.kqd", {
    "&Data off: Pile Cap Shape/Dimension, Pile Cap Mass Properties, Pile Coordinates, &Pile Properties, Pile Elements, Soil &Layer Data, Transient Loading Data, Random Loading Data; checked: &SI Units (kN, Mg, m), Harmonic Loading, NonQuadratic",
    "&Computation off: Edit &Processor-Run Notes",
  }},
  TExampleMenus{"no-matrix.kqd", {
    "&Data off: Pile Cap Shape/Dimension, Foundation Layer, Pile Cap Mass Properties, Pile Coordinates, &Pile Properties, Pile Elements, Soil &Layer Data, Soil Column Layer, Transient Loading Data, Random Loading Data; checked: &SI Units (kN, Mg, m), Harmonic Loading, NonQuadratic",
    "&Computation off: Edit &Processor-Run Notes",
    "&Graphics off: &Translational Stiffness (Kxx, Kyy, Kww), Rotational Stiffness (Kppx, Kppy, Kzt), Translational Damping (Cxx, Cyy, Cww), Rotational Damping (Cppx, Cppy, Czt)",
  }}
), [](const ::testing::TestParamInfo<TExampleMenus>& Info) {
  return QString::fromLatin1(Info.param.Deck).remove(QStringLiteral(".kqd")).remove(QLatin1Char('-')).toStdString();
});
// clang-format on

}  // namespace
}  // namespace zavik

// A new project of each foundation system, built as a newcomer builds it:
// File > New, then the Data menu's windows and tables with clicks and keys,
// giving only the values the system needs (no side soil beside a surface
// footing), saved and run on the engine built here: the run completes.
#include "MainWindowFixture.h"

#include "app/FoundationForms.h"
#include "app/LoadingForms.h"
#include "app/MassForms.h"
#include "app/SystemForms.h"
#include "core/AnalysisRun.h"
#include "core/ProjectColumns.h"
#include "core/ProjectNames.h"

#include <QComboBox>
#include <QPushButton>

#include <functional>
#include <initializer_list>
#include <utility>

namespace zavik {
namespace {

using testing::GridColumn;
using testing::TMessageCatcher;

// A row of a table as the user types it: the text of each cell, by column.
using TTypedRow = QList<std::pair<TColumnIndex, QString>>;

class NewProjectTest : public MenuUserTest {
public:
  TMainForm& Main() { return *W; }
  // The input window an item of the Data menu opens.
  template <class F>
  F* OpenWindow(QAction* Item) {
    Choose(W->DataMenu, Item);
    QMdiSubWindow* sub = W->MdiArea()->activeSubWindow();
    F* form = sub ? qobject_cast<F*>(sub->widget()) : nullptr;
    EXPECT_NE(form, nullptr) << Item->text().toStdString();
    return form;
  }
  // The user clicks into each box, types over its text, and closes the
  // window.
  template <class F>
  void Enter(QAction* Item, std::initializer_list<std::pair<TDataEdit* F::*, const char*>> Values) {
    if (F* form = TypeInto<F>(Item, Values)) CloseWindow(form);
  }
  // The same, leaving the window open.
  template <class F>
  F* TypeInto(QAction* Item, std::initializer_list<std::pair<TDataEdit* F::*, const char*>> Values) {
    F* form = OpenWindow<F>(Item);
    if (!form) return nullptr;
    for (const auto& [box, text] : Values) {
      QTest::mouseClick(form->*box, Qt::LeftButton);
      Type(QLatin1String(text));
    }
    return form;
  }
  void CloseWindow(QWidget* Form) {
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(Form->parentWidget())->close());
    Pause();
  }
  // The user opens a table from its menu item, adds the rows it lacks with
  // Add Row, types every cell given (a click on it, the text, Return) and
  // closes the window.
  void FillTable(QAction* Item, TGridTable* Table, const QList<TTypedRow>& Rows) {
    Choose(W->DataMenu, Item);
    TTableForm* form = FormOf(Table);
    ASSERT_NE(form, nullptr) << Item->text().toStdString();
    while (Table->RowCount() < Rows.size()) {
      QTest::mouseClick(form->BtnAdd(), Qt::LeftButton);
      Pause();
    }
    for (int r = 0; r < Rows.size(); ++r)
      for (const auto& [column, text] : Rows[r]) {
        const bool current =
            form->Grid()->currentIndex() == form->Grid()->model()->index(r, GridColumn(Table, column));
        ClickCell(form, r, column);
        // A click on the current cell opens its editor once it is no double click.
        if (current) QTest::qWait(QApplication::doubleClickInterval() + 50);
        Type(text);
        QTest::keyClick(Focused(), Qt::Key_Return);
        Pause();
      }
    for (int r = 0; r < Rows.size(); ++r)
      for (const auto& [column, text] : Rows[r])
        EXPECT_EQ(CellOf(Table, column, r)->GetText(), text) << Table->Caption().toStdString();
    CloseWindow(form);
  }
  // An item of a choice box, chosen by its first letter.
  void ChooseItem(QComboBox* Box, const char* Letter) {
    Box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Box, QLatin1String(Letter));
    Pause();
  }
  // The foundation system, chosen in its window by its first letter.
  void ChooseSystem(const char* Letter) {
    auto* layout = OpenWindow<TfrmLayout>(W->OptionofFoundationSystem1);
    ASSERT_NE(layout, nullptr);
    ChooseItem(layout->ComboBox1, Letter);
    CloseWindow(layout);
  }

  // File > New, and the system chosen.
  void NewProject(const char* System) {
    Choose(W->FileMenu, W->FileNew);
    ChooseSystem(System);
  }
  // File > Save As, under the name Deck.
  void SaveAs(const QString& Deck) {
    TModalDriver driver;
    driver.Then([&](QWidget* Dialog) { zavik::Choose(Dialog, Deck); });
    Choose(W->FileMenu, W->FileSaveAs);
    ASSERT_TRUE(driver.Done());
    ASSERT_EQ(W->Project().FileName, Deck);
  }
};

// What a newcomer types for each part of the foundation. Every system has a
// plan (4 by 3), a mass, the soil below it and a vertical harmonic load.
using S = TfrmShape;
using M = TfrmMassdata;
using N = TfrmNCPileProperties;
using P = TfrmCPileProperties;
using U = TfrmMultimat;
using F = TfrmFoundations;
using B = TfrmTipsoil;
using H = Tfrmharmonic;

void Plan(NewProjectTest& T, QAction* Item) { T.Enter<S>(Item, {{&S::DataEdit2, "4"}, {&S::DataEdit3, "3"}}); }
void FootingMass(NewProjectTest& T) {
  T.Enter<M>(T.Main().FootingMassParameters1,
             {{&M::DataEdit1, "100"}, {&M::DataEdit2, "175"}, {&M::DataEdit3, "175"}, {&M::DataEdit4, "312.5"}});
}
void SoilBelow(NewProjectTest& T, const char* Vs) {
  T.Enter<B>(T.Main().SoilDataBelowFoundationTip1,
             {{&B::DataEdit1, Vs}, {&B::DataEdit2, "18"}, {&B::DataEdit3, "0.33"}, {&B::DataEdit4, "0.05"}});
}
void HarmonicLoad(NewProjectTest& T) {
  T.Enter<H>(T.Main().NonQuadratic1,
             {{&H::DataEdit1, "20"}, {&H::DataEdit2, "1"}, {&H::DataEdit3, "1"}, {&H::DataEdit6, "50"}});
}

// A pile element or a layer of a multilayer foundation: its length, radii,
// area, second moments and, in the column Torsion, its torsional constant.
template <class C>
TTypedRow Element(C Torsion, const char* Length, const char* Radius, const char* Area, const char* I, const char* J) {
  return {{C::Length, Length}, {C::RadiusX, Radius}, {C::RadiusY, Radius}, {C::Area, Area},
          {C::InertiaX, I},    {C::InertiaY, I},     {Torsion, J}};
}
// A soil layer of the piles or of a multilayer foundation: its shear-wave
// velocity, unit weight, Poisson's ratio, material damping and the shear
// modulus ratio of its weakened zone (the table's hint suggests 0.25 to 0.5
// for a machine foundation).
template <class C>
TTypedRow Soil(const char* Vs, const char* Gamma, const char* Nu, const char* D, const char* Ratio) {
  return {{C::ShearVelocity, Vs}, {C::UnitWeight, Gamma}, {C::Poisson, Nu}, {C::Damping, D},
          {C::WeakZoneModulusRatio, Ratio}};
}

// A footing on the surface of a half-space: its side soil is never opened.
void HalfSpace(NewProjectTest& T) {
  Plan(T, T.Main().OptionofFoundationShape1);
  FootingMass(T);
  SoilBelow(T, "250");
}

// A footing on a stratum 8 deep over bed rock.
void Stratum(NewProjectTest& T) {
  Plan(T, T.Main().OptionofFoundationShape1);
  FootingMass(T);
  T.Enter<F>(T.Main().FoundationDimensionandConstants1, {{&F::DataEdit5, "8"}});
  SoilBelow(T, "250");
}

// Two piles 12 long under a cap, in one layer of soil.
void PileGroup(NewProjectTest& T) {
  TMainForm& W = T.Main();
  TProjectTables& Tables = W.Tables();
  Plan(T, W.PileCapShapeDimension1);
  T.Enter<N>(W.PilecapDimension1,
             {{&N::DataEdit5, "60"}, {&N::DataEdit6, "50"}, {&N::DataEdit7, "50"}, {&N::DataEdit8, "90"}});
  T.FillTable(W.PileCoordinates1, Tables.Pilecoord, {{{TPilecoordColumn::X, "-1"}}, {{TPilecoordColumn::X, "1"}}});
  auto* pile = T.TypeInto<P>(W.PileProperties1, {{&P::DataEdit4, "24"}, {&P::DataEdit5, "0.25"},
                                                {&P::DataEdit6, "0.01"}, {&P::DataEdit7, "30000000"},
                                                {&P::DataEdit8, "12"}, {&P::DataEdit9, "1.334"}});
  // Without the interaction of the two piles, whose factors at this spacing
  // are beyond their range at some frequencies.
  T.ChooseItem(pile->ComboBox3, "N");
  T.CloseWindow(pile);
  T.FillTable(W.PileGroupArrangement1, Tables.PileData,
              {Element(TPileDataColumn::PolarInertia, "12", "0.3", "0.28274334", "0.0063617251", "0.01272345")});
  T.FillTable(W.SoilLayerCoordinates1, Tables.D, {Soil<TDColumn>("150", "17", "0.4", "0.05", "0.5")});
  SoilBelow(T, "350");
}

// A foundation of two layers: the upper in side soil, the lower in a soil
// column.
void Multilayer(NewProjectTest& T) {
  TMainForm& W = T.Main();
  TProjectTables& Tables = W.Tables();
  Plan(T, W.OptionofFoundationShape1);
  FootingMass(T);
  T.Enter<U>(W.FoundationDimensionandConstants1,
             {{&U::DataEdit4, "20"}, {&U::DataEdit5, "0.3"}, {&U::DataEdit6, "0.03"}, {&U::DataEdit7, "400000"},
              {&U::DataEdit8, "2.4"}, {&U::DataEdit9, "0.85"}});
  const TTypedRow layer =
      Element(TMultiElementColumn::TorsionalCoefficient, "1.2", "1.5", "7.0685835", "3.9760782", "7.9521564");
  T.FillTable(W.FoundationLayer1, Tables.MultiElement, {layer, layer});
  T.FillTable(W.Sidesoilpilecap1, Tables.D, {Soil<TDColumn>("150", "17", "0.35", "0.05", "0.5")});
  T.FillTable(W.SoilLayerBelowFoundation1, Tables.Multisoil,
              {Soil<TMultisoilColumn>("200", "18", "0.33", "0.04", "1.5")});
  SoilBelow(T, "300");
}

struct NewProjectCase {
  const char* Name;
  const char* System;  // the letter typed into the system's choice
  void (*Enter)(NewProjectTest&);
};

void PrintTo(const NewProjectCase& C, std::ostream* Os) { *Os << C.Name; }

class NewSystemTest : public NewProjectTest, public ::testing::WithParamInterface<NewProjectCase> {};

TEST_P(NewSystemTest, BuiltThroughItsWindowsRunsToCompletion) {
  const NewProjectCase& c = GetParam();
  NewProject(c.System);
  c.Enter(*this);
  HarmonicLoad(*this);
  SaveAs(Dir.filePath(QStringLiteral("new.kqd")));
  TMessageCatcher messages;
  RunAnalysis(messages);
  EXPECT_EQ(messages.Texts(), QStringList{TAnalysisRun::CompletedMessage}) << Read(W->Project().FileName).toStdString();
  EXPECT_TRUE(W->PlotDataLoaded());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Systems, NewSystemTest, ::testing::Values(
  NewProjectCase{"HalfSpace",  "H", HalfSpace},
  NewProjectCase{"Stratum",    "S", Stratum},
  NewProjectCase{"Pile",       "P", PileGroup},
  NewProjectCase{"Multilayer", "M", Multilayer}),
  [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

// The side soil of the cap typed, and a row added below it that the user
// left empty: the project runs with the side soil it has (the empty row is
// no layer), and reads back with both rows.
TEST_F(NewProjectTest, ACapSideSoilWithAnEmptyLastRowRunsAndReadsBack) {
  NewProject("P");
  PileGroup(*this);
  TGridTable* side = W->Tables().pilecapsoil;
  using C = TPilecapsoilColumn;
  FillTable(W->Sidesoilpilecap1, side,
            {{{C::Thickness, "0.8"}, {C::ShearVelocity, "110"}, {C::UnitWeight, "16.5"}, {C::Poisson, "0.35"},
              {C::Damping, "0.05"}},
             {}});
  HarmonicLoad(*this);
  const QString deck = Dir.filePath(QStringLiteral("cap.kqd"));
  SaveAs(deck);
  TMessageCatcher messages;
  RunAnalysis(messages);
  EXPECT_EQ(messages.Texts(), QStringList{TAnalysisRun::CompletedMessage}) << Read(deck).toStdString();
  EXPECT_TRUE(Read(SideFileName(deck, QStringLiteral(".kqo"))).contains(" NUMBER OF SIDE LAYERS  -    2"));

  W->OpenFileName(deck);
  ASSERT_EQ(side->RowCount(), 2);
  EXPECT_EQ(CellOf(side, C::ShearVelocity, 0)->GetText(), QStringLiteral("110"));
  EXPECT_EQ(CellOf(side, C::Thickness, 1)->GetText(), QStringLiteral("0"));
}

}  // namespace
}  // namespace zavik

// The plot window driven as a user drives it: rubber-band zoom, right-click
// re-centring, the caption read-out, the legend, the Plot menu and its
// dialogs, printing to a PDF file and saving a bitmap.
#include "ModalDriver.h"

#include "controls/DataEdit.h"
#include "controls/PageSettings.h"
#include "plots/PlotDialogs.h"
#include "plots/PlotForm.h"
#include "plots/PlotPainter.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zavik {
namespace {

// Curves Y = level over X = 0 .. 40: X from 0 to 40, Y from 0 to 4.
void Fill(TGraphPlot& Plot, int Curves) {
  // Fill sets every field before the test opens a window on the plot, so the form sees caption,
  // axis side and points from the start.
  Plot.XOnTop = false;
  Plot.Caption = QStringLiteral("Test Plot");
  // Both counts are set before any Point(i, j) is written, so indices 0 to Curves - 1 and 0 to 40
  // exist for the loop below.
  Plot.SetLineCount(Curves);
  Plot.SetPointCount(41);
  // Curve i sits flat at Y = 1 + 2.5 * i / Curves: with 3 curves the levels are 1, about 1.83 and
  // about 2.67; with 25 the top one is 1 + 2.5 * 24 / 25 = 3.4, so no level reaches 3.5.
  for (int i = 0; i < Curves; ++i)
    for (int j = 0; j <= 40; ++j) Plot.Point(i, j) = {static_cast<long double>(j), 1 + 2.5L * i / Curves};
  // Raising this one point gives every fill the same highest Y of 4 whatever the curve count, and
  // puts a point at the graph's top-right corner (X 40, Y 4).
  Plot.Point(0, 40).Y = 4;
}

// Fixture that opens one TPlotForm on its own TGraphPlot and answers the form's modal dialogs
// through Driver; a test calls Open, or Fill and then Show, before it touches Form.
class PlotFormTest : public ::testing::Test {
protected:
  // Three curves unless a test asks for more, as the twenty-five-curve test does.
  void Open(int Curves = 3) {
    Fill(Plot, Curves);
    Show();
  }
  void Show() {
    // Form is a raw pointer; the window deletes itself when closed, and TearDown deletes it
    // through the plot.
    Form = new TPlotForm(Plot);
    Form->setAttribute(Qt::WA_DeleteOnClose);
    // The plot keeps a link to its window, which TearDown uses to delete it.
    Plot.PlotWindow = Form;
    Form->resize(800, 600);
    Form->show();
    // An ASSERT failing in this helper ends only Show; the test that called it carries on, with
    // the failure recorded.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
    // Handles the events queued by resize and show, so Layout() and the legend's geometry match
    // the 800 x 600 window before the test reads them.
    QApplication::processEvents();
  }
  // Runs before the member Plot is destroyed, so the plot's link to its window can still be read
  // here.
  void TearDown() override { delete Plot.PlotWindow.data(); }

  // Maps a world point to canvas pixels through the current layout and the first range, so a point
  // taken before a zoom lands elsewhere after it.
  QPoint Pixel(long double X, long double Y) const {
    return WorldToScreen(Form->Layout().Plot, Form->Ranges()[0], false, X, Y);
  }
  // Compares the whole action text, ampersand mnemonic included; gives nullptr when no item
  // matches.
  QAction* MenuItem(QMenu* Menu, const QString& Text) const {
    for (QAction* a : Menu->actions())
      if (a->text() == Text) return a;
    return nullptr;
  }

  // Owned by the fixture and shared with the form, so tests can change the plot and read back what
  // the form wrote into it.
  TGraphPlot Plot;
  TPlotForm* Form = nullptr;
  // Holds the steps queued with Then and ThenMessage; each answers the next modal dialog or
  // message that opens, in the order queued.
  TModalDriver Driver;
};

TEST_F(PlotFormTest, OpensOnTheAutoscaledRangesWithTheLegendInTheCorner) {
  Open();
  // The autoscaled home range for the Fill data: X 0 to 40, Y 0 to 4; before any zoom the shown
  // range equals it.
  EXPECT_EQ(Form->Ranges()[0], (TPlotRange{0, 40, 0, 4}));
  EXPECT_EQ(Form->HomeRanges()[0], Form->Ranges()[0]);
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Test Plot"));
  ASSERT_EQ(Form->Legend()->count(), 3);
  // Default curve names count from 1, so item 2 reads "Curve #3".
  EXPECT_EQ(Form->Legend()->item(2)->text(), QStringLiteral("Curve #3"));
  const QRect legend = Form->Legend()->geometry();
  // The legend starts with its bottom-right corner on the graph's bottom-right corner.
  EXPECT_EQ(legend.right(), Form->Layout().Plot.Right);
  EXPECT_EQ(legend.bottom(), Form->Layout().Plot.Bottom);
  EXPECT_EQ(Form->CurveItems().size(), 3);
}

TEST_F(PlotFormTest, RubberBandZoomsAndAClickOrAFlatBandDoesNot) {
  Open();
  QWidget* canvas = Form->Canvas();
  const TPlotRange home = Form->Ranges()[0];
  // A click with no drag leaves the range alone.
  QTest::mouseClick(canvas, Qt::LeftButton, {}, Pixel(10, 1));
  EXPECT_EQ(Form->Ranges()[0], home);
  // Both ends have Y = 1, so this band is flat, one pixel row high, and is ignored as well.
  QTest::mousePress(canvas, Qt::LeftButton, {}, Pixel(10, 1));
  QTest::mouseMove(canvas, Pixel(30, 1));
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, Pixel(30, 1));
  EXPECT_EQ(Form->Ranges()[0], home);  // one pixel row

  // A band from (10, 1) to (30, 3); the tolerances below allow for the ends rounding to whole
  // pixels.
  const QPoint a = Pixel(10, 1), b = Pixel(30, 3);
  QTest::mousePress(canvas, Qt::LeftButton, {}, a);
  QTest::mouseMove(canvas, b);
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, b);
  const TPlotRange z = Form->Ranges()[0];
  EXPECT_NEAR(double(z.Xmin), 10, 0.1);
  EXPECT_NEAR(double(z.Xmax), 30, 0.1);
  EXPECT_NEAR(double(z.Ymin), 1, 0.02);
  EXPECT_NEAR(double(z.Ymax), 3, 0.02);

  // A band of a few pixels at the left edge: a twentieth of the home span,
  // pushed inside.
  QTest::mousePress(canvas, Qt::LeftButton, {}, Pixel(10, 1) );
  // The extra pixel upwards keeps the band more than one row high even if 0.02 in Y rounds to no
  // row, so it is not taken for the flat band above.
  QTest::mouseMove(canvas, Pixel(10.2L, 1.02L) + QPoint(0, -1));
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, Pixel(10.2L, 1.02L) + QPoint(0, -1));
  // A twentieth of the home spans: 40 / 20 = 2 in X and 4 / 20 = 0.2 in Y; the tight tolerance
  // shows the spans are set exactly, not from pixels.
  EXPECT_NEAR(double(Form->Ranges()[0].Xmax - Form->Ranges()[0].Xmin), 2, 1e-9);
  EXPECT_NEAR(double(Form->Ranges()[0].Ymax - Form->Ranges()[0].Ymin), 0.2, 1e-9);
}

TEST_F(PlotFormTest, RightClickDoublesTheSpanUpToTheHomeRange) {
  Open();
  QWidget* canvas = Form->Canvas();
  // Zooms to about X 18 to 22 and Y 1.8 to 2.2, a span of about 4 in X.
  const QPoint a = Pixel(18, 1.8L), b = Pixel(22, 2.2L);
  QTest::mousePress(canvas, Qt::LeftButton, {}, a);
  QTest::mouseMove(canvas, b);
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, b);
  const TPlotRange z = Form->Ranges()[0];
  // One right-click doubles the span around the clicked point: about 4 becomes about 8.
  QTest::mouseClick(canvas, Qt::RightButton, {}, Pixel(20, 2));
  EXPECT_NEAR(double(Form->Ranges()[0].Xmax - Form->Ranges()[0].Xmin), double(2 * (z.Xmax - z.Xmin)), 1e-9);
  // Near the top-right corner of the graph each time.
  const TPlotRect& R = Form->Layout().Plot;
  // The spans go about 8, 16, 32 and then would reach 64, past the home span of 40; the range must
  // end as the home range exactly, even when centred near the corner.
  for (int i = 0; i < 4; ++i) QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(R.Right - 2, R.Top + 2));
  const TPlotRange r = Form->Ranges()[0];
  // On failure prints the four limits, since the range itself is not printable.
  EXPECT_EQ(r, Form->HomeRanges()[0]) << double(r.Xmin) << " " << double(r.Xmax) << " " << double(r.Ymin) << " "
                                      << double(r.Ymax);
}

TEST_F(PlotFormTest, CaptionReadsOutTheWorldPointClampedIntoTheGraph) {
  Open();
  const TPlotRect& R = Form->Layout().Plot;
  // At the graph's top-right pixel the caption shows the range's top-right limits, X 40 and Y 4.
  QTest::mouseMove(Form->Canvas(), QPoint(R.Right, R.Top));
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Test Plot X: 40 Y: 4"));
  // Twenty pixels beyond the bottom-left corner the read-out stays at the range's lower limits, 0
  // and 0, rather than going past them.
  QTest::mouseMove(Form->Canvas(), QPoint(R.Left - 20, R.Bottom + 20));
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Test Plot X: 0 Y: 0"));
}

TEST_F(PlotFormTest, LegendIsDraggedInsideTheWindowAndDoubleClickHidesACurve) {
  Open();
  QWidget* viewport = Form->Legend()->viewport();
  const QPoint start = Form->Legend()->pos();
  // Press and move are in viewport coordinates; moving from (5, 5) to (-95, -45) should carry the
  // legend by (-100, -50).
  QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(viewport, QPoint(-95, -45));
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(-95, -45));
  EXPECT_EQ(Form->Legend()->pos(), start - QPoint(100, 50));
  QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(5, 5));
  // A drag far past the window's top-left stops the legend at (0, 0).
  QTest::mouseMove(viewport, QPoint(-5000, -5000));
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(-5000, -5000));
  EXPECT_EQ(Form->Legend()->pos(), QPoint(0, 0));

  const QRect second = Form->Legend()->visualItemRect(Form->Legend()->item(1));
  // A double-click on the second entry hides curve 1 and unchecks its menu item; triggering the
  // item shows the curve again.
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, second.center());
  EXPECT_FALSE(Plot.Line(1).Shown);
  EXPECT_FALSE(Form->CurveItems()[1]->isChecked());
  Form->CurveItems()[1]->trigger();
  EXPECT_TRUE(Plot.Line(1).Shown);
}

// The legend stays by its corner of the graph through a window too small
// for it and back, and wherever the user put it.
TEST_F(PlotFormTest, TheLegendKeepsItsCornerWhenTheWindowChangesSize) {
  Open();
  auto resized = [&](int W, int H) {
    // The window is resized and the events handled before the legend's geometry is read.
    Form->resize(W, H);
    QApplication::processEvents();
    return Form->Legend()->geometry();
  };
  // In a window too small for it the legend lies inside as far as it can,
  // never at a negative position.
  auto expectInside = [&](const QRect& Legend) {
    // Never at a negative position; where it cannot fit, it lies against the left or top edge.
    EXPECT_GE(Legend.left(), 0);
    EXPECT_GE(Legend.top(), 0);
    EXPECT_TRUE(Legend.right() < Form->Canvas()->width() || Legend.left() == 0);
    EXPECT_TRUE(Legend.bottom() < Form->Canvas()->height() || Legend.top() == 0);
  };
  // The opening size, to return to after each resize.
  const QSize full = Form->size();
  // 120 x 45 is smaller than the legend needs.
  expectInside(resized(120, 45));
  // Back at full size the legend returns to the bottom-right corner of the graph.
  QRect legend = resized(full.width(), full.height());
  EXPECT_EQ(legend.right(), Form->Layout().Plot.Right);
  EXPECT_EQ(legend.bottom(), Form->Layout().Plot.Bottom);

  // Dragged to 20 right of and 10 below the graph's top-left corner, it
  // keeps that place; when the window grows, the bottom-right corner moves
  // and the legend does not.
  QWidget* viewport = Form->Legend()->viewport();
  // Twenty pixels right of and ten below the graph's top-left corner.
  const QPoint target(Form->Layout().Plot.Left + 20, Form->Layout().Plot.Top + 10);
  const QPoint grab(5, 5);
  QTest::mousePress(viewport, Qt::LeftButton, {}, grab);
  // The move is target - legend.topLeft() past the grab point, so the legend's top-left lands on
  // target: from a top-left at (600, 400) and a target of (80, 40) the mouse goes to (5, 5) +
  // (-520, -360).
  QTest::mouseMove(viewport, grab + target - legend.topLeft());
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, grab + target - legend.topLeft());
  // ASSERT, since every later check compares against target.
  ASSERT_EQ(Form->Legend()->pos(), target);
  EXPECT_EQ(resized(full.width() + 300, full.height() + 200).topLeft(), target);
  // Squeezed to 120 x 45 it still lies inside; restored, it is back at target, so the squeeze does
  // not lose the user's place.
  expectInside(resized(120, 45));
  EXPECT_EQ(resized(full.width(), full.height()).topLeft(), target);

  // The font size lays the window out as it opened: the corner again.
  MenuItem(Form->FontSize1, QStringLiteral("&Default"))->trigger();
  legend = Form->Legend()->geometry();
  EXPECT_EQ(legend.right(), Form->Layout().Plot.Right);
  EXPECT_EQ(legend.bottom(), Form->Layout().Plot.Bottom);
}

// Curves along the bottom of the graph: the legend opens in the top-right
// corner, where it hides none, goes back to the bottom-right one when they
// are hidden, and, once the user has put it somewhere, stays there.
TEST_F(PlotFormTest, TheLegendStandsWhereItHidesNoCurve) {
  // All three curves lie low, at Y 0.1, 0.2 and 0.3, under the bottom-right corner where the
  // legend would go.
  Fill(Plot, 3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j <= 40; ++j) Plot.Point(i, j).Y = 0.1L * (i + 1);
  // One raised point on curve 2 sets the top of the range to 4.
  Plot.Point(2, 20).Y = 4;  // Y from 0 to 4
  Show();
  const TPlotRect& R = Form->Layout().Plot;
  QRect legend = Form->Legend()->geometry();
  // The legend opens by the top-right corner, off the curves.
  EXPECT_EQ(legend.right(), R.Right);
  EXPECT_EQ(legend.top(), R.Top);
  // Triggering every curve item hides all three; with nothing left to cover, the legend goes back
  // to the bottom-right corner.
  for (QAction* item : Form->CurveItems()) item->trigger();
  legend = Form->Legend()->geometry();
  EXPECT_EQ(legend.right(), R.Right);
  EXPECT_EQ(legend.bottom(), R.Bottom);
  // Shown again, the curves send it back to the top.
  for (QAction* item : Form->CurveItems()) item->trigger();
  EXPECT_EQ(Form->Legend()->geometry().top(), R.Top);

  QWidget* viewport = Form->Legend()->viewport();
  const QPoint before = Form->Legend()->pos();
  // Moves the legend by (-300, 100), as the grab point goes from (5, 5) to (-295, 105).
  QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(viewport, QPoint(-295, 105));
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(-295, 105));
  const QPoint put = Form->Legend()->pos();
  EXPECT_EQ(put, before + QPoint(-300, 100));
  // Once placed by the user, hiding a curve no longer moves it.
  Form->CurveItems()[0]->trigger();
  EXPECT_EQ(Form->Legend()->pos(), put);
  // Laid out as it opened, it finds its own place again.
  MenuItem(Form->FontSize1, QStringLiteral("&Default"))->trigger();
  EXPECT_EQ(Form->Legend()->geometry().top(), R.Top);
}

TEST_F(PlotFormTest, ShowLegendAndShowMarkersItems) {
  Open();
  ASSERT_TRUE(Form->ShowLegend1->isVisible());
  // Clears Plot.ShowLegend and hides the legend; a second trigger shows it again.
  Form->ShowLegend1->trigger();
  EXPECT_FALSE(Plot.ShowLegend);
  EXPECT_FALSE(Form->Legend()->isVisible());
  Form->ShowLegend1->trigger();
  EXPECT_TRUE(Form->Legend()->isVisible());

  // The text is matched character for character with the menu's label, so it must stay in step
  // with that label.
  QAction* three = MenuItem(Form->ShowMarkers1, QStringLiteral("Every &3 Incrments"));
  ASSERT_NE(three, nullptr);
  three->trigger();
  EXPECT_EQ(Plot.Markers, 3);
  MenuItem(Form->ShowMarkers1, QStringLiteral("&Never"))->trigger();
  EXPECT_EQ(Plot.Markers, 0);
  // Emitting aboutToShow refreshes the check marks from Plot.Markers: after Markers became 0,
  // "&Never" is checked and the every-3 item is not.
  emit Form->ShowMarkers1->aboutToShow();
  EXPECT_TRUE(MenuItem(Form->ShowMarkers1, QStringLiteral("&Never"))->isChecked());
  EXPECT_FALSE(three->isChecked());

  // Twice the default font size gives SizeFont 20 and a text height of 28 in the layout.
  MenuItem(Form->FontSize1, QStringLiteral("2 * Default"))->trigger();
  EXPECT_EQ(Plot.SizeFont, 20);
  EXPECT_EQ(Form->Layout().TextHeight, 28);
  MenuItem(Form->LineWidth1, QStringLiteral("4 * Default"))->trigger();
  EXPECT_EQ(Plot.WidthLine, 4);
}

TEST_F(PlotFormTest, TwentyFiveCurvesOpenWithTwentyActiveAndActivateAllGivesThemAll) {
  // Of 25 curves only the first 20 open active, so the legend and the curve items have 20 entries
  // and Line(20), the 21st, is inactive.
  Open(25);
  EXPECT_EQ(Form->Legend()->count(), 20);
  EXPECT_EQ(Form->CurveItems().size(), 20);
  EXPECT_FALSE(Plot.Line(20).Active);
  // Queued before the trigger; the driver runs it once the Active Curves dialog is open as a modal
  // dialog.
  Driver.Then([](QWidget* W) {
    auto* d = qobject_cast<TfrmActiveLines*>(W);
    ASSERT_NE(d, nullptr);
    // Inactive rows read " no  :" followed by the curve name.
    EXPECT_EQ(d->lbLines->item(20)->text(), QStringLiteral(" no  :    Curve #21"));
    d->btnActivateAll->click();
    d->btnOK->click();
  });
  // Returns only after the dialog has closed, so the checks below see the new state.
  Form->ActiveCurves1->trigger();
  // True when every queued step has run.
  EXPECT_TRUE(Driver.Done());
  EXPECT_EQ(Form->Legend()->count(), 25);
  EXPECT_EQ(Form->CurveItems().size(), 25);
  EXPECT_EQ(Form->CurveItems()[24]->text(), QStringLiteral("Curve #25"));
}

TEST_F(PlotFormTest, DeactivateAllLeavesAnEmptyLegend) {
  Open();
  Driver.Then([](QWidget* W) {
    auto* d = qobject_cast<TfrmActiveLines*>(W);
    ASSERT_NE(d, nullptr);
    d->btnDeactivateAll->click();
    d->btnOK->click();
  });
  Form->ActiveCurves1->trigger();
  // With every curve deactivated the legend is empty and no curve items remain.
  EXPECT_EQ(Form->Legend()->count(), 0);
  EXPECT_TRUE(Form->CurveItems().isEmpty());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Plot.Line(i).Active);
}

TEST_F(PlotFormTest, GraphTitleGoesOnTopAndTheGraphMakesRoom) {
  Open();
  const int top = Form->Layout().Plot.Top;
  Driver.Then([](QWidget* W) {
    auto* d = qobject_cast<TfrmGraphCaption*>(W);
    ASSERT_NE(d, nullptr);
    // The dialog opens with the bottom position chosen.
    EXPECT_TRUE(d->rbBottom->isChecked());
    d->edtCaption->setText(QStringLiteral("Run 3"));
    d->rbTop->setChecked(true);
    d->btnOK->click();
  });
  Form->GraphTitle1->trigger();
  EXPECT_EQ(Plot.GraphTitle, QStringLiteral("Run 3"));
  EXPECT_TRUE(Plot.TitleOnTop);
  // A title on top pushes the graph's top edge down.
  EXPECT_GT(Form->Layout().Plot.Top, top);
}

// The plots learn that their data are older than the project while they are
// open: the graph makes room for the note, and gives it back.
TEST_F(PlotFormTest, ANoteOnTheDataSetWhileOpenTakesItsRoom) {
  Open();
  const int top = Form->Layout().Plot.Top;
  Plot.SetDataNote(QStringLiteral("Plots of the run of 2024-05-12 14:32: the deck was changed after this run."));
  // The layout is read straight after SetDataNote, with no events handled, so the call itself has
  // laid the window out again; the graph moves down by the note's height.
  EXPECT_EQ(Form->Layout().Plot.Top, top + DataNoteHeight(Plot, Form->Layout()));
  EXPECT_GT(Form->Layout().Plot.Top, top);
  Plot.SetDataNote(QString());
  // Clearing the note gives the room back.
  EXPECT_EQ(Form->Layout().Plot.Top, top);
}

TEST_F(PlotFormTest, EditLegendRenamesOnOkOnly) {
  Open();
  // Takes a pointer to a member button, so one dialog script can end with either Cancel or OK.
  auto rename = [](QPushButton* TfrmLineNames::*Button) {
    return [Button](QWidget* W) {
      auto* d = qobject_cast<TfrmLineNames*>(W);
      ASSERT_NE(d, nullptr);
      d->lbLines->setCurrentRow(1);
      d->edLine->setText(QStringLiteral("Kyy"));
      // Return puts the edited name into the list; only the closing button decides whether the
      // plot gets it.
      QTest::keyClick(d->edLine, Qt::Key_Return);
      (d->*Button)->click();
    };
  };
  Driver.Then(rename(&TfrmLineNames::btnCancel));
  Form->EditLegend1->trigger();
  // After Cancel curve 1 keeps its old name.
  EXPECT_EQ(Plot.Line(1).GetName(), QStringLiteral("Curve #2"));
  Driver.Then(rename(&TfrmLineNames::btnOK));
  Form->EditLegend1->trigger();
  EXPECT_EQ(Plot.Line(1).GetName(), QStringLiteral("Kyy"));
  // After OK the new name reaches the plot, the legend and the curve's menu item.
  EXPECT_EQ(Form->Legend()->item(1)->text(), QStringLiteral("Kyy"));
  EXPECT_EQ(Form->CurveItems()[1]->text(), QStringLiteral("Kyy"));
}

TEST_F(PlotFormTest, ACurveNameCannotBeEmpty) {
  Open();
  QString message;
  // Clearing the name and pressing Return brings up a message box, answered by the next queued
  // step.
  Driver.Then([](QWidget* W) {
    auto* d = qobject_cast<TfrmLineNames*>(W);
    ASSERT_NE(d, nullptr);
    d->edLine->clear();
    QTest::keyClick(d->edLine, Qt::Key_Return);
  });
  // Takes the message's text into message and closes the box.
  Driver.ThenMessage(message);
  Driver.Then([](QWidget* W) {
    auto* d = qobject_cast<TfrmLineNames*>(W);
    ASSERT_NE(d, nullptr);
    // The box gone, the entry and the list show the old name again.
    EXPECT_EQ(d->edLine->text(), QStringLiteral("Curve #1"));
    EXPECT_EQ(d->lbLines->item(0)->text(), QStringLiteral("Curve #1"));
    d->btnOK->click();
  });
  Form->EditLegend1->trigger();
  EXPECT_TRUE(Driver.Done());
  EXPECT_EQ(message, QStringLiteral("The line must have a name!"));
  EXPECT_EQ(Plot.Line(0).GetName(), QStringLiteral("Curve #1"));
}

TEST_F(PlotFormTest, CurvesReloadedWhileOpenRebuildTheLegendAndStaleItemsDoNothing) {
  Open();
  QAction* third = Form->CurveItems()[2];
  // The form still holds three curve items.
  Plot.SetLineCount(1);  // fewer curves, not yet announced
  // The third item's curve no longer exists; triggering it must do nothing.
  third->trigger();      // the stale item must not reach past the curves
  // Paints at once, with the form still expecting three curves while the plot has one.
  Form->Canvas()->repaint();
  // Announcing the change rebuilds the legend and the items for the single curve.
  Plot.NotifyChanged();
  EXPECT_EQ(Form->Legend()->count(), 1);
  EXPECT_EQ(Form->CurveItems().size(), 1);
}

TEST_F(PlotFormTest, PrintWithoutAPrinterWritesAPdfFileOrSaysItCouldNot) {
  // With a printer installed the print dialog would ask instead of a PDF file being written.
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
  Open();
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("plot.pdf"));
  // Stands in for the save dialog, giving the file name without asking.
  Form->AskFileName = [&](const QString&, const QString&, const QString&, bool) { return pdf; };
  Form->PrintClick();
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // A PDF file begins with "%PDF-".
  EXPECT_TRUE(file.read(5).startsWith("%PDF-"));

  // A folder that does not exist, so writing fails and a message is shown.
  Form->AskFileName = [&](const QString&, const QString&, const QString&, bool) {
    return dir.filePath(QStringLiteral("no/such/folder/plot.pdf"));
  };
  QString message;
  Driver.ThenMessage(message);
  Form->PrintClick();
  EXPECT_TRUE(message.startsWith(QStringLiteral("The plot could not be printed"))) << message.toStdString();
}

TEST_F(PlotFormTest, PageSetupItemChangesTheProgramsPageSetUp) {
  // Saves the program-wide page set-up and puts it back on leaving the test, even when an ASSERT
  // returns early, so the new margin does not reach later tests.
  struct TKept {
    TPageSettings Settings = TPageSettings::Program();
    ~TKept() { TPageSettings::Program() = Settings; }
  } kept;
  Open();
  ASSERT_TRUE(Form->PageSetup1->isEnabled());
  double shown = 0;
  Driver.Then([&](QWidget* W) {
    auto* dialog = qobject_cast<QPageSetupDialog*>(W);
    ASSERT_NE(dialog, nullptr);
    // Found by its object name inside Qt's page set-up dialog.
    auto* left = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("leftMargin"));
    ASSERT_NE(left, nullptr);
    shown = left->value();
    left->setValue(30);
    dialog->accept();
  });
  Form->PageSetup1->trigger();
  EXPECT_TRUE(Driver.Done());
  // 25.4 millimetres, one inch.
  EXPECT_NEAR(shown, 25.4, 0.05);  // an inch, as the program starts
  // The 30 typed into the dialog is the margin the program's page set-up keeps.
  EXPECT_DOUBLE_EQ(TPageSettings::Program().Margin(TPageSettings::Left), 30);
}

TEST_F(PlotFormTest, SavedBitmapHasTheSizeTheDialogAskedFor) {
  Open();
  QTemporaryDir dir;
  const QString bmp = dir.filePath(QStringLiteral("plot.bmp"));
  Form->AskFileName = [&](const QString&, const QString& Filter, const QString& Suffix, bool) {
    EXPECT_EQ(Filter, QStringLiteral("Bitmap (*.bmp)"));
    EXPECT_EQ(Suffix, QStringLiteral("bmp"));
    return bmp;
  };
  Driver.Then([](QWidget* W) {
    auto* d = qobject_cast<TdlgFormat*>(W);
    ASSERT_NE(d, nullptr);
    // With the dialog's values, 6 x 72 = 432 by 4 x 72 = 288 pixels.
    d->btnOK->click();  // 6 x 4 inches at 72 pixels per inch
  });
  Form->SaveToDiskClick();
  QImageReader reader(bmp);
  EXPECT_EQ(reader.format(), QByteArray("bmp"));
  // The saved file is read back as a BMP of that size.
  EXPECT_EQ(reader.size(), QSize(432, 288));

  // Too large for memory: the memory message, nothing written.
  const QString big = dir.filePath(QStringLiteral("big.bmp"));
  Form->AskFileName = [&](const QString&, const QString&, const QString&, bool) { return big; };
  QString message;
  Driver.Then([](QWidget* W) {
    auto* d = qobject_cast<TdlgFormat*>(W);
    ASSERT_NE(d, nullptr);
    // 100 x 100 inches at 2400 pixels per inch is 240000 x 240000 pixels.
    d->deHeight->setText(QStringLiteral("100"));
    d->deWidth->setText(QStringLiteral("100"));
    d->dePPI->setText(QStringLiteral("2400"));
    d->btnOK->click();
  });
  Driver.ThenMessage(message);
  Form->SaveToDiskClick();
  EXPECT_EQ(message, QStringLiteral("There is not enough memory to complete this task."));
  // The failed save leaves no file behind.
  EXPECT_FALSE(QFile::exists(big));
}

// The picture saved with each choice of the Save Attributes dialog: a BMP of
// the bits per pixel the choice names, holding the colours it names.
struct ColorsRow {
  // Used for the test names.
  const char* Name;
  TBitmapColors Colors;
  // The bits per pixel expected in the saved file's header.
  int Bits;
};
// Lets gtest show a row by its name in messages.
void PrintTo(const ColorsRow& R, std::ostream* Os) { *Os << R.Name; }

class SavedColorsTest : public PlotFormTest, public ::testing::WithParamInterface<ColorsRow> {
protected:
  // The file Save To Disk writes when the user clicks the choice of Colors
  // and OK (6 by 4 inches at 72 pixels per inch).
  QByteArray SaveIn(TBitmapColors Colors) {
    // Every call writes the same file, overwriting the previous picture.
    const QString bmp = Dir.filePath(QStringLiteral("plot.bmp"));
    Form->AskFileName = [&](const QString&, const QString&, const QString&, bool) { return bmp; };
    // Colors is captured by value, since the step runs later, while the dialog is open.
    Driver.Then([Colors](QWidget* W) {
      auto* d = qobject_cast<TdlgFormat*>(W);
      ASSERT_NE(d, nullptr);
      // A click on the button's circle (its centre may lie past a short
      // label, where a click does nothing).
      QRadioButton* choice = d->rbColors[int(Colors)];
      // Clicks half a button height in from the left and top, on the circle.
      QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(choice->height() / 2, choice->height() / 2));
      d->btnOK->click();
    });
    Form->SaveToDiskClick();
    EXPECT_TRUE(Driver.Done());
    QFile f(bmp);
    // An unreadable file gives an empty array, which the size check in the test catches.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir Dir;
};

TEST_P(SavedColorsTest, HasTheBitsPerPixelAndTheColoursOfItsChoice) {
  const ColorsRow& row = GetParam();
  Open(4);
  // A title puts text with softened edges into the picture.
  Plot.GraphTitle = QStringLiteral("Run 3");
  // The true-colour save is the reference; both pictures are converted to RGB32 so pixels compare
  // directly.
  const QImage truth = QImage::fromData(SaveIn(TBitmapColors::TrueColor), "BMP").convertToFormat(QImage::Format_RGB32);
  const QByteArray file = SaveIn(row.Colors);
  ASSERT_GT(file.size(), 30);
  // Bytes 28 and 29 of the BMP header hold the bits per pixel, low byte first: 24 is 0x18 and
  // 0x00.
  EXPECT_EQ(quint8(file[28]) | quint8(file[29]) << 8, row.Bits);  // the header's bits per pixel
  const QImage saved = QImage::fromData(file, "BMP").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(saved.size(), QSize(432, 288));
  ASSERT_EQ(truth.size(), saved.size());

  // White and the plot colours, the colours the sixteen-colour picture has to keep exactly.
  QList<QColor> sixteen{Qt::white};
  for (const QColor& c : PlotColors) sixteen << c;
  // Each of red, green and blue within By of the other's.
  const auto near = [](const QColor& A, const QColor& B, int By) {
    return std::abs(A.red() - B.red()) <= By && std::abs(A.green() - B.green()) <= By &&
           std::abs(A.blue() - B.blue()) <= By;
  };
  int differ = 0;
  for (int y = 0; y < truth.height(); ++y)
    for (int x = 0; x < truth.width(); ++x) {
      const QColor t = truth.pixelColor(x, y), s = saved.pixelColor(x, y);
      // Exact by default, which is the true-colour case.
      bool same = s == t;
      // The curves' and the page's colours stay as they are; the softened
      // edges of the text take their nearest colour, or shade.
      switch (row.Colors) {
        // Pure white stays white; every other colour must become black.
        case TBitmapColors::BlackAndWhite: same = s == (t == QColor(Qt::white) ? QColor(Qt::white) : QColor(Qt::black)); break;
        // Colours in the list must stay exact; any other colour may become anything.
        case TBitmapColors::Sixteen: same = s == t || !sixteen.contains(t); break;
        // Listed colours exact, other colours within 16 per channel.
        case TBitmapColors::TwoHundredFiftySix: same = s == t || (!sixteen.contains(t) && near(s, t, 16)); break;
        // Every pixel within 8 per channel.
        case TBitmapColors::HighColor: same = near(s, t, 8); break;
        case TBitmapColors::TrueColor: break;
      }
      // Only the first five differences are reported; differ still counts all of them.
      if (!same && differ++ < 5) ADD_FAILURE() << "at " << x << "," << y << ": " << s.name().toStdString() << " for "
                                               << t.name().toStdString();
    }
  EXPECT_EQ(differ, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Choices, SavedColorsTest, ::testing::Values(
  ColorsRow{"BlackAndWhite", TBitmapColors::BlackAndWhite,      1},
  ColorsRow{"Sixteen",       TBitmapColors::Sixteen,            4},
  ColorsRow{"TwoHundred",    TBitmapColors::TwoHundredFiftySix, 8},
  ColorsRow{"HighColor",     TBitmapColors::HighColor,          16},
  ColorsRow{"TrueColor",     TBitmapColors::TrueColor,          24}),
  [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

TEST_F(PlotFormTest, ASaveThatCannotWriteSaysSo) {
  Open();
  QTemporaryDir dir;
  Form->AskFileName = [&](const QString&, const QString&, const QString&, bool) {
    return dir.filePath(QStringLiteral("no/such/folder/plot.bmp"));
  };
  QString message;
  // Accepts the dialog's values as they stand, so only the file name can fail.
  Driver.Then([](QWidget* W) { qobject_cast<TdlgFormat*>(W)->btnOK->click(); });
  Driver.ThenMessage(message);
  Form->SaveToDiskClick();
  EXPECT_TRUE(message.startsWith(QStringLiteral("The picture could not be saved"))) << message.toStdString();
}

TEST(SaveAttributesTest, EntriesKeepTheirLimits) {
  TModalDriver driver;
  TdlgFormat dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save Attributes"));
  QString message;
  // Below the least height of 2: a message, and the entry set to 2.
  dialog.deHeight->setText(QStringLiteral("1"));
  driver.ThenMessage(message);
  dialog.btnOKClick();
  EXPECT_EQ(message, QStringLiteral("Entry must be greater than or equal to 2"));
  EXPECT_EQ(dialog.deHeight->text(), QStringLiteral("2"));
  // Pixels per inch must be a whole number.
  dialog.dePPI->setText(QStringLiteral("72.5"));
  driver.ThenMessage(message);
  dialog.btnOKClick();
  EXPECT_EQ(message, QStringLiteral("Entry must be an integer."));
  // Far above the largest value allowed, 2400.
  dialog.dePPI->setText(QStringLiteral("2147483647"));
  driver.ThenMessage(message);
  dialog.btnOKClick();
  EXPECT_EQ(message, QStringLiteral("Entry must be less than or equal to 2400"));
  // "50+50" is taken as 100 pixels per inch: with height 2 and width 6 inches the picture is 600
  // by 200. No message is queued because none is expected.
  dialog.dePPI->setText(QStringLiteral("50+50"));
  dialog.btnOKClick();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Bitmap.size(), QSize(600, 200));
}

TEST(ActiveCurvesDialogTest, EntriesToggleAndRebuild) {
  TfrmActiveLines dialog({TfrmActiveLines::Yes, TfrmActiveLines::No, TfrmActiveLines::Yes},
                         {QStringLiteral("Kxx"), QStringLiteral("Kyy"), QStringLiteral("Kww")});
  // Row 1 is inactive, so it reads " no  :" before the name.
  EXPECT_EQ(dialog.lbLines->item(1)->text(), QStringLiteral(" no  :    Kyy"));
  dialog.lbLines->item(0)->setSelected(true);
  dialog.lbLines->item(1)->setSelected(true);
  // Toggling both selected rows flips each: Kxx from yes to no and Kyy from no to yes.
  dialog.btnToggleSelected->click();
  EXPECT_EQ(dialog.KodeLines, (QStringList{TfrmActiveLines::No, TfrmActiveLines::Yes, TfrmActiveLines::Yes}));
  EXPECT_EQ(dialog.lbLines->item(0)->text(), QStringLiteral(" no  :    Kxx"));
  // The dialog must be shown for item rectangles and mouse clicks to work.
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const QPoint third = dialog.lbLines->visualItemRect(dialog.lbLines->item(2)).center();
  // The click makes Kww the row hit; the double-click then flips it from yes to no.
  QTest::mouseClick(dialog.lbLines->viewport(), Qt::LeftButton, {}, third);
  QTest::mouseDClick(dialog.lbLines->viewport(), Qt::LeftButton, {}, third);
  EXPECT_EQ(dialog.KodeLines[2], TfrmActiveLines::No);
  EXPECT_EQ(dialog.lbLines->item(2)->text(), QStringLiteral(" no  :    Kww"));
}

TEST(ShowPlotTest, OneWindowPerPlotAndANewOneAfterClosing) {
  TGraphPlot plot;
  Fill(plot, 2);
  QMdiArea area;
  area.resize(900, 700);
  area.show();
  // A plot whose window is open gets that window back, not a second one; the one window opens
  // maximised.
  TPlotForm* first = ShowPlot(plot, &area);
  EXPECT_EQ(ShowPlot(plot, &area), first);
  EXPECT_EQ(area.subWindowList().size(), 1);
  EXPECT_TRUE(area.subWindowList().first()->isMaximized());
  area.subWindowList().first()->close();
  // Closing only posts the window's deletion; handling the deferred deletes completes it, after
  // which the plot has no form.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(plot.FormExists());
  // A closed plot gets a new window.
  TPlotForm* second = ShowPlot(plot, &area);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(plot.FormExists());
  EXPECT_EQ(area.subWindowList().size(), 1);
}

// A plot restored from maximised or minimised, or cascaded, gets a window in
// which its graph is drawn with its ticks.
TEST(ShowPlotTest, RestoredAndCascadedPlotsTakeTheirNormalSize) {
  TGraphPlot first, second;
  Fill(first, 2);
  Fill(second, 3);
  QMdiArea area;
  area.resize(1024, 690);
  area.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
  TPlotForm* a = ShowPlot(first, &area);
  TPlotForm* b = ShowPlot(second, &area);
  QApplication::processEvents();
  // The expected normal window size, worked out from the area's viewport and its dots per inch.
  const QSize normal = NormalPlotSize(area.viewport()->size(), area.logicalDpiX(), area.logicalDpiY());
  auto frame = [](TPlotForm* Form) { return qobject_cast<QMdiSubWindow*>(Form->parentWidget()); };
  ASSERT_NE(frame(a), nullptr);
  // The second plot opens maximised.
  EXPECT_TRUE(frame(b)->isMaximized());

  auto expectDrawnWhole = [&](TPlotForm* Form) {
    QApplication::processEvents();
    const TPlotLayout& L = Form->Layout();
    TTickRecord ticks;
    // The ticks must be computable for the window's graph and text height, and the legend must sit
    // by its corner.
    EXPECT_TRUE(ComputeTicks(L.Plot, Form->Ranges()[0], L.TextHeight, ticks));
    const QRect legend = Form->Legend()->geometry();
    EXPECT_EQ(legend.right(), L.Plot.Right);
    EXPECT_EQ(legend.bottom(), L.Plot.Bottom);
  };
  // Minimised, then shown again through ShowPlot: it comes back at the normal size, neither
  // minimised nor maximised.
  frame(b)->showMinimized();
  ShowPlot(second, &area);
  EXPECT_FALSE(frame(b)->isMinimized());
  EXPECT_FALSE(frame(b)->isMaximized());
  EXPECT_EQ(frame(b)->size(), normal);
  expectDrawnWhole(b);

  // Cascading gives each window the normal size.
  area.cascadeSubWindows();
  for (TPlotForm* form : {a, b}) {
    EXPECT_EQ(frame(form)->size(), normal);
    expectDrawnWhole(form);
  }
  // Maximised and then restored, it returns to the normal size.
  frame(a)->showMaximized();
  frame(a)->showNormal();
  EXPECT_EQ(frame(a)->size(), normal);
  expectDrawnWhole(a);
}

}  // namespace
}  // namespace zavik

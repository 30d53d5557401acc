// The amplitude dialog driven as a user drives it while it is shown modally:
// units, view options, the cursor and click read-outs, export.
#include "ModalDriver.h"

#include "controls/DataEdit.h"
#include "plots/AmpPlotDialog.h"
#include "plots/ResultPlots.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace zavik {
namespace {

// The fixture's plots, the dialog built on them and the driver that acts on the modal dialog are
// shared by each test, and SetUp fills the two response plots before any test shows the dialog.
class AmpDialogTest : public ::testing::Test {
protected:
  // Five frequencies 1 .. 5 Hz; translations 0.001 k, rotations 0.0001 k
  // for direction k = 1, 2, 3.
  void SetUp() override {
    // Each response plot gets three curves, one per direction, of five points each.
    for (TGraphPlot* p : {&Plots.pltDxyzR, &Plots.pltMxyzR}) {
      p->SetLineCount(3);
      p->SetPointCount(5);
    }
    for (int k = 0; k < 3; ++k)
      for (int i = 0; i < 5; ++i) {
        // For example k = 1 (Y) and i = 4 give the point (5, 0.002) in pltDxyzR, which the first
        // test reads back as Series()[1][4].
        Plots.pltDxyzR.Point(k, i) = {static_cast<long double>(i + 1), 0.001L * (k + 1)};
        Plots.pltMxyzR.Point(k, i) = {static_cast<long double>(i + 1), 0.0001L * (k + 1)};
      }
  }

  // Shows the dialog modally for a project in feet (or in Units) with its
  // C.G. at (1, 2, 3) and runs Steps on it while it is open.
  void Run(const std::function<void(TDlgAmpPlot&)>& Steps, TUnits Units = TUnits::English) {
    // The steps are queued before ShowModalFor, which does not return while the dialog is shown
    // modally; the queued callback accepts the dialog so that the modal call can return, and Done
    // confirms that the steps ran.
    Driver.Then([&](QWidget* W) {
      auto* d = qobject_cast<TDlgAmpPlot*>(W);
      ASSERT_NE(d, nullptr);
      Steps(*d);
      d->accept();
    });
    Dialog.ShowModalFor(TAmplitudeProject{Units, {1, 2, 3}});
    EXPECT_TRUE(Driver.Done());
  }

  // Plots is declared before Dialog because C++ constructs members in declaration order, and
  // Dialog is built from Plots.
  TResultPlots Plots;
  TDlgAmpPlot Dialog{Plots};
  TModalDriver Driver;
};

TEST_F(AmpDialogTest, OpensAtTheCentreOfGravityInTheProjectsUnits) {
  Run([](TDlgAmpPlot& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Footing Amplitude Plot"));
    EXPECT_TRUE(d.rbEnglish->isChecked());
    EXPECT_EQ(d.DataEdit3->text(), QStringLiteral("3"));
    EXPECT_EQ(d.Chart1->LeftTitle(), QStringLiteral("Translational Amplitude (ft)"));
    // Series index 1 is the Y direction and [4] is 5 Hz; at the C.G. of a project in feet the
    // value is 0.001 times 2, unchanged.
    ASSERT_EQ(d.Chart1->Series()[1].size(), 5u);
    EXPECT_DOUBLE_EQ(double(d.Chart1->Series()[1][4].Y), 0.002);
    d.rbRotation->click();
    EXPECT_EQ(d.Chart1->LeftTitle(), QStringLiteral("Rotational Amplitude (rad)"));
    // The rotation chart's Z series at 1 Hz is 0.0001 times 3.
    EXPECT_DOUBLE_EQ(double(d.Chart1->Series()[2][0].Y), 0.0003);
  });
}

// The chart says what the response plots say of their data, and makes room
// for it.
TEST_F(AmpDialogTest, TheChartCarriesTheNoteOfTheResponsePlots) {
  const QString note = QStringLiteral("Plots of the run of 2024-05-12 14:32: the project was changed after this run.");
  Plots.SetDataNote(note);
  Run([&](TDlgAmpPlot& d) {
    EXPECT_EQ(d.Chart1->DataNote(), note);
    // The plot's top with the note is kept so that the test can check that clearing the note and
    // pressing Update moves the plot up by exactly the note's height.
    const int top = d.Chart1->Layout().Plot.Top;
    const int noteHeight = DataNoteHeight(Plots.pltDxyzR, d.Chart1->Layout());
    EXPECT_GT(noteHeight, 0);
    Plots.SetDataNote(QString());
    d.btnUpdate->click();
    EXPECT_EQ(d.Chart1->DataNote(), QString());
    EXPECT_EQ(d.Chart1->Layout().Plot.Top, top - noteHeight);
  });
}

TEST_F(AmpDialogTest, SwitchingUnitsConvertsTheEntriesOnce) {
  Run([](TDlgAmpPlot& d) {
    d.rbSI->click();
    EXPECT_EQ(d.DisplayUnits, TUnits::SI);
    // The C.G.'s Y of 2 ft becomes 2 × 0.3048 = 0.6096 m; the exact comparison holds because the
    // same long double product is expected.
    EXPECT_EQ(d.DataEdit2->Number(), 2 * 0.3048L);
    EXPECT_EQ(d.Chart1->LeftTitle(), QStringLiteral("Translational Amplitude (m)"));
    // At the C.G. the curve is the translation in metres.
    EXPECT_NEAR(double(d.Chart1->Series()[0][0].Y), 0.001 * 0.3048, 1e-15);
    d.rbSI->click();  // already checked: no second conversion
    EXPECT_EQ(d.DataEdit2->Number(), 2 * 0.3048L);
    d.rbEnglish->click();
    // Converting back divides by 0.3048, so the result is compared within a tolerance rather than
    // exactly.
    EXPECT_NEAR(double(d.DataEdit2->Number()), 2, 1e-15);
  });
}

// Joins the labels of the three reference edits with blanks, e.g. "X (ft) Y (ft) Z (ft)".
QString ReferenceLabels(TDlgAmpPlot& d) {
  QStringList texts;
  for (TDataEdit* e : {d.DataEdit1, d.DataEdit2, d.DataEdit3}) texts << e->EditLabel()->text();
  return texts.join(QLatin1Char(' '));
}

TEST_F(AmpDialogTest, ReferencePointLabelsNameTheLengthUnitOfAProjectInFeet) {
  Run([&](TDlgAmpPlot& d) {
    EXPECT_EQ(ReferenceLabels(d), QStringLiteral("X (ft) Y (ft) Z (ft)"));
    d.rbSI->click();
    EXPECT_EQ(ReferenceLabels(d), QStringLiteral("X (m) Y (m) Z (m)"));
  });
}

TEST_F(AmpDialogTest, ReferencePointLabelsNameTheLengthUnitOfAProjectInMetres) {
  Run(
      [&](TDlgAmpPlot& d) {
        EXPECT_EQ(ReferenceLabels(d), QStringLiteral("X (m) Y (m) Z (m)"));
        d.rbEnglish->click();
        EXPECT_EQ(ReferenceLabels(d), QStringLiteral("X (ft) Y (ft) Z (ft)"));
        // The C.G.'s X of 1 m becomes 1 / 0.3048, about 3.28 ft.
        EXPECT_NEAR(double(d.DataEdit1->Number()), 1 / 0.3048, 1e-12);
      },
      TUnits::SI);
}

TEST_F(AmpDialogTest, TheUsersPointSurvivesTheDialogsOwnMessageBoxes) {
  QString message;
  Run([&](TDlgAmpPlot& d) {
    d.DataEdit3->clear();
    QTest::keyClicks(d.DataEdit3, QStringLiteral("4"));  // one foot above the C.G.
    // Dy = 0.002 + 1(0.0001): the point is clicked, its box closed.
    Driver.ThenMessage(message);
    // The message capture is queued before the click because the click opens a message box that
    // would otherwise block.
    d.Chart1ClickSeries(1, 0);
    EXPECT_EQ(d.DataEdit3->text(), QStringLiteral("4"));
    EXPECT_NEAR(double(d.Chart1->Series()[1][0].Y), 0.0021, 1e-15);
    EXPECT_EQ(d.lblReadout->text(), QStringLiteral(" Clicked Series: Y-Dir at point: 0"));
  });
  // With the point 1 ft above the C.G., the expected X is 0.001 − 0.0002 (Ry) = 0.0008 and Y is
  // 0.002 + 0.0001 (Rx) = 0.0021, while Z stays 0.003; Xo..Rz repeat the C.G. values at 1 Hz.
  EXPECT_EQ(message, QStringLiteral("Y-Dir\nPoint: 0\nFreq: 1\nX: 0.0008\nY: 0.0021\nZ: 0.003\n"
                                    "Xo: 0.001\nYo: 0.002\nZo: 0.003\nRx: 0.0001\nRy: 0.0002\nRz: 0.0003"));
}

TEST_F(AmpDialogTest, OnlyAndAllSetTheShownDirections) {
  Run([](TDlgAmpPlot& d) {
    // Index 1 of btnOnly leaves only the Y direction checked.
    d.btnOnly[1]->click();
    EXPECT_FALSE(d.cbXDir->isChecked());
    EXPECT_TRUE(d.cbYDir->isChecked());
    EXPECT_FALSE(d.cbZDir->isChecked());
    d.btnUnselectAll->click();
    EXPECT_FALSE(d.cbYDir->isChecked());
    d.btnAll->click();
    EXPECT_TRUE(d.cbXDir->isChecked() && d.cbYDir->isChecked() && d.cbZDir->isChecked());
  });
}

TEST_F(AmpDialogTest, ClickingAPointOfAShownSeriesReadsItOut) {
  QString message;
  Run([&](TDlgAmpPlot& d) {
    d.btnOnly[2]->click();
    const TPlotLayout& L = d.Chart1->Layout();
    const auto& z = d.Chart1->Series()[2];
    // Maps the fourth Z point (4 Hz) to chart pixels, so that hovering it shows a coordinate
    // read-out and clicking it reads out point 3.
    const QPoint at = WorldToScreen(L.Plot, d.Chart1->Range(), false, z[3].X, z[3].Y);
    QTest::mouseMove(d.Chart1, at);
    EXPECT_TRUE(d.lblReadout->text().startsWith(QLatin1Char('(')));
    Driver.ThenMessage(message);
    QTest::mouseClick(d.Chart1, Qt::LeftButton, {}, at);
    EXPECT_EQ(d.lblReadout->text(), QStringLiteral(" Clicked Series: Z-dir at point: 3"));
    // A position near the chart's corner clears the read-out.
    QTest::mouseMove(d.Chart1, QPoint(2, 2));
    EXPECT_TRUE(d.lblReadout->text().isEmpty());
  });
  EXPECT_TRUE(message.startsWith(QStringLiteral("Z-dir\nPoint: 3\nFreq: 4\n")));
}

// The read-out of a clicked point belongs to the showing it was clicked in:
// the dialog shown again, for this project or another, starts without it.
TEST_F(AmpDialogTest, AClickedPointIsForgottenWhenTheDialogIsShownAgain) {
  QString message;
  Run([&](TDlgAmpPlot& d) {
    Driver.ThenMessage(message);
    d.Chart1ClickSeries(0, 2);
    EXPECT_EQ(d.lblReadout->text(), QStringLiteral(" Clicked Series: X-Dir at point: 2"));
  });
  // The second showing, this time for a project in metres, must start with an empty read-out.
  Run([](TDlgAmpPlot& d) { EXPECT_EQ(d.lblReadout->text(), QString()); }, TUnits::SI);
}

TEST_F(AmpDialogTest, ExportAsksBeforeOverwritingAndLabelsRotations) {
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("amp.txt"));
  // The file dialog is replaced by a function returning a fixed name; the overwrite question asked
  // later comes from the dialog itself, not from this function.
  Dialog.AskFileName = [&](const QString&, const QString& Filter, const QString& Suffix, bool Confirm) {
    EXPECT_TRUE(Filter.contains(QStringLiteral("*.txt")));
    EXPECT_TRUE(Suffix.isEmpty());
    EXPECT_FALSE(Confirm);
    return name;
  };
  auto lines = [&] {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n")) : QStringList();
  };
  Run([&](TDlgAmpPlot& d) {
    d.ExportClick();
    // Four header lines come before the five frequency rows, so lines()[4] is the row of 1 Hz.
    ASSERT_EQ(lines().size(), 4 + 5 + 1);
    EXPECT_EQ(lines()[2], QStringLiteral("n,Frequency,Disp_x,Disp_y,Disp_z"));
    EXPECT_TRUE(lines()[4].startsWith(QStringLiteral("1, 1.00000000000000E+0000, 1.00000000000000E-0003,")));
    d.rbRotation->click();
    QString question;
    Driver.Then([&](QWidget* W) {
      auto* box = qobject_cast<QMessageBox*>(W);
      ASSERT_NE(box, nullptr);
      question = box->text();
      // Answering No leaves the earlier translation export in place, as the next check shows.
      box->button(QMessageBox::No)->click();
    });
    d.ExportClick();
    EXPECT_EQ(question, QStringLiteral("File already exists, do you want to overwrite it?"));
    EXPECT_EQ(lines()[2], QStringLiteral("n,Frequency,Disp_x,Disp_y,Disp_z"));
    Driver.Then([](QWidget* W) { qobject_cast<QMessageBox*>(W)->button(QMessageBox::Yes)->click(); });
    d.ExportClick();
    // Answering Yes rewrites the file with the rotation columns and units.
    EXPECT_EQ(lines()[2], QStringLiteral("n,Frequency,Rot_x,Rot_y,Rot_z"));
    EXPECT_EQ(lines()[3], QStringLiteral(",Hz,rad,rad,rad"));
  });
}

}  // namespace
}  // namespace zavik

// The plot data: curve creation, numbering and default names, point counts,
// the unit setting.
#include "plots/GraphPlot.h"

#include <gtest/gtest.h>

namespace zavik {
namespace {

// SetLineCount makes curves numbered from 1, shown and active, each named by the CurveName prefix
// (by default "Curve #") and its number, and gives them no points yet.
TEST(GraphPlotTest, NewCurvesAreNumberedShownActiveAndNamedByNumber) {
  TGraphPlot plot;
  plot.SetLineCount(3);
  ASSERT_EQ(plot.LineCount(), 3);
  EXPECT_EQ(plot.PointCount(), 0);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(plot.Line(i).Number, i + 1);
    EXPECT_TRUE(plot.Line(i).Shown);
    EXPECT_TRUE(plot.Line(i).Active);
    EXPECT_EQ(plot.Line(i).GetName(), QStringLiteral("Curve #%1").arg(i + 1));
  }
  // The prefix is read when the name is asked for, so changing it renames existing curves: "#"
  // with number 3 gives "#3".
  plot.CurveName = QStringLiteral("#");
  EXPECT_EQ(plot.Line(2).GetName(), QStringLiteral("#3"));
}

// A curve's own Name wins, then the CurveNames entry at its index, then prefix and number; index 2
// lies past the two-entry list, so it gets "Curve #3".
TEST(GraphPlotTest, NameThenCurveNamesEntryThenPrefixAndNumber) {
  TGraphPlot plot;
  plot.SetLineCount(3);
  plot.CurveNames = QStringList{QStringLiteral("first"), QStringLiteral("second")};
  plot.Line(1).Name = QStringLiteral("own");
  EXPECT_EQ(plot.Line(0).GetName(), QStringLiteral("first"));
  EXPECT_EQ(plot.Line(1).GetName(), QStringLiteral("own"));
  EXPECT_EQ(plot.Line(2).GetName(), QStringLiteral("Curve #3"));
}

TEST(GraphPlotTest, PointCountsFollowTheFirstCurve) {
  TGraphPlot plot;
  plot.SetPointCount(5);  // no curves: nothing to size
  EXPECT_EQ(plot.PointCount(), 0);
  plot.SetLineCount(1);
  plot.SetPointCount(4);
  // A marked point, to show below that shrinking to zero and growing again does not bring it back.
  plot.Point(0, 3) = {1.5L, -2};
  plot.SetLineCount(2);  // a new curve takes the current point count
  EXPECT_EQ(plot.Line(1).PointCount(), 4);
  EXPECT_EQ(plot.Point(1, 3).X, 0);
  plot.SetPointCount(-2);
  EXPECT_EQ(plot.PointCount(), 0);
  plot.SetPointCount(4);
  EXPECT_EQ(plot.Point(0, 3).X, 0);  // points that come back are new
  plot.SetLineCount(-1);
  EXPECT_EQ(plot.LineCount(), 0);
}

TEST(GraphPlotTest, UnitsAreClampedToTheThreeSystems) {
  TGraphPlot plot;
  EXPECT_EQ(plot.Units(), TUnits::English);
  // Values below the range are stored as English and values above it as Letters, so 7 becomes
  // Letters and -4 becomes English.
  for (auto [set, stored] : {std::pair{0, TUnits::English}, {2, TUnits::SI}, {3, TUnits::Letters}, {7, TUnits::Letters},
                             {-4, TUnits::English}}) {
    plot.SetUnits(TUnits(set));
    EXPECT_EQ(plot.Units(), stored) << set;
  }
}

}  // namespace
}  // namespace zavik

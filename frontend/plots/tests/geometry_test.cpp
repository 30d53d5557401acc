// Plot geometry without a screen: autoscale, ticks, transforms, zoom and
// re-centring, unit names, the layouts and the export's numbers, against
// hand-worked cases.
#include "plots/PlotGeometry.h"
#include "plots/PlotText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace zavik {
namespace {

void ExpectClose(long double Actual, long double Expected) {
  // The tolerance is relative, 1e-12 of |Expected|, but never below 1e-12 absolute, so values near
  // zero such as 0 or 0.004 are held to 1e-12; both sides are narrowed to double first.
  EXPECT_NEAR(double(Actual), double(Expected), 1e-12 * std::max(1.0, std::fabs(double(Expected))));
}

// One curve of the given Y values at X = 0, 1, 2, ...
TPlotRange ScaleOf(const std::vector<long double>& Ys) {
  TGraphPlot plot;
  plot.SetLineCount(1);
  plot.SetPointCount(int(Ys.size()));
  // X is the point's index, so only the Ys shape the Y range.
  for (std::size_t i = 0; i < Ys.size(); ++i) plot.Point(0, int(i)) = {static_cast<long double>(i), Ys[i]};
  return AutoScale(plot.Curves);
}

struct TScaleRow {
  const char* What;
  std::vector<long double> Ys;
  long double Ymin, Ymax;
};

class AutoScaleRows : public ::testing::TestWithParam<TScaleRow> {};

TEST_P(AutoScaleRows, RangeHoldsZeroAndEndsOnTheStep) {
  const TScaleRow& row = GetParam();
  SCOPED_TRACE(row.What);
  // By the rows: {0, 12, 37} has mantissa 3.7 and step 10, so Ymax rounds up to 40, while {0, 23,
  // 5} has step 1 and keeps 23; data wholly on one side is stretched to reach 0; an overshoot of
  // 4E-4 of a step is ignored, a hundredth of a step is not.
  const TPlotRange r = ScaleOf(row.Ys);
  ExpectClose(r.Ymin, row.Ymin);
  ExpectClose(r.Ymax, row.Ymax);
}

// Non-finite points are left out of the scale, so {NaN, 12, Inf, -Inf, 37} scales like 0 to 37.
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double Inf = std::numeric_limits<long double>::infinity();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, AutoScaleRows, ::testing::Values(
  TScaleRow{"all zero: 0.01 either way, step 0.001", {0, 0, 0},        -0.01L, 0.01L},
  TScaleRow{"0 to 37: mantissa 3.7, step 10",        {0, 12, 37},      0,      40},
  TScaleRow{"0 to 23: mantissa 2.3, step 1",         {0, 23, 5},       0,      23},
  TScaleRow{"negative: 0 stays inside",              {-5, -1, -3},     -5,     0},
  TScaleRow{"positive only: from 0",                 {3, 4.5L, 7},     0,      7},
  TScaleRow{"stiffnesses",                           {1.63e6L, 1.84e6L, 0.3e6L}, 0, 1.9e6L},
  TScaleRow{"points that are not finite left out",   {NaN, 12, Inf, -Inf, 37}, 0, 40},
  TScaleRow{"a single value away from 0",            {-0.004L},        -0.004L, 0},
  TScaleRow{"60 Hz as 377 rad/s: no step beyond 60", {2, 30, 377 / 6.2832L}, 0, 60},
  TScaleRow{"a hundredth of a step beyond 60",       {2, 30, 60.1L},   0,      70},
  TScaleRow{"4E-4 steps below -4 ends on -4",        {-4.0004L, 1},    -4,     1},
  TScaleRow{"a hundredth of a step below -4",        {-4.01L, 1},      -5,     1}
));
// clang-format on

TEST(AutoScaleTest, AllZeroDataScalesXTheSameWay) {
  TGraphPlot plot;
  plot.SetLineCount(2);
  plot.SetPointCount(3);
  // The points are never set; the test expects them to read as zero and X to take the same ±0.01
  // as all-zero Y.
  const TPlotRange r = AutoScale(plot.Curves);
  ExpectClose(r.Xmin, -0.01L);
  ExpectClose(r.Xmax, 0.01L);
}

TEST(AutoScaleTest, SpansWithoutADecimalStepFallBackToASmallRange) {
  // Spans of denorm_min and 1e-4940 are too small for a decimal step; the result must still be
  // finite with min below max.
  for (long double tiny : {std::numeric_limits<long double>::denorm_min(), 1e-4940L}) {
    long double min = 0, max = tiny;
    AutoScaleAxis(min, max);
    EXPECT_TRUE(std::isfinite(min) && std::isfinite(max));
    EXPECT_LT(min, max);
  }
  // Here the span max - (-max) overflows long double; that too must end in a finite, ordered
  // range.
  long double min = -std::numeric_limits<long double>::max(), max = std::numeric_limits<long double>::max();
  AutoScaleAxis(min, max);
  EXPECT_TRUE(std::isfinite(min) && std::isfinite(max));
  EXPECT_LT(min, max);
}

struct TTickRow {
  int Width;  // of the rectangle; its height is 420
  long double Span;
  long double Step;  // a fifth of the labelled step
};

class TickRows : public ::testing::TestWithParam<TTickRow> {};

// h = 14: one labelled tick per 84 pixels at most.
TEST_P(TickRows, LabelledStepsAreOneTwoOrFiveTimesAPowerOfTen) {
  const TTickRow& row = GetParam();
  SCOPED_TRACE(row.Width);
  SCOPED_TRACE(double(row.Span));
  TTickRecord t;
  // X runs 0 to Span in a rectangle Width by 420 with text height 14. The rows fit labels = Width
  // / 84 rounded down, raw = Span / labels, and the labelled step the largest 1, 2 or 5 times a
  // power of ten not above raw: Width 600, Span 40 gives 7, 5.7, 5, so XStep 1.
  ASSERT_TRUE(ComputeTicks({0, 0, row.Width, 420}, {0, row.Span, -1, 1}, 14, t));
  ExpectClose(t.XStep, row.Step);
  ExpectClose(t.YStep, 0.04L);  // height 420: 5 labels, raw 0.4, labelled 0.2
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TickRows, ::testing::Values(
  TTickRow{600, 40,    1},       // 7 labels: raw 5.7, labelled 5
  TTickRow{600, 23,    0.4L},    // raw 3.3, labelled 2
  TTickRow{600, 0.02L, 0.0004L}, // raw 0.0029, labelled 0.002
  TTickRow{336, 100,   4},       // 4 labels: raw 25, labelled 20
  TTickRow{84,  95,    10},      // raw 95: 100 would label only 0, labelled 50
  TTickRow{84,  15,    2},       // raw 15, labelled 10
  TTickRow{170, 2e6L,  2e5L}     // 2 labels: raw 1e6, labelled 1e6
));
// clang-format on

TEST(TicksTest, ZeroIsAlwaysATickAndTheIndicesCoverTheRange) {
  TTickRecord t;
  // X and Y both straddle 0, so index 0 must fall between XFirst and XLast while the indices times
  // XStep reach past -5 and 37; Y is checked for coverage only.
  ASSERT_TRUE(ComputeTicks({0, 0, 600, 420}, {-5, 37, -0.3L, 2.2L}, 14, t));
  EXPECT_LE(t.XFirst * t.XStep, -5);
  EXPECT_GE(t.XLast * t.XStep, 37);
  EXPECT_LE(t.XFirst, 0);
  EXPECT_GE(t.XLast, 0);
  EXPECT_LE(t.YFirst * t.YStep, -0.3L);
  EXPECT_GE(t.YLast * t.YStep, 2.2L);
}

// A Y axis from Ymin to Ymax in the graph of a result plot's window of
// size Canvas at 96 pixels per inch (h = 14): the labelled step and the
// lowest and highest of the labels, which follow one another a step apart.
struct TAxisRow {
  const char* What;
  QSize Canvas;
  long double Ymin, Ymax;
  long double LabelStep, Lowest, Highest;
};

void PrintTo(const TAxisRow& Row, std::ostream* Os) { *Os << Row.What; }

class AxisLabelRows : public ::testing::TestWithParam<TAxisRow> {};

TEST_P(AxisLabelRows, AnAxisHoldingTwoTicksWritesTwoLabelsOrMore) {
  const TAxisRow& row = GetParam();
  TGraphPlot plot;
  plot.XOnTop = false;
  // The graph rectangle comes from ScreenLayout for the row's window at 96 dpi; X is fixed at 0 to
  // 20 so only the Y rows vary.
  const TPlotLayout L = ScreenLayout(plot, row.Canvas.width(), row.Canvas.height(), 96, 96);
  const TPlotRange range{0, 20, row.Ymin, row.Ymax};
  TTickRecord t;
  ASSERT_TRUE(ComputeTicks(L.Plot, range, L.TextHeight, t));
  // TicksPerLabel ticks make one labelled step, so the label step is TicksPerLabel * YStep.
  ExpectClose(TicksPerLabel * t.YStep, row.LabelStep);
  const std::vector<TAxisLabel> labels = YAxisLabels(L.Plot, range, false, t);
  ASSERT_GE(labels.size(), 2u);
  // A label's Step counts labelled steps from 0, so Step * LabelStep is its value: ±9E5 in 400 x
  // 290 labels -5E5, 0 and 5E5 at a step of 5E5, as a step of 1E6 would label 0 alone.
  ExpectClose(labels.front().Step * row.LabelStep, row.Lowest);
  ExpectClose(labels.back().Step * row.LabelStep, row.Highest);
  // Consecutive labels differ by exactly one step: none between the lowest and highest is dropped.
  for (std::size_t i = 1; i < labels.size(); ++i) EXPECT_EQ(labels[i].Step, labels[i - 1].Step + 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, AxisLabelRows, ::testing::Values(
  TAxisRow{"±9E5 in 400 x 290: 1E6 labels only 0",        {400, 290},  -9e5L,    9e5L,    5e5L,  -5e5L,  5e5L},
  TAxisRow{"±9E5 in 1024 x 730",                          {1024, 730}, -9e5L,    9e5L,    2e5L,  -8e5L,  8e5L},
  TAxisRow{"±9E5 in 1280 x 986",                          {1280, 986}, -9e5L,    9e5L,    1e5L,  -9e5L,  9e5L},
  TAxisRow{"0 to 9E5 in 400 x 290",                       {400, 290},  0,        9e5L,    2e5L,  0,      8e5L},
  TAxisRow{"0 to 9E5 in 400 x 200: 1E6 labels only 0",    {400, 200},  0,        9e5L,    5e5L,  0,      5e5L},
  TAxisRow{"±9.5E-5 in 400 x 290: 1E-4 labels only 0",    {400, 290},  -9.5e-5L, 9.5e-5L, 5e-5L, -5e-5L, 5e-5L},
  TAxisRow{"±9.5E-5 in 1024 x 730",                       {1024, 730}, -9.5e-5L, 9.5e-5L, 2e-5L, -8e-5L, 8e-5L},
  TAxisRow{"±9.5E-5 in 1280 x 986",                       {1280, 986}, -9.5e-5L, 9.5e-5L, 1e-5L, -9e-5L, 9e-5L},
  TAxisRow{"a zoom off 0: 1E6 labels only 2E6",           {400, 200},  1.3e6L,   2.2e6L,  5e5L,  1.5e6L, 2e6L},
  TAxisRow{"a zoom off 0: 1E6 labels none, 5E5 only one", {400, 200},  0.5e5L,   9.5e5L,  2e5L,  2e5L,   8e5L}
));
// clang-format on

TEST(TicksTest, NoTicksInARectangleNarrowerThanSixTextHeights) {
  TTickRecord t;
  // 83 is one pixel under 6 x 14 = 84, in width or in height; a text height of 0 and an X range of
  // 0 to 0 fail as well.
  EXPECT_FALSE(ComputeTicks({0, 0, 83, 420}, {0, 1, 0, 1}, 14, t));
  EXPECT_FALSE(ComputeTicks({0, 0, 600, 83}, {0, 1, 0, 1}, 14, t));
  EXPECT_FALSE(ComputeTicks({0, 0, 600, 420}, {0, 1, 0, 1}, 0, t));
  EXPECT_FALSE(ComputeTicks({0, 0, 600, 420}, {0, 0, 0, 1}, 14, t));
}

TEST(TransformTest, HalvesRoundToEvenAfterTheOffset) {
  const TPlotRange r{0, 4, 0, 4};
  // 1/4 of 10 pixels is 2.5: 2; 3/4 is 7.5: 8. The rectangle's offset is added
  // after rounding.
  EXPECT_EQ(WorldToScreen({0, 0, 10, 10}, r, false, 1, 1), QPoint(2, 8));
  // With the third argument false Y counts up from the bottom: world 3 is 7.5 pixels up, 10 - 7.5
  // = 2.5, which rounds to 2.
  EXPECT_EQ(WorldToScreen({0, 0, 10, 10}, r, false, 3, 3), QPoint(8, 2));
  EXPECT_EQ(WorldToScreen({1, 1, 11, 11}, r, false, 1, 1), QPoint(3, 9));
  // With the third argument true Y counts down from the top: world 1 is 2.5 pixels down, rounded
  // to 2, plus the offset 1 gives 3.
  EXPECT_EQ(WorldToScreen({1, 1, 11, 11}, r, true, 1, 1), QPoint(3, 3));
}

TEST(TransformTest, PixelsStayInRangeAndNaNGivesTheEdge) {
  const TPlotRange r{0, 1, 0, 1};
  // Coordinates far off the rectangle are clamped: X far to the right and Y far below both give
  // PixelLimit.
  const QPoint far = WorldToScreen({0, 0, 500, 500}, r, false, 1e300L, -1e300L);
  EXPECT_EQ(far, QPoint(PixelLimit, PixelLimit));
  // NaN coordinates give the rectangle's left edge for X and its bottom edge for Y, (10, 500).
  const QPoint none = WorldToScreen({10, 20, 500, 500}, r, false, NaN, NaN);
  EXPECT_EQ(none, QPoint(10, 500));
}

TEST(TransformTest, ScreenToWorldInvertsAndIsZeroOutsideTheGraph) {
  const TPlotRect R{40, 30, 740, 530};
  const TPlotRange r{0, 50, -2e6L, 2e6L};
  for (bool top : {false, true}) {
    // 12.5 of 50 across 700 pixels is 175 pixels in and 1E6 of 4E6 across 500 is 375, whole
    // pixels, so the inverse recovers the values in both orientations.
    const QPoint p = WorldToScreen(R, r, top, 12.5L, 1e6L);
    const TFloatPoint w = ScreenToWorld(R, r, top, p);
    ExpectClose(w.X, 12.5L);
    ExpectClose(w.Y, 1e6L);
  }
  // Pixel x = 39 is one left of the graph's Left of 40, so both coordinates come back 0.
  const TFloatPoint outside = ScreenToWorld(R, r, false, {39, 100});
  EXPECT_EQ(outside.X, 0);
  EXPECT_EQ(outside.Y, 0);
}

TEST(TransformTest, ThreeGraphsConvertThroughTheGraphUnderThePixel) {
  TPlotLayout L;
  // Graphs 100 pixels wide with gaps of 50: x = 200 is the middle of the second graph (0 to 10)
  // and gives 5, x = 350, y = 50 the middle of the third (0 to 100) and gives 50, while x = 120 in
  // a gap and x = 401 past the last give 0.
  L.Graph = {TPlotRect{0, 0, 100, 100}, TPlotRect{150, 0, 250, 100}, TPlotRect{300, 0, 400, 100}};
  const std::array<TPlotRange, 3> ranges = {TPlotRange{0, 1, 0, 1}, TPlotRange{0, 10, 0, 10},
                                            TPlotRange{0, 100, 0, 100}};
  ExpectClose(ScreenToWorld3(L, ranges, false, {200, 50}).X, 5);
  ExpectClose(ScreenToWorld3(L, ranges, false, {350, 50}).Y, 50);
  EXPECT_EQ(ScreenToWorld3(L, ranges, false, {120, 50}).X, 0);
  EXPECT_EQ(ScreenToWorld3(L, ranges, false, {401, 50}).X, 0);
}

TEST(ZoomTest, ABandNarrowerThanATwentiethShowsExactlyATwentieth) {
  const TPlotRange home{0, 100, 0, 2e6L};
  // Centred on the band.
  TPlotRange z = ZoomToBand(home, {50, 1e6L}, {51, 1.01e6L});
  ExpectClose(z.Xmin, 48);
  ExpectClose(z.Xmax, 53);
  ExpectClose(z.Ymax - z.Ymin, 1e5L);
  // Pushed inside the home range at either end.
  z = ZoomToBand(home, {0.5L, 0}, {1, 1});
  ExpectClose(z.Xmin, 0);
  ExpectClose(z.Xmax, 5);
  ExpectClose(z.Ymin, 0);
  // The corners come in either order; centred on 99.25 the window would end at 101.75, so it
  // shifts down to 95 to 100.
  z = ZoomToBand(home, {99.5L, 2e6L}, {99, 1.9999e6L});
  ExpectClose(z.Xmax, 100);
  ExpectClose(z.Xmin, 95);
  ExpectClose(z.Ymax, 2e6L);
}

TEST(ZoomTest, AWideBandIsTakenAsItIs) {
  const TPlotRange home{0, 100, 0, 10};
  // 60 by 12 is wider than a twentieth on both axes, so the band is kept, its reversed corners put
  // in order.
  const TPlotRange z = ZoomToBand(home, {80, 9}, {20, -3});
  EXPECT_EQ(z, (TPlotRange{20, 80, -3, 9}));
}

TEST(ZoomTest, RightClickDoublesTheSpanInsideTheHomeRange) {
  const TPlotRange home{0, 100, -10, 10};
  TPlotRange r{40, 50, 0, 2};
  // The span doubles around the clicked point: X 10 becomes 20 centred on 45, 35 to 55; Y 2
  // becomes 4 centred on 1, -1 to 3.
  r = Recentre(r, home, {45, 1});
  EXPECT_EQ(r, (TPlotRange{35, 55, -1, 3}));
  // At the edge: as near as the doubled span allows.
  r = Recentre(r, home, {99, 9});
  EXPECT_EQ(r, (TPlotRange{60, 100, 2, 10}));
  // Around 0, X span 80 shifts to 0 to 80, while Y span 16 fits as -8 to 8.
  r = Recentre(r, home, {0, 0});
  EXPECT_EQ(r, (TPlotRange{0, 80, -8, 8}));
  // Doubling would give 160 and 32, more than home's 100 and 20, so each span is capped at home's
  // and the range is home.
  r = Recentre(r, home, {30, 0});
  EXPECT_EQ(r, home);  // never more than the home span
}

struct TUnitsRow {
  const char* Template;
  TUnits Units;
  const char* Expanded;
};

class UnitsRows : public ::testing::TestWithParam<TUnitsRow> {};

TEST_P(UnitsRows, CodesAreNamedInTheUnitSystem) {
  const TUnitsRow& row = GetParam();
  // By the rows, F becomes lbs in English and kN in SI, F1 kips and F2 tons in English, L2 ft or
  // m, L1 mm in SI; TUnits::Letters leaves the codes as written, and rad. and Hz pass through.
  EXPECT_EQ(ExpandUnits(QLatin1String(row.Template), row.Units), QLatin1String(row.Expanded))
      << row.Template << " in " << int(row.Units);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, UnitsRows, ::testing::Values(
  TUnitsRow{"F/L2",             TUnits::English, "lbs/ft"},
  TUnitsRow{"F/L2",             TUnits::SI, "kN/m"},
  TUnitsRow{"F-L2/Radian",      TUnits::English, "lbs-ft/Radian"},
  TUnitsRow{"F-L2/Radian",      TUnits::SI, "kN-m/Radian"},
  TUnitsRow{"F-sec/L2-radian",  TUnits::English, "lbs-sec/ft-radian"},
  TUnitsRow{"F-L2-sec/radian2", TUnits::SI, "kN-m-sec/radian2"},
  TUnitsRow{"F2/L",             TUnits::English, "tons/in"},
  TUnitsRow{"F1-F",             TUnits::English, "kips-F"},
  TUnitsRow{"L1",               TUnits::SI, "mm"},
  TUnitsRow{"L2",               TUnits::English, "ft"},
  TUnitsRow{"rad.",             TUnits::English, "rad."},
  TUnitsRow{"Hz",               TUnits::SI, "Hz"},
  TUnitsRow{"F/L2",             TUnits::Letters, "F/L2"}
));
// clang-format on

TEST(LayoutTest, ScreenLayoutLeavesRoomForCaptionsAndLabels) {
  TGraphPlot plot;
  plot.XOnTop = false;
  // h = 14 at 96 pixels per inch.
  TPlotLayout L = ScreenLayout(plot, 800, 600, 96, 96);
  EXPECT_EQ(L.TextHeight, 14);
  // With the X axis below and no title the graph spans (41, 31) to (769, 559), and a screen layout
  // has no legend box.
  EXPECT_EQ(L.Plot, (TPlotRect{41, 31, 769, 559}));
  EXPECT_FALSE(L.LegendBox);
  // Settings pile up on one plot: a bottom title takes Bottom from 559 to 545, a top title takes
  // Top from 31 to 46; the title is cleared before the soil strip and the strip turned off before
  // three graphs, so each is measured alone.
  plot.GraphTitle = QStringLiteral("Title");
  EXPECT_EQ(ScreenLayout(plot, 800, 600, 96, 96).Plot.Bottom, 545);
  plot.TitleOnTop = true;
  EXPECT_EQ(ScreenLayout(plot, 800, 600, 96, 96).Plot.Top, 46);
  plot.GraphTitle.clear();
  plot.ShowLayers = true;
  L = ScreenLayout(plot, 800, 600, 96, 96);
  // The soil strip takes 692 to 769, the old right edge, and the graph ends at 673, 19 pixels left
  // of it.
  EXPECT_EQ(L.Plot.Right, 673);
  EXPECT_EQ(L.Soil, (TPlotRect{692, 31, 769, 559}));
  plot.ShowLayers = false;
  plot.ShowThree = true;
  L = ScreenLayout(plot, 800, 600, 96, 96);
  // Three graphs 208 pixels wide with gaps of 52 share 41 to 769.
  EXPECT_EQ(L.Graph[0], (TPlotRect{41, 31, 249, 559}));
  EXPECT_EQ(L.Graph[1], (TPlotRect{301, 31, 509, 559}));
  EXPECT_EQ(L.Graph[2], (TPlotRect{561, 31, 769, 559}));
  plot.SizeFont = 20;
  EXPECT_EQ(ScreenLayout(plot, 800, 600, 96, 96).TextHeight, 28);
}

TEST(LayoutTest, PrintedPageUsesThePageAndItsResolution) {
  TGraphPlot plot;
  plot.XOnTop = false;
  // h = 10.5 points at 600 pixels per inch = 88 pixels (87.5 rounded up).
  const TPlotLayout L = PrinterLayout(plot, {0, 0, 6000, 4000}, 600, 600);
  EXPECT_EQ(L.TextHeight, 88);
  // The graph starts 262 pixels from the left and ends 262 above the page's bottom, and this
  // printed layout has a legend box.
  EXPECT_EQ(L.Plot, (TPlotRect{262, 0, 6000, 3738}));
  EXPECT_TRUE(L.LegendBox);
  plot.XOnTop = true;
  plot.GraphTitle = QStringLiteral("T");
  plot.TitleOnTop = true;
  // With the X axis and the title on top the graph moves down to start at 412 and reaches the
  // page's bottom.
  EXPECT_EQ(PrinterLayout(plot, {0, 0, 6000, 4000}, 600, 600).Plot, (TPlotRect{262, 412, 6000, 4000}));
}

TEST(LayoutTest, BitmapGivesHalfAnInchToTheSoilStrip) {
  TGraphPlot plot;
  plot.XOnTop = false;
  plot.ShowLayers = true;
  // 432 x 288 at 72 dpi is 6 x 4 inches; the bitmap layout sets Bitmap and LegendBox and takes the
  // whole bitmap as its page.
  const TPlotLayout L = BitmapLayout(plot, 432, 288, 72, 72);
  EXPECT_TRUE(L.Bitmap && L.LegendBox);
  EXPECT_EQ(L.Page, (TPlotRect{0, 0, 432, 288}));
  // Half an inch at 72 dpi is 36 pixels, from the graph's right to the strip's right; the strip
  // starts 14 pixels right of the graph.
  EXPECT_EQ(L.Soil.Right - L.Plot.Right, 36);
  EXPECT_EQ(L.Soil.Left - L.Plot.Right, 14);
}

// Labels along an axis from Lo = 0 to Hi = 400 with a gap of 3: ticks every
// 40 pixels from pixel At on, the first at labelled step First; Lengths are
// the labels' extents.
struct TLabelRow {
  const char* What;
  long long First;
  int At;
  std::vector<int> Lengths;
  std::vector<long long> Written;  // the steps that keep their labels
  std::vector<int> Starts;         // where those labels begin
};

void PrintTo(const TLabelRow& Row, std::ostream* Os) { *Os << Row.What; }

class TickLabelRows : public ::testing::TestWithParam<TLabelRow> {};

TEST_P(TickLabelRows, EveryLabelOfARegularStepAndNoneTouching) {
  const TLabelRow& row = GetParam();
  std::vector<TTickLabel> labels;
  for (std::size_t i = 0; i < row.Lengths.size(); ++i)
    labels.push_back({row.First + static_cast<long long>(i), row.At + 40 * int(i), row.Lengths[i], 0});
  std::vector<long long> written;
  std::vector<int> starts;
  // Traced for the first row: labels of 20 centred on 0, 40, 80 and 120 would start at -10, 30, 70
  // and 110, and the first is moved inside to 0. In the second, the 58 at 80 starts at 51, within
  // 3 of 30 + 20, so every other label from 0 is kept.
  for (const TTickLabel& l : PlaceTickLabels(labels, 0, 400, 3)) {
    written.push_back(l.Step);
    starts.push_back(l.Start);
  }
  // In the far-end row, ticks at 320, 360 and 400 start at 310, 350 and 390; the last moves back
  // to 380 so it ends at 400.
  EXPECT_EQ(written, row.Written);
  EXPECT_EQ(starts, row.Starts);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TickLabelRows, ::testing::Values(
  TLabelRow{"short labels: all, the first moved inside", 0,  0,   {20, 20, 20, 20},             {0, 1, 2, 3},  {0, 30, 70, 110}},
  TLabelRow{"one long label: every other from 0",        0,  0,   {20, 20, 58, 20, 20},         {0, 2, 4},     {0, 51, 150}},
  TLabelRow{"from step -3: every other, 0 among them",   -3, 0,   {30, 30, 30, 30, 30, 30},     {-2, 0, 2},    {25, 105, 185}},
  TLabelRow{"longer than twice the step: every fifth",   -1, 0,   {90, 90, 90, 90, 90, 90, 90}, {0, 5},        {0, 195}},
  TLabelRow{"the last label stops at the far end",       8,  320, {20, 20, 20},                 {8, 9, 10},    {310, 350, 380}},
  TLabelRow{"from 0 one label: every other from -1",     -1, 100, {50, 50, 50},                 {-1, 1},       {75, 155}},
  TLabelRow{"no two apart: 0 keeps its label",           -1, 100, {90, 90, 90},                 {0},           {95}},
  TLabelRow{"no two apart, none at 0: the lowest",       6,  0,   {90, 90, 90, 90},             {6},           {0}},
  TLabelRow{"one label is always written",               3,  0,   {500},                        {3},           {0}},
  TLabelRow{"none",                                      0,  0,   {},                           {},            {}}
));
// clang-format on

TEST(LegendPlaceTest, TheLegendKeepsItsDistanceFromTheNearestCornerOfTheGraph) {
  const TPlotRect small{40, 30, 440, 330};
  const TPlotRect large{40, 30, 1040, 730};
  const QSize legend(60, 40);
  // Opening: on the bottom-right corner.
  EXPECT_EQ(LegendTopLeft(small, {480, 370}, legend, TLegendPlace()), QPoint(380, 290));
  EXPECT_EQ(LegendTopLeft(large, {1080, 770}, legend, TLegendPlace()), QPoint(980, 690));
  // Dragged near the top-left corner, 10 right of and 5 below it.
  const TLegendPlace topLeft = LegendPlaceOf(small, QRect(QPoint(50, 35), legend));
  // LegendPlaceOf keeps the nearest corner and the offset from it; the two flags read right and
  // bottom, here both false, with (50, 35) - (40, 30) = (10, 5).
  EXPECT_EQ(topLeft, (TLegendPlace{false, false, {10, 5}}));
  EXPECT_EQ(LegendTopLeft(large, {1080, 770}, legend, topLeft), QPoint(50, 35));
  // Near the top-right corner it follows that corner.
  const TLegendPlace topRight = LegendPlaceOf(small, QRect(QPoint(360, 40), legend));
  // The legend's right edge, 360 + 60 = 420, is 20 left of the graph's 440 and its top 10 below
  // 30; on the large graph 1040 - 20 - 60 = 960.
  EXPECT_EQ(topRight, (TLegendPlace{true, false, {-20, 10}}));
  EXPECT_EQ(LegendTopLeft(large, {1080, 770}, legend, topRight), QPoint(960, 40));
  // A window smaller than the legend's place shows it inside, at 0 at the
  // least, and gives it its place back when it grows again.
  const TPlotRect tiny{40, 30, 60, 20};
  // On the tiny graph the bottom-right place gives (0, -20), raised to 0; the top-right place
  // gives x = -20, raised to 0, and y = 40, which the window's height of 50 brings back to 10.
  EXPECT_EQ(LegendTopLeft(tiny, {100, 50}, legend, TLegendPlace()), QPoint(0, 0));
  EXPECT_EQ(LegendTopLeft(tiny, {100, 50}, legend, topRight), QPoint(0, 10));
  EXPECT_EQ(LegendTopLeft(large, {1080, 770}, legend, TLegendPlace()), QPoint(980, 690));
  // PushedInside moves a 60 x 40 box at (90, 60) back into 120 x 80, to (60, 40).
  EXPECT_EQ(PushedInside({90, 60}, legend, {120, 80}), QPoint(60, 40));
}

struct TNormalSizeRow {
  const char* What;
  QSize Area;
  QSize Normal;
};

void PrintTo(const TNormalSizeRow& Row, std::ostream* Os) { *Os << Row.What; }

class NormalSizeRows : public ::testing::TestWithParam<TNormalSizeRow> {};

TEST_P(NormalSizeRows, TwoThirdsOfTheAreaAtLeastSixByFourInchesWithinIt) {
  const TNormalSizeRow& row = GetParam();
  // At 96 dpi 6 x 4 inches is 576 x 384. By the rows two-thirds is rounded down (1280 x 940 gives
  // 853 x 626), raised to 576 x 384 when smaller, and no larger than the area, except that an
  // empty area gives 576 x 384.
  EXPECT_EQ(NormalPlotSize(row.Area, 96, 96), row.Normal);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, NormalSizeRows, ::testing::Values(
  TNormalSizeRow{"1280 x 1024 screen", {1280, 940}, {853, 626}},
  TNormalSizeRow{"1024 x 768 screen",  {1024, 690}, {682, 460}},
  TNormalSizeRow{"a small area",       {700, 420},  {576, 384}},
  TNormalSizeRow{"smaller than 6 x 4", {500, 300},  {500, 300}},
  TNormalSizeRow{"no area yet",        {0, 0},      {576, 384}}
));
// clang-format on

// Where a legend of 100 x 60 pixels goes on the graph of an 800 x 600
// window, (41, 31) to (769, 559), showing X and Y from 0 to 10: a corner box
// reaches 1.37 into X (100 of 728 pixels) and 1.14 into Y (60 of 528), and a
// curve within a thirty-second of an inch (3 pixels) of it counts as hidden.
enum class TLegendAt { BottomRight, TopRight, TopLeft, BottomLeft, Outside };

struct TLegendRow {
  const char* What;
  std::vector<std::vector<std::pair<long double, long double>>> Curves;
  int Markers;
  QSize Window;
  TLegendAt At;
};

void PrintTo(const TLegendRow& Row, std::ostream* Os) { *Os << Row.What; }

class LegendRows : public ::testing::TestWithParam<TLegendRow> {};

TEST_P(LegendRows, TheLegendTakesTheFirstCornerWhereItHidesNoCurve) {
  const TLegendRow& row = GetParam();
  TGraphPlot plot;
  plot.XOnTop = false;
  plot.Markers = row.Markers;
  plot.SetLineCount(int(row.Curves.size()));
  for (std::size_t i = 0; i < row.Curves.size(); ++i) {
    // Each line gets its own point count, so the curves of a row may differ in length.
    plot.Line(int(i)).SetPointCount(int(row.Curves[i].size()));
    for (std::size_t j = 0; j < row.Curves[i].size(); ++j)
      plot.Point(int(i), int(j)) = {row.Curves[i][j].first, row.Curves[i][j].second};
  }
  // Only the first of the three ranges is used; the rows' curves all lie in X and Y from 0 to 10.
  const std::array<TPlotRange, 3> ranges{TPlotRange{0, 10, 0, 10}, {}, {}};
  const QSize legend(100, 60);
  const TPlotLayout base = ScreenLayout(plot, row.Window.width(), row.Window.height(), 96, 96);
  const TPlotLayout L = ArrangeLegend(base, plot, ranges, legend);
  const TPlotRect& P = base.Plot;
  // A QRect's right is left + width - 1, so Right - 99 puts the legend's last column on the
  // graph's Right; likewise Bottom - 59.
  const int left = P.Left, right = P.Right - 99, top = P.Top, bottom = P.Bottom - 59;
  switch (row.At) {
    case TLegendAt::BottomRight: EXPECT_EQ(L.Legend, QRect(right, bottom, 100, 60)); break;
    case TLegendAt::TopRight: EXPECT_EQ(L.Legend, QRect(right, top, 100, 60)); break;
    case TLegendAt::TopLeft: EXPECT_EQ(L.Legend, QRect(left, top, 100, 60)); break;
    case TLegendAt::BottomLeft: EXPECT_EQ(L.Legend, QRect(left, bottom, 100, 60)); break;
    case TLegendAt::Outside:
      // The legend ends where the graph ended; the graph gives up its width
      // and an eighth of an inch.
      EXPECT_EQ(L.Legend, QRect(right, top, 100, 60));
      // 112 is the legend's 100 plus an eighth of an inch, 12 pixels at 96 dpi.
      EXPECT_EQ(L.Plot.Right, P.Right - 112);
      break;
  }
  if (row.At != TLegendAt::Outside) {
    EXPECT_EQ(L.Plot, P);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, LegendRows, ::testing::Values(
  TLegendRow{"a curve through the middle: bottom right",      {{{0, 5}, {10, 5}}},                                 1, {800, 600}, TLegendAt::BottomRight},
  TLegendRow{"a low curve: top right",                        {{{0, 0.5L}, {10, 0.5L}}},                           1, {800, 600}, TLegendAt::TopRight},
  TLegendRow{"low, and high on the right: top left",          {{{0, 0.5L}, {10, 0.5L}}, {{0, 5}, {8, 5}, {10, 9.9L}}}, 1, {800, 600}, TLegendAt::TopLeft},
  TLegendRow{"high, and low on the right half: bottom left",  {{{0, 9.5L}, {10, 9.5L}}, {{5, 0.5L}, {10, 0.5L}}},   1, {800, 600}, TLegendAt::BottomLeft},
  TLegendRow{"a segment through the corner, no point in it",  {{{0, 5}, {7, 0}, {10, 1.5L}}},                      0, {800, 600}, TLegendAt::TopRight},
  TLegendRow{"a marker 5 pixels off the corner reaches it",   {{{0, 5}, {8.5714L, 0.5492L}}},                      1, {800, 600}, TLegendAt::TopRight},
  TLegendRow{"the same point without markers is clear of it", {{{0, 5}, {8.5714L, 0.5492L}}},                      0, {800, 600}, TLegendAt::BottomRight},
  TLegendRow{"every corner taken: outside, right of the graph", {{{0, 0.5L}, {10, 0.5L}}, {{0, 9.5L}, {10, 9.5L}}}, 1, {800, 600}, TLegendAt::Outside},
  // The graph is 178 pixels wide: the legend's room would take more than
  // half of it. Top right and top left hide one segment each, the bottom
  // corners several.
  TLegendRow{"no room outside: the corner hiding the fewest", {{{0, 0.5L}, {1, 0.5L}, {2, 0.5L}, {3, 0.5L}, {4, 0.5L}, {5, 0.5L}, {6, 0.5L}, {7, 0.5L}, {8, 0.5L}, {9, 0.5L}, {10, 0.5L}}, {{0, 9.5L}, {10, 9.5L}}}, 0, {250, 200}, TLegendAt::TopRight}
));
// clang-format on

TEST(LegendTest, HiddenAndInactiveCurvesHideNothingAndNoLegendNeedsNoPlace) {
  TGraphPlot plot;
  plot.XOnTop = false;
  plot.SetLineCount(2);
  plot.SetPointCount(2);
  plot.Point(0, 0) = {0, 0.5L};
  plot.Point(0, 1) = {10, 0.5L};
  plot.Point(1, 0) = {0, 0.3L};
  plot.Point(1, 1) = {10, 0.3L};
  const std::array<TPlotRange, 3> ranges{TPlotRange{0, 10, 0, 10}, {}, {}};
  const TPlotLayout base = ScreenLayout(plot, 800, 600, 96, 96);
  // Both curves are low, so the legend moves to the top.
  EXPECT_EQ(ArrangeLegend(base, plot, ranges, {100, 60}).Legend.top(), base.Plot.Top);
  plot.Line(0).Shown = false;
  plot.Line(1).Active = false;
  // A curve not Shown and one not Active hide nothing, so the bottom corner is free again.
  EXPECT_EQ(ArrangeLegend(base, plot, ranges, {100, 60}).Legend.bottom(), base.Plot.Bottom);
  // An empty legend size gives an empty legend and leaves the graph unchanged.
  const TPlotLayout none = ArrangeLegend(base, plot, ranges, QSize());
  EXPECT_TRUE(none.Legend.isEmpty());
  EXPECT_EQ(none.Plot, base.Plot);
}

// Curves along the bottom and the top of X and Y from 0 to 10: every corner
// of the graph is taken.
void FillLowAndHigh(TGraphPlot& Plot) {
  Plot.SetLineCount(2);
  Plot.SetPointCount(2);
  for (int i = 0; i < 2; ++i) {
    Plot.Point(i, 0) = {0, i == 0 ? 0.5L : 9.5L};
    Plot.Point(i, 1) = {10, i == 0 ? 0.5L : 9.5L};
  }
}

// Outside the graph the legend stands right of the soil strip, which moves
// left with the graph.
TEST(LegendTest, OutsideTheSoilStripMovesWithTheGraph) {
  TGraphPlot plot;
  plot.XOnTop = false;
  plot.ShowLayers = true;
  FillLowAndHigh(plot);
  const std::array<TPlotRange, 3> ranges{TPlotRange{0, 10, 0, 10}, {}, {}};
  const TPlotLayout base = ScreenLayout(plot, 800, 600, 96, 96);
  const TPlotLayout L = ArrangeLegend(base, plot, ranges, {100, 60});
  // With every corner taken the legend goes outside: its right edge is where the strip's right
  // was, and the strip keeps its width and gap to the graph, now left of the legend.
  EXPECT_EQ(L.Legend.right(), base.Soil.Right);
  EXPECT_EQ(L.Soil.Width(), base.Soil.Width());
  EXPECT_EQ(L.Soil.Left - L.Plot.Right, base.Soil.Left - base.Plot.Right);
  EXPECT_LT(L.Soil.Right, L.Legend.left());
}

// In the three-graph layout the corners are those of the whole plot: the
// third graph's empty corner takes the legend though the first graph has
// curves in all of its own.
TEST(LegendTest, ThreeGraphsShareThePlotsCorners) {
  TGraphPlot plot;
  plot.XOnTop = false;
  plot.ShowThree = true;
  FillLowAndHigh(plot);
  const std::array<TPlotRange, 3> ranges{TPlotRange{0, 10, 0, 10}, TPlotRange{0, 10, 0, 10},
                                         TPlotRange{0, 10, 0, 10}};
  const TPlotLayout base = ScreenLayout(plot, 1000, 600, 96, 96);
  const TPlotLayout L = ArrangeLegend(base, plot, ranges, {100, 60});
  // Curves3 is still empty, so the bottom-right of the whole plot, in the third graph, takes the
  // legend.
  EXPECT_EQ(L.Legend, QRect(base.Plot.Right - 99, base.Plot.Bottom - 59, 100, 60));
  // The same curves in the third graph fill that corner too (with their
  // last point left out, as this layout draws two curves of a set).
  plot.Curves3.SetLineCount(2);
  plot.Curves3.SetPointCount(3);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) plot.Curves3.Point(i, j) = plot.Point(i, std::min(j, 1));
  const TPlotLayout full = ArrangeLegend(base, plot, ranges, {100, 60});
  // Now no corner is free: the legend goes outside and the third graph's right edge moves left of
  // it.
  EXPECT_LT(full.Graph[2].Right, full.Legend.left());
  EXPECT_LT(full.Graph[2].Right, base.Graph[2].Right);
}

// The labels of one axis, all in the form its largest label takes.
struct TLabelFormRow {
  const char* What;
  std::vector<long double> Values;
  std::vector<const char*> Texts;
};

void PrintTo(const TLabelFormRow& Row, std::ostream* Os) { *Os << Row.What; }

class LabelFormRows : public ::testing::TestWithParam<TLabelFormRow> {};

TEST_P(LabelFormRows, EveryLabelOfAnAxisInTheFormOfItsLargest) {
  const TLabelFormRow& row = GetParam();
  QStringList expected;
  for (const char* t : row.Texts) expected << QLatin1String(t);
  // By the rows the largest magnitude picks one form for all labels: fixed from 0.00001 up to
  // 9999, else mantissa, E and a two-digit exponent; 9999.6 rounds to 1E04 and takes exponents,
  // each label keeps four significant digits, so 1.2345678 reads 1.235, and 0 reads 0.
  EXPECT_EQ(TickLabelTexts(row.Values), expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, LabelFormRows, ::testing::Values(
  TLabelFormRow{"rotations: fixed down from 0.000016",   {0, 2e-6L, 8e-6L, 1e-5L, 1.6e-5L}, {"0", "0.000002", "0.000008", "0.00001", "0.000016"}},
  TLabelFormRow{"all below 0.00001: exponents",          {-2e-6L, 0, 5e-7L, 4.5e-6L},         {"-2E-06", "0", "5E-07", "4.5E-06"}},
  TLabelFormRow{"dampings: exponents up to 1.2E04",      {0, 2000, 8000, 10000, 12000},       {"0", "2E03", "8E03", "1E04", "1.2E04"}},
  TLabelFormRow{"the largest below zero decides",        {-10000, -5000, 0, 500},             {"-1E04", "-5E03", "0", "5E02"}},
  TLabelFormRow{"frequencies: fixed",                    {0, 2.5L, 10, 40},                   {"0", "2.5", "10", "40"}},
  TLabelFormRow{"up to 9999: fixed",                     {0, 4000, 9999},                     {"0", "4000", "9999"}},
  TLabelFormRow{"9999.6 rounds to 1E04: exponents",      {5000, 9999.6L},                     {"5E03", "1E04"}},
  TLabelFormRow{"four digits of each label",             {0.1L * 3, 0.1L * 7, 1.2345678L},    {"0.3", "0.7", "1.235"}},
  TLabelFormRow{"none",                                  {},                                  {}}
));
// clang-format on

TEST(ExponentTextTest, TwentyThreeCharactersWithFourExponentDigits) {
  // A blank or '-', fifteen significant digits and a four-digit signed exponent make 23
  // characters.
  EXPECT_EQ(ExponentText(1.5L), QStringLiteral(" 1.50000000000000E+0000"));
  EXPECT_EQ(ExponentText(-2.5e-7L), QStringLiteral("-2.50000000000000E-0007"));
  EXPECT_EQ(ExponentText(0), QStringLiteral(" 0.00000000000000E+0000"));
  // Rounding to fifteen digits carries 999.9999999999999 over to 1.00000000000000 and raises the
  // exponent to 3.
  EXPECT_EQ(ExponentText(9.999999999999999e2L), QStringLiteral(" 1.00000000000000E+0003"));
  // A three-digit exponent still fills four digits, so the length stays 23.
  EXPECT_EQ(ExponentText(1e-300L).size(), 23);
}

}  // namespace
}  // namespace zavik

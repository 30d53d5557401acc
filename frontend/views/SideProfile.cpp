#include "views/SideProfile.h"

#include "core/FoundationSystem.h"
#include "core/ProgramData.h"
#include "controls/NumberFormat.h"
#include "views/ProjectCells.h"
#include "views/SceneGeometry.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zavik {

namespace {

// The profile turns batter angles into radians with its own rounded π; the
// difference from the full value is far below a pixel.
constexpr double BatterRadiansPerDegree = 3.1415 / 180;
// The base window leaves a twentieth around the foundation.
constexpr double BaseMargin = 1.05;
// Room above the ground surface, as a share of the depth shown, so that the
// ground line and its hatching stand clear of the window's top edge.
constexpr double RoomAboveGround = 0.05;
// Labels stand this share of a layer's thickness above its bottom.
constexpr double LabelHeightInLayer = 0.95;
// Labels of a stratum and of the soil below stand this many pixels from their line.
constexpr double LabelGap = 20;

// The ground's hatching reaches this many screen pixels below it.
constexpr double HatchDepth = 5;
// Screen pixels a text keeps clear of a line, and stands from the left edge.
constexpr double TextClearance = 2;
constexpr double TextIndent = 2;
// A label beside the layers below its own: its leader runs down this far
// from the left edge, with a tick this long into the layer, and the text
// stands this far in.
constexpr double LeaderX = 6;
constexpr double LeaderTick = 8;
constexpr double LeaderIndent = 16;
// Room below a label with a leader, in its lines.
constexpr double LedLabelGap = 0.5;
// A label in a thin layer steps its font down by this share of its size at
// a time, to no less than this size.
constexpr double FontStep = 0.125;
constexpr double MinPointSize = 7;

QString Number(double Value) { return FloatToStrGeneral(Value, 15); }

QString LayerLabel(double Top, double Bottom, const QString& Name) {
  return QStringLiteral("depth= ") + Number(Top) + QStringLiteral(" - ") + Number(Bottom) + QStringLiteral("; ") +
         Name;
}


QString ValuesLine(double ShearVelocity, double Poisson) {
  return QStringLiteral("Shear Wave Velocity= ") + Number(ShearVelocity) +
         QStringLiteral("; Poissons Ratio= ") + Number(Poisson);
}


class TProfileBuilder {
public:
  TProfileBuilder(const TProgramData& P, TProfilePlane Plane, TSideProfile& Out)
      : FP(P), FT(P.Tables()), FS(P.System()), FPlane(Plane), FOut(Out) {
    // The cap or footing stands where the 3-D view draws it.
    if (FS.ProfileCap) FScene = GetMaxDims(P);
  }

  void Outlines();
  void Layers();
  void BaseWindow();

private:
  // A layer from Top down to Bottom, labelled at its left end. The first
  // one's top is the ground surface.
  void Layer(double Top, double Bottom, const QString& Name, const QString& Values) {
    if (!FOut.Ground) FOut.Ground = Top;
    FOut.Lines.push_back(Bottom);
    const double at = Bottom - LabelHeightInLayer * (Bottom - Top);
    FOut.Texts.push_back({at, 0, 0, LayerLabel(Top, Bottom, Name), Top, Bottom});
    if (!Values.isEmpty()) FOut.Texts.push_back({at, 0, 1, Values, Top, Bottom});
  }
  // A text of the soil from Depth down to BandBottom.
  void Text(double Depth, double Pixels, int Line, const QString& Text,
            double BandBottom = std::numeric_limits<double>::infinity()) {
    FOut.Texts.push_back({Depth, Pixels, Line, Text, Depth, BandBottom});
  }
  // A rectangle of the given width hanging from (X, Head), from D1 to D2
  // along its axis, whose every unit of length moves Across sideways and
  // Down in depth in the view's plane: sheared by a batter in that plane,
  // shortened by one across it.
  void Record(double X, double Width, double Head, double D1, double D2, double Across = 0, double Down = 1);
  // The cap or footing as the 3-D view has it: depths of its top and base.
  double CapTop() const { return -FScene.CapTop; }
  double CapBase() const { return -FScene.CapBase; }
  void Cap();
  // The layers of a group, with their soil values.
  void Group(const TProfileGroup& G, double& Top);
  QString SoilValues(const TProfileGroup& G, int Row) const;
  void StratumOverRock();

  const TProgramData& FP;
  const TProjectTables& FT;
  const TFoundationSystem& FS;
  TProfilePlane FPlane;
  TSideProfile& FOut;
  TSceneExtents FScene;
};

void TProfileBuilder::Record(double X, double Width, double Head, double D1, double D2, double Across,
                             double Down) {
  const double w = Width / 2;
  FOut.Outlines.push_back({{Across * D1 + X - w, Down * D1 + Head},
                           {Across * D1 + X + w, Down * D1 + Head},
                           {Across * D2 + X - w, Down * D2 + Head},
                           {Across * D2 + X + w, Down * D2 + Head}});
}

void TProfileBuilder::Cap() {
  // A rectangle is FootingLength along x and FootingWidth along y.
  const bool xz = FPlane == TProfilePlane::XZ;
  const double width = FP.FootingShape == TFootingShape::Circular ? 2 * double(FP.FootingRadius)
                                            : double(xz ? FP.FootingLength : FP.FootingWidth);
  Record(0, width, CapTop(), 0, CapBase() - CapTop());
}

void TProfileBuilder::Outlines() {
  const bool xz = FPlane == TProfilePlane::XZ;
  if (FS.PileGroup) {
    // The piles hang from the bottom of the cap.
    const TPileSection first = PileSection(FT, 0);
    const double width = 2 * (xz ? first.RadiusX : first.RadiusY);
    const int plane = xz ? BatterPlaneXZ : BatterPlaneYZ;
    for (int r = 0; r < FT.Pilecoord->RowCount(); ++r) {
      const TPileCoordinate pile = PileCoordinate(FT, r);
      // A pile battered across the view's plane stands upright in it, its
      // tip as deep as its batter takes it.
      const double batter = pile.BatterAngle * BatterRadiansPerDegree;
      const double across = pile.BatterPlane == plane ? std::sin(batter) : 0;
      Record(xz ? pile.X : pile.Y, width, CapBase(), 0, FOut.TotalPileLength, across, std::cos(batter));
    }
  }
  if (FS.ProfileCap) Cap();
  if (FS.ProfileColumn) {
    // The column beside the side layers.
    const double width = 2 * Cell(FT.MultiElement, xz ? TMultiElementColumn::RadiusX : TMultiElementColumn::RadiusY, 0);
    Record(0, width, 0, 0, ColumnSum(FT.MultiElement, TMultiElementColumn::Length, FT.D->RowCount()));
  }
}

QString TProfileBuilder::SoilValues(const TProfileGroup& G, int Row) const {
  for (const TSoilColumns& soil : G.Soil) {
    if (!soil.Table) break;
    const TGridTable* table = FT.*soil.Table;
    if (Row < table->RowCount()) {
      return ValuesLine(double(table->Cells(soil.Velocity, Row)->AsFloat()),
                        double(table->Cells(soil.Poisson, Row)->AsFloat()));
    }
    Row -= table->RowCount();
  }
  return QString();
}

void TProfileBuilder::Group(const TProfileGroup& G, double& Top) {
  if (!G.Rows || (G.OnlyEmbedded && !FScene.LayersGiven)) return;
  for (int r = 0; r < (FT.*G.Rows)->RowCount(); ++r) {
    const double t = Cell(FT.*G.Thickness, TLayerColumn::Thickness, r);
    if (G.SkipEmpty && t == 0) continue;
    Layer(Top, Top + t, QString::fromLatin1(G.Name) + QString::number(r + 1), SoilValues(G, r));
    Top += t;
  }
}

void TProfileBuilder::StratumOverRock() {
  // The stratum from the ground surface down to the bed rock.
  const double rock = double(FP.BedrockDepth);
  FOut.Lines = {rock};
  Text(0, LabelGap, 0,
       QStringLiteral("Layer thickness= ") + Number(double(FP.BedrockDepth)) + QStringLiteral("; Layer 1"), rock);
  Text(0, LabelGap, 1, ValuesLine(double(FP.TipShearVelocity), double(FP.TipPoisson)), rock);
  Text(rock, LabelGap, 0, QStringLiteral("Rock Layer "));
}

void TProfileBuilder::Layers() {
  // The side soil of an embedded cap or footing, then the soil along the
  // piles or the column; a foundation's layers start at the ground surface.
  FOut.Ground = 0;
  double top = 0;
  for (const TProfileGroup& g : FS.ProfileGroups) Group(g, top);
  switch (FS.ProfileBelow) {
    case TProfileBelow::Nothing: break;
    case TProfileBelow::SoilBelowFooting:
      // The soil below is labelled under the footing.
      Text(std::max(top, CapBase()), LabelGap, 0, QStringLiteral("Soil below the tip "));
      Text(std::max(top, CapBase()), LabelGap, 1, ValuesLine(double(FP.TipShearVelocity), double(FP.TipPoisson)));
      break;
    case TProfileBelow::StratumOverRock: StratumOverRock(); break;
  }
}

void TProfileBuilder::BaseWindow() {
  if (FOut.Outlines.empty()) return;
  TWorldWindow w{0, 0, 0, 0};
  for (const TOutlineRecord& r : FOut.Outlines) {
    for (const QPointF& p : {r.TopLeft, r.TopRight, r.BottomLeft, r.BottomRight}) {
      w.XMin = std::min(w.XMin, p.x());
      w.XMax = std::max(w.XMax, p.x());
      w.Top = std::min(w.Top, p.y());
      w.Bottom = std::max(w.Bottom, p.y());
    }
  }
  // Every layer line shows.
  if (FOut.Ground) w.Top = std::min(w.Top, *FOut.Ground);
  for (double line : FOut.Lines) w.Bottom = std::max(w.Bottom, line);
  w.XMin *= BaseMargin;
  w.XMax *= BaseMargin;
  w.Top *= BaseMargin;
  w.Bottom *= BaseMargin;
  // A footing and a column leave room beside them; a footing shows the soil
  // below as deep as the 3-D view's soil block reaches, a column its length.
  w.XMin *= FS.ProfileWidening;
  w.XMax *= FS.ProfileWidening;
  switch (FS.ProfileDepth) {
    case TProfileDepth::Foundation: break;
    case TProfileDepth::SoilBlock: w.Bottom = std::max(w.Bottom, -FScene.ZMin * BaseMargin); break;
    case TProfileDepth::Column: w.Bottom = FOut.TotalPileLength * BaseMargin; break;
  }
  w.Top -= RoomAboveGround * (w.Bottom - w.Top);
  FOut.Base = w;
}

}  // namespace

TSideProfile BuildSideProfile(const TProgramData& Project, TProfilePlane Plane) {
  TSideProfile profile;
  const TFoundationSystem& system = Project.System();
  profile.TotalPileLength = TotalPileLength(Project);

  // A foundation whose table of layers is empty shows only the default window.
  const TGridTable* layers = system.ProfileLayers ? Project.Tables().*system.ProfileLayers : nullptr;
  if (layers && layers->RowCount() == 0) return profile;
  TProfileBuilder builder(Project, Plane, profile);
  builder.Outlines();
  builder.Layers();
  builder.BaseWindow();
  return profile;
}

std::vector<QRectF> ProfileLineStrips(const TSideProfile& Profile, const TWorldMapping& Mapping, double PixelScale) {
  const QRectF& area = Mapping.Area;
  const double clear = TextClearance * PixelScale;
  const auto strip = [&](double Y, double Below) {
    return QRectF(area.left(), Y - clear, area.width(), 2 * clear + Below * PixelScale);
  };
  std::vector<QRectF> strips;
  for (double depth : Profile.Lines) strips.push_back(strip(Mapping.ToDevice(0, depth).y(), 0));
  if (Profile.Ground) strips.push_back(strip(Mapping.ToDevice(0, *Profile.Ground).y(), HatchDepth));
  std::sort(strips.begin(), strips.end(), [](const QRectF& A, const QRectF& B) { return A.top() < B.top(); });
  return strips;
}

namespace {

// The first top at or below From where a text H high crosses no strip.
double FreeTop(double From, double H, const std::vector<QRectF>& Strips) {
  double top = From;
  for (const QRectF& s : Strips)
    if (s.top() < top + H && s.bottom() > top) top = s.bottom();
  return top;
}

// The font of a text at a share of its size.
QFont Scaled(const QFont& Font, double Scale) {
  QFont f = Font;
  if (Font.pointSizeF() > 0)
    f.setPointSizeF(Font.pointSizeF() * Scale);
  else
    f.setPixelSize(std::max(1, int(std::lround(Font.pixelSize() * Scale))));
  return f;
}

// The shares of the font's size a label in a thin layer may step down to,
// the last of them the readable size itself.
std::vector<double> FontScales(const QFont& Font) {
  std::vector<double> scales{1};
  const double size = Font.pointSizeF() > 0 ? Font.pointSizeF() : Font.pixelSize() * 0.75;
  double s = 1 - FontStep;
  for (; s > FontStep / 2 && size * s >= MinPointSize - 1e-9; s -= FontStep) scales.push_back(s);
  if (s > FontStep / 2 && size * scales.back() > MinPointSize + 1e-9) scales.push_back(MinPointSize / size);
  return scales;
}

// The device's polygon of an outline.
QPolygonF OnDevice(const TOutlineRecord& R, const TWorldMapping& Mapping) {
  QPolygonF polygon;
  for (const QPointF& p : {R.TopLeft, R.TopRight, R.BottomRight, R.BottomLeft}) polygon << Mapping.ToDevice(p.x(), p.y());
  return polygon;
}

// How far across the rows from Top to Bottom an outline reaches, as (left,
// right), or nothing where it is not in them. Its top and bottom edges lie
// level, its sides are straight: the ends of the rows hold the extremes.
std::optional<std::pair<double, double>> Across(const QPolygonF& Outline, double Top, double Bottom) {
  const QPointF &tl = Outline[0], &tr = Outline[1], &br = Outline[2], &bl = Outline[3];
  const double from = std::max(Top, tl.y()), to = std::min(Bottom, bl.y());
  if (from >= to) return std::nullopt;
  const auto at = [](const QPointF& A, const QPointF& B, double Y) {
    return B.y() == A.y() ? A.x() : A.x() + (B.x() - A.x()) * (Y - A.y()) / (B.y() - A.y());
  };
  return std::pair(std::min(at(tl, bl, from), at(tl, bl, to)), std::max(at(tr, br, from), at(tr, br, to)));
}

// The leftmost place at or right of Left where a text Width wide in the rows
// from Top to Bottom keeps Clear pixels from every outline and ends before
// Right, or nothing.
std::optional<double> FreeLeft(double Left, double Right, double Top, double Bottom, double Width,
                               const std::vector<QPolygonF>& Outlines, double Clear) {
  double left = Left;
  for (bool moved = true; moved;) {
    moved = false;
    for (const QPolygonF& o : Outlines) {
      const auto across = Across(o, Top, Bottom);
      if (across && across->first - Clear < left + Width && across->second + Clear > left) {
        left = across->second + Clear;
        moved = true;
      }
    }
  }
  if (left + Width > Right) return std::nullopt;
  return left;
}

// A rectangle as an outline that FreeLeft reads.
QPolygonF RectOutline(const QRectF& R) { return QPolygonF{R.topLeft(), R.topRight(), R.bottomRight(), R.bottomLeft()}; }

// What every placement of a profile's texts reads: the strips of its layer
// lines, the foundation's outlines on the device, the lowest layer line and
// the font's shares a label may step down to.
struct TTextRoom {
  TTextRoom(const TSideProfile& Profile, const TWorldMapping& Mapping, const QFont& Font, double PixelScale)
      : Strips(ProfileLineStrips(Profile, Mapping, PixelScale)), Scales(FontScales(Font)),
        LowestLine(Mapping.Area.top()) {
    for (const TOutlineRecord& r : Profile.Outlines) Outlines.push_back(OnDevice(r, Mapping));
    for (const QRectF& strip : Strips) LowestLine = std::max(LowestLine, strip.bottom());
  }
  std::vector<QRectF> Strips;
  std::vector<double> Scales;
  std::vector<QPolygonF> Outlines;
  double LowestLine;
};

// The places of the texts of a profile, made label by label from the top
// down, a label led below its band in its font's share Scales[LedStep]. Over
// counts the labels left over the foundation, Led those led below their band
// into the room of the labels below.
class TTextPlacer {
public:
  TTextPlacer(const TSideProfile& Profile, const TWorldMapping& Mapping, const QFont& Font, const QPaintDevice* Device,
              double PixelScale, const TTextRoom& Room, size_t LedStep)
      : FProfile(Profile), FMapping(Mapping), FFont(Font), FDevice(Device), FPixelScale(PixelScale),
        FArea(Mapping.Area), FStrips(Room.Strips), FScales(Room.Scales),
        FLedScale(FScales[std::min(LedStep, FScales.size() - 1)]), FClear(TextClearance * PixelScale),
        FIndent(FArea.left() + TextIndent * PixelScale), FLedIndent(FArea.left() + LeaderIndent * PixelScale),
        FLowestLine(Room.LowestLine), FOutlines(Room.Outlines), FTaken(Room.Outlines), FPlaces(Profile.Texts.size()),
        FFree(FArea.top()) {}

  std::vector<TProfileTextPlace> Place();
  // Labels left over the foundation, labels led below their bands, and of
  // those the ones that stand in the first room below, whoever's band that is.
  int Over = 0, Led = 0, Stray = 0;

private:
  struct TShape {
    double Scale = 0;
    int Wrap = 0;
  };
  // A label: its first text and the end of its texts, each text as it is or
  // broken after its "; ".
  struct TLabel {
    size_t First = 0, End = 0;
    std::vector<QStringList> Shown[2];
  };
  // Where a label stands: its shape, its top left and its leader.
  struct TPlace {
    TShape Shape;
    double Top = 0, Left = 0;
    QPolygonF Leader;
  };

  double Y(double Depth) const {
    return std::isinf(Depth) ? std::numeric_limits<double>::infinity() : FMapping.ToDevice(0, Depth).y();
  }
  const TProfileText& Text(const TLabel& L) const { return FProfile.Texts[L.First]; }
  double BandBottom(const TLabel& L) const { return Y(Text(L).BandBottom); }
  int Lines(const TLabel& L, const TShape& S) const {
    int n = 0;
    for (const QStringList& parts : L.Shown[S.Wrap]) n += int(parts.size());
    return n;
  }
  double Height(const TLabel& L, const TShape& S) const {
    return Lines(L, S) * QFontMetricsF(Scaled(FFont, S.Scale), FDevice).height();
  }
  double Width(const TLabel& L, const TShape& S) const {
    const QFontMetricsF metrics(Scaled(FFont, S.Scale), FDevice);
    double w = 0;
    for (const QStringList& parts : L.Shown[S.Wrap])
      for (const QString& part : parts) w = std::max(w, metrics.horizontalAdvance(part));
    return w;
  }
  // Clear of the obstacles, from Left on, or nothing.
  std::optional<double> ClearLeft(const TLabel& L, double Left, double Top, const TShape& S,
                                  const std::vector<QPolygonF>& Obstacles) const {
    return FreeLeft(Left, FArea.right(), Top, Top + Height(L, S), Width(L, S), Obstacles, FClear);
  }
  // In its band from From down, clear of the foundation, at the largest size
  // that fits there, each size on one line or broken; Over, where given,
  // takes the largest size on one line that fits in the band over the
  // foundation. Beside: from its own place down, clear of the labels placed,
  // their leaders and More too.
  std::optional<TPlace> InBand(const TLabel& L, double From, std::optional<TPlace>* Over = nullptr,
                               bool Beside = false, const std::vector<QPolygonF>& More = {}) const;
  // Below its band from From down to Bottom, clear of the foundation at
  // Scale, on one line or else broken, with a leader from the middle of its
  // band. Open: only in the room below every layer line, which no layer's
  // label needs.
  std::optional<TPlace> Below(const TLabel& L, double From, double Bottom, double Scale, bool Open) const;
  QPolygonF Leader(const TLabel& L, const TPlace& P) const;
  // Writes the label's texts at the place; what follows stands below it.
  void Commit(const TLabel& L, const TPlace& P);
  // A label its band cannot hold, led below that band: in the room below
  // every layer, else in the first room below clear of the foundation, else
  // over the foundation there.
  void LeadAnywhere(const TLabel& L);
  // Waiting, led to the top of the band of L, with L under them in its own
  // band (or, Beside, beside them there): their places and then that of L,
  // or nothing where that band does not hold them all.
  std::optional<std::vector<TPlace>> WithWaiting(const std::vector<const TLabel*>& Waiting, const TLabel& L,
                                                 bool Beside) const;
  // Whether the band of L is too thin to hold another label with its own.
  bool Thin(const TLabel& L) const { return BandBottom(L) - Y(Text(L).BandTop) < 2 * Height(L, {1, 0}); }

  const TSideProfile& FProfile;
  const TWorldMapping& FMapping;
  const QFont& FFont;
  const QPaintDevice* FDevice;
  double FPixelScale;
  QRectF FArea;
  const std::vector<QRectF>& FStrips;
  const std::vector<double>& FScales;
  double FLedScale;
  double FClear, FIndent, FLedIndent, FLowestLine;
  const std::vector<QPolygonF>& FOutlines;
  std::vector<QPolygonF> FTaken;  // the foundation, the labels placed and their leaders
  std::vector<TProfileTextPlace> FPlaces;
  double FFree;  // below the labels placed so far
};

std::optional<TTextPlacer::TPlace> TTextPlacer::InBand(const TLabel& L, double From, std::optional<TPlace>* Over,
                                                       bool Beside, const std::vector<QPolygonF>& More) const {
  const TProfileText& label = Text(L);
  const double own = Y(label.Depth) + label.PixelOffset * FPixelScale;
  const double wanted = Beside ? own : std::max(own, From);
  std::vector<QPolygonF> obstacles = Beside ? FTaken : FOutlines;
  obstacles.insert(obstacles.end(), More.begin(), More.end());
  for (double s : FScales) {
    for (int wrap : {0, 1}) {
      const TShape tried{s, wrap};
      const double h = Height(L, tried);
      const double t = FreeTop(wanted, h, FStrips);
      if (t + h > BandBottom(L) && t < FArea.bottom()) continue;
      if (Over && !*Over && wrap == 0) *Over = TPlace{tried, t, FIndent, {}};
      if (const auto x = ClearLeft(L, FIndent, t, tried, obstacles)) return TPlace{tried, t, *x, {}};
    }
  }
  return std::nullopt;
}

std::optional<TTextPlacer::TPlace> TTextPlacer::Below(const TLabel& L, double From, double Bottom, double Scale,
                                                      bool Open) const {
  for (int wrap : {0, 1}) {
    const TShape tried{Scale, wrap};
    const double h = Height(L, tried);
    const double t = FreeTop(std::max(From, BandBottom(L)), h, FStrips);
    if (t + h > Bottom || (Open && t < FLowestLine)) continue;
    // Left of the foundation, so that its leader crosses nothing.
    const auto x = ClearLeft(L, FLedIndent, t, tried, FOutlines);
    if (x && *x <= FLedIndent) {
      TPlace place{tried, t, *x, {}};
      place.Leader = Leader(L, place);
      return place;
    }
  }
  return std::nullopt;
}

QPolygonF TTextPlacer::Leader(const TLabel& L, const TPlace& P) const {
  const double x = FArea.left() + LeaderX * FPixelScale;
  const double from = (Y(Text(L).BandTop) + BandBottom(L)) / 2;
  const double to = P.Top + Height(L, P.Shape) / (2 * Lines(L, P.Shape));
  return QPolygonF{QPointF(x + LeaderTick * FPixelScale, from), QPointF(x, from), QPointF(x, to),
                   QPointF(P.Left - TextClearance * FPixelScale, to)};
}

void TTextPlacer::Commit(const TLabel& L, const TPlace& P) {
  const QFontMetricsF metrics(Scaled(FFont, P.Shape.Scale), FDevice);
  double lineTop = P.Top;
  for (size_t i = L.First; i < L.End; ++i) {
    TProfileTextPlace& place = FPlaces[i];
    place.Lines = L.Shown[P.Shape.Wrap][i - L.First];
    double w = 0;
    for (const QString& part : place.Lines) w = std::max(w, metrics.horizontalAdvance(part));
    place.Box = QRectF(P.Left, lineTop, w, double(place.Lines.size()) * metrics.height());
    place.FontScale = P.Shape.Scale;
    if (i == L.First) place.Leader = P.Leader;
    lineTop = place.Box.bottom();
    FTaken.push_back(RectOutline(place.Box));
  }
  if (!P.Leader.isEmpty()) FTaken.push_back(RectOutline(P.Leader.boundingRect()));
  // A label led to its layer stands apart from the next one.
  FFree = std::max(FFree, lineTop + (P.Leader.isEmpty() ? 0 : LedLabelGap) * metrics.height());
}

void TTextPlacer::LeadAnywhere(const TLabel& L) {
  if (const auto open = Below(L, FFree, FArea.bottom(), 1, true)) return Commit(L, *open);
  ++Led, ++Stray;
  if (const auto led = Below(L, FFree, FArea.bottom(), FLedScale, false)) return Commit(L, *led);
  TPlace place{{1, 0}, 0, FLedIndent, {}};
  place.Top = FreeTop(std::max(FFree, BandBottom(L)), Height(L, place.Shape), FStrips);
  place.Leader = Leader(L, place);
  ++Over;
  Commit(L, place);
}

std::optional<std::vector<TTextPlacer::TPlace>> TTextPlacer::WithWaiting(const std::vector<const TLabel*>& Waiting,
                                                                         const TLabel& L, bool Beside) const {
  std::vector<TPlace> places;
  std::vector<QPolygonF> taken;
  double from = std::max(FFree, Y(Text(L).BandTop));
  for (const TLabel* w : Waiting) {
    const auto place = Below(*w, from, BandBottom(L), FLedScale, false);
    if (!place) return std::nullopt;
    places.push_back(*place);
    taken.push_back(RectOutline(QRectF(place->Left, place->Top, Width(*w, place->Shape), Height(*w, place->Shape))));
    taken.push_back(RectOutline(place->Leader.boundingRect()));
    from = place->Top + Height(*w, place->Shape) +
           LedLabelGap * QFontMetricsF(Scaled(FFont, place->Shape.Scale), FDevice).height();
  }
  const auto own = Beside ? InBand(L, from, nullptr, true, taken) : InBand(L, from);
  if (!own) return std::nullopt;
  places.push_back(*own);
  return places;
}

std::vector<TProfileTextPlace> TTextPlacer::Place() {
  std::vector<TLabel> labels;
  for (size_t first = 0; first < FProfile.Texts.size();) {
    TLabel label{first, first + 1, {}};
    while (label.End < FProfile.Texts.size() && FProfile.Texts[label.End].Line > 0) ++label.End;
    for (size_t i = first; i < label.End; ++i) {
      const QString& text = FProfile.Texts[i].Text;
      label.Shown[0].push_back({text});
      const qsizetype at = text.indexOf(QLatin1String("; "));
      label.Shown[1].push_back(at < 0 ? QStringList{text} : QStringList{text.left(at + 1), text.mid(at + 2)});
    }
    first = label.End;
    labels.push_back(std::move(label));
  }
  // Labels to be led below their bands.
  std::vector<const TLabel*> waiting;
  for (size_t k = 0; k < labels.size(); ++k) {
    const TLabel& label = labels[k];
    // Labels led from thin layers stand at the top of the first band below
    // them that holds its own label under them, or else beside them. A label
    // of a thin layer that does not stand under them is led along with them
    // where the next band holds them all, so that no label stands in the band
    // of another layer whose own label is led away; else they take the first
    // room below.
    if (!waiting.empty()) {
      const auto commit = [&](const std::vector<TPlace>& Places) {
        for (size_t i = 0; i < waiting.size(); ++i) Commit(*waiting[i], Places[i]);
        Led += int(waiting.size());
        waiting.clear();
        Commit(label, Places.back());
      };
      std::vector<const TLabel*> more = waiting;
      more.push_back(&label);
      const auto join = [&](bool Beside) { return k + 1 < labels.size() && WithWaiting(more, labels[k + 1], Beside); };
      if (const auto under = WithWaiting(waiting, label, false)) {
        commit(*under);
        continue;
      }
      if (Thin(label) && (join(false) || join(true))) {
        waiting = std::move(more);
        continue;
      }
      if (const auto beside = WithWaiting(waiting, label, true)) {
        commit(*beside);
        continue;
      }
      for (const TLabel* w : waiting) LeadAnywhere(*w);
      waiting.clear();
    }
    // In its band clear of the foundation, below the labels above it or
    // else beside them; failing that, led to the room below every layer
    // where that is clear of the foundation; else at the largest size that
    // fits in its band, over the foundation at the left edge; else, for a
    // band too thin for it, led below.
    std::optional<TPlace> over;
    if (const auto own = InBand(label, FFree, &over)) {
      Commit(label, *own);
    } else if (const auto beside = InBand(label, FFree, nullptr, true)) {
      Commit(label, *beside);
    } else if (const auto open = Below(label, FFree, FArea.bottom(), 1, true)) {
      Commit(label, *open);
    } else if (over) {
      ++Over;
      Commit(label, *over);
    } else {
      waiting.push_back(&label);
    }
  }
  for (const TLabel* w : waiting) LeadAnywhere(*w);
  return FPlaces;
}

}  // namespace

std::vector<TProfileTextPlace> PlaceProfileTexts(const TSideProfile& Profile, const TWorldMapping& Mapping,
                                                 const QFont& Font, const QPaintDevice* Device, double PixelScale) {
  // A label led below its band takes the room of the labels there: where at
  // its full size one of them is left over the foundation, or a led label
  // finds no band whose own label stands with it, its font steps down, to
  // no less than a readable size, as long as that leaves fewer such.
  const TTextRoom room(Profile, Mapping, Font, PixelScale);
  TTextPlacer first(Profile, Mapping, Font, Device, PixelScale, room, 0);
  std::vector<TProfileTextPlace> best = first.Place();
  int faults = first.Over + first.Stray, led = first.Led;
  for (size_t step = 1; faults > 0 && led > 0 && step < room.Scales.size(); ++step) {
    TTextPlacer smaller(Profile, Mapping, Font, Device, PixelScale, room, step);
    std::vector<TProfileTextPlace> places = smaller.Place();
    if (smaller.Over + smaller.Stray < faults) best = std::move(places), faults = smaller.Over + smaller.Stray;
    led = smaller.Led;
  }
  return best;
}

void DrawSideProfile(QPainter& Painter, const TSideProfile& Profile, const TWorldMapping& Mapping,
                     const TPaintStyle& Style) {
  if (!Mapping.Valid()) return;
  const QRectF& area = Mapping.Area;
  const double px = Style.PixelScale;
  Painter.save();
  Painter.setFont(Style.Font);
  Painter.setPen(QPen(Style.Foreground, 0));
  Painter.setClipRect(area);
  const auto y = [&](double Depth) { return Mapping.ToDevice(0, Depth).y(); };

  for (double depth : Profile.Lines)
    Painter.drawLine(QPointF(area.left(), y(depth)), QPointF(area.right(), y(depth)));
  if (Profile.Ground) {
    const double g = y(*Profile.Ground);
    Painter.drawLine(QPointF(area.left(), g), QPointF(area.right(), g));
    // Hatching of the ground surface.
    for (int i = 1; i <= 20; ++i) {
      const double x = area.left() + (100 + 20 * i) * px;
      Painter.drawLine(QPointF(x, g), QPointF(x + 15 * px, g + HatchDepth * px));
    }
  }
  Painter.setBrush(Style.Foreground);
  for (const TOutlineRecord& r : Profile.Outlines) Painter.drawPolygon(OnDevice(r, Mapping));

  // The texts last, with a rim of the background around each letter, so
  // that they read where no room clear of the piles or the footing is left
  // for them.
  const std::vector<TProfileTextPlace> places = PlaceProfileTexts(Profile, Mapping, Style.Font, Painter.device(), px);
  Painter.setBrush(Qt::NoBrush);
  for (const TProfileTextPlace& place : places) {
    const QFont font = Scaled(Style.Font, place.FontScale);
    Painter.setFont(font);
    const QFontMetricsF metrics(font, Painter.device());
    if (!place.Leader.isEmpty()) {
      Painter.setPen(QPen(Style.Foreground, 0));
      Painter.drawPolyline(place.Leader);
    }
    for (qsizetype k = 0; k < place.Lines.size(); ++k) {
      const QPointF at(place.Box.left(), place.Box.top() + double(k) * metrics.height() + metrics.ascent());
      DrawRimmedText(Painter, at, place.Lines[k], Style.Foreground, Style.Background, px);
    }
  }
  Painter.restore();
}

}  // namespace zavik

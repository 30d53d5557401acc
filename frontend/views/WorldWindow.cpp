/*
 * Fits a world window to an area's shape, maps world points to device pixels and back through two
 * axis maps, and draws the optional page frame and rimmed texts of the side and plan views.
 */
#include "views/WorldWindow.h"

#include <QPainter>

#include <cmath>

namespace zavik {

TWorldWindow TWorldWindow::Widened(double W, double H, TAnchor Anchor) const {
  if (Empty() || W <= 0 || H <= 0) return *this;
  // A plan's y range runs from the larger value down, a profile's depth the
  // other way: the ratio takes the size of either.
  const double r = (W / H) / ((XMax - XMin) / std::abs(Bottom - Top));
  TWorldWindow w = *this;
  const auto scale = [Anchor](double& Low, double& High, double Factor) {
    // About the origin, zero stays zero, so the ground line and x = 0 keep their place.
    const double about = Anchor == AboutCentre ? (Low + High) / 2 : 0;
    Low = about + (Low - about) * Factor;
    High = about + (High - about) * Factor;
  };
  // r compares the area's shape with the window's: below 1 the depth range grows by 1/r, otherwise
  // x grows by r; {-5, 5, 0, 5} in 400 × 100 gives r = 4 / 2 = 2, so x becomes -10 to 10.
  if (r < 1)
    scale(w.Top, w.Bottom, 1 / r);
  else
    scale(w.XMin, w.XMax, r);
  return w;
}

TAxisMap TWorldMapping::Across() const { return {Window.XMin, Window.XMax, Area.left(), Area.width()}; }

// Top maps to the area's top edge, so a plan whose Top is the larger y shows y growing upwards.
TAxisMap TWorldMapping::Down() const { return {Window.Top, Window.Bottom, Area.top(), Area.height()}; }

QPointF TWorldMapping::ToDevice(double X, double V) const { return QPointF(Across().ToPixel(X), Down().ToPixel(V)); }

QPointF TWorldMapping::ToWorld(const QPointF& Device) const {
  return {double(Across().ToWorld(Device.x())), double(Down().ToWorld(Device.y()))};
}

void DrawFrame(QPainter& Painter, const TWorldMapping& Mapping, const TPaintStyle& Style) {
  if (!Style.Framed) return;
  Painter.save();
  Painter.setPen(QPen(Style.Foreground, Style.FramePen));
  Painter.setBrush(Qt::NoBrush);
  Painter.drawRect(Mapping.Area);
  Painter.restore();
}

void DrawRimmedText(QPainter& Painter, const QPointF& At, const QString& Text, const QColor& Colour,
                    const QColor& Rim, double PixelScale) {
  static constexpr QPointF Offsets[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  Painter.setPen(QPen(Rim, 0));
  // The rim is the text drawn at the eight neighbouring offsets first, then covered by the text
  // itself.
  for (const QPointF& d : Offsets) Painter.drawText(At + d * PixelScale, Text);
  Painter.setPen(QPen(Colour, 0));
  Painter.drawText(At, Text);
}

}  // namespace zavik

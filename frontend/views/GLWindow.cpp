/*
 * Wraps a Qt OpenGL widget so that owner code can draw with fixed-function GL calls. Outside a
 * paint, each state query or change is bracketed by BeginGLCall and EndGLCall, which make the
 * context current, discard a stale error, check the new one, release the context and schedule a
 * repaint. Inside paintGL, FInPaint keeps the context current instead. paintGL runs OnPaint, holds
 * back any exception as a PaintFailed signal, then draws the texts TextOut queued and the overlay
 * with QPainter.
 */
#include "views/GLWindow.h"

#include "controls/Messages.h"
#include "views/WorldWindow.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QSurfaceFormat>

#include <array>

namespace zavik {

namespace {
// The constructor makes this many lights, and LightCount answers it.
constexpr int LightsPerWindow = 8;
}

// Each light enters its owner's list and leaves it when destroyed, so the owner must outlive it.
TglLight::TglLight(TglWindow* Owner) : FOwner(Owner) { FOwner->FLights.append(this); }
TglLight::~TglLight() { FOwner->FLights.removeOne(this); }

TglWindow::TglWindow(QWidget* Parent) : QOpenGLWidget(Parent) {
  // Fixed-function drawing needs a compatibility context; the depth buffer
  // sorts the solids.
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setVersion(2, 1);
  format.setDepthBufferSize(24);
  setFormat(format);
  for (int i = 0; i < LightsPerWindow; ++i) new TglLight(this);
}

TglWindow::~TglWindow() {
  while (!FLights.isEmpty()) delete FLights.last();
}

void TglWindow::BeginGLCall() {
  makeCurrent();
  glGetError();  // a pending error belongs to someone else
}

void TglWindow::EndGLCall() {
  CheckGLError();
  // During paintGL the context must stay current for the rest of the paint.
  if (!FInPaint) {
    doneCurrent();
    update();
  }
}

GLenum TglWindow::CheckGLError() {
  // Any code other than GL_INVALID_OPERATION, including GL_NO_ERROR, is returned unchanged.
  const GLenum error = glGetError();
  if (error == GL_INVALID_OPERATION)
    throw EOpenGL(QStringLiteral("operation cannot be performed between glBegin and glEnd"));
  return error;
}

bool TglWindow::CheckSetup() {
  // The first call after ResetSetup answers false, so the owner builds its set-up once; later
  // calls answer true.
  const bool was = FSetup;
  FSetup = true;
  return was;
}

bool TglWindow::CheckRedraw() {
  // Answers whether RequestRedraw was called since the last check, and clears the flag.
  const bool was = FRedraw;
  FRedraw = false;
  return was;
}

bool TglWindow::Switch(GLenum Cap) {
  BeginGLCall();
  const bool on = glIsEnabled(Cap) == GL_TRUE;
  EndGLCall();
  return on;
}

void TglWindow::SetSwitch(GLenum Cap, bool On) {
  BeginGLCall();
  On ? glEnable(Cap) : glDisable(Cap);
  EndGLCall();
}

TGLShadeModel TglWindow::ShadeModel() {
  BeginGLCall();
  GLint model = 0;
  glGetIntegerv(GL_SHADE_MODEL, &model);
  EndGLCall();
  return model == GL_SMOOTH ? glSmooth : glFlat;
}

void TglWindow::SetShadeModel(TGLShadeModel Model) {
  BeginGLCall();
  glShadeModel(Model == glSmooth ? GL_SMOOTH : GL_FLAT);
  EndGLCall();
}

void TglWindow::TextOut(const QString& Text, const QPointF& At) {
  std::array<float, 4> colour{};
  // There is no BeginGLCall here, so this reads the colour of whichever context is current, as it
  // is inside OnPaint.
  glGetFloatv(GL_CURRENT_COLOR, colour.data());
  FTexts.push_back({Text, At, QColor::fromRgbF(colour[0], colour[1], colour[2], colour[3])});
}

void TglWindow::initializeGL() {
  // A new context holds none of the owner's display lists.
  ++FContextGeneration;
  ResetSetup();
}

void TglWindow::resizeGL(int W, int H) {
  // A new size invalidates the projection, so the owner's next paint rebuilds it.
  ResetSetup();
  emit Resized(W, H);
}

void TglWindow::paintGL() {
  FInPaint = true;
  // Only texts queued during this paint's OnPaint are drawn.
  FTexts.clear();
  QPainter painter(this);
  painter.beginNativePainting();
  glGetError();
  QString failure;
  try {
    if (OnPaint) OnPaint(this);
  } catch (const std::exception& E) {
    failure = ExceptionMessage(E);
  } catch (...) {
    failure = QStringLiteral("Unknown error");
  }
  // Discards any error the owner's drawing left.
  glGetError();
  // The picture is opaque, whatever translucent faces left in its alpha:
  // on the screen and in every saved or printed copy.
  std::array<float, 4> clear{};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear.data());
  // With red, green and blue masked, the clear writes alpha 1 only and leaves the picture alone.
  // The saved clear colour is then restored for the owner's next clear.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(clear[0], clear[1], clear[2], clear[3]);
  painter.endNativePainting();
  // Each text with a rim of the background round its letters, so that a
  // pile number reads over the cap and a layer's name over its colour.
  const QColor background = QColor::fromRgbF(clear[0], clear[1], clear[2]);
  for (const TText& t : FTexts) DrawRimmedText(painter, t.At, t.Text, t.Colour, background);
  if (OnOverlay) OnOverlay(painter);
  painter.end();
  FInPaint = false;
  // Emitted after the painter has ended and FInPaint is false, so the handler runs outside the
  // paint.
  if (!failure.isEmpty()) emit PaintFailed(failure);
}

void TglWindow::RecordMouse(QMouseEvent* Event, bool WithButton) {
  FLastMouseX = int(Event->position().x());
  FLastMouseY = int(Event->position().y());
  FLastShift = Event->modifiers();
  // Move events leave the last pressed button as it was.
  if (WithButton) FLastButton = Event->button();
}

void TglWindow::mousePressEvent(QMouseEvent* Event) {
  RecordMouse(Event, true);
  FMousePressed = true;
  emit MouseDown(Event);
}

void TglWindow::mouseReleaseEvent(QMouseEvent* Event) {
  RecordMouse(Event, true);
  FMousePressed = false;
  emit MouseUp(Event);
}

void TglWindow::mouseMoveEvent(QMouseEvent* Event) {
  RecordMouse(Event, false);
  emit MouseMove(Event);
}

}  // namespace zavik

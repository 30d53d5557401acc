/*
 * Implements the curve containers and the plot object. Each TLineSet owns its TLine objects
 * through unique_ptr, and each TLine points back to its TGraphPlot, from which its default legend
 * name and numbering come.
 */
#include "plots/GraphPlot.h"

#include "controls/NumberFormat.h"

#include <algorithm>
#include <cassert>

namespace zavik {

// The new curve is numbered after the owner's set-1 count and takes that set's point count; it is
// not added to any set here.
TLine::TLine(TGraphPlot& Owner) : TLine(Owner, Owner.LineCount() + 1, Owner.PointCount()) {}

TLine::TLine(TGraphPlot& Owner, long double Number, int Points) : Number(Number), FOwner(&Owner) {
  SetPointCount(Points);
}

TFloatPoint& TLine::GetPoint(int Index) {
  // The index is checked only where assert is active.
  assert(Index >= 0 && Index < PointCount());
  return FPoints[std::size_t(Index)];
}

const TFloatPoint& TLine::GetPoint(int Index) const {
  assert(Index >= 0 && Index < PointCount());
  return FPoints[std::size_t(Index)];
}

void TLine::SetPointCount(int N) { FPoints.resize(std::size_t(std::max(N, 0))); }

QString TLine::GetName() const {
  if (!Name.isEmpty()) return Name;
  // IndexOf searches Curves alone, so an unnamed curve of any other set always falls through to
  // CurveName followed by Number.
  const int index = FOwner->Curves.IndexOf(*this);
  if (index >= 0 && index < FOwner->CurveNames.size()) return FOwner->CurveNames[index];
  return FOwner->CurveName + FloatToStrGeneral(Number, 18, QLatin1Char('.'));
}

TLine& TLineSet::Line(int Index) {
  assert(Index >= 0 && Index < Count());
  return *FLines[std::size_t(Index)];
}

const TLine& TLineSet::Line(int Index) const {
  assert(Index >= 0 && Index < Count());
  return *FLines[std::size_t(Index)];
}

void TLineSet::SetLineCount(int N) {
  N = std::max(N, 0);
  // Shrinking destroys the trailing curves. Each appended curve is numbered by its 1-based
  // position, because Count() is read before the push. It gets the first curve's point count,
  // which is 0 when the set started empty.
  if (N < Count()) FLines.resize(std::size_t(N));
  while (Count() < N) FLines.push_back(std::make_unique<TLine>(*FOwner, Count() + 1, PointCount()));
}

void TLineSet::SetPointCount(int N) {
  for (auto& line : FLines) line->SetPointCount(N);
}

int TLineSet::IndexOf(const TLine& Line) const {
  for (std::size_t i = 0; i < FLines.size(); ++i)
    if (FLines[i].get() == &Line) return int(i);
  return -1;
}

TGraphPlot::TGraphPlot(QObject* Parent) : QObject(Parent) {}

// The QPointer reads null once the window is gone, and deleting null does nothing.
TGraphPlot::~TGraphPlot() { delete PlotWindow.data(); }

void TGraphPlot::SetDataNote(const QString& Note) {
  // An unchanged note emits nothing, so the layout is not redone.
  if (Note == DataNote) return;
  DataNote = Note;
  emit NoteChanged();
}

void TGraphPlot::SetUnits(TUnits Value) { FUnits = NearestUnits(Value); }

void TGraphPlot::Clear() {
  for (TLineSet* set : {&Curves, &LayerLines, &Curves2, &Curves3}) set->SetLineCount(0);
}

}  // namespace zavik

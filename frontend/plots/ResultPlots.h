#pragma once
// The eighteen result plots of a project, filled from the engine's plot-data
// file (".kqp"): the real stiffness and the damping of every impedance term
// against frequency, and the translational and rotational response
// amplitudes. The table at the end of this file describes each plot once:
// its caption, axes and unit templates, its curves with the record and the
// word of the record each is read from, and its item in the Graphics menu
// with the rule that offers it. The loader fills the plots from the table,
// the main window builds its Graphics menu from it and opens the plots with
// ShowPlot (PlotForm.h); the amplitude dialog reads pltDxyzR and pltMxyzR.

#include "core/MenuRules.h"
#include "plots/GraphPlot.h"

#include <QString>

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace zavik {

class TResultPlots {
public:
  // The plots with their captions, unit templates and settings.
  TResultPlots();
  TResultPlots(const TResultPlots&) = delete;
  TResultPlots& operator=(const TResultPlots&) = delete;

  // Stiffness (real part) of each impedance term.
  TGraphPlot pltRealKXX, pltRealKYY, pltRealKWW, pltRealKPPX, pltRealKPPY, pltRealKZT,
      pltRealKXP, pltRealKYP;
  // Damping (imaginary part) of each impedance term.
  TGraphPlot pltDampCXX, pltDampCYY, pltDampCWW, pltDampCPPX, pltDampCPPY, pltDampCZT,
      pltDampCXP, pltDampCYP;
  // Translation and rotation amplitudes at the centre of gravity.
  TGraphPlot pltDxyzR, pltMxyzR;

  // All of them, in the order of the table.
  std::vector<TGraphPlot*> All();
  // The plot of that component name ("pltRealKXX"), or nullptr.
  TGraphPlot* ByName(const QString& Name);

  // Reads the plot-data file. Every plot is emptied first, so nothing of an
  // earlier run survives. The file's own layout decides what is read: after
  // the number of frequency lines N, the stiffness and damping records (nine
  // numbers each, two per line) when the run wrote them, then the response
  // records (seven numbers each) when the run had a harmonic load. Plots whose
  // records the file does not hold stay empty, as they do when N is 1 or less.
  // Frequencies are plotted in Hz (omega over the plots' 2 pi). Every plot then takes the
  // unit system Units. A file that cannot be opened or read, or whose words are
  // not the numbers the records hold, gives false: the plots keep what was read
  // so far and their units are left alone.
  bool LoadPlotFile(const QString& FileName, TUnits Units);

  // The note every plot shows with its data (TGraphPlot::DataNote).
  void SetDataNote(const QString& Note);
  const QString& DataNote() const { return pltRealKXX.DataNote; }

  // N of the last file read (0 before any).
  int FrequencyCount() const { return FFrequencyCount; }
  // The last file held impedance records, or response records, for at least
  // two frequency lines.
  bool HasImpedances() const { return pltRealKXX.PointCount() > 1; }
  bool HasResponse() const { return pltDxyzR.PointCount() > 1; }

private:
  int FFrequencyCount = 0;
};

// The records of the plot-data file. After the number of frequency lines
// come, for every line, a stiffness and a damping record (the real and the
// imaginary parts of the eight impedance terms) when the run wrote the
// stiffness matrix, and then a response record for every line when the load
// was harmonic. Word 0 of each record is the line's circular frequency.
enum class TPlotRecord { Stiffness, Damping, Response };

// The blocks of records in the order the file has them: for every frequency
// line the block's records one after the other, each on a line of its own
// with Words numbers. A file holds a block or not; the length of its next
// line tells which.
struct TRecordBlock {
  int Words;
  int Count;
  TPlotRecord Records[2];
};
inline constexpr TRecordBlock PlotFileBlocks[] = {
    {9, 2, {TPlotRecord::Stiffness, TPlotRecord::Damping}},
    {7, 1, {TPlotRecord::Response}},
};

// The index of the block of a record in PlotFileBlocks.
constexpr std::size_t BlockOf(TPlotRecord Record) {
  for (std::size_t b = 0; b < std::size(PlotFileBlocks); ++b)
    for (int r = 0; r < PlotFileBlocks[b].Count; ++r)
      if (PlotFileBlocks[b].Records[r] == Record) return b;
  return std::size(PlotFileBlocks);
}

// The words of the records after the frequency, in the engine's order.
namespace PlotWord {
// Of a stiffness or a damping record: the impedance terms.
enum : int { XX = 1, YY, WW, PPX, PPY, ZT, XP, YP };
// Of a response record: the translations, then the rotations, at the centre
// of gravity.
enum : int { UX = 1, UY, UZ, RX, RY, RZ };
}  // namespace PlotWord

// A curve of its own shows its plot's term from the start; a companion's
// curve shows the term of another plot beside it and joins the plot once
// the records are read (before them, and after a file without them, the
// plot shows its own curves only).
enum class TCurveKind { Own, Companion };

// A curve: the record and the word of the record its ordinates are read
// from (the abscissa is the record's frequency in Hz), and its legend name
// once read (none: the plot's CurveName and the curve's number). A curve
// whose word is 0 is none: the plot has fewer curves.
struct TPlotCurve {
  TPlotRecord Record = TPlotRecord::Stiffness;
  int Word = 0;
  const char* Name = nullptr;
  TCurveKind Kind = TCurveKind::Own;
};

// What is known of each plot. Every plot is one row. Its curves come from
// the records of one block of the file: the stiffness and damping records,
// or the response records. A plot with a menu caption is an item of the
// Graphics menu, in the table's order, enabled by its rule; a separator
// stands between items of different rules.
struct TPlotDefinition {
  static constexpr int MaxCurves = 6;

  TGraphPlot TResultPlots::*Plot;
  const char* Name;  // the component name
  const char* Caption;
  const char* XCaption;
  const char* XUnits;
  const char* YCaption;
  const char* YUnits;
  std::array<TPlotCurve, MaxCurves> Curves;
  const char* MenuCaption = nullptr;
  bool TGraphicsMenuState::*Offered = nullptr;
  const char* CurveName = nullptr;  // the prefix of unnamed curves, when not TGraphPlot's

  constexpr int CurveCount() const {
    int n = 0;
    while (n < MaxCurves && Curves[std::size_t(n)].Word > 0) ++n;
    return n;
  }
  // The curves it shows before its records are read: its own.
  constexpr int OwnCurveCount() const {
    int n = 0;
    while (n < CurveCount() && Curves[std::size_t(n)].Kind == TCurveKind::Own) ++n;
    return n;
  }
};

namespace detail {
// Every row is a plot of its own whose curves come from records of one
// block, words that the records have, its own curves first; and every
// member plot has its row: a member without one would make the plots take
// at least one plot's size more than the rows count.
template <std::size_t N>
consteval bool EveryPlotOnce(const TPlotDefinition (&Table)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = i + 1; j < N; ++j)
      if (Table[i].Plot == Table[j].Plot) return false;
    const std::size_t block = BlockOf(Table[i].Curves[0].Record);
    for (int k = 0; k < Table[i].CurveCount(); ++k) {
      const TPlotCurve& c = Table[i].Curves[std::size_t(k)];
      if (BlockOf(c.Record) != block || c.Word >= PlotFileBlocks[block].Words) return false;
      if (k > 0 && c.Kind == TCurveKind::Own && Table[i].Curves[std::size_t(k - 1)].Kind == TCurveKind::Companion)
        return false;
    }
  }
  return sizeof(TResultPlots) < (N + 1) * sizeof(TGraphPlot);
}
}  // namespace detail

// clang-format off
#define ZAV_PLOT(Member) &TResultPlots::Member, #Member
// The plots, in the order of TResultPlots::All.
inline std::span<const TPlotDefinition> ResultPlotTable() {
  using enum TPlotRecord;
  using enum TCurveKind;
  using namespace PlotWord;
  constexpr auto ImpedanceRule = &TGraphicsMenuState::Impedances;
  constexpr auto ResponseRule = &TGraphicsMenuState::Response;
  static constexpr TPlotDefinition Table[] = {
    {ZAV_PLOT(pltRealKXX),  "Translational Stiffnesses  (Real Part)",               "Frequency (Hz)", "",   "Translational Stiffness",                               "F/L2",
     {{{Stiffness, XX, "Kxx"}, {Stiffness, YY, "Kyy", Companion}, {Stiffness, WW, "Kww", Companion}}},
     "&Translational Stiffness (Kxx, Kyy, Kww)", ImpedanceRule},
    {ZAV_PLOT(pltRealKYY),  "Horizontal Translation Stiffness, KYY (Real Part)",    "Frequency (Hz)", "",   "Horizontal Stiffness",                                  "",
     {{{Stiffness, YY}}}},
    {ZAV_PLOT(pltRealKWW),  "Vertical Translation Stiffness, KWW (Real Part)",      "Frequency (Hz)", "",   "Vertical Stiffness (Real Part)",                        "F/L2",
     {{{Stiffness, WW}}}},
    {ZAV_PLOT(pltRealKPPX), "Rotational Stiffnesses  (Real Part)",                  "Frequency (Hz)", "",   "Rotational Stiffness",                                  "F-L2/radian",
     {{{Stiffness, PPX, "Kppx"}, {Stiffness, PPY, "Kppy", Companion}, {Stiffness, ZT, "Kzt", Companion}}},
     "Rotational Stiffness (Kppx, Kppy, Kzt)", ImpedanceRule},
    {ZAV_PLOT(pltRealKPPY), "Rotational Stiffness, KPPY (Real Part)",               "Frequency (Hz)", "",   "Rotational Stiffness (Real Part)",                      "F-L2/Radian",
     {{{Stiffness, PPY}}}},
    {ZAV_PLOT(pltRealKZT),  "Torsional Stiffness (Real Part)",                      "Frequency (Hz)", "",   "Torsional Stiffness (Real Part)",                       "",
     {{{Stiffness, ZT}}}},
    {ZAV_PLOT(pltRealKXP),  "Cross Stiffness, KXP (Real Part)",                     "Frequency (Hz)", "",   "Cross Stiffness, KXP (Real Part)",                      "F-L2/Radian",
     {{{Stiffness, XP}}}},
    {ZAV_PLOT(pltRealKYP),  "Cross Stiffness, KYP (Real Part)",                     "Frequency (Hz)", "",   "Cross Stiffness, KYP (Real Part)",                      "",
     {{{Stiffness, YP}}}},
    {ZAV_PLOT(pltDampCXX),  "Translational Damping Coefficient",                    "Frequencies",    "Hz", "Translational Damping",                                 "F-sec/L2-radian",
     {{{Damping, XX, "Cxx"}, {Damping, YY, "Cyy", Companion}, {Damping, WW, "Cww", Companion}}},
     "Translational Damping (Cxx, Cyy, Cww)", ImpedanceRule},
    {ZAV_PLOT(pltDampCYY),  "Horizontal Translation Damping, CYY (Imaginary Part)", "Frequency (Hz)", "",   "Horizontal Translation Damping, CYY  (Imaginary Part)", "",
     {{{Damping, YY}}}},
    {ZAV_PLOT(pltDampCWW),  "Vertical Translation Damping, CWW (Imaginary Part)",   "Frequency (Hz)", "",   "Axial Translation Damping  (Imaginary Part)",           "F/L2",
     {{{Damping, WW}}}, nullptr, nullptr, "#"},
    {ZAV_PLOT(pltDampCPPX), "Rotational Damping Coefficient",                       "Frequency (Hz)", "",   "Rotational Damping",                                    "F-L2-sec/radian2",
     {{{Damping, PPX, "Cppx"}, {Damping, PPY, "Cppy", Companion}, {Damping, ZT, "Czt", Companion}}},
     "Rotational Damping (Cppx, Cppy, Czt)", ImpedanceRule},
    {ZAV_PLOT(pltDampCPPY), "Rotational Damping, CPPY (Imaginary Part)",            "Frequency (Hz)", "",   "Rotational Damping, CPPY (Imaginary Part)",             "F/L2",
     {{{Damping, PPY}}}},
    {ZAV_PLOT(pltDampCZT),  "Torsional Damping, CZT (Imaginary Part)",              "Frequency (Hz)", "",   "Torsional damping, CZT (Imaginary Part)",               "",
     {{{Damping, ZT}}}},
    {ZAV_PLOT(pltDampCXP),  "Cross-Damping Stiffness, CXP (Imaginary Part)",        "Frequency",      "Hz", "Cross-Damping Stiffness, CXP (Imaginary Part)",         "",
     {{{Damping, XP}}}},
    {ZAV_PLOT(pltDampCYP),  "Cross-damping Stiffness, CYP (Imaginary Part)",        "Frequencies",    "",   "Cross-Damping Stiffness, CYP (Imaginary Part)",         "",
     {{{Damping, YP}}}},
    {ZAV_PLOT(pltDxyzR),    "Footing Response",                                     "Frequency",      "Hz", "Translational Amplitude",                               "L2",
     {{{Response, UX, "X-Dir."}, {Response, UY, "Y-Dir."}, {Response, UZ, "Z-Dir."}}},
     "Footing Response Amplitude (Displacement)", ResponseRule},
    {ZAV_PLOT(pltMxyzR),    "Footing Response",                                     "Frequency",      "Hz", "Rotational Amplitude",                                  "rad.",
     {{{Response, RX, "About X-Dir."}, {Response, RY, "About Y-Dir."}, {Response, RZ, "About Z-Dir"}}},
     "Footing Response Amplitude (Rotation)", ResponseRule},
  };
  static_assert(detail::EveryPlotOnce(Table), "every plot has one row, its curves words of one block, its own first");
  return Table;
}
#undef ZAV_PLOT
// clang-format on

}  // namespace zavik

#include "plots/ResultPlots.h"

#include "controls/NumberFormat.h"
#include "controls/WordRead.h"

#include <algorithm>
#include <vector>

namespace zavik {

namespace {

// The plots' 2 pi, to five digits: the circular frequency of the plot data
// divided by it is the hertz plotted. It is not the deck's 6.28 (the
// frequencies the project gives in hertz go to the deck times 6.28, and the
// engine's report divides them out again with 0.5 / 3.14), so a plotted
// frequency lies a little off the one entered; the plots have always read so.
constexpr long double PlotRadiansPerHertz = 6.2832L;

// Reads one record that must stand alone on the current line with exactly
// Words numbers, and moves to the next line.
std::vector<long double> ReadRecord(TWordReader& Reader, int Words) {
  if (Reader.Eof() || Reader.WordCount() != Words || Reader.WordIndex() != 0)
    throw EInOutError(TWordReader::Incomplete);
  std::vector<long double> values(std::size_t(Words), 0);
  for (long double& v : values) v = Reader.ReadFloat();
  Reader.ReadLine();
  return values;
}

// The next line's record length, 0 at the end of the text.
int NextRecordWords(const TWordReader& Reader) { return Reader.Eof() ? 0 : Reader.WordCount(); }

// The point of a curve that a record gives.
TFloatPoint PointOf(const std::vector<long double>& Record, const TPlotCurve& Curve) {
  return {Record[0] / PlotRadiansPerHertz, Record[std::size_t(Curve.Word)]};
}

// Reads the N lines of a block into the plots whose curves it gives. Their
// own curves take each point as it is read (what a damaged file held before
// the damage stays); once the block is whole, the companions' curves join
// them and every curve takes its name.
void ReadBlock(TResultPlots& Plots, TWordReader& Reader, std::size_t Block, int N) {
  const TRecordBlock& block = PlotFileBlocks[Block];
  std::vector<const TPlotDefinition*> filled;
  for (const TPlotDefinition& d : ResultPlotTable())
    if (BlockOf(d.Curves[0].Record) == Block) filled.push_back(&d);
  for (const TPlotDefinition* d : filled) (Plots.*d->Plot).SetPointCount(N);

  // Line by line, the block's records in their order.
  std::vector<std::vector<long double>> records;
  const auto recordOf = [&](int Line, TPlotRecord Record) -> const std::vector<long double>& {
    const auto place = std::find(block.Records, block.Records + block.Count, Record) - block.Records;
    return records[std::size_t(Line * block.Count + place)];
  };
  for (int p = 0; p < N; ++p) {
    for (int r = 0; r < block.Count; ++r) {
      records.push_back(ReadRecord(Reader, block.Words));
      for (const TPlotDefinition* d : filled)
        for (int k = 0; k < d->OwnCurveCount(); ++k)
          if (const TPlotCurve& c = d->Curves[std::size_t(k)]; c.Record == block.Records[r])
            (Plots.*d->Plot).Point(k, p) = PointOf(records.back(), c);
    }
  }
  for (const TPlotDefinition* d : filled) {
    TGraphPlot& plot = Plots.*d->Plot;
    plot.SetLineCount(d->CurveCount());
    for (int k = 0; k < d->CurveCount(); ++k) {
      const TPlotCurve& c = d->Curves[std::size_t(k)];
      if (k >= d->OwnCurveCount())
        for (int p = 0; p < N; ++p) plot.Point(k, p) = PointOf(recordOf(p, c.Record), c);
      if (c.Name) plot.Line(k).Name = QLatin1String(c.Name);
    }
  }
}

// The records after the number of lines N, block by block as the file has
// them.
void ReadRecords(TResultPlots& Plots, TWordReader& Reader, int N) {
  // N stands alone on the first line.
  if (Reader.WordCount() != 1) throw EInOutError(TWordReader::Incomplete);
  Reader.ReadLine();
  for (std::size_t b = 0; b < std::size(PlotFileBlocks); ++b)
    if (NextRecordWords(Reader) == PlotFileBlocks[b].Words) ReadBlock(Plots, Reader, b, N);
  // Anything else is not a file the engine wrote.
  if (Reader.WordsLeft() > 0) throw EInOutError(TWordReader::Incomplete);
}

}  // namespace

TResultPlots::TResultPlots() {
  for (const TPlotDefinition& d : ResultPlotTable()) {
    TGraphPlot& plot = this->*d.Plot;
    plot.setObjectName(QLatin1String(d.Name));
    plot.Caption = QLatin1String(d.Caption);
    plot.XCaption = QLatin1String(d.XCaption);
    plot.XUnits = QLatin1String(d.XUnits);
    plot.YCaption = QLatin1String(d.YCaption);
    plot.YUnits = QLatin1String(d.YUnits);
    plot.XOnTop = false;
    if (d.CurveName) plot.CurveName = QLatin1String(d.CurveName);
  }
}

std::vector<TGraphPlot*> TResultPlots::All() {
  std::vector<TGraphPlot*> all;
  for (const TPlotDefinition& d : ResultPlotTable()) all.push_back(&(this->*d.Plot));
  return all;
}

TGraphPlot* TResultPlots::ByName(const QString& Name) {
  for (TGraphPlot* plot : All())
    if (plot->objectName() == Name) return plot;
  return nullptr;
}

void TResultPlots::SetDataNote(const QString& Note) {
  for (TGraphPlot* plot : All()) plot->SetDataNote(Note);
}

bool TResultPlots::LoadPlotFile(const QString& FileName, TUnits Units) {
  FFrequencyCount = 0;
  for (TGraphPlot* plot : All()) {
    plot->Clear();
    plot->DataFile = FileName;
  }
  bool complete = true;
  try {
    TFileSeparatorScope separator;
    TWordReader reader(FileName);
    for (const TPlotDefinition& d : ResultPlotTable()) (this->*d.Plot).SetLineCount(d.OwnCurveCount());
    const int N = reader.ReadInteger();
    FFrequencyCount = std::max(N, 0);
    if (N > 1) ReadRecords(*this, reader, N);
  } catch (const EInOutError&) {
    complete = false;
  }
  for (TGraphPlot* plot : All()) {
    if (complete) plot->SetUnits(Units);
    plot->NotifyChanged();
  }
  return complete;
}

}  // namespace zavik

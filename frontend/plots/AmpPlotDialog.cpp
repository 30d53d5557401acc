/*
 * Draws a foundation's amplitude curves against frequency in a dialog where the user picks a
 * reference point, directions, units and displacement or rotation. TAmpChart holds three series
 * (X, Y, Z), draws them with a legend on screen or on a printer, shows the cursor's world
 * coordinates and reports a click on the nearest shown point. TDlgAmpPlot gets its data from
 * TResultPlots (pltDxyzR and pltMxyzR) and the project's units and C.G. from ShowModalFor, which
 * must come before exec. On showing, FormShow fills the entries and calls BuildPlot; every later
 * control change ends in BuildPlot too. BuildPlot turns the entries into curves for the chart and
 * keeps the reference point that Export writes.
 */
#include "plots/AmpPlotDialog.h"

#include "core/ProgramData.h"
#include "controls/DataEdit.h"
#include "controls/Messages.h"
#include "controls/NumberFormat.h"
#include "controls/Printing.h"
#include "plots/PlotPainter.h"
#include "plots/ResultPlots.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace zavik {

// Indexed by series number 0 to 2: legend names in the constructor and the title of a clicked
// series.
const char* const TAmpChart::SeriesTitles[3] = {"X-Dir", "Y-Dir", "Z-dir"};

namespace {

// Numbers of the read-outs: general format with 6 significant digits.
QString ReadoutNumber(long double V) { return FloatToStrF(V, 6, 2); }

}  // namespace

TAmpChart::TAmpChart(QWidget* Parent) : QWidget(Parent) {
  setMouseTracking(true);
  setMinimumSize(320, 240);
  setAttribute(Qt::WA_OpaquePaintEvent);
  FChart.XOnTop = false;
  FChart.XCaption = QStringLiteral("Frequency (Hz)");
  FChart.YCaption = QStringLiteral("Amplitude (L)");
  FChart.SetLineCount(3);
  for (int k = 0; k < 3; ++k) FChart.Line(k).Name = QLatin1String(SeriesTitles[k]);
  // Gives the chart a range before any SetSeries, since the mouse handlers convert through FRange.
  FRange = AutoScale(FChart.Curves);
}

QString TAmpChart::LeftTitle() const { return FChart.YCaption; }

// FSeries keeps the given series for hit-testing and for Series(). The chart's point count is
// cleared, then set from the X series. Each line then takes its own series' count, so the three
// may differ in length.
void TAmpChart::SetSeries(const std::array<std::vector<TFloatPoint>, 3>& Series, const std::array<bool, 3>& Visible,
                          const QString& LeftTitle) {
  FSeries = Series;
  FChart.YCaption = LeftTitle;
  FChart.SetPointCount(0);
  FChart.SetPointCount(int(Series[0].size()));
  for (int k = 0; k < 3; ++k) {
    TLine& line = FChart.Line(k);
    line.SetPointCount(int(Series[std::size_t(k)].size()));
    for (int i = 0; i < line.PointCount(); ++i) line.GetPoint(i) = Series[std::size_t(k)][std::size_t(i)];
    line.Shown = Visible[std::size_t(k)];
  }
  // The range is recomputed from the new curves on each call, so the axes follow a change of
  // units, reference point or type.
  FRange = AutoScale(FChart.Curves);
  update();
}

// The layout is computed from FChart, so a new note needs a new layout; an unchanged note, as on
// most rebuilds, skips that.
void TAmpChart::SetDataNote(const QString& Note) {
  if (Note == FChart.DataNote) return;
  FChart.DataNote = Note;
  FLayout = ScreenLayout(FChart, width(), height(), logicalDpiX(), logicalDpiY());
  update();
}

// Shared by screen and printer; only the layout differs. The legend rectangle has zero size at the
// page's right edge, a sixteenth of an inch below the plot's top: at 96 dpi, 6 pixels.
void TAmpChart::Draw(QPainter& P, const TPlotLayout& L) {
  TPlotView view;
  view.Range = {FRange, FRange, FRange};
  view.Legend = LegendEntries(FChart);
  // The legend in the graph's top-right corner.
  view.WindowSize = QSize(L.Page.Width(), L.Page.Height());
  view.LegendRect = QRect(L.Page.Width(), L.Plot.Top + L.PPIy / 16, 0, 0);
  TPlotLayout layout = L;
  layout.LegendBox = true;
  DrawPlot(P, FChart, layout, view);
}

void TAmpChart::paintEvent(QPaintEvent*) {
  Guarded(this, [&] {
    QPainter p(this);
    Draw(p, FLayout);
  });
}

// Keeps FLayout in step with the widget size; painting and both mouse handlers use it.
void TAmpChart::resizeEvent(QResizeEvent*) {
  FLayout = ScreenLayout(FChart, width(), height(), logicalDpiX(), logicalDpiY());
}

// Lays the chart out over the printer's whole page rectangle at the printer's resolution. It
// returns false if painting cannot begin, else the result of ending it.
bool TAmpChart::PrintTo(QPrinter& Printer) {
  QPainter painter;
  if (!painter.begin(&Printer)) return false;
  const QRect page = Printer.pageRect(QPrinter::DevicePixel).toRect();
  Draw(painter, PrinterLayout(FChart, {0, 0, page.width(), page.height()}, Printer.resolution(),
                              Printer.resolution()));
  return painter.end();
}

void TAmpChart::mouseMoveEvent(QMouseEvent* E) {
  Guarded(this, [&] {
    const QPoint at = E->position().toPoint();
    // Outside the plot area an empty text clears the read-out.
    if (!FLayout.Plot.Contains(at)) {
      emit CursorText(QString());
      return;
    }
    const TFloatPoint w = ScreenToWorld(FLayout.Plot, FRange, false, at);
    emit CursorText(QLatin1Char('(') + ReadoutNumber(w.X) + QLatin1Char(',') + ReadoutNumber(w.Y) + QLatin1Char(')'));
  });
}

void TAmpChart::mousePressEvent(QMouseEvent* E) {
  Guarded(this, [&] {
    if (E->button() != Qt::LeftButton) return;
    const QPoint at = E->position().toPoint();
    // The nearest point of a shown series within a marker's reach.
    const int reach = std::max(4, FLayout.PPIx / 32 + 1);
    int best = reach * reach + 1, series = -1, index = -1;
    for (int k = 0; k < 3; ++k) {
      if (!FChart.Line(k).Shown) continue;
      const auto& s = FSeries[std::size_t(k)];
      for (std::size_t i = 0; i < s.size(); ++i) {
        const QPoint p = WorldToScreen(FLayout.Plot, FRange, false, s[i].X, s[i].Y);
        const int d = (p - at).x() * (p - at).x() + (p - at).y() * (p - at).y();
        if (d < best) {
          best = d;
          series = k;
          index = int(i);
        }
      }
    }
    // Nothing is reported when no series is shown or no point is within reach.
    if (series >= 0) emit SeriesClicked(series, index);
  });
}

TDlgAmpPlot::TDlgAmpPlot(TResultPlots& Plots, QWidget* Parent) : QDialog(Parent), FPlots(&Plots) {
  setWindowTitle(QStringLiteral("Footing Amplitude Plot"));
  // The lambda is read at each call, so the save dialog starts beside the data file of the plots
  // current at that time.
  AskFileName = SaveDialogBeside(this, [this] { return FPlots->pltDxyzR.DataFile; }, QStringLiteral("amplitude"));

  Chart1 = new TAmpChart;
  lblReadout = new QLabel;
  connect(Chart1, &TAmpChart::CursorText, lblReadout, &QLabel::setText);
  // Clicks reach the dialog through Guarded like every other handler here.
  connect(Chart1, &TAmpChart::SeriesClicked, this,
          [this](int Series, int Index) { Guarded(this, [&] { Chart1ClickSeries(Series, Index); }); });

  // Wraps a handler so that it runs under Guarded; the handler is copied into the returned lambda.
  auto guarded = [this](auto Handler) { return [this, Handler] { Guarded(this, Handler); }; };
  auto rebuild = guarded([this] { BuildPlot(); });

  auto* reference = new QGroupBox(QStringLiteral("Reference Point"));
  auto* referenceGrid = new QGridLayout(reference);
  TDataEdit** entries[3] = {&DataEdit1, &DataEdit2, &DataEdit3};
  const char* names[3] = {"X", "Y", "Z"};
  for (int k = 0; k < 3; ++k) {
    auto* label = new QLabel;
    auto* entry = new TDataEdit;
    entry->SetEditLabel(label);
    entry->SetCaption(QLatin1String(names[k]));
    // Feet or metres, as the unit system of the entries says.
    entry->SetUnitsString(QStringLiteral("L2"));
    referenceGrid->addWidget(label, k, 0);
    referenceGrid->addWidget(entry, k, 1);
    // A text that does not evaluate yet keeps the last graph.
    connect(entry, &QLineEdit::textEdited, this, rebuild);
    *entries[k] = entry;
  }
  btnDefault = new QPushButton(QStringLiteral("Default (C.G.)"));
  btnUpdate = new QPushButton(QStringLiteral("Update Graph"));
  referenceGrid->addWidget(btnDefault, 3, 0, 1, 2);
  referenceGrid->addWidget(btnUpdate, 4, 0, 1, 2);
  connect(btnDefault, &QPushButton::clicked, this, guarded([this] { DefaultClick(); }));
  connect(btnUpdate, &QPushButton::clicked, this, rebuild);

  auto* view = new QGroupBox(QStringLiteral("View Options"));
  auto* viewGrid = new QGridLayout(view);
  QCheckBox** boxes[3] = {&cbXDir, &cbYDir, &cbZDir};
  const char* dirs[3] = {"X dir", "Y dir", "Z dir"};
  for (int k = 0; k < 3; ++k) {
    *boxes[k] = new QCheckBox(QLatin1String(dirs[k]));
    (*boxes[k])->setChecked(true);
    connect(*boxes[k], &QCheckBox::clicked, this, rebuild);
    btnOnly[k] = new QPushButton(QStringLiteral("Only"));
    viewGrid->addWidget(*boxes[k], k, 0);
    viewGrid->addWidget(btnOnly[k], k, 1);
    // setChecked does not emit clicked, so the three boxes change without three rebuilds;
    // BuildPlot runs once at the end.
    connect(btnOnly[k], &QPushButton::clicked, this, guarded([this, k] {
              cbXDir->setChecked(k == 0);
              cbYDir->setChecked(k == 1);
              cbZDir->setChecked(k == 2);
              BuildPlot();
            }));
  }
  btnAll = new QPushButton(QStringLiteral("All"));
  btnUnselectAll = new QPushButton(QStringLiteral("Unselect All"));
  viewGrid->addWidget(btnAll, 3, 0);
  viewGrid->addWidget(btnUnselectAll, 3, 1);
  // Same as the Only buttons: set all boxes, then one rebuild.
  auto checkAll = [this](bool On) {
    for (QCheckBox* b : {cbXDir, cbYDir, cbZDir}) b->setChecked(On);
    BuildPlot();
  };
  connect(btnAll, &QPushButton::clicked, this, guarded([checkAll] { checkAll(true); }));
  connect(btnUnselectAll, &QPushButton::clicked, this, guarded([checkAll] { checkAll(false); }));

  auto radioGroup = [](const QString& Title, QRadioButton*& First, const QString& FirstText, QRadioButton*& Second,
                       const QString& SecondText) {
    auto* group = new QGroupBox(Title);
    auto* layout = new QVBoxLayout(group);
    First = new QRadioButton(FirstText);
    Second = new QRadioButton(SecondText);
    layout->addWidget(First);
    layout->addWidget(Second);
    return group;
  };
  QGroupBox* units = radioGroup(QStringLiteral("Units"), rbEnglish, QStringLiteral("English Units (ft)"), rbSI,
                                QStringLiteral("SI Units (m)"));
  QGroupBox* type = radioGroup(QStringLiteral("Type"), rbDisplacement, QStringLiteral("Displacement"), rbRotation,
                               QStringLiteral("Rotation"));
  QGroupBox* printing = radioGroup(QStringLiteral("Printing"), rbLandscape, QStringLiteral("LandScape"),
                                   rbPortrait, QStringLiteral("Portrait"));
  rbDisplacement->setChecked(true);
  rbPortrait->setChecked(true);
  rbSI->setChecked(true);
  // The unit buttons go to UnitsClick, not straight to a rebuild, because the entries' numbers
  // must be converted first.
  for (QRadioButton* r : {rbEnglish, rbSI}) connect(r, &QRadioButton::clicked, this, guarded([this] { UnitsClick(); }));
  for (QRadioButton* r : {rbDisplacement, rbRotation}) connect(r, &QRadioButton::clicked, this, rebuild);
  btnGo = new QPushButton(QStringLiteral("Go"));
  printing->layout()->addWidget(btnGo);
  connect(btnGo, &QPushButton::clicked, this, guarded([this] { GoClick(); }));

  btnExport = new QPushButton(QStringLiteral("Export Data"));
  btnClose = new QPushButton(QStringLiteral("CLOSE"));
  connect(btnExport, &QPushButton::clicked, this, guarded([this] { ExportClick(); }));
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  // Without this, Enter in an entry would press a button of the dialog.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

  auto* side = new QVBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{reference, view, units, type, printing}) side->addWidget(w);
  side->addStretch();
  side->addWidget(btnExport);
  side->addWidget(btnClose);
  auto* left = new QVBoxLayout;
  left->addWidget(Chart1, 1);
  left->addWidget(lblReadout);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(side);
  // Matches the SI button checked above until FormShow sets the project's units.
  SetEntryUnits(TUnits::SI);
  resize(1000, 680);
}

// The project is stored before exec so that FormShow, run when the dialog shows, reads it.
int TDlgAmpPlot::ShowModalFor(const TAmplitudeProject& Project) {
  FProject = Project;
  return exec();
}

int TDlgAmpPlot::ShowModalFor(const TProgramData& Project) {
  // Only the unit system and the C.G. are taken from the project.
  return ShowModalFor(TAmplitudeProject{Project.Units, {Project.CGX, Project.CGY, Project.CGZ}});
}

void TDlgAmpPlot::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  // Window-system show events, such as restoring a minimized dialog, are spontaneous and keep the
  // user's entries. Only a show from the program resets them.
  if (!Event->spontaneous()) Guarded(this, [this] { FormShow(); });
}

void TDlgAmpPlot::FormShow() {
  // A point clicked in an earlier showing, perhaps of another project, is
  // not on this chart.
  lblReadout->clear();
  // Any unit system other than English is shown as SI.
  DisplayUnits = FProject.Units == TUnits::English ? TUnits::English : TUnits::SI;
  (DisplayUnits == TUnits::English ? rbEnglish : rbSI)->setChecked(true);
  SetEntryUnits(DisplayUnits);
  // The C.G. goes in unscaled: the shown units were just set to the project's.
  DataEdit1->SetNumber(FProject.CG.X);
  DataEdit2->SetNumber(FProject.CG.Y);
  DataEdit3->SetNumber(FProject.CG.Z);
  BuildPlot();
}

TUnits TDlgAmpPlot::ShownUnits() const { return rbEnglish->isChecked() ? TUnits::English : TUnits::SI; }

long double TDlgAmpPlot::UnitFactor() const { return AmplitudeUnitFactor(ShownUnits(), FProject.Units); }

void TDlgAmpPlot::SetEntryUnits(TUnits Units) {
  for (TDataEdit* e : {DataEdit1, DataEdit2, DataEdit3}) e->SetUnits(Units);
}

// If any entry does not evaluate, nothing changes: the graph and FReference stay as they were.
// FReference is set only after all three entries are read, so Export always writes the point of
// the graph shown. A rotation is titled in radians whatever the units.
void TDlgAmpPlot::BuildPlot() {
  TPoint3 reference;
  try {
    reference = {DataEdit1->Number(), DataEdit2->Number(), DataEdit3->Number()};
  } catch (const Exception&) {
    return;  // an entry being typed that does not evaluate yet
  }
  FReference = reference;
  const bool rotation = rbRotation->isChecked();
  QString title = QStringLiteral("Rotational Amplitude (rad)");
  if (!rotation)
    title = rbEnglish->isChecked() ? QStringLiteral("Translational Amplitude (ft)")
                                   : QStringLiteral("Translational Amplitude (m)");
  const long double f = UnitFactor();
  const TPoint3 cg{FProject.CG.X, FProject.CG.Y, FProject.CG.Z};
  Chart1->SetDataNote(FPlots->pltDxyzR.DataNote);
  Chart1->SetSeries(AmplitudeCurves(FPlots->pltDxyzR, FPlots->pltMxyzR, reference, cg, f, rotation),
                    {cbXDir->isChecked(), cbYDir->isChecked(), cbZDir->isChecked()}, title);
}

// The C.G. is stored in the project's units and scaled to the shown ones: for a project in SI
// shown in English, 3 m becomes about 9.84 ft.
void TDlgAmpPlot::DefaultClick() {
  const long double f = UnitFactor();
  DataEdit1->SetNumber(FProject.CG.X * f);
  DataEdit2->SetNumber(FProject.CG.Y * f);
  DataEdit3->SetNumber(FProject.CG.Z * f);
  BuildPlot();
}

void TDlgAmpPlot::UnitsClick() {
  const TUnits u = ShownUnits();
  SetEntryUnits(u);
  if (u != DisplayUnits) {
    for (TDataEdit* e : {DataEdit1, DataEdit2, DataEdit3}) {
      try {
        e->SetNumber(u == TUnits::SI ? e->Number() * MetresPerFoot : e->Number() / MetresPerFoot);
      } catch (const Exception&) {
        // A text that does not evaluate stays as typed.
      }
    }
    DisplayUnits = u;
  }
  BuildPlot();
}

void TDlgAmpPlot::Chart1ClickSeries(int Series, int Index) {
  const auto& s = Chart1->Series();
  // Ignores a series or point index outside the chart's data.
  if (Series < 0 || Series > 2 || Index < 0 || std::size_t(Index) >= s[std::size_t(Series)].size()) return;
  const QString title = QLatin1String(TAmpChart::SeriesTitles[Series]);
  lblReadout->setText(QStringLiteral(" Clicked Series: ") + title + QStringLiteral(" at point: ") +
                      QString::number(Index));
  const long double f = UnitFactor();
  const std::size_t n = std::size_t(Index);
  auto value = [&](int Plot, int Curve) {
    const TGraphPlot& p = Plot == 0 ? FPlots->pltDxyzR : FPlots->pltMxyzR;
    // A curve or point missing from the result plots reads as 0.
    return Curve < p.LineCount() && Index < p.Line(Curve).PointCount() ? p.Point(Curve, Index).Y : 0.0L;
  };
  QStringList lines;
  lines << title << QStringLiteral("Point: ") + QString::number(Index)
        << QStringLiteral("Freq: ") + ReadoutNumber(s[std::size_t(Series)][n].X);
  const char* axes[3] = {"X: ", "Y: ", "Z: "};
  for (int k = 0; k < 3; ++k)
    lines << QLatin1String(axes[k]) + (n < s[std::size_t(k)].size() ? ReadoutNumber(s[std::size_t(k)][n].Y) : QString());
  const char* centre[3] = {"Xo: ", "Yo: ", "Zo: "};
  // Centre translations are scaled to the shown units, while rotations are shown as stored.
  for (int k = 0; k < 3; ++k) lines << QLatin1String(centre[k]) + ReadoutNumber(value(0, k) * f);
  const char* rotations[3] = {"Rx: ", "Ry: ", "Rz: "};
  for (int k = 0; k < 3; ++k) lines << QLatin1String(rotations[k]) + ReadoutNumber(value(1, k));
  ShowInformation(this, lines.join(QLatin1Char('\n')));
}

QStringList TDlgAmpPlot::ExportLines() const {
  return AmplitudeExportLines(Chart1->Series(), FReference, rbEnglish->isChecked(), rbRotation->isChecked());
}

void TDlgAmpPlot::ExportClick() {
  // No default extension; the question before overwriting is the dialog's own.
  const QString name =
      AskFileName(QStringLiteral("Export Data"), QStringLiteral("Text files (*.txt *.TXT)"), QString(), false);
  if (name.isEmpty()) return;
  // Answering No, or closing the question, ends the export without writing anything.
  if (QFile::exists(name) &&
      QMessageBox::question(this, QStringLiteral("Confirm"),
                            QStringLiteral("File already exists, do you want to overwrite it?"),
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  // The wait cursor is restored before any message, so the message shows with the normal cursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool written = WriteAmplitudeFile(name, ExportLines());
  QApplication::restoreOverrideCursor();
  if (!written) ShowInformation(this, QStringLiteral("The amplitude data could not be written to \"%1\".").arg(name));
}

void TDlgAmpPlot::GoClick() {
  // The orientation is read when Go is pressed, not when the radio buttons change.
  const auto orientation = rbPortrait->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape;
  PrintDocument(this, {windowTitle(), orientation, QStringLiteral("The chart")}, AskFileName,
                [this](QPrinter& Printer) { return Chart1->PrintTo(Printer); });
}

}  // namespace zavik

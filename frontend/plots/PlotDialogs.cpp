/*
 * Builds the small dialogs the plot window opens. TdlgFormat takes a picture size and resolution
 * and prepares a white bitmap of that many pixels; InBitmapColors then brings a finished picture
 * to the colour depth picked there. TfrmGraphCaption asks for a caption and its place.
 * TfrmLineNames edits legend names one row at a time, and TfrmActiveLines flips a yes/no code per
 * curve. Results are left in members such as Bitmap, PPI, LineNames and KodeLines for the caller
 * to read once the dialog closes.
 */
#include "plots/PlotDialogs.h"

#include "controls/DataEdit.h"
#include "controls/Messages.h"
#include "plots/PlotPainter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace zavik {

namespace {

// The entry is bound to its label and given Min as its lower bound before the starting value is
// set. The label goes in column 0 and the entry in column 1 of Row.
TDataEdit* AddEntry(QGridLayout* Grid, int Row, const QString& Caption, const QString& Units,
                    long double Value, long double Min) {
  auto* label = new QLabel;
  auto* entry = new TDataEdit;
  entry->SetEditLabel(label);
  entry->SetCaption(Caption);
  entry->SetUnitsString(Units);
  entry->SetMinVal(Min);
  entry->SetNumber(Value);
  Grid->addWidget(label, Row, 0);
  Grid->addWidget(entry, Row, 1);
  return entry;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> Buttons) {
  auto* row = new QHBoxLayout;
  // The leading stretch pushes the buttons to the right edge.
  row->addStretch();
  for (QPushButton* b : Buttons) row->addWidget(b);
  return row;
}

}  // namespace

TdlgFormat::TdlgFormat(QWidget* Parent) : QDialog(Parent) {
  setWindowTitle(QStringLiteral("Save Attributes"));
  // The customized flags keep only the title hint among the title-bar hints. With SetFixedSize
  // below, the dialog keeps its laid-out size.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* grid = new QGridLayout;
  // The defaults are 4 in by 6 in at 72 pixels per inch, with at least 2 in each way and at least
  // 10 PPI.
  deHeight = AddEntry(grid, 0, QStringLiteral("&Height"), QStringLiteral("in"), 4, 2);
  deWidth = AddEntry(grid, 1, QStringLiteral("&Width"), QStringLiteral("in"), 6, 2);
  dePPI = AddEntry(grid, 2, QStringLiteral("&Pixels Per Inch"), QString(), 72, 10);
  dePPI->SetIntegerOnly(true);
  dePPI->SetMaxVal(MaxPixelsPerInch);

  auto* colours = new QGroupBox(QStringLiteral("Colors"));
  auto* colourLayout = new QVBoxLayout(colours);
  const char* names[5] = {"Black and White", "16 Colors", "256 Colors", "High Color (16 bit)",
                          "True Color (24 bit)"};
  for (int i = 0; i < 5; ++i) {
    rbColors[i] = new QRadioButton(QLatin1String(names[i]));
    colourLayout->addWidget(rbColors[i]);
  }
  // 16 Colors is selected at the start.
  rbColors[1]->setChecked(true);

  btnOK = new QPushButton(QStringLiteral("OK"));
  btnOK->setDefault(true);
  btnCancel = new QPushButton(QStringLiteral("Cancel"));
  connect(btnOK, &QPushButton::clicked, this, &TdlgFormat::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(colours);
  layout->addLayout(ButtonRow({btnOK, btnCancel}));
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TdlgFormat::btnOKClick() {
  // An invalid entry leaves the dialog open with nothing set.
  if (!deHeight->Valid() || !deWidth->Valid() || !dePPI->Valid()) return;
  PPI = int(std::nearbyint(dePPI->Number()));
  // Pixels are inches times PPI, rounded: 4 in at 72 PPI gives 288 rows, and 6 in gives 432
  // columns.
  const long double height = std::nearbyint(deHeight->Number() * PPI);
  const long double width = std::nearbyint(deWidth->Number() * PPI);
  // Bitmap is cleared first, so every Abort exit leaves it null.
  Bitmap = QImage();
  // An oversized picture ends with Abort before any image is allocated. The product is taken in
  // long double, so it cannot wrap.
  if (height > MaxSide || width > MaxSide || height * width > MaxPixels) {
    done(Abort);
    return;
  }
  Bitmap = QImage(int(width), int(height), QImage::Format_RGB32);
  // A null image means the allocation failed.
  if (Bitmap.isNull()) {
    done(Abort);
    return;
  }
  // An inch is 0.0254 m, so 72 PPI gives 2834.6, stored as 2835 dots per metre.
  const int dotsPerMeter = int(std::lround(PPI / 0.0254));
  Bitmap.setDotsPerMeterX(dotsPerMeter);
  Bitmap.setDotsPerMeterY(dotsPerMeter);
  Bitmap.fill(Qt::white);
  accept();
}

TBitmapColors TdlgFormat::Colors() const {
  // Button i maps to enum value i in button order; with none checked, the result is true colour.
  for (int i = 0; i < 5; ++i)
    if (rbColors[i]->isChecked()) return TBitmapColors(i);
  return TBitmapColors::TrueColor;
}

namespace {

// The palette of a picture of the plots: white, the page's, and the curves'
// colours, which are the other fifteen of the classic sixteen; with Shades
// above 1, each of those also in Shades - 1 steps towards white, which the
// softened edges of text on the white page take.
QList<QRgb> PictureColors(int Shades) {
  // White is added first, so it is index 0 of the table.
  QList<QRgb> palette{qRgb(255, 255, 255)};
  for (const QColor& c : PlotColors)
    for (int k = 0; k < Shades; ++k) {
      // Step k moves each channel k/Shades of the way to 255 in integer steps. With Shades 16, v =
      // 0 and k = 8, 2040 / 16 = 127.
      const auto towardsWhite = [&](int v) { return v + (255 - v) * k / Shades; };
      const QRgb shade = qRgb(towardsWhite(c.red()), towardsWhite(c.green()), towardsWhite(c.blue()));
      // Duplicates are skipped, so shades that meet in one colour share one entry.
      if (!palette.contains(shade)) palette << shade;
    }
  return palette;
}

}  // namespace

QImage InBitmapColors(const QImage& Picture, TBitmapColors Colors) {
  // Every case starts from 32-bit RGB, so the scan below can read pixels as QRgb.
  const QImage rgb = Picture.convertToFormat(QImage::Format_RGB32);
  QImage out;
  switch (Colors) {
    case TBitmapColors::BlackAndWhite: {
      // Index 0 is white and index 1 is black, and fill(0) makes the page white. Only pixels that
      // differ from white, alpha ignored, set their bit, most significant bit first: x = 10 sets
      // 0x20 in byte 1.
      out = QImage(rgb.size(), QImage::Format_Mono);
      out.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
      out.fill(0);
      for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* bits = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
          if ((in[x] & RGB_MASK) != (qRgb(255, 255, 255) & RGB_MASK)) bits[x >> 3] |= uchar(0x80 >> (x & 7));
      }
      break;
    }
    case TBitmapColors::Sixteen:
      // Threshold dithering maps each pixel to a palette entry without error diffusion.
      out = rgb.convertToFormat(QImage::Format_Indexed8, PictureColors(1), Qt::ThresholdDither | Qt::AvoidDither);
      break;
    case TBitmapColors::TwoHundredFiftySix:
      // With sixteen steps per colour, the softened text edges find near shades.
      out = rgb.convertToFormat(QImage::Format_Indexed8, PictureColors(16), Qt::ThresholdDither | Qt::AvoidDither);
      // A table of fewer colours would be written in fewer bits.
      out.setColorCount(256);
      break;
    case TBitmapColors::HighColor: out = rgb.convertToFormat(QImage::Format_RGB555); break;
    case TBitmapColors::TrueColor: out = rgb; break;
  }
  // The resolution is copied in every case, so the mono image, which is built new, also keeps the
  // PPI chosen in TdlgFormat.
  out.setDotsPerMeterX(Picture.dotsPerMeterX());
  out.setDotsPerMeterY(Picture.dotsPerMeterY());
  return out;
}

TfrmGraphCaption::TfrmGraphCaption(QWidget* Parent) : QDialog(Parent) {
  setWindowTitle(QStringLiteral("Graph Caption"));
  edtCaption = new QLineEdit;
  rbTop = new QRadioButton(QStringLiteral("Top"));
  rbBottom = new QRadioButton(QStringLiteral("Bottom"));
  auto* where = new QGroupBox(QStringLiteral("Caption Location"));
  auto* whereLayout = new QHBoxLayout(where);
  whereLayout->addWidget(rbTop);
  whereLayout->addWidget(rbBottom);
  btnOK = new QPushButton(QStringLiteral("&OK"));
  btnOK->setDefault(true);
  // Only OK accepts; closing the window rejects.
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Enter Graph Caption")));
  layout->addWidget(edtCaption);
  layout->addWidget(where);
  layout->addLayout(ButtonRow({btnOK}));
  // The starting width is 360, and the height comes from the layout.
  resize(360, sizeHint().height());
}

TfrmLineNames::TfrmLineNames(const QStringList& Names, QWidget* Parent) : QDialog(Parent), LineNames(Names) {
  setWindowTitle(QStringLiteral("Legend"));
  setMinimumSize(195, 167);
  lbLines = new QListWidget;
  // The list starts as a copy of LineNames, which done writes back.
  lbLines->addItems(LineNames);
  edLine = new QLineEdit;
  btnOK = new QPushButton(QStringLiteral("&OK"));
  btnCancel = new QPushButton(QStringLiteral("&Cancel"));
  // Enter in the text box renames; it does not close the dialog.
  btnOK->setAutoDefault(false);
  btnCancel->setAutoDefault(false);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(lbLines, &QListWidget::currentRowChanged, this, &TfrmLineNames::lbLinesSelect);
  connect(edLine, &QLineEdit::editingFinished, this, &TfrmLineNames::edLineExit);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addWidget(new QLabel(QStringLiteral("Select line to modify:")));
  layout->addWidget(lbLines, 1);
  layout->addWidget(new QLabel(QStringLiteral("Type new legend below:")));
  layout->addWidget(edLine);
  layout->addLayout(ButtonRow({btnOK, btnCancel}));
  // Selecting row 0 fills the edit through lbLinesSelect.
  if (lbLines->count() > 0) lbLines->setCurrentRow(0);
}

void TfrmLineNames::lbLinesSelect() {
  const int row = lbLines->currentRow();
  // The row is -1 when the list is empty or nothing is selected.
  if (row < 0) return;
  edLine->setText(lbLines->item(row)->text());
  QPalette palette = edLine->palette();
  // The text shows in the curve's own plot colour, chosen by row.
  palette.setColor(QPalette::Text, PlotColor(row));
  edLine->setPalette(palette);
}

void TfrmLineNames::edLineExit() {
  const int row = lbLines->currentRow();
  // FChecking blocks re-entry: the message box takes focus from the edit, which fires
  // editingFinished again while the first call is still running.
  if (row < 0 || FChecking) return;
  if (!edLine->text().isEmpty()) {
    lbLines->item(row)->setText(edLine->text());
    return;
  }
  FChecking = true;
  ShowInformation(this, QStringLiteral("The line must have a name!"));
  // An empty name is refused, and the row's old name is put back.
  edLine->setText(lbLines->item(row)->text());
  FChecking = false;
}

void TfrmLineNames::done(int Result) {
  // This runs on accept and reject alike, so LineNames holds the edits either way and the caller
  // must go by the result. The loop stops at the shorter of the two lists.
  for (int i = 0; i < lbLines->count() && i < LineNames.size(); ++i) LineNames[i] = lbLines->item(i)->text();
  QDialog::done(Result);
}

// Both prefixes have the same length, so the names line up in the list's fixed-pitch font.
const QString TfrmActiveLines::Yes = QStringLiteral(" yes : ");
const QString TfrmActiveLines::No = QStringLiteral(" no  : ");

TfrmActiveLines::TfrmActiveLines(const QStringList& Kodes, const QStringList& Names, QWidget* Parent)
    : QDialog(Parent), KodeLines(Kodes), LineNames(Names) {
  setWindowTitle(QStringLiteral("Active Curves"));
  lbLines = new QListWidget;
  lbLines->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lbLines->setFont(QFont(PlotFontFamily(QStringLiteral("Courier New")), font().pointSize()));
  // Each row pairs a code with a name, and entries of the longer list get no row.
  for (int i = 0; i < KodeLines.size() && i < LineNames.size(); ++i) {
    lbLines->addItem(QString());
    SetLineNames(i);
  }
  btnOK = new QPushButton(QStringLiteral("&OK"));
  btnCancel = new QPushButton(QStringLiteral("&Cancel"));
  btnActivateAll = new QPushButton(QStringLiteral("Activate All"));
  btnDeactivateAll = new QPushButton(QStringLiteral("Deactivate All"));
  btnToggleSelected = new QPushButton(QStringLiteral("Activate/Deactivate Selected"));
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // A double-click flips that row's code and rewrites its text.
  connect(lbLines, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* Item) {
    const int i = lbLines->row(Item);
    SetKodeLines(i);
    SetLineNames(i);
  });
  auto setAll = [this](const QString& Kode) {
    // Codes of curves without a row are still set; SetLineNames skips those rows.
    for (int i = 0; i < KodeLines.size(); ++i) {
      KodeLines[i] = Kode;
      SetLineNames(i);
    }
  };
  connect(btnActivateAll, &QPushButton::clicked, this, [setAll] { setAll(Yes); });
  connect(btnDeactivateAll, &QPushButton::clicked, this, [setAll] { setAll(No); });
  // Each selected row is flipped on its own, so a mixed selection stays mixed.
  connect(btnToggleSelected, &QPushButton::clicked, this, [this] {
    for (int i = 0; i < lbLines->count(); ++i) {
      if (!lbLines->item(i)->isSelected()) continue;
      SetKodeLines(i);
      SetLineNames(i);
    }
  });

  auto* headings = new QHBoxLayout;
  headings->addWidget(new QLabel(QStringLiteral("Active :")));
  headings->addWidget(new QLabel(QStringLiteral("Curve")), 1);
  auto* side = new QVBoxLayout;
  for (QPushButton* b : {btnActivateAll, btnDeactivateAll, btnToggleSelected}) side->addWidget(b);
  side->addStretch();
  auto* body = new QHBoxLayout;
  body->addWidget(lbLines, 1);
  body->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Select Curve to Active/Desactive")));
  layout->addLayout(headings);
  layout->addLayout(body, 1);
  layout->addLayout(ButtonRow({btnOK, btnCancel}));
  resize(480, 320);
}

void TfrmActiveLines::SetKodeLines(int I) {
  if (I < 0 || I >= KodeLines.size()) return;
  // Any code other than Yes, an unknown one included, becomes Yes.
  KodeLines[I] = KodeLines[I] == Yes ? No : Yes;
}

void TfrmActiveLines::SetLineNames(int I) {
  if (I < 0 || I >= lbLines->count()) return;
  // The row text is the code, three spaces and the name.
  lbLines->item(I)->setText(KodeLines[I] + QStringLiteral("   ") + LineNames[I]);
}

}  // namespace zavik

/*
 * Builds the modal radio dialog on top of a TRadio: a country combo and a station list on the
 * left, the logo frame and volume buttons on the right, and an Ok row below. User actions go
 * straight to TRadio: the country, the station, the volume, and a click on the logo to switch on
 * or off. Every Changed signal from TRadio repaints the frame and the volume picture through
 * ShowPictures. FillStations rebuilds the list for the current country and sets FFilling, so the
 * list's own selection signals during the rebuild choose no station.
 */
#include "FRadio.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "TRadio.h"
#include "UCp1251.h"
#include "UDialogHeader.h"
#include "UDialogParts.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// Station names are held as cp1251 bytes and converted to UTF-8 before Qt sees them.
QString Text(const std::string& cp1251) {
  return QString::fromStdString(Utf8FromCp1251(cp1251));
}

constexpr int FrameWidth = 200, FrameHeight = 120;

}  // namespace

TFormRadio::TFormRadio(TRadio& radio, const TDialogContext& context, TRadioPictureSource picture,
                       QWidget* parent)
    : QDialog(parent), FRadio(radio), FContext(context), FPicture(std::move(picture)) {
  setModal(true);
  setWindowTitle(WordText(Words::Radio));
  FHeader = new TDialogHeader(FContext, {"Radio", "Radio"}, this);
  FHeader->SetTitle(WordText(Words::Radio));

  FCountries = new QComboBox(this);
  FCountries->setFont(FContext.RoleFont(2, 15, true));
  for (int i = 0; i < RadioCountryCount; ++i)
    FCountries->addItem(WordText(TWordRow{TWordTable::B10, static_cast<uint16_t>(i)}));
  // This is set before currentIndexChanged is connected below, so the initial selection does not
  // call SetRadioCountry.
  FCountries->setCurrentIndex(radio.State().RadioCountry);
  FStations = new QListWidget(this);
  FStations->setFont(FContext.RoleFont(2, 15, true));
  FStations->setMinimumSize(280, 200);

  FLogo = new QLabel(this);
  FLogo->setFixedSize(FrameWidth, FrameHeight);
  FLogo->setCursor(Qt::PointingHandCursor);
  FLogo->installEventFilter(this);
  FVolume = new QLabel(this);
  FVolume->setFixedSize(120, 24);
  FSofter = new QPushButton(QString::fromUtf8("\u2212"), this);
  FLouder = new QPushButton("+", this);
  for (QPushButton* b : {FSofter, FLouder}) {
    b->setFixedSize(36, 28);
    b->setFont(FContext.RoleFont(2, 17, true));
  }

  auto* volumeRow = new QHBoxLayout;
  volumeRow->addWidget(FSofter);
  volumeRow->addWidget(FVolume);
  volumeRow->addWidget(FLouder);
  auto* right = new QVBoxLayout;
  right->addWidget(FLogo, 0, Qt::AlignHCenter);
  right->addLayout(volumeRow);
  right->addStretch();
  auto* left = new QVBoxLayout;
  left->addWidget(FCountries);
  left->addWidget(FStations);
  auto* body = new QHBoxLayout;
  body->addLayout(left, 1);
  body->addSpacing(10);
  body->addLayout(right);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 12);
  column->addWidget(FHeader);
  column->addLayout(body);
  AddOkRow(this, column, FContext);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // SetRadioCountry ignores an index out of range, such as -1, yet the list is still refilled for
  // whatever RadioCountry then holds.
  connect(FCountries, &QComboBox::currentIndexChanged, this, [this](int country) {
    FRadio.SetRadioCountry(country);
    FillStations();
  });
  connect(FStations, &QListWidget::currentRowChanged, this, [this] {
    // Row changes made by clear() and setCurrentRow() inside FillStations are skipped, so
    // refilling never chooses a station or restarts the stream.
    if (!FFilling) StationChosen();
  });
  connect(FSofter, &QPushButton::clicked, this, [this] { FRadio.StepRadioVolume(-10); });
  connect(FLouder, &QPushButton::clicked, this, [this] { FRadio.StepRadioVolume(10); });
  connect(&FRadio, &TRadio::Changed, this, [this] { ShowPictures(); });
  FillStations();
  ShowPictures();
}

void TFormRadio::FillStations() {
  FFilling = true;
  FStations->clear();
  int selected = 0, row = 0;
  for (const TStation* s : StationsOf(FRadio.Stations(), FRadio.State().RadioCountry)) {
    auto* item = new QListWidgetItem(Text(s->Name), FStations);
    // The id travels with each item, so StationChosen finds the station afresh instead of holding
    // a pointer into a list that PrepareRadio can replace.
    item->setData(Qt::UserRole, QString::fromStdString(s->Id));
    item->setToolTip(Text(s->Name));
    // Matching is by name because the state keeps no id. With no match row 0 is selected, and an
    // empty list selects nothing.
    if (s->Name == FRadio.State().StationName) selected = row;
    ++row;
  }
  if (FStations->count() > 0) FStations->setCurrentRow(selected);
  FFilling = false;
}

void TFormRadio::StationChosen() {
  const QListWidgetItem* item = FStations->currentItem();
  if (!item) return;
  const TStation* station =
      FindStationById(FRadio.Stations(), item->data(Qt::UserRole).toString().toStdString());
  if (station) FRadio.ChooseStation(*station);
}

void TFormRadio::ShowPictures() {
  // Painted in layers: the logo, or a dark box with the station name; then a dimming layer when
  // the radio is off; then the frame picture on top.
  QImage frame(FrameWidth, FrameHeight, QImage::Format_ARGB32);
  frame.fill(Qt::transparent);
  {
    QPainter p(&frame);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage logo = FPicture(FRadio.State().StationLogo);
    const QRect inner(12, 12, FrameWidth - 24, FrameHeight - 24);
    if (!logo.isNull()) {
      p.drawImage(inner, logo);
    } else {
      p.fillRect(inner, QColor(0x20, 0x30, 0x50));
      p.setPen(Qt::white);
      p.setFont(FContext.RoleFont(2, 15, true));
      p.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, Text(FRadio.State().StationName));
    }
    // Black at alpha 110 of 255 over the inner area marks the radio as off.
    if (!FRadio.State().RadioOn) p.fillRect(inner, QColor(0, 0, 0, 110));
    const QImage ramka = FPicture("RRADIO_RAMKA");
    if (!ramka.isNull()) p.drawImage(QRect(0, 0, FrameWidth, FrameHeight), ramka);
  }
  FLogo->setPixmap(QPixmap::fromImage(frame));
  FLogo->setToolTip(WordText(Words::QelInternetRadio) + ": " + Text(FRadio.State().StationName));
  // Without a picture for this volume the label shows the number instead, for example "40 %".
  const QImage volume = FPicture(RadioVolumePicture(FRadio.State().RadioVolume));
  if (!volume.isNull()) FVolume->setPixmap(QPixmap::fromImage(volume));
  else FVolume->setText(QString::number(FRadio.State().RadioVolume) + " %");
}

bool TFormRadio::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FLogo && event->type() == QEvent::MouseButtonRelease) {
    FRadio.ToggleRadio();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace dorvessa

/*
 * Builds the radio switch and the three player buttons as child widgets of the main window. Each
 * one paints itself from pictures that the hooks supply and routes its presses back into this
 * controller. TRadio is held through a unique_ptr, and PrepareRadio replaces it, so each new
 * instance is connected to Refresh through its Changed signal. Layout places and shows the widgets
 * only on the menu screen. Refresh updates the tooltips and repaints. Shutdown saves the radio
 * state only after PrepareRadio has run.
 */
#include "UWindowRadio.h"

#include <QMouseEvent>
#include <QPainter>

#include "FRadio.h"
#include "UCp1251.h"
#include "UDirectories.h"
#include "URadioLayout.h"
#include "UWordsRows.h"

namespace dorvessa {

namespace {

// Turns cp1251 bytes into a QString by way of UTF-8; used for the station name in the switch's
// tooltip.
QString Text(const std::string& cp1251) {
  return QString::fromStdString(Utf8FromCp1251(cp1251));
}

// A picture element that draws itself with `paint` over the window's picture beneath it and
// hands its mouse presses to `press`.
class TRadioElement : public QWidget {
 public:
  // The element starts hidden with a pointing-hand cursor; Layout sets its geometry and decides
  // whether it shows.
  TRadioElement(QWidget* parent, std::function<void(QPainter&)> paint,
                std::function<void(Qt::MouseButton, int)> press)
      : QWidget(parent), FPaint(std::move(paint)), FPress(std::move(press)) {
    setCursor(Qt::PointingHandCursor);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    FPaint(p);
  }
  void mousePressEvent(QMouseEvent* event) override {
    // Only the press's x in widget coordinates is passed on, which the volume button hands to
    // VolumeClick.
    FPress(event->button(), static_cast<int>(event->position().x()));
  }

 private:
  std::function<void(QPainter&)> FPaint;
  std::function<void(Qt::MouseButton, int)> FPress;
};

}  // namespace

TWindowRadio::TWindowRadio(QWidget* window, TWindowRadioHooks hooks)
    : QObject(window), FWindow(window), FHooks(std::move(hooks)) {
  // A first radio with only the family directory, no folders, no web folder and the library flag
  // false, so painting and Refresh have an object before PrepareRadio replaces it.
  FRadio = std::make_unique<TRadio>(TRadioPlaces{FamilyDirectory(), {}, {}, false});
  FSwitch = new TRadioElement(
      window,
      [this](QPainter& p) {
        p.drawImage(0, 71, FHooks.OwnPicture("GPolkaNw"));
        p.drawImage(37, 6, FHooks.OwnPicture("GRadioA"));
        // Unavailable takes precedence over on and off. For example, an available radio with
        // RadioOn set gets "GRadioG", drawn over the radio picture at the same (37, 6).
        const char* lamp = !FRadio->Available()      ? "GRadioB"
                           : FRadio->State().RadioOn ? "GRadioG"
                                                     : "GRadioR";
        p.drawImage(37, 6, FHooks.OwnPicture(lamp));
      },
      [this](Qt::MouseButton button, int) { ImRadioMouseDown(button); });
  FSwitch->setObjectName("ImRadio");
  for (int i = 0; i < 3; ++i) {
    FButtons[static_cast<std::size_t>(i)] = new TRadioElement(
        window,
        [this, i](QPainter& p) {
          // The first button's picture is chosen at every paint from PlayerOn, so the update() in
          // Refresh is enough to switch between Play and Pause.
          const char* names[3] = {FRadio->PlayerOn() ? "MP_Pause" : "MP_Play", "MP_Next",
                                  "MP_Volume"};
          p.drawImage(0, 0, FHooks.OwnPicture(names[i]));
          if (i == 2) {
            QFont font("Liberation Sans");
            font.setPixelSize(15);
            font.setBold(true);
            p.setFont(font);
            p.setPen(QColor(0xFF, 0xFF, 0xC0));
            // The volume number is centred in a PlayerButtonSize square over the volume picture.
            p.drawText(QRect(0, 0, PlayerButtonSize, PlayerButtonSize), Qt::AlignCenter,
                       QString::number(FRadio->PlayerVolume()));
          }
        },
        [this, i](Qt::MouseButton button, int x) {
          // Only left presses reach the player; other mouse buttons do nothing here, unlike on the
          // switch.
          if (button == Qt::LeftButton) PlayerButtonClick(i, x);
        });
  }
  // Every Changed from the radio refreshes the tooltips and repaints the switch and the buttons.
  connect(FRadio.get(), &TRadio::Changed, this, [this] { Refresh(); });
  Refresh();
}

TWindowRadio::~TWindowRadio() = default;

QImage TWindowRadio::Library(const std::string& name) const {
  // Opens the resource library at every call. It returns a null image when the library or the
  // RCDATA entry is missing, or when the bytes do not decode.
  const auto library = OpenResourceLibrary("QelRadio02.dll");
  if (!library) return {};
  const auto bytes = library->Find("RCDATA", name);
  if (!bytes) return {};
  return QImage::fromData(bytes->data(), static_cast<int>(bytes->size()));
}

void TWindowRadio::PrepareRadio(const std::string& libraryFolder, bool listFromServer) {
  // The old radio is stopped before the unique_ptr destroys it; its Refresh connection ends with
  // it, so the new instance is connected again below.
  FRadio->Shutdown();
  std::vector<std::filesystem::path> folders = {ProgramDirectory(), DataDirectory()};
  FRadio = std::make_unique<TRadio>(TRadioPlaces{FamilyDirectory(), folders,
                                                 RadioWebFolder(libraryFolder),
                                                 OpenResourceLibrary("QelRadio02.dll").has_value()});
  connect(FRadio.get(), &TRadio::Changed, this, [this] { Refresh(); });
  FRadio->PrepareRadio(listFromServer);
  // Shutdown saves state only when this flag is set, so the unprepared first radio never writes
  // its state.
  FPrepared = true;
  Refresh();
}

void TWindowRadio::PreparePlayer() {
  FRadio->PreparePlayer();
}

bool TWindowRadio::RestartAfterTitle() {
  // Restarts only a radio that is available and whose state says it was on; SetRadioOn(true)
  // starts it playing again.
  if (!FRadio->Available() || !FRadio->State().RadioOn) return false;
  FRadio->SetRadioOn(true);
  return true;
}

void TWindowRadio::Layout(bool menu, double scale, int gifRight, int newPlayerLeft,
                          int member5Bottom, int clientHeight) {
  // Outside the menu no rectangle is computed and the switch is hidden; a nullopt from
  // RadioPictureRect hides it as well.
  const auto radio =
      menu ? RadioPictureRect(scale, gifRight, newPlayerLeft, member5Bottom, clientHeight)
           : std::nullopt;
  if (radio) FSwitch->setGeometry(radio->Left, radio->Top, radio->Width, radio->Height);
  FSwitch->setVisible(radio.has_value());
  const auto buttons = menu ? PlayerButtonRects(scale, clientHeight) : std::nullopt;
  for (std::size_t i = 0; i < 3; ++i) {
    if (buttons)
      FButtons[i]->setGeometry((*buttons)[i].Left, (*buttons)[i].Top, (*buttons)[i].Width,
                               (*buttons)[i].Height);
    // The buttons also require PlayerOffered, so they can stay hidden on the menu screen.
    FButtons[i]->setVisible(buttons.has_value() && FRadio->PlayerOffered());
    FButtons[i]->raise();
  }
  // Raised last so the switch lies above the buttons and above the window's other children.
  FSwitch->raise();
}

void TWindowRadio::ImRadioMouseDown(Qt::MouseButton button) {
  if (!FRadio->Available()) {
    // While the radio is unavailable, a left or right press only shows this message.
    FHooks.Message(WordText(Words::CantFind) + "QelRadio.rad + QelRadio02.dll");
    return;
  }
  if (button == Qt::LeftButton) FRadio->ToggleRadio();
  else if (button == Qt::RightButton) OpenDialog();
}

// Index 0 toggles play and pause, 1 skips to the next track, and any other index passes x to the
// volume.
void TWindowRadio::PlayerButtonClick(int index, int x) {
  if (index == 0) FRadio->PlayPause();
  else if (index == 1) FRadio->Next();
  else FRadio->VolumeClick(x);
}

void TWindowRadio::OpenDialog() {
  if (!FRadio->Available()) {
    FHooks.Message(WordText(Words::CantFind) + "QelRadio.rad + QelRadio02.dll");
    return;
  }
  // A modal dialog on the main window, given Library so it can load pictures from the resource
  // library by name.
  TFormRadio form(*FRadio, FHooks.DialogContext(),
                  [this](const std::string& name) { return Library(name); }, FWindow);
  form.exec();
}

void TWindowRadio::Refresh() {
  FSwitch->setToolTip(WordText(Words::QelInternetRadio) + ": " +
                      Text(FRadio->State().StationName));
  // The play button's tooltip changes only while a track is current; otherwise the previous
  // tooltip stays.
  if (const TTrack* track = FRadio->CurrentTrack())
    FButtons[0]->setToolTip(QString::fromStdString(TrackHint(*track)));
  FSwitch->update();
  for (QWidget* b : FButtons) b->update();
}

void TWindowRadio::Shutdown() {
  // The state is saved only for a prepared and available radio, but both streams are always
  // stopped.
  if (FPrepared && FRadio->Available()) FRadio->SaveState();
  FRadio->Shutdown();
}

}  // namespace dorvessa

#pragma once
// TWindowRadio: the internet radio and the music player on the main window. It owns the radio
// (TRadio), the radio switch on the menu screen (`ImRadio`: the shelf "GPolkaNw", the radio
// "GRadioA" and its lamp "GRadioB" unavailable, "GRadioR" off, "GRadioG" on) and the player's
// three buttons ("MP_Play"/"MP_Pause", "MP_Next", "MP_Volume" with the volume written on it).
//
// A left click on the switch turns the radio on or off, a right click opens the radio dialog;
// while the radio is unavailable either click shows "Can`t find QelRadio.rad + QelRadio02.dll"
// through `message`. Nothing here waits on a stream. GUI thread only.

#include <QObject>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "TRadio.h"
#include "UDialogKit.h"

namespace dorvessa {

struct TWindowRadioHooks {
  std::function<QImage(std::string_view)> OwnPicture;  // pictures of the own archive
  std::function<TDialogContext()> DialogContext;
  std::function<void(const QString&)> Message;
};

class TWindowRadio : public QObject {
 public:
  TWindowRadio(QWidget* window, TWindowRadioHooks hooks);
  ~TWindowRadio() override;

  // Radio preparation (start-up, and a change of RadioListFromServer). `libraryFolder` is the
  // service's library web folder; the radio folder sits beside it.
  void PrepareRadio(const std::string& libraryFolder, bool listFromServer);
  void PreparePlayer();
  // Leaving the title: a radio that was on when the program was last closed plays again.
  // True when it does (the caller then switches the background music off).
  bool RestartAfterTitle();
  // Places and shows the switch and the buttons for the menu screen (`menu`) or hides them.
  void Layout(bool menu, double scale, int gifRight, int newPlayerLeft, int member5Bottom,
              int clientHeight);
  // The radio dialog (the popup item "Radio" and a right click on the switch).
  void OpenDialog();
  // Shutdown: the state written to "QelRadio.ini", both streams stopped.
  void Shutdown();

  TRadio& Radio() { return *FRadio; }
  QWidget* ImRadio() const { return FSwitch; }
  const std::array<QWidget*, 3>& PlayerButtons() const { return FButtons; }
  // The clicks as the widgets deliver them (tests call them directly).
  void ImRadioMouseDown(Qt::MouseButton button);
  void PlayerButtonClick(int index, int x);

 private:
  void Refresh();
  QImage Library(const std::string& name) const;

  QWidget* FWindow;
  TWindowRadioHooks FHooks;
  std::unique_ptr<TRadio> FRadio;
  QWidget* FSwitch = nullptr;
  std::array<QWidget*, 3> FButtons{};
  bool FPrepared = false;
};

}  // namespace dorvessa

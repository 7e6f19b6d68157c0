#pragma once
// TFormWait: the waiting dialog of a network game's set-up ("Please, wait..."), shown modally
// by the welcome dialog once hosting or joining has started. Its first line says what it
// waits for ("Expectation of connection of other players..." on the host, "Expectation of
// game..." on a client) and is replaced by "There are no accessible games" once the set-up's
// WaitError is found set, looked at once a second (a client sets it as it starts connecting,
// so the line changes unless the host answers within about a second). On the host every join shows the line of the
// player who arrived, enables "Ok" and disables "Cancel"; "Ok" then starts the game with the
// players there are. A client's dialog closes by itself with SetupDone when the host gives it
// its seat. "Cancel" (and Esc while "Cancel" is enabled) gives the set-up up through the
// network table and closes without SetupDone.

#include <array>

#include <QDialog>
#include <QTimer>

#include "UDialogKit.h"

class QLabel;
class QPushButton;

namespace dorvessa {

class TAnimationBox;
class TDialogHeader;
class TNetSetup;

inline constexpr int WaitTickMs = 1000;

class TFormWait : public QDialog {
  Q_OBJECT
 public:
  // `host`: this copy hosts; the set-up must outlive the dialog.
  TFormWait(TNetSetup& setup, bool host, const TDialogContext& context,
            QWidget* parent = nullptr);
  ~TFormWait() override;

  bool SetupDone() const { return FSetupDone; }
  void ApplyLanguage();
  // Follows the set-up: the joined players' lines and buttons, a client's seat.
  void Refresh();
  // The once-a-second look at WaitError.
  void TimerTick();

  QLabel* FirstLine() const { return FLines[0]; }
  // Line 1..3: "The second (third, fourth) player was connected...".
  QLabel* PlayerLine(int k) const { return FLines[static_cast<std::size_t>(k)]; }
  QPushButton* OkButton() const { return FOk; }
  QPushButton* CancelButton() const { return FCancel; }

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OkClick();
  void CancelClick();

  TNetSetup& FSetup;
  bool FHost;
  TDialogContext FContext;
  bool FSetupDone = false;
  bool FErrorShown = false;  // the first line reads "There are no accessible games"
  TDialogHeader* FHeader = nullptr;
  TAnimationBox* FAnimation = nullptr;
  std::array<QLabel*, 4> FLines{};
  QPushButton* FOk = nullptr;
  QPushButton* FCancel = nullptr;
  QTimer FTimer;
};

}  // namespace dorvessa

#pragma once
// TFTour4: the tournament lobby's window ("WORLD ONLINE TOURNAMENT"): the ten tables with
// their four seat buttons, "My results", the server's picture and greeting, and "Refresh",
// "Close" and "Top 10". It shows a TTourLobbyView and reports clicks; the lobby's requests and
// rules are TTourLobby's. While the player holds a seat it cannot be closed (Escape, "Close"
// and the close box are refused).

#include <array>
#include <string>

#include <QDialog>

#include "UDialogKit.h"
#include "UServiceClient.h"
#include "UTourSeats.h"

class QLabel;
class QPushButton;

namespace dorvessa {

class TDialogHeader;
class TTourLobby;

// What the lobby window shows.
struct TTourLobbyView {
  TSeatGrid Seats;
  bool ServerOnline = false;
  bool InfoOk = false;
  std::string InfoText;  // cp1251, "_" already read as spaces
  TQelClient Player;     // texts in cp1251
  TAnswer<int32_t> Place;
  bool ButtonsEnabled = true;
  bool Closable = true;
};
TTourLobbyView LobbyView(const TTourLobby& lobby);

class TFTour4 : public QDialog {
  Q_OBJECT
 public:
  explicit TFTour4(const TDialogContext& context, QWidget* parent = nullptr);

  void ShowLobby(const TTourLobbyView& view);

  QPushButton* SeatButton(int table, int seat) const;
  QPushButton* RefreshButton() const { return FRefresh; }
  QPushButton* CloseButton() const { return FClose; }
  QPushButton* TopTenButton() const { return FTopTen; }
  QLabel* Greeting() const { return FGreeting; }
  // The "My results" values: nick, score, place, rating, deals, city.
  QLabel* Result(int row) const { return FResults[static_cast<std::size_t>(row)]; }
  QLabel* ServerPicture() const { return FServer; }

 signals:
  void SeatClicked(int table, int seat);
  void RefreshClicked();
  void TopTenClicked();

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TDialogContext FContext;
  TDialogHeader* FHeader = nullptr;
  std::array<std::array<QPushButton*, TourPlaces>, TourTables> FSeats{};
  std::array<QLabel*, 6> FResults{};
  QLabel* FServer = nullptr;
  QLabel* FGreeting = nullptr;
  QPushButton* FRefresh = nullptr;
  QPushButton* FClose = nullptr;
  QPushButton* FTopTen = nullptr;
  bool FClosable = true;
};

}  // namespace dorvessa

#pragma once
// TAccount: the player's online account as the window and the account dialogs see it, and
// every step that changes it through the service: the start-up log-in from the user file,
// registration, log-in and sign-out, the reads of the dialog's tabs, the Qels transfer, the
// personal card and the picture. `State` is AccountState: 1 logged out, 2 logged in, 3 logged
// in and playing for the global rating. A failed request changes nothing it did not read and
// never touches the user file; only SaveUserFile and DeleteUserFile do. GUI thread only.

#include <array>
#include <string>

#include "UServiceClient.h"
#include "UUserFile.h"

namespace dorvessa {

enum class TRegisterResult { Created, NickTaken, Failed };
enum class TTransferCheck { Ask, NotEnough, Empty };
enum class TTransferResult { Done, NoSuchMember, NoConnect, NotEnough };

class TAccount {
 public:
  TAccount(TServiceClient& client, std::string userFilePath)
      : FClient(client), FUserFilePath(std::move(userFilePath)) {}

  int State = 1;
  bool UserFileSaved = false;
  bool RatedGameOpen = false;  // a rated game holds the account: no log-in, creation, file
  TQelUser User;               // Nick and the password sent; the rest from the service
  TAnswer<TQelGame> Game;
  TAnswer<int32_t> Place{false, -1};
  TAnswer<int32_t> ClubCount{false, -1};
  TAnswer<int32_t> Qels{false, -1};
  TAnswer<std::array<TQelTop10, 10>> TopTen;
  TAnswer<TInfo14> Card, LeaderCard;
  TAnswer<std::string> Picture, LeaderPicture;  // JPEG bytes (slots 1 and 2)

  bool LoggedIn() const { return State >= 2; }
  const std::string& UserFilePath() const { return FUserFilePath; }
  TServiceClient& Client() { return FClient; }

  // Start-up: logs the saved account in. A missing or broken user file, or a failed log-in,
  // leaves the player logged out without a word.
  void AutoLogIn();
  // The reads when the account dialog opens: the top ten, the own record and place, the club
  // count, the own picture and card, the leader's card and picture.
  void ReadForDialog();
  // Registration with the typed fields; `today` is the registration date (dd.MM.yyyy). On
  // success the account is logged in (State 3 when `rated`) and its tabs read.
  TRegisterResult Register(const TQelUser& typed, const std::string& today, bool rated);
  // Log-in with the typed nick and password; false: "Login failed!".
  bool LogIn(const std::string& nick, const std::string& password);
  void SignOut();
  // "Play global rating" checked or not (logged in only).
  void SetRated(bool rated);
  // Tab 2 and 4 refreshes (logged in only).
  void RefreshRecord();
  void RefreshQels();
  void RefreshTopTen();
  // The leader's card and picture (first top-ten entry).
  void ReadLeader();
  void ReadOwnCard();
  // "Save" / "Delete": the user file for the current nick and password.
  bool SaveUserFile();
  bool DeleteUserFile();
  bool UserFileExists() const;
  // The Qels transfer: first the check before the question, then the transfer itself.
  TTransferCheck CheckTransfer(int32_t amount) const;
  TTransferResult Transfer(const std::string& recipient, int32_t amount);
  // "Update info": saves the card and reads it back.
  bool SaveCard(const TInfo14& card);
  // "Refresh photo": uploads a 200 x 250 JPEG and fetches it back into slot 1.
  bool UploadPicture(const std::string& jpeg);

 private:
  void TakeLogIn(const TQelUser& user);
  void ReadAfterLogIn();

  TServiceClient& FClient;
  std::string FUserFilePath;
};

}  // namespace dorvessa

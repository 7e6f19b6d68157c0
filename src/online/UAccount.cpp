/*
 * Implements TAccount's steps against the service client: each method calls FClient, stores the
 * answers in the public TAnswer fields the dialogs read, and moves State between 1 logged out, 2
 * logged in and 3 rated. AutoLogIn, LogIn and Register all take the user through TakeLogIn; the
 * latter two then read the record, club count, picture and card. ReadLeader relies on TopTen
 * having been read first. Registration, log-in, sign-out, the rating choice and the user file
 * calls do nothing while RatedGameOpen is set.
 */
#include "UAccount.h"

#include "UAccountRules.h"

namespace dorvessa {

// State and UserFileSaved are reset first, so a missing file or a refused log-in leaves the player
// logged out; UserFileSaved stays true when the file was read but the log-in failed.
void TAccount::AutoLogIn() {
  State = 1;
  UserFileSaved = false;
  const auto saved = ReadUserFile(FUserFilePath);
  if (!saved) return;
  UserFileSaved = true;
  const TAnswer<TQelUser> user = FClient.AccountLogIn(saved->Nick, PasswordForLogIn(saved->Password));
  if (!user.Ok) return;
  TakeLogIn(user.Value);
  State = 2;
}

void TAccount::TakeLogIn(const TQelUser& user) {
  User = user;
}

void TAccount::ReadForDialog() {
  TopTen = FClient.RatingTopTenRead();
  if (LoggedIn()) RefreshRecord();
  ClubCount = FClient.ClubCountRead();
  if (LoggedIn()) {
    Picture = FClient.PictureFetch(User.Nick);
    Card = FClient.AccountInfoRead(User.Nick);
  }
  ReadLeader();
}

// A failed top-ten read, or an empty first nick, resets both leader fields instead of keeping the
// previous leader's card and picture.
void TAccount::ReadLeader() {
  if (!TopTen.Ok || TopTen.Value[0].Nick.empty()) {
    LeaderCard = {};
    LeaderPicture = {};
    return;
  }
  LeaderCard = FClient.AccountInfoRead(TopTen.Value[0].Nick);
  LeaderPicture = FClient.PictureFetch(TopTen.Value[0].Nick);
}

void TAccount::ReadOwnCard() {
  if (LoggedIn()) Card = FClient.AccountInfoRead(User.Nick);
}

void TAccount::ReadAfterLogIn() {
  RefreshRecord();
  ClubCount = FClient.ClubCountRead();
  Picture = FClient.PictureFetch(User.Nick);
  Card = FClient.AccountInfoRead(User.Nick);
  ReadLeader();
}

// AccountRegister answering 1 means the nick is taken; any other nonzero answer is a failure. On
// success User takes the sent fields before the follow-up log-in, so a refused log-in still leaves
// the typed data and State 2 or 3.
TRegisterResult TAccount::Register(const TQelUser& typed, const std::string& today, bool rated) {
  if (RatedGameOpen || LoggedIn()) return TRegisterResult::Failed;
  TQelUser user = typed;
  user.DateR = today;
  user.R01 = user.R02 = user.R03 = "xxx";
  user.R04 = user.R05 = user.R06 = 0;
  const int result = FClient.AccountRegister(user);
  if (result != 0) {
    State = 1;
    User.DateR = "00.00.0000";
    return result == 1 ? TRegisterResult::NickTaken : TRegisterResult::Failed;
  }
  User = user;
  State = rated ? 3 : 2;
  ClubCount = FClient.ClubCountRead();
  const TAnswer<TQelUser> logged = FClient.AccountLogIn(user.Nick, user.Pw);
  if (logged.Ok) TakeLogIn(logged.Value);
  RefreshRecord();
  Card = FClient.AccountInfoRead(User.Nick);
  return TRegisterResult::Created;
}

bool TAccount::LogIn(const std::string& nick, const std::string& password) {
  if (RatedGameOpen) return false;
  const TAnswer<TQelUser> user = FClient.AccountLogIn(nick, password);
  // Game and ClubCount are marked failed so the tabs stop showing an earlier account's record;
  // State is left as it was.
  if (!user.Ok) {
    Game.Ok = false;
    ClubCount.Ok = false;
    return false;
  }
  State = 2;
  TakeLogIn(user.Value);
  ReadAfterLogIn();
  return true;
}

void TAccount::SignOut() {
  if (RatedGameOpen) return;
  State = 1;
  Picture = {};
  User.R04 = User.R05 = User.R06 = 0;
}

void TAccount::SetRated(bool rated) {
  if (!LoggedIn() || RatedGameOpen) return;
  State = rated ? 3 : 2;
}

void TAccount::RefreshRecord() {
  if (!LoggedIn()) return;
  Game = FClient.GameRecordRead(User.Nick, User.Pw);
  // The place is asked for only with a read record's Rating; otherwise it becomes {false, -1}.
  Place = Game.Ok ? FClient.RatingPlaceRead(Game.Value.Rating) : TAnswer<int32_t>{false, -1};
}

void TAccount::RefreshQels() {
  if (!LoggedIn()) return;
  Qels = FClient.QelsRead(User.Nick);
  if (Qels.Ok) User.R04 = Qels.Value;
}

void TAccount::RefreshTopTen() { TopTen = FClient.RatingTopTenRead(); }

bool TAccount::SaveUserFile() {
  if (!LoggedIn() || RatedGameOpen) return false;
  if (!WriteUserFile(FUserFilePath, {User.Nick, User.Pw})) return false;
  UserFileSaved = true;
  return true;
}

bool TAccount::DeleteUserFile() {
  if (RatedGameOpen) return false;
  if (!dorvessa::DeleteUserFile(FUserFilePath)) return false;
  UserFileSaved = false;
  return true;
}

bool TAccount::UserFileExists() const { return dorvessa::UserFileExists(FUserFilePath); }

// The balance check comes first: with R04 = 10, an amount of 15 gives NotEnough, while 0 or -5
// give Empty.
TTransferCheck TAccount::CheckTransfer(int32_t amount) const {
  if (amount > User.R04) return TTransferCheck::NotEnough;
  if (amount <= 0) return TTransferCheck::Empty;
  return TTransferCheck::Ask;
}

// The balance is re-read from the service; the recipient is credited before the own account is
// debited, and a refused credit counts as NoSuchMember.
TTransferResult TAccount::Transfer(const std::string& recipient, int32_t amount) {
  const TAnswer<int32_t> before = FClient.QelsRead(User.Nick);
  if (!before.Ok) return TTransferResult::NoConnect;
  User.R04 = before.Value;
  if (before.Value < amount || amount <= 0) return TTransferResult::NotEnough;
  if (!FClient.QelsSave(recipient, User.Pw, amount)) return TTransferResult::NoSuchMember;
  const bool paid = FClient.QelsSave(User.Nick, User.Pw, -amount);
  RefreshQels();
  return paid ? TTransferResult::Done : TTransferResult::NoConnect;
}

bool TAccount::SaveCard(const TInfo14& card) {
  if (!LoggedIn() || !FClient.AccountInfoSave(User.Nick, User.Pw, card)) return false;
  Card = FClient.AccountInfoRead(User.Nick);
  return true;
}

// True once the upload succeeds, even if fetching it back fails; Picture changes only on a
// successful fetch.
bool TAccount::UploadPicture(const std::string& jpeg) {
  if (!LoggedIn() || !FClient.PictureUpload(User.Nick, User.Pw, jpeg)) return false;
  const TAnswer<std::string> back = FClient.PictureFetch(User.Nick);
  if (back.Ok) Picture = back;
  return true;
}

}  // namespace dorvessa

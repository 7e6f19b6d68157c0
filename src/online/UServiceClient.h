#pragma once
// TServiceClient: the catalogue of the online service's requests, one function per request,
// each returning its parsed result. A request never throws and never shows anything: failure
// of any kind (no connection, an HTTP error, a time-out, a refusal, a value that does not
// convert) gives Ok = false, the records at their defaults and numbers at -1.
//
// Every value is percent-encoded in the body (see UFormBody.h). Beyond the written bodies,
// AccountInfoSave, QelsSave and PlaceTake carry the player's password as "pw=", so the
// service can check who changes an account, its Qels or a table place; a service that does
// not know the field ignores it.
//
// The shared read time-out starts at DefaultReadTimeoutMs; the record-table requests and the
// statistics read set it to 3000 ms, and it stays so for later requests. One request at a time:
// the client is used by one thread (the window's).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "UAnswers.h"
#include "UFormBody.h"
#include "UHttpRequest.h"
#include "UQelTypes.h"
#include "UServiceAddresses.h"

namespace dorvessa {

// Carries one exchange; the network one runs libcurl on a worker thread (TCurlTransport), tests
// put their own in its place.
class TServiceTransport {
 public:
  virtual ~TServiceTransport() = default;
  virtual THttpAnswer Exchange(const THttpRequest& request) = 0;
};

class TCurlTransport : public TServiceTransport {
 public:
  explicit TCurlTransport(TRequestWaiter& waiter) : FWaiter(waiter) {}
  THttpAnswer Exchange(const THttpRequest& request) override {
    return PerformHttpWaiting(request, FWaiter);
  }

 private:
  TRequestWaiter& FWaiter;
};

inline constexpr long DefaultReadTimeoutMs = 10000;
inline constexpr long RecordsReadTimeoutMs = 3000;

// Which list of the tournament top ten: by score, rating or deals.
enum class TTourKind : char { Score = 's', Rating = 'r', Deals = 'k' };

class TServiceClient {
 public:
  TServiceClient(TServiceAddresses addresses, TServiceTransport& transport)
      : FAddresses(std::move(addresses)), FTransport(transport) {}

  const TServiceAddresses& Addresses() const { return FAddresses; }
  void SetAddresses(TServiceAddresses addresses) { FAddresses = std::move(addresses); }
  long ReadTimeoutMs() const { return FReadTimeoutMs; }

  // The account address.
  int AccountRegister(const TQelUser& user);  // 0 registered, 1 name taken, 2 failed
  TAnswer<TQelUser> AccountLogIn(std::string_view nick, std::string_view pw);
  TAnswer<TInfo14> AccountInfoRead(std::string_view nick);
  bool AccountInfoSave(std::string_view nick, std::string_view pw, const TInfo14& info);
  TAnswer<int32_t> QelsRead(std::string_view nick);
  bool QelsSave(std::string_view nick, std::string_view pw, int32_t amount);
  TAnswer<int32_t> ClubCountRead();
  TAnswer<TQelGame> GameRecordRead(std::string_view nick, std::string_view pw);
  bool GameRecordSave(std::string_view nick, std::string_view pw, const TQelGame& game);
  TAnswer<int32_t> RatingPlaceRead(double rating);
  TAnswer<std::array<TQelTop10, 10>> RatingTopTenRead();

  // The records address (world record tables and chat).
  TAnswer<int32_t> RecordCountRead(int gid);
  TAnswer<TRecordTable> RecordTableRead(int gid);
  TAnswer<TRecordTable> RecordTableReadAround(int gid, std::string_view nick,
                                              std::string_view city);
  // Posts Nick, City, Country, Score, R07 (as R7), R09 and R10; R8 is the program's "5.7f".
  TAnswer<int32_t> RecordPost(int gid, const TQelRecord& record);

  // The tables address. `places` is the table's number of places (3 and 4 name themselves in
  // the body), `place` 1..4, `can` 1 take, 2 give up, 0 the other places of a give-up.
  TAnswer<TTableList> TablesRead(int gid);
  int PlaceTake(int gid, int table, int places, int place, int can, const TQelClient& client,
                std::string_view pw);  // 0 taken, 1 failed, 2 the place is taken
  TAnswer<TQelClient> ClientRead(int gid, int table, int place);
  TAnswer<TServerInfo> ServerInfoRead(int gid);
  TAnswer<TClientRating> ClientRatingRead(int gid, std::string_view nick);
  TAnswer<TRecordTable> TourTopTenRead(int gid, TTourKind kind);
  TAnswer<int32_t> TourPlaceRead(int gid, TTourKind kind, int32_t value);

  // The statistics address.
  TAnswer<TQelStat> StatsRead(int gid);
  bool StatCountersSave(int gid, int32_t stat1, int32_t stat2);
  bool StatTextSave(int gid, int32_t stat3, std::string_view stat4);
  bool StatListSave(int gid, const std::array<int32_t, 12>& values);

  // The fetches (GET, fetch user agent).
  TAnswer<std::string> PictureFetch(std::string_view nick);  // the JPEG's bytes
  TAnswer<int32_t> NewsFetch();                              // the news number
  TAnswer<std::string> FetchExternalAddress();               // the page, blanks trimmed
  std::optional<std::string> ServiceDirectoryFetch();
  // The player's picture into the picture folder under `nick` + ".jpg" (a POST of the JPEG
  // with the account's name and password as HTTP basic credentials); true when stored.
  // A picture larger than MaxPictureBytes is not sent.
  bool PictureUpload(std::string_view nick, std::string_view pw, const std::string& jpeg);
  static constexpr std::size_t MaxPictureBytes = 100 * 1024;

 private:
  // The answer of a POST, nothing on failure.
  std::optional<std::string> Post(const std::string& url, const TFormBody& body);
  std::optional<std::string> Get(const std::string& url, std::size_t maxBytes);

  TServiceAddresses FAddresses;
  TServiceTransport& FTransport;
  long FReadTimeoutMs = DefaultReadTimeoutMs;
};

}  // namespace dorvessa

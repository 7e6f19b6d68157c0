// The requests of the tables address (online tables and tournament lists) and the fetches.
#include "UAnswerRecords.h"
#include "UServiceClient.h"

namespace dorvessa {

namespace {

// The enum's character as a one-letter string: 's', 'r' or 'k'.
std::string Kind(TTourKind kind) {
  return std::string(1, static_cast<char>(kind));
}

// A page of blanks only gives an empty text. " abc\n" gives "abc".
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

}  // namespace

TAnswer<TTableList> TServiceClient::TablesRead(int gid) {
  TFormBody body;
  // The gid is sent twice, as the value of "readtable410" and as "gid".
  body.Add("readtable410", gid).Blank().Add("gid", gid);
  const auto answer = Post(FAddresses.Tables, body);
  return answer ? ReadTablesAnswer(*answer) : TAnswer<TTableList>{};
}

int TServiceClient::PlaceTake(int gid, int table, int places, int place, int can,
                              const TQelClient& c, std::string_view pw) {
  // Only tables of 3 or 4 places name their size. For places = 4 and place = 2 the first field is
  // "client4on2"; for 2 places it is "clienton2".
  const std::string k = places == 3 || places == 4 ? std::to_string(places) : std::string();
  const std::string p = std::to_string(place);
  TFormBody body;
  body.Add("client" + k + "on" + p, "0").Add("gid", gid).Add("num", table).Add("can", can);
  // The player's fields carry the place number as suffix, such as "nick2". The password field does
  // not.
  body.Add("nick" + p, c.Nick).Add("score" + p, c.Score).Add("kon" + p, c.Kon);
  body.Add("rating" + p, c.Rating).Add("country" + p, c.Country).Add("city" + p, c.City);
  body.Add("sex" + p, std::string(1, c.Sex)).Add("ip" + p, c.IP).Add("pw", pw);
  const auto answer = Post(FAddresses.Tables, body);
  // No answer counts as 1, the same as the service's "failed".
  return answer ? ReadPlaceTakeAnswer(*answer) : 1;
}

TAnswer<TQelClient> TServiceClient::ClientRead(int gid, int table, int place) {
  TFormBody body;
  body.Add("readclient" + std::to_string(place), "0").Blank().Add("gid", gid).Blank();
  body.Add("num", table);
  const auto answer = Post(FAddresses.Tables, body);
  return answer ? ReadClientAnswer(*answer) : TAnswer<TQelClient>{};
}

TAnswer<TServerInfo> TServiceClient::ServerInfoRead(int gid) {
  TFormBody body;
  body.Add("serverinforead", "0").Blank().Add("gid", gid);
  const auto answer = Post(FAddresses.Tables, body);
  return answer ? ReadServerInfoAnswer(*answer) : TAnswer<TServerInfo>{};
}

TAnswer<TClientRating> TServiceClient::ClientRatingRead(int gid, std::string_view nick) {
  TFormBody body;
  // The game id is part of the field name, so gid 7 asks with "readrating7".
  body.Add("readrating" + std::to_string(gid), "0").Add("nick", nick);
  const auto answer = Post(FAddresses.Tables, body);
  return answer ? ReadClientRatingAnswer(*answer) : TAnswer<TClientRating>{};
}

TAnswer<TRecordTable> TServiceClient::TourTopTenRead(int gid, TTourKind kind) {
  TFormBody body;
  // The field name joins the kind's letter and the gid: Rating for gid 5 gives "top10r5". The nick
  // is always "z".
  body.Add("top10" + Kind(kind) + std::to_string(gid), "0").Blank().Add("nick", "z");
  const auto answer = Post(FAddresses.Tables, body);
  if (answer) return ReadTourTopTenAnswer(*answer, gid);
  TAnswer<TRecordTable> failed;
  // On failure the rows carry the gid, as FailedTable does for the records tables.
  for (TQelRecord& r : failed.Value) r.GID = gid;
  return failed;
}

TAnswer<int32_t> TServiceClient::TourPlaceRead(int gid, TTourKind kind, int32_t value) {
  // Each kind sends its value under its own field. Deals falls to the last branch, so for gid 5
  // the body is "placek5" with "kon1".
  const char* field = kind == TTourKind::Score    ? "score1"
                      : kind == TTourKind::Rating ? "rating1"
                                                  : "kon1";
  TFormBody body;
  body.Add("place" + Kind(kind) + std::to_string(gid), "0").Add(field, value);
  const auto answer = Post(FAddresses.Tables, body);
  return answer ? ReadNumber(*answer) : TAnswer<int32_t>{false, -1};
}

TAnswer<std::string> TServiceClient::PictureFetch(std::string_view nick) {
  // Unlike the upload, the nick is percent-encoded here, and the picture may be up to 1 MiB.
  const auto bytes = Get(FAddresses.Pictures + PercentEncode(nick) + ".jpg", 1 << 20);
  // Only a JPEG goes into a picture slot.
  if (!bytes || bytes->size() < 4 || static_cast<unsigned char>((*bytes)[0]) != 0xFF ||
      static_cast<unsigned char>((*bytes)[1]) != 0xD8)
    return {};
  return {true, *bytes};
}

TAnswer<int32_t> TServiceClient::NewsFetch() {
  const auto page = Get(FAddresses.News, 1 << 20);
  if (!page) return {};
  // Ok is true whenever the page arrived. The number is whatever NewsNumberOf finds in it.
  return {true, NewsNumberOf(*page)};
}

TAnswer<std::string> TServiceClient::FetchExternalAddress() {
  // The echo page is capped at 4096 bytes and returned with surrounding blanks removed.
  const auto page = Get(FAddresses.Echo, 4096);
  if (!page) return {};
  return {true, Trimmed(*page)};
}

std::optional<std::string> TServiceClient::ServiceDirectoryFetch() {
  // The directory text comes back unparsed, capped at 64 KiB; ReadDirectoryAddresses reads its
  // keys.
  return Get(FAddresses.Directory, 64 * 1024);
}

}  // namespace dorvessa

// The requests of the records address (world record tables, chat) and of the statistics
// address.
#include "UAnswerRecords.h"
#include "UServiceClient.h"

namespace dorvessa {

namespace {

// Even a failed table carries the requested gid in every row, as ReadRecordTableAnswer is given it
// on success.
TAnswer<TRecordTable> FailedTable(int gid) {
  TAnswer<TRecordTable> out;
  for (TQelRecord& r : out.Value) r.GID = gid;
  return out;
}

}  // namespace

TAnswer<int32_t> TServiceClient::RecordCountRead(int gid) {
  // This and the other records reads set the shared time-out to 3000 ms before posting. It is
  // never restored, so it also applies to later account and tables requests.
  FReadTimeoutMs = RecordsReadTimeoutMs;
  TFormBody body;
  body.Add("rgid", gid);
  const auto answer = Post(FAddresses.Records, body);
  return answer ? ReadNumber(*answer) : TAnswer<int32_t>{false, -1};
}

TAnswer<TRecordTable> TServiceClient::RecordTableRead(int gid) {
  FReadTimeoutMs = RecordsReadTimeoutMs;
  TFormBody body;
  body.Add("gid", gid);
  const auto answer = Post(FAddresses.Records, body);
  return answer ? ReadRecordTableAnswer(*answer, gid) : FailedTable(gid);
}

TAnswer<TRecordTable> TServiceClient::RecordTableReadAround(int gid, std::string_view nick,
                                                            std::string_view city) {
  FReadTimeoutMs = RecordsReadTimeoutMs;
  TFormBody body;
  body.Add("gid", gid).Add("nick", nick).Add("city", city);
  const auto answer = Post(FAddresses.Records, body);
  return answer ? ReadRecordTableAnswer(*answer, gid) : FailedTable(gid);
}

TAnswer<int32_t> TServiceClient::RecordPost(int gid, const TQelRecord& r) {
  FReadTimeoutMs = RecordsReadTimeoutMs;
  TFormBody body;
  body.Add("gid", gid).Add("nick", r.Nick).Add("city", r.City).Add("country", r.Country);
  // R8 is always the fixed text "5.7f", whatever the record holds.
  body.Add("score", r.Score).Add("R7", r.R07).Add("R8", "5.7f").Add("R9", r.R09);
  // The trailing "*" is appended unencoded after the last field.
  body.Add("R10", r.R10).Verbatim("*");
  const auto answer = Post(FAddresses.Records, body);
  return answer ? ReadNumber(*answer) : TAnswer<int32_t>{false, -1};
}

TAnswer<TQelStat> TServiceClient::StatsRead(int gid) {
  // The statistics read lowers the shared time-out the same way.
  FReadTimeoutMs = RecordsReadTimeoutMs;
  TFormBody body;
  body.Add("gid", gid);
  const auto answer = Post(FAddresses.Statistics, body);
  return answer ? ReadStatsAnswer(*answer) : TAnswer<TQelStat>{};
}

// The save requests do not touch the time-out: they wait as long as the last read set, 10000 ms
// until any records or statistics read has run.
bool TServiceClient::StatCountersSave(int gid, int32_t stat1, int32_t stat2) {
  TFormBody body;
  body.Add("gid", gid).Add("stat1", stat1).Add("stat2", stat2);
  const auto answer = Post(FAddresses.Statistics, body);
  return answer && StatSaveAccepted(*answer);
}

bool TServiceClient::StatTextSave(int gid, int32_t stat3, std::string_view stat4) {
  TFormBody body;
  body.Add("gid", gid).Add("stat3", stat3).Add("stat4", stat4);
  const auto answer = Post(FAddresses.Statistics, body);
  return answer && StatSaveAccepted(*answer);
}

bool TServiceClient::StatListSave(int gid, const std::array<int32_t, 12>& values) {
  TFormBody body;
  body.Add("gid", gid);
  // Fields R1 to R12 carry values[0] to values[11].
  for (std::size_t i = 0; i < values.size(); ++i)
    body.Add("R" + std::to_string(i + 1), values[i]);
  const auto answer = Post(FAddresses.Statistics, body);
  return answer && StatSaveAccepted(*answer);
}

}  // namespace dorvessa

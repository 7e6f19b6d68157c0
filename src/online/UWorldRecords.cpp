/*
 * Builds a record entry from the passport fields, posts a finished game's score through
 * TResultOffer, and collects the three reads the table viewer shows. TResultOffer uses its place
 * as the sent state: it stays -1 until RecordPost returns a positive place, and after that CanSend
 * is false.
 */
#include "UWorldRecords.h"

namespace dorvessa {

TQelRecord PassportEntry(const TSettings& settings, int32_t score) {
  TQelRecord r;
  r.GID = DesktopTableId;
  r.Nick = settings.PassportNick;
  r.City = settings.PassportCity;
  r.Country = settings.PassportCountry;
  r.Score = score;
  // An empty sex field is sent as "M"; otherwise only its first character is sent.
  r.R07 = settings.PassportSex.empty() ? "M" : settings.PassportSex.substr(0, 1);
  r.R09 = "#";
  r.R10 = "#";
  return r;
}

bool TResultOffer::CanSend(const TSettings& settings) const {
  return !Sent() &&
         CheckPassportText(settings.PassportNick, PassportNickLimit) != TPassportCheck::Invalid &&
         CheckPassportText(settings.PassportCity, PassportCityLimit) != TPassportCheck::Invalid;
}

bool TResultOffer::Send(TServiceClient& client, const TSettings& settings) {
  if (!CanSend(settings)) return false;
  const auto placed = client.RecordPost(DesktopTableId, PassportEntry(settings, FScore));
  // A non-positive place counts as a failure and leaves FPlace unchanged, so the offer can be sent
  // again.
  if (!placed.Ok || placed.Value <= 0) return false;
  FPlace = placed.Value;
  return true;
}

TWorldTableView ReadWorldTable(TServiceClient& client, int gid, std::string_view nick,
                               std::string_view city) {
  TWorldTableView v;
  const auto rows = client.RecordTableRead(gid);
  v.TableOk = rows.Ok;
  v.Rows = rows.Value;
  const auto count = client.RecordCountRead(gid);
  // A negative count is treated as a failed read even when the call itself succeeded.
  v.CountOk = count.Ok && count.Value >= 0;
  v.Count = count.Value;
  const auto around = client.RecordTableReadAround(gid, nick, city);
  v.AroundOk = around.Ok;
  v.Around = around.Value;
  return v;
}

}  // namespace dorvessa

#pragma once
// The answers of the service's requests turned into their records. Each reader starts from
// the record's defaults and gives Ok = false when the answer says no, or when an integer or
// real field does not convert (the whole answer is then refused, nothing half-filled).

#include <string_view>

#include "UAnswers.h"
#include "UQelTypes.h"

namespace dorvessa {

// AccountRegister: 0 registered ("ok"), 1 the name is taken ("is", wins over "ok"), 2 otherwise.
int ReadRegisterAnswer(std::string_view answer);
// AccountLogIn: refused when "no" stands outside the record; the record, when present, gives
// City, Country1, Country2, Sex, EMail, DateR, R01..R06 over the defaults of TQelUser.
TAnswer<TQelUser> ReadLogInAnswer(std::string_view answer);
// AccountInfoRead: the card's fourteen fields separated by "~".
TAnswer<TInfo14> ReadInfoAnswer(std::string_view answer);
// The saves answered with the marker "ok" (outside any record).
bool ReadOkAnswer(std::string_view answer);
// QelsRead: the integer of the single record.
TAnswer<int32_t> ReadQelsAnswer(std::string_view answer);
// A number answer; Value -1 when none.
TAnswer<int32_t> ReadNumber(std::string_view answer);
// GameRecordRead: Kon, Best, Rating, Sessions, KonL, Score, R1, R2 when a record is present.
TAnswer<TQelGame> ReadGameRecordAnswer(std::string_view answer);
// RatingTopTenRead: field 2 Nick, 3 City, 5 Country (the code), 6 Sex, 7 Rating.
TAnswer<std::array<TQelTop10, 10>> ReadTopTenAnswer(std::string_view answer);
// RecordTableRead, RecordTableReadAround: 1 Place, 3 Score, 4 Nick, 5 Country, 6 City,
// 7..10 R07..R10; every row's GID is `gid`.
TAnswer<TRecordTable> ReadRecordTableAnswer(std::string_view answer, int gid);
// TablesRead: the first record is table 10, the next table 9, and so on.
TAnswer<TTableList> ReadTablesAnswer(std::string_view answer);
// PlaceTake: 0 taken ("ok"), 2 the place is taken by another ("is", wins), 1 otherwise.
int ReadPlaceTakeAnswer(std::string_view answer);
// ClientRead: the eight fields of TQelClient in order.
TAnswer<TQelClient> ReadClientAnswer(std::string_view answer);
// ServerInfoRead: field 1's first character and the message with "_" shown as spaces.
TAnswer<TServerInfo> ReadServerInfoAnswer(std::string_view answer);
// ClientRatingRead: Score, Kon, Rating.
TAnswer<TClientRating> ReadClientRatingAnswer(std::string_view answer);
// TourTopTenRead: 1 Place, 2 Nick, 3 City, 4 Country, 5 R07, 6 Score.
TAnswer<TRecordTable> ReadTourTopTenAnswer(std::string_view answer, int gid);
// StatsRead: one record from the first "$" to the next "*".
TAnswer<TQelStat> ReadStatsAnswer(std::string_view answer);

}  // namespace dorvessa

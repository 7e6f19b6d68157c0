#pragma once
// The records carried over the online service, by their names in the service's formats. Texts
// are single-byte cp1251 as the service sends them; every record starts at the defaults a
// request leaves in place when the answer does not fill it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dorvessa {

// The game's record prefix at the account address (one game record per prefix).
inline constexpr std::string_view ServicePrefix = "crddorv4";
// The game id of the record tables, statistics and online tables.
inline constexpr int ServiceGameId = 68;
// The record table of the chat.
inline constexpr int ChatTableId = 100;

// The personal card, in the order of the save body and of the read answer.
struct TInfo14 {
  std::string Name1, Name2, About, Telephone, EMailO, WebSite, Skype, OK, VK, Telegram, FaceBook,
      Twitter, Instagramm, YouTube;
  bool operator==(const TInfo14&) const = default;
};

// The account. Before a log-in answer fills it, its texts hold "#", DateR "00.00.0000", the
// numbers 0.
struct TQelUser {
  std::string Nick, Pw;
  std::string City = "#", Country1 = "#", Country2 = "#";
  char Sex = '#';
  std::string EMail = "#", DateR = "00.00.0000";
  std::string R01 = "#", R02 = "#", R03 = "#";
  int32_t R04 = 0, R05 = 0, R06 = 0;
  bool operator==(const TQelUser&) const = default;
};

// The account's game record (the fields the service keeps).
struct TQelGame {
  int32_t Kon = 0, Best = 0;
  double Rating = 0;
  int32_t Sessions = 0, KonL = 0, Score = 0, R1 = 0;
  std::string R2 = "#";
  char PlayNow = 'N';
  bool operator==(const TQelGame&) const = default;
};

// One row of the rating top ten.
struct TQelTop10 {
  std::string Nick, City, Country;
  char Sex = 'M';
  double Rating = 0;
  bool operator==(const TQelTop10&) const = default;
};

// One row of a record table (world tables, chat, tournament lists). A Nick of "#" is empty.
struct TQelRecord {
  int32_t Place = 0, Score = 0, GID = 0;
  std::string Nick = "#", Country = "#", City = "#", R07 = "#", R08 = "#", R09 = "#",
              R10 = "#*";
  bool operator==(const TQelRecord&) const = default;
};
using TRecordTable = std::array<TQelRecord, 10>;

// A player at an online table.
struct TQelClient {
  std::string Nick = "X";
  int32_t Score = 0, Kon = 0, Rating = 0;
  std::string Country = "X", City = "X";
  char Sex = 'M';
  std::string IP = "X";
  bool operator==(const TQelClient&) const = default;
};

// One four-place online table; an empty place holds "X" in its texts.
struct TQelTable_4 {
  std::string IP = "0.0.0.0";
  int32_t Port = 0;
  std::string Free = "X";
  int32_t R1 = 0;
  std::string R2 = "X";
  std::array<TQelClient, 4> Places{};
  bool operator==(const TQelTable_4&) const = default;
};
// Tables 1..10 at indexes 0..9.
using TTableList = std::array<TQelTable_4, 10>;

// The world statistics.
struct TQelStat {
  int32_t GID = ServiceGameId;
  int32_t Stat1 = 0, Stat2 = 0, Stat3 = 0;
  std::string Stat4;
  std::array<int32_t, 12> StatX{};
  int32_t StatY = 0;
  std::string StatZ;
  bool operator==(const TQelStat&) const = default;
};

// The table server's state ('Y' running) and its message, "_" already shown as spaces.
struct TServerInfo {
  char ServerOn = 'X';
  std::string ServerInfoText;
  bool operator==(const TServerInfo&) const = default;
};

// The player's table score, deals and rating.
struct TClientRating {
  int32_t Score = 0, Kon = 0, Rating = 0;
  bool operator==(const TClientRating&) const = default;
};

}  // namespace dorvessa

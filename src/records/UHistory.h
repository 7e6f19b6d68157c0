#pragma once
// The game history: check-summed files "History/Dorvessa4_I0001.hst" onwards in the program
// directory, at most 840 session lines each. A line is 99 characters of data and 15 check
// digits (the line's sums A, B, C of its first 99 bytes, five digits each). After the data
// lines come the end line ("$", byte 168, "}", "#" to 99 characters, its check digits) and the
// sums line (the totals of A, B and C over all lines before it, ten digits each). A file that
// fails its check is not listed and the next session starts it afresh.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "URecordWords.h"

namespace dorvessa {

inline constexpr std::size_t HistoryLineLength = 114;
inline constexpr std::size_t HistoryDataLength = 99;
inline constexpr int HistoryFileCapacity = 840;
inline constexpr int HistoryFileLimit = 9999;
inline constexpr std::string_view HistoryFolderName = "History";

// The record of one finished session.
struct HisStr {
  std::string HName;
  int32_t HKon = 0;
  int32_t HRes = 0;
  double HRei = 0;
  uint8_t Ac = 0;  // 0 club, 1 account, 2 tournament, 3 network
};

// When a session ended (local time).
struct TStamp {
  int Year = 2000, Month = 1, Day = 1, Hour = 0, Minute = 0;
};
TStamp StampNow();

// "<programDir>/History/<clubBase>_I<k as 4 digits>.hst"
std::string HistoryFilePath(const std::string& programDir, std::string_view clubBase, int k);

// The 114-character data line of a record.
std::string HistoryDataLine(const HisStr& record, const TStamp& when);
std::string HistoryEndLine();
// `line` (its first 99 bytes) with its 15 check digits appended.
std::string WithLineCheck(std::string_view line);

struct THistoryCheck {
  bool Valid = false;
  int DataLines = 0;
  std::string Date;                // the file's last-modified date, dd.MM.yyyy
  std::vector<std::string> Lines;  // the lines up to and including the end line, when valid
};
// Checks file content (any bytes).
THistoryCheck CheckHistoryText(std::string_view content);
THistoryCheck CheckHistoryFile(const std::string& programDir, std::string_view clubBase, int k);

struct THistoryAppend {
  TWriteOutcome Outcome;
  int FileNumber = 0;
};
// Appends the record to the first file that is missing, invalid or not yet full.
THistoryAppend AppendHistory(const std::string& programDir, std::string_view clubBase,
                             const HisStr& record, const TStamp& when);

struct THistoryFileEntry {
  int Number = 0;
  std::string Date;
  std::string Caption;  // "File I0001 dd.MM.yyyy"
};
// The valid files 1, 2, ... up to the first missing or invalid one.
std::vector<THistoryFileEntry> ListHistoryFiles(const std::string& programDir,
                                                std::string_view clubBase);

// One row of the history table, taken from a data line's columns.
struct THistoryRow {
  std::string Time, Date, Player, Games, Result, Rating;
  char Kind = 'L';  // 'L' club, 'N' network, 'A' account, 'T' tournament
};
std::vector<THistoryRow> HistoryRows(const THistoryCheck& check);

}  // namespace dorvessa

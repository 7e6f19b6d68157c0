#pragma once
// News and chat: the two state files shared by the family's games, the polling schedule of the
// menu's indicators, and the chat's messages as the chat window shows and sends them. Chat
// messages are the rows of record table 100: Score the message number, Nick, Country, City,
// R07 the sex, R08 the program version, R09 the time-and-date stamp, R10 the text.
// Pure: no Qt, no network; the requests are the service client's.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "UPassport.h"
#include "UQelTypes.h"

namespace dorvessa {

inline constexpr std::string_view NewsFileName = "QelNewsQel.ini";
inline constexpr std::string_view ChatFileName = "QelChatQel.ini";
inline constexpr std::size_t ChatTextLimit = 80;

// "QelChatQel.ini": the newest message seen, newest at the bottom, open by itself.
struct TChatFile {
  int32_t Seen = 1;
  bool AtBottom = false;
  bool AutoOpen = false;
  bool operator==(const TChatFile&) const = default;
};

// The news file's number: 0 when the file is missing or its first line is not a number.
int32_t ReadNewsFile(const std::filesystem::path& path);
bool WriteNewsFile(const std::filesystem::path& path, int32_t number);
// The chat file; a missing one is created with the defaults first. A line that does not read
// keeps its default.
TChatFile ReadChatFile(const std::filesystem::path& path);
bool WriteChatFile(const std::filesystem::path& path, const TChatFile& file);

// When the indicators poll: on the first menu after start-up both; then on every third tick
// of the 10 s timer the news (only while the menu shows), on every 90th the chat; a kind
// that found something new is not polled again until the player has opened it.
class TNewsChatSchedule {
 public:
  struct TDue {
    bool News = false;
    bool Chat = false;
  };
  TDue Tick(bool menuShown);
  // The menu shows: the first time after start-up, both are due.
  TDue MenuEntered();
  bool NewsPending = false;
  bool ChatPending = false;

 private:
  int64_t FTicks = 0;
  bool FMenuSeen = false;
};

// Is there news the player has not seen: the file's number below the page's.
inline bool NewsIsNew(int32_t fileNumber, int32_t pageNumber) { return fileNumber < pageNumber; }
// The newest message number of a chat table read: the first record's, 0 when the read failed.
int32_t NewestChatNumber(bool readOk, const TRecordTable& table);

// One message as the chat window shows it: texts are cp1251 with "_" shown as spaces.
struct TChatLine {
  int32_t Number = 0;
  std::string Country;  // the country code
  char Sex = 'M';
  std::string City, Stamp, Version, Nick, Text;
  bool New = false;  // numbered above the newest message seen
};
// The non-empty messages of a table read, in record order, or reversed when `atBottom`.
std::vector<TChatLine> ChatLines(const TRecordTable& table, int32_t seen, bool atBottom);

// The stamp of a message: time "_" date "_" title, every character outside the passport's
// set replaced by "_" (the time's colon stays: the service keeps it).
std::string ChatStamp(std::string_view time, std::string_view date, std::string_view title);
// The record that posts `text` (cp1251, cut to 80 characters, outside characters replaced)
// as message `number` under the passport.
TQelRecord ChatPost(const TPassport& passport, std::string_view text, std::string_view stamp,
                    int32_t number);

}  // namespace dorvessa

/*
 * Keeps the two small state files and turns chat record tables into lines for display and into
 * records to post. Files are read line by line with a trailing CR dropped, and written as CRLF
 * lines through WriteFileAtomic. A number that does not parse falls back to a default. The
 * schedule counts timer ticks and lets the pending flags hold back a kind that already found
 * something new. Chat rows are filtered and put in order for the window, and stamps and outgoing
 * text are filtered to the passport's characters.
 */
#include "UNewsChat.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>

#include "URecordFiles.h"

namespace dorvessa {

namespace {

// Returns at most `count` lines. A missing file gives an empty vector, because getline fails on a
// stream that did not open.
std::vector<std::string> ReadLines(const std::filesystem::path& path, std::size_t count) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (lines.size() < count && std::getline(in, line)) {
    // Dropping the '\r' lets the CRLF lines of WriteLines read back unchanged.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Accepts only a whole decimal integer after spaces are trimmed: " 42 " gives 42, while "42x", ""
// or a value out of int32_t range gives nothing.
std::optional<int32_t> Number(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

bool WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::string bytes;
  // Every line ends in CRLF, the last one too.
  for (const std::string& line : lines) bytes += line + "\r\n";
  return WriteFileAtomic(path.string(), bytes);
}

std::string Spaced(std::string text) {
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

}  // namespace

int32_t ReadNewsFile(const std::filesystem::path& path) {
  const auto lines = ReadLines(path, 1);
  if (lines.empty()) return 0;
  return Number(lines[0]).value_or(0);
}

bool WriteNewsFile(const std::filesystem::path& path, int32_t number) {
  return WriteLines(path, {std::to_string(number)});
}

TChatFile ReadChatFile(const std::filesystem::path& path) {
  TChatFile file;
  std::error_code error;
  // The error_code overload keeps a failing check from throwing. Writing the defaults first means
  // a missing file reads back as Seen 1 with both flags off.
  if (!std::filesystem::exists(path, error)) WriteChatFile(path, file);
  const auto lines = ReadLines(path, 3);
  if (lines.size() > 0) file.Seen = Number(lines[0]).value_or(file.Seen);
  // Only exactly "1" reads as true; "0", an empty line or any other text reads as false.
  if (lines.size() > 1) file.AtBottom = lines[1] == "1";
  if (lines.size() > 2) file.AutoOpen = lines[2] == "1";
  return file;
}

bool WriteChatFile(const std::filesystem::path& path, const TChatFile& file) {
  return WriteLines(path, {std::to_string(file.Seen), file.AtBottom ? "1" : "0",
                           file.AutoOpen ? "1" : "0"});
}

TNewsChatSchedule::TDue TNewsChatSchedule::Tick(bool menuShown) {
  ++FTicks;
  TDue due;
  // With a 10 s timer, news is due on ticks 3, 6, 9 (every 30 s) and chat on ticks 90, 180 (every
  // 15 min). A pending flag holds its kind back.
  due.News = menuShown && !NewsPending && FTicks % 3 == 0;
  due.Chat = !ChatPending && FTicks % 90 == 0;
  return due;
}

TNewsChatSchedule::TDue TNewsChatSchedule::MenuEntered() {
  // Only the first call can make anything due; every later call returns both false.
  if (FMenuSeen) return {};
  FMenuSeen = true;
  return {!NewsPending, !ChatPending};
}

int32_t NewestChatNumber(bool readOk, const TRecordTable& table) {
  // Takes the first record as the newest message.
  return readOk ? table[0].Score : 0;
}

std::vector<TChatLine> ChatLines(const TRecordTable& table, int32_t seen, bool atBottom) {
  std::vector<TChatLine> lines;
  for (const TQelRecord& r : table) {
    // "#" is the record's empty-name default.
    if (r.Nick == "#" || r.Nick.empty()) continue;
    TChatLine line;
    line.Number = r.Score;
    line.Country = r.Country;
    // An empty R07 gives 'M'.
    line.Sex = r.R07.empty() ? 'M' : r.R07[0];
    line.City = r.City;
    line.Stamp = Spaced(r.R09);
    line.Version = r.R08;
    line.Nick = r.Nick;
    line.Text = Spaced(r.R10);
    // With seen 41, message 42 is marked new and 41 is not.
    line.New = r.Score > seen;
    lines.push_back(std::move(line));
  }
  if (atBottom) std::reverse(lines.begin(), lines.end());
  return lines;
}

std::string ChatStamp(std::string_view time, std::string_view date, std::string_view title) {
  std::string stamp = std::string(time) + "_" + std::string(date);
  // Digits, ':' and '.' stay, and any other byte (a space, a slash) becomes '_'.
  for (char& ch : stamp)
    if (!(ch >= '0' && ch <= '9') && ch != ':' && ch != '.') ch = '_';
  return stamp + "_" + PassportSafeText(title);
}

TQelRecord ChatPost(const TPassport& passport, std::string_view text, std::string_view stamp,
                    int32_t number) {
  TQelRecord r;
  r.GID = ChatTableId;
  r.Score = number;
  r.Nick = passport.Nick;
  r.City = passport.City;
  r.Country = passport.Country;
  r.R07 = std::string(1, passport.Sex);
  r.R09 = std::string(stamp);
  // The text is cut to ChatTextLimit bytes before it is filtered. R08 keeps its record default.
  r.R10 = PassportSafeText(text.substr(0, ChatTextLimit));
  return r;
}

}  // namespace dorvessa

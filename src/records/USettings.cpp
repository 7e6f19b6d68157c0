#include "USettings.h"

#include <optional>
#include <vector>

#include "URecordFiles.h"
#include "URecordText.h"
#include "UScramble.h"

namespace dorvessa {

// The two addresses come from the built-in scrambled forms; a form that does not unscramble leaves
// its address empty.
TSettings DefaultSettings(std::string_view anonymousName) {
  TSettings s;
  s.PlayerName = std::string(anonymousName);
  s.TopTenService = std::string(BuiltInTopTenService);
  s.StatService = std::string(BuiltInStatService);
  s.TopTenAddress = UnscrambleText(s.TopTenService).value_or("");
  s.StatAddress = UnscrambleText(s.StatService).value_or("");
  return s;
}

bool IsPassportCountry(std::string_view country) {
  // Last accepted country index for each continent digit. Entry 0 is never read, because the digit
  // check admits only 1–6. Example: "3-035" passes (35 ≤ 35) and "3-036" fails.
  static constexpr int LastIndex[7] = {-1, 48, 51, 35, 14, 23, 54};
  if (country.size() != 5 || country[1] != '-') return false;
  if (country[0] < '1' || country[0] > '6') return false;
  const auto index = ParseDigits(country.substr(2, 3));
  return index && *index <= LastIndex[country[0] - '0'];
}

namespace {

// A number of the file kept only when it lies in its field's range: the program never
// writes anything else, so another value is a damaged line and the default stands.
std::optional<int> NumberIn(std::string_view text, int low, int high) {
  const auto v = ParseDecimal(text);
  if (!v || *v < low || *v > high) return std::nullopt;
  return static_cast<int>(*v);
}

// Leaves the field untouched when the text is not a number within low..high, so a damaged line
// keeps the default. For example, GifFrameDelay with "20000" stays 1000. The cast to T follows the
// range check, so 0–255 fits a uint8_t field.
template <typename T>
void TakeNumber(T& field, std::string_view text, int low, int high) {
  if (const auto v = NumberIn(text, low, high)) field = static_cast<T>(*v);
}

void DecodePackedLine(TSettings& s, std::string_view line) {
  // Positions are 1-based as in the file. Past the end, `at` gives '\0', which fails every test
  // below, so a short line changes nothing beyond its length. Positions 10–12 use `has` instead,
  // because any character but the "on" one means off.
  auto at = [&](std::size_t pos) { return pos <= line.size() ? line[pos - 1] : '\0'; };
  auto has = [&](std::size_t pos) { return pos <= line.size(); };
  const char p1 = at(1);
  // '0'–'9' give languages 0–9 and 'a'–'k' give 10–20; for example, 'c' is 12. This is the same
  // mapping PackedLine writes.
  if (p1 >= '0' && p1 <= '9') s.Language = static_cast<uint8_t>(p1 - '0');
  if (p1 >= 'a' && p1 <= 'k') s.Language = static_cast<uint8_t>(p1 - 'a' + 10);
  // "1" both on, "0" both off, "2" sound only, "3" music only
  const char p2 = at(2);
  if (p2 >= '0' && p2 <= '3') {
    s.SoundOn = p2 == '1' || p2 == '2';
    s.MusicOn = p2 == '1' || p2 == '3';
  }
  if (at(3) == '0') s.GifAnimation = false;
  if (at(4) == '0') s.FlyCards = false;
  if (at(5) == '2') s.ClubColumn = 2;
  if (at(6) == '1') s.NetGame = true;
  if (at(7) == '0') s.OwnCursor = false;
  if (at(8) >= '1' && at(8) <= '6') s.Speed = static_cast<uint8_t>(at(8) - '0');
  if (at(9) >= '1' && at(9) <= '5') s.WindowSize = static_cast<uint8_t>(at(9) - '0');
  if (has(10)) s.InstallReported = at(10) == 'R';
  if (has(11)) s.PollAnswered = at(11) == 'L';
  // Inverted: '0' means the list comes from the server, matching PackedLine.
  if (has(12)) s.RadioListFromServer = at(12) == '0';
  if (at(13) >= '1' && at(13) <= '7') s.CaptionColour = static_cast<uint8_t>(at(13) - '0');
  if (at(14) == '0' || at(14) == '1') s.NewButtons = at(14) == '1';
  if (at(15) == '0' || at(15) == '1') s.PurpleDesign = at(15) == '1';
  if (at(16) >= '1' && at(16) <= '3') s.AuxDesign = static_cast<uint8_t>(at(16) - '0');
  if (at(17) == '0' || at(17) == '1') s.MainMenuDesign = static_cast<uint8_t>(at(17) - '0');
  if (at(18) == '0' || at(18) == '1') s.TableDesign = static_cast<uint8_t>(at(18) - '0');
  if (at(19) == '0' || at(19) == '1') s.SaluteButtons = at(19) == '1';
  if (at(20) == '0' || at(20) == '1') s.SaluteCards = at(20) == '1';
}

// Lines 10-35 in order; false at the first line that fails its condition.
bool ReadValueLines(TSettings& s, const std::vector<std::string>& lines) {
  // Indexes by file line number; ParseSettings has already made sure at least 35 lines exist.
  auto line = [&](int n) -> const std::string& { return lines[static_cast<std::size_t>(n - 1)]; };
  for (int k = 0; k < 4; ++k) {
    // A font name under two characters stops the reading, so this and every later field keep their
    // defaults.
    if (line(10 + k).size() < 2) return false;
    s.FontName[static_cast<std::size_t>(k)] = line(10 + k);
  }
  for (int k = 0; k < 4; ++k) {
    if (line(14 + k).empty()) return false;
    TakeNumber(s.FontScale[static_cast<std::size_t>(k)], line(14 + k), 50, 150);
  }
  if (line(18).empty()) return false;
  s.ServerAddress = line(19);
  if (line(20).empty()) return false;
  s.ServerPort = line(20);
  if (line(21).empty() || line(22).empty()) return false;
  TakeNumber(s.Background, Columns(line(22), 1, 2), 1, 10);
  TakeNumber(s.BackgroundColour, Columns(line(22), 3, 3), 0, 6);
  if (line(23).empty() || line(24).empty()) return false;
  s.PlayerName = line(24);

  if (line(26).empty()) return false;
  s.TopTenService = line(26);
  s.TopTenAddress = UnscrambleText(s.TopTenService).value_or("");
  if (line(27).empty()) return false;
  s.PassportNick = line(27).substr(0, 12);
  // The country must be exactly five characters for reading to go on. A five-character value that
  // IsPassportCountry rejects keeps the default country, but reading continues.
  if (line(28).size() != 5) return false;
  if (IsPassportCountry(line(28))) s.PassportCountry = line(28);
  if (line(29).empty()) return false;
  s.PassportCity = line(29).substr(0, 15);
  if (line(30).empty()) return false;
  // Any first character but 'W' is stored as "M".
  s.PassportSex = std::string(1, line(30)[0] == 'W' ? 'W' : 'M');
  s.StatService = line(31);
  s.StatAddress = UnscrambleText(s.StatService).value_or("");
  // Only the exact one-byte line SettingsText writes for "on" counts as on.
  s.SaveGamesAsGif = line(33) == "\xE8";
  TakeNumber(s.GifCaptureArea, line(34), 1, 2);
  TakeNumber(s.GifFrameDelay, line(35), 10, 5000);
  return true;
}

}  // namespace

TSettingsLoad ParseSettings(std::string_view content, std::string_view anonymousName) {
  TSettingsLoad result{DefaultSettings(anonymousName), false};
  const auto lines = SplitFileLines(content);
  // A file with fewer lines keeps every default and reports ReadToEnd false.
  if (lines.size() < SettingsLineCount) return result;
  TSettings& s = result.Settings;
  DecodePackedLine(s, lines[1]);
  TakeNumber(s.CardSet, lines[3], 0, 255);
  if (lines[5].size() < 3) return result;
  TakeNumber(s.DeckBack, Columns(lines[5], 1, 2), 0, 12);
  s.DeckAlwaysOne = lines[5][2] == '1';
  s.FiguresHavePoints = !lines[7].empty() && lines[7][0] == '1';
  s.KeyboardPlay = lines[7].size() >= 2 && lines[7][1] == '1';
  result.ReadToEnd = ReadValueLines(s, lines);
  return result;
}

TSettingsLoad LoadSettings(const std::string& path, std::string_view anonymousName) {
  auto content = ReadFileBytes(path);
  if (!content) content = ReadFileBytes(path);  // one retry, as the file may be busy
  if (!content) return {DefaultSettings(anonymousName), false};
  return ParseSettings(*content, anonymousName);
}

}  // namespace dorvessa

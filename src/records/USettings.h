#pragma once
// The settings record and its file "Dorvessa4.ini": 35 lines, CR LF, cp1251, nothing keyed by
// name: a value's meaning is its line and, in the packed line 2, its position. Reading starts
// from the defaults and stops at the first line that fails its condition; what was not reached
// keeps its default. Line 8 holds the figures flag and, at its second character, keyboard play
// ("1"; "#" as every older file has it, and as it is written while off). Lines 26 and 31 hold the two service addresses in their scrambled form
// and are written back exactly as they were read.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "URecordWords.h"

namespace dorvessa {

inline constexpr int SettingsLineCount = 35;
inline constexpr std::string_view SettingsFileName = "Dorvessa4.ini";
// Built-in addresses of the records and statistics services, scrambled as the file keeps them
// (a local service on the loopback, the one ./run.sh starts).
inline constexpr std::string_view BuiltInTopTenService = "LDLsATWLTeReWyoTWyBLoToDTDyWseBTRQADmRvosAvQQvRDLymnmRoQLLRe";
inline constexpr std::string_view BuiltInStatService = "LDLsATWLTeReWyoTWyBLoToDTDyWseBTRQADmRvosAvQQvRovyBkmyDLLsRvWksDBv";

struct TSettings {
  uint8_t Language = 0;
  bool SoundOn = true;
  bool MusicOn = true;
  bool GifAnimation = true;
  bool FlyCards = true;
  uint8_t ClubColumn = 1;  // 1 cycle score, 2 rating
  bool NetGame = false;
  bool OwnCursor = true;
  uint8_t Speed = 4;
  uint8_t WindowSize = 1;
  bool InstallReported = true;
  bool PollAnswered = true;
  bool RadioListFromServer = true;
  uint8_t CaptionColour = 1;
  bool NewButtons = false;
  bool PurpleDesign = false;
  uint8_t AuxDesign = 2;
  uint8_t MainMenuDesign = 0;
  uint8_t TableDesign = 0;
  bool SaluteButtons = true;
  bool SaluteCards = true;
  uint8_t CardSet = 0;
  uint8_t DeckBack = 0;
  bool DeckAlwaysOne = false;
  bool FiguresHavePoints = false;
  // Playing with the arrow keys, Space and Enter; kept as the second character of line 8
  // ("1" on), which older files fill with "#", so they read as off.
  bool KeyboardPlay = false;
  std::array<std::string, 4> FontName{"Comic Sans MS", "Comic Sans MS", "FixedSys", "Courier New"};
  std::array<int, 4> FontScale{100, 100, 100, 100};
  std::string ServerAddress = "127.0.0.1";
  std::string ServerPort = "25666";
  int Background = 2;
  uint8_t BackgroundColour = 0;
  std::string PlayerName;
  std::string TopTenService;  // scrambled, as stored in line 26
  std::string PassportNick = "Incognito";
  std::string PassportCountry = "1-001";
  std::string PassportCity = "Moscow";
  std::string PassportSex = "M";
  std::string StatService;  // scrambled, as stored in line 31
  bool SaveGamesAsGif = false;
  uint8_t GifCaptureArea = 1;
  int GifFrameDelay = 1000;

  // Working (plain) addresses of the two services; empty when the stored form is not one.
  std::string TopTenAddress;
  std::string StatAddress;

  bool operator==(const TSettings&) const = default;
};

// Every field at its default; `anonymousName` is the word-table text for an anonymous player
// in language 0 (the default PlayerName).
TSettings DefaultSettings(std::string_view anonymousName);

struct TSettingsLoad {
  TSettings Settings;
  // The reading came through line 35: only then is the service directory consulted.
  bool ReadToEnd = false;
};

// Reads settings from file content (any bytes).
TSettingsLoad ParseSettings(std::string_view content, std::string_view anonymousName);
// Defaults, then the file at `path` when it can be read.
TSettingsLoad LoadSettings(const std::string& path, std::string_view anonymousName);

// The 35 lines of the file.
std::string SettingsText(const TSettings& s);
// Writes the file unless the club file was found bad at start-up (then nothing is written and
// the outcome is Skipped). A failed write keeps the old file and gives "Can`t save options!".
TWriteOutcome SaveSettings(const std::string& path, const TSettings& s, bool clubFileBad);

// Is `country` an accepted passport country: continent digit 1..6, "-", three digits within
// the continent's range of country indexes?
bool IsPassportCountry(std::string_view country);

}  // namespace dorvessa

#include <vector>

#include "URecordFiles.h"
#include "URecordText.h"
#include "USettings.h"

namespace dorvessa {

namespace {

char Flag(bool on) {
  return on ? '1' : '0';
}

std::string PackedLine(const TSettings& s) {
  std::string p(20, '#');
  if (s.Language <= 9) p[0] = static_cast<char>('0' + s.Language);
  if (s.Language >= 10 && s.Language <= 20) p[0] = static_cast<char>('a' + s.Language - 10);
  // '1' means both on, '2' sound only, '3' music only and '0' neither; this is the same code
  // DecodePackedLine reads.
  p[1] = s.SoundOn ? (s.MusicOn ? '1' : '2') : (s.MusicOn ? '3' : '0');
  p[2] = Flag(s.GifAnimation);
  p[3] = Flag(s.FlyCards);
  if (s.ClubColumn == 1 || s.ClubColumn == 2) p[4] = static_cast<char>('0' + s.ClubColumn);
  p[5] = Flag(s.NetGame);
  p[6] = Flag(s.OwnCursor);
  p[7] = s.Speed >= 1 && s.Speed <= 6 ? static_cast<char>('0' + s.Speed) : '4';
  if (s.WindowSize >= 1 && s.WindowSize <= 5) p[8] = static_cast<char>('0' + s.WindowSize);
  p[9] = s.InstallReported ? 'R' : '#';
  p[10] = s.PollAnswered ? 'L' : '#';
  // Inverted, as the reader expects: '0' means the list comes from the server.
  p[11] = s.RadioListFromServer ? '0' : '1';
  p[12] = std::to_string(s.CaptionColour)[0];
  p[13] = Flag(s.NewButtons);
  p[14] = Flag(s.PurpleDesign);
  p[15] = s.AuxDesign >= 1 && s.AuxDesign <= 3 ? static_cast<char>('0' + s.AuxDesign) : '1';
  if (s.MainMenuDesign <= 1) p[16] = Flag(s.MainMenuDesign == 1);
  if (s.TableDesign <= 1) p[17] = Flag(s.TableDesign == 1);
  p[18] = Flag(s.SaluteButtons);
  p[19] = Flag(s.SaluteCards);
  return p;
}

std::string BackgroundLine(const TSettings& s) {
  std::string text = std::to_string(s.Background) + std::to_string(s.BackgroundColour);
  // Pads a two-digit result so the background always takes two columns and the colour the third.
  // Background 2 with colour 0 gives "20", then "020"; Background 10 with colour 3 gives "103"
  // unchanged.
  if (text.size() == 2) text.insert(0, "0");
  return text;
}

}  // namespace

std::string SettingsText(const TSettings& s) {
  std::vector<std::string> l;
  l.reserve(SettingsLineCount);
  l.push_back("<# General>");
  l.push_back(PackedLine(s));
  l.push_back("<# Cards>");
  l.push_back(std::to_string(s.CardSet));
  l.push_back("<# Decks>");
  l.push_back(ZeroPadded(s.DeckBack, 2) + Flag(s.DeckAlwaysOne));
  l.push_back("<# Individual>");
  l.push_back(std::string(1, Flag(s.FiguresHavePoints)) + (s.KeyboardPlay ? '1' : '#') + "####");
  l.push_back("<# Fonts>");
  for (const auto& name : s.FontName) l.push_back(name);
  for (const int scale : s.FontScale) l.push_back(std::to_string(scale));
  l.push_back("<# IP & Port>");
  l.push_back(s.ServerAddress);
  l.push_back(s.ServerPort);
  l.push_back("<# Background>");
  l.push_back(BackgroundLine(s));
  l.push_back("<# Name Of Player>");
  l.push_back(s.PlayerName);
  l.push_back("<# World Top Ten>");
  l.push_back(s.TopTenService);
  l.push_back(s.PassportNick);
  l.push_back(s.PassportCountry);
  l.push_back(s.PassportCity);
  l.push_back(s.PassportSex);
  l.push_back(s.StatService);
  l.push_back("<# Save Games as GIF>");
  l.push_back(s.SaveGamesAsGif ? "\xE8" : "\xEB");
  l.push_back(std::to_string(s.GifCaptureArea));
  l.push_back(std::to_string(s.GifFrameDelay));
  // A line break inside a text field would shift every later line; such a field is cut there.
  for (auto& line : l) line = line.substr(0, line.find_first_of("\r\n"));
  return JoinLines(l);
}

TWriteOutcome SaveSettings(const std::string& path, const TSettings& s, bool clubFileBad) {
  TWriteOutcome outcome;
  if (clubFileBad) {
    outcome.Skipped = true;
    return outcome;
  }
  const std::string text = SettingsText(s);
  // The second write runs only when the first returns false. After two failures, Ok is cleared and
  // the message is set.
  if (WriteFileAtomic(path, text) || WriteFileAtomic(path, text)) return outcome;
  outcome.Ok = false;
  outcome.Message.Word(TRecordsWord::CantSaveOptions);
  return outcome;
}

}  // namespace dorvessa

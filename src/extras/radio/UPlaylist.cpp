/*
 * Turns playlist text into tracks and maps clicks on the player's volume button to a new volume.
 * ReadPlaylist drops a UTF-8 byte-order mark and carriage returns. It keeps only lines that pass
 * SafeFileName and split into a non-empty artist and title.
 */
#include "UPlaylist.h"

#include <algorithm>

namespace dorvessa {

namespace {

bool SafeFileName(std::string_view line) {
  for (const char c : line) {
    const auto b = static_cast<unsigned char>(c);
    if (b <= 0x20 || b == 0x7F || c == '/' || c == '\\' || c == '?' || c == '#' || c == '%')
      return false;
  }
  return line != "." && line != "..";
}

std::string Spaces(std::string_view s) {
  std::string out(s);
  std::replace(out.begin(), out.end(), '_', ' ');
  return out;
}

}  // namespace

std::vector<TTrack> ReadPlaylist(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<TTrack> tracks;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.ends_with(".mp3") || !SafeFileName(line)) continue;
    const std::size_t tilde = line.find('~');
    if (tilde == std::string_view::npos || tilde == 0) continue;
    // The title lies between the first "~" and ".mp3". "Some_Band~Long_Song.mp3" gives artist
    // "Some Band" and title "Long Song", and any later "~" stays in the title.
    const std::string_view title = line.substr(tilde + 1, line.size() - tilde - 1 - 4);
    if (title.empty()) continue;
    tracks.push_back({std::string(line), Spaces(line.substr(0, tilde)), Spaces(title)});
  }
  return tracks;
}

std::string TrackHint(const TTrack& track) {
  return track.Artist + "  :  " + track.Title;
}

int PlayerVolumeClick(int volume, int x) {
  if (x >= 35) return std::min(volume + 5, 100);
  if (x >= 1 && x <= 25) return std::max(volume - 5, 0);
  return volume;
}

}  // namespace dorvessa

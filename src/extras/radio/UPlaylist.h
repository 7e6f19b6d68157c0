#pragma once
// The music player's playlist document: UTF-8 text, one track file a line, of the form
// artist + "~" + title + ".mp3" with "_" standing for spaces. A track's stream address is the
// music folder followed by the line.
//
// ReadPlaylist never fails: a line that is not of that form, or that could reach outside the
// music folder ("/", "\", "?", "#", "%", blanks or control characters), is left out, so a
// document from outside can only name files of that folder.

#include <string>
#include <string_view>
#include <vector>

namespace dorvessa {

struct TTrack {
  std::string File;  // the line: the file name in the music folder
  std::string Artist;
  std::string Title;
  bool operator==(const TTrack&) const = default;
};

std::vector<TTrack> ReadPlaylist(std::string_view text);
// The player is offered only with more than this many tracks.
inline constexpr std::size_t PlaylistMinimum = 4;
// The play button's hint: artist + "  :  " + title.
std::string TrackHint(const TTrack& track);
// PlayerVolume after a click on the volume button at x (from its left edge): x 35 or more
// raises it by 5 up to 100, x 1..25 lowers it by 5 down to 0, other places leave it.
int PlayerVolumeClick(int volume, int x);

}  // namespace dorvessa

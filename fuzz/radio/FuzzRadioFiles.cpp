// The radio's readers of outside input: the station list, "QelRadio.ini" and the playlist.
// None may crash, and what they accept must hold what they promise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "UPlaylist.h"
#include "URadioList.h"
#include "URadioState.h"

using namespace dorvessa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const TStation& s : ReadStationList(text).Stations) {
    if (!IsStreamUrl(s.Url) || s.Name.empty() || s.Id.size() != 7 || s.Logo.empty()) std::abort();
    if (s.Country < 0 || s.Country >= RadioCountryCount) std::abort();
  }
  const TRadioState state = ReadRadioState(text);
  if (state.RadioVolume < 0 || state.RadioVolume > 100) std::abort();
  if (state.RadioCountry < 0 || state.RadioCountry >= RadioCountryCount) std::abort();
  for (const TTrack& t : ReadPlaylist(text))
    if (t.File.find('/') != std::string::npos || t.Artist.empty() || t.Title.empty()) std::abort();
  return 0;
}

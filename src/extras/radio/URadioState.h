#pragma once
// The radio's state as kept in "QelRadio.ini": seven lines, the station's name, stream
// address, country and logo resource name, "1" or "0" for RadioOn, RadioVolume and
// RadioCountry in decimal, each line ended by CR LF. Texts are the file's bytes.
//
// ReadRadioState starts from the built-in defaults and takes each line that is sound: a file
// with fewer lines keeps the defaults for the rest, a volume or country that is not a whole
// number in its range keeps its default. WriteRadioState resets all seven values to the
// built-in defaults first when one of the four station texts is empty.

#include <string>
#include <string_view>

namespace dorvessa {

struct TRadioState {
  std::string StationName;
  std::string StationUrl;
  std::string StationCountry;
  std::string StationLogo;
  bool RadioOn = false;
  int RadioVolume = 30;  // percent, 0..100 in steps of 10
  int RadioCountry = 0;  // 0..27
  bool operator==(const TRadioState&) const = default;
};

// The built-in station: the first station of the local service.
TRadioState DefaultRadioState();
TRadioState ReadRadioState(std::string_view text);
std::string WriteRadioState(const TRadioState& state);

// The volume after "+" (+10) or "-" (-10), kept within 0..100.
int StepRadioVolume(int volume, int step);
// The volume picture of the radio dialog: "RRADIO_VOLUME" + "00" at 0 %, "01" up to 10 %,
// "02" up to 20 % and so on to "10".
std::string RadioVolumePicture(int volume);

}  // namespace dorvessa

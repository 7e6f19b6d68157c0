#pragma once
// The radio's pictures. In the own archive: the radio "GRadioA" (146x100) and its lamps
// "GRadioB" (unavailable, grey), "GRadioR" (off) and "GRadioG" (on) drawn over it, and the
// music player's buttons "MP_Play", "MP_Pause", "MP_Next", "MP_Volume" (61x61). In the radio
// library "QelRadio02.dll": the dialog's frame "RRADIO_RAMKA" (200x120), the volume pictures
// "RRADIO_VOLUME00".."RRADIO_VOLUME10" (120x24) and the station logos (180x100).

#include <QImage>
#include <string>
#include <utility>
#include <vector>

namespace dorvessa {

std::vector<std::pair<std::string, QImage>> OwnRadioPictures();
// The logos: the name of each station's logo resource and its caption.
std::vector<std::pair<std::string, QImage>> RadioLibraryPictures(
    const std::vector<std::pair<std::string, std::string>>& logos);

}  // namespace dorvessa

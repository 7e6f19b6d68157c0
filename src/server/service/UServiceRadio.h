#pragma once
// The game's own radio as the service serves it: GET /radio/NAME and /radio/music/NAME, the
// files of the folder "radio" beside the resource libraries (the station list "QelRadio.ser",
// the station streams, the playlist and the tracks). A name is letters, digits, "_", "~",
// "-" and "." and never starts with "."; anything else is not found, so a request can never
// reach outside that folder.

#include <QByteArray>

#include "UServiceAnswer.h"
#include "UServiceOptions.h"

namespace dorvessa::service {

bool IsRadioPath(const QByteArray& path);
TReply RadioFileReply(const TServiceOptions& options, const QByteArray& path);

}  // namespace dorvessa::service

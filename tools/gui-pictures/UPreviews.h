#pragma once
// Previews for the contact sheets: the pictures put together as the program shows them
// (digits on the clock panel, buttons built from their caps and middles, the medal with its
// place number, the account icon with its lamp), enlarged twice so small details can be seen.

#include <vector>

#include <QImage>

#include "UPictureSink.h"

namespace dorvessa::pictures {

std::vector<TWrittenPicture> ComposePreviews(const std::vector<TWrittenPicture>& pictures);

}  // namespace dorvessa::pictures

#pragma once
// Contact sheets: every drawn picture tiled with its name onto a few PNG pages, on a checkered
// ground that shows transparency. Animations show their frames side by side.

#include <filesystem>
#include <vector>

#include "UPictureSink.h"

namespace dorvessa::pictures {

bool WriteContactSheets(const std::vector<TWrittenPicture>& pictures,
                        const std::filesystem::path& folder);

}  // namespace dorvessa::pictures

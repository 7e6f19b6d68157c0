#pragma once
// Previews for the contact sheets only (never written to the library): the pictures as the
// program puts them together, at their real size: a dialog with its caption and icon on its
// background, the firework's frames over purple, the icon strips enlarged, a corner of the
// table background at full size.

#include <vector>

#include "UPictureSink.h"

namespace dorvessa::graph {

std::vector<pictures::TWrittenPicture> ComposeGraphPreviews(
    const std::vector<pictures::TWrittenPicture>& written);

}  // namespace dorvessa::graph

#pragma once
// The common body of the picture generators' main(): "<tool> STAGE [--sheets FOLDER]" clears
// the stage folder STAGE, lets `draw` fill one library folder in it and, with --sheets, writes
// contact sheets of the previews and of everything drawn into FOLDER. Prints the count and the
// time taken; returns the process exit code (1 when anything could not be drawn or written).

#include <functional>
#include <string_view>
#include <vector>

#include "UPictureSink.h"

namespace dorvessa::pictures {

using TDrawLibrary = std::function<void(TPictureSink&)>;
using TComposePreviews =
    std::function<std::vector<TWrittenPicture>(const std::vector<TWrittenPicture>&)>;

int RunPictureGenerator(int argc, char** argv, std::string_view tool, std::string_view library,
                        const TDrawLibrary& draw, const TComposePreviews& previews);

}  // namespace dorvessa::pictures

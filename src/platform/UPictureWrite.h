#pragma once
// Writers for the tools (the asset build, the contact sheets) and the tests: PNG through
// libpng and the resource library archive through libzip.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "UPicture.h"

namespace dorvessa {

// PNG bytes of the picture: RGBA when its colour type has alpha, else RGB (grey and palette
// pictures are written as RGB).
std::optional<std::vector<uint8_t>> EncodePng(const TPicture& picture);

struct TResourceEntry {
  std::string FType;  // ResBitmap, ResRcData, ...
  std::string FName;  // stored upper-case
  std::vector<uint8_t> FBytes;
};

// Writes a resource library (replacing `file` only when complete). Entries are stored as
// TYPE/NAME in upper case; a later entry of the same name replaces an earlier one. Without
// entries no file is left (libzip removes an empty archive).
bool WriteResourceLibrary(const std::filesystem::path& file,
                          const std::vector<TResourceEntry>& entries);

}  // namespace dorvessa

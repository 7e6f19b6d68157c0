/*
 * Works out which resource libraries are missing, enabling the download of each one and the
 * graphics options only when QelCGraph1.dll is present.
 */
#include "ULibraryCheck.h"

#include "UDirectories.h"
#include "UDownload.h"

namespace dorvessa {

TLibraryCheck CheckResourceLibraries(const TLibraryPresence& present) {
  TLibraryCheck check;
  for (int kind = 1; kind <= DownloadKinds; ++kind) {
    const bool here = present(ResourceLibraryFileName(kind));
    check.FDownloadEnabled[static_cast<std::size_t>(kind)] = !here;
    // QelCGraph1.dll is matched by name, so the graphics options follow that file wherever its
    // kind sits.
    if (ResourceLibraryFileName(kind) == "QelCGraph1.dll") check.FGraphOptionsEnabled = here;
  }
  return check;
}

TLibraryCheck CheckResourceLibraries() {
  return CheckResourceLibraries(
      [](std::string_view fileName) { return ResourceLibraryPresent(fileName); });
}

}  // namespace dorvessa

#pragma once
// CheckResourceLibraries: which download buttons of the options dialog are offered (exactly
// those whose library is missing) and whether the options that need the dialog graphics
// library can be chosen (only when it is present). Presence is asked of `present`, so the
// check can be tried on any set of files.

#include <array>
#include <functional>
#include <string_view>

namespace dorvessa {

inline constexpr int DownloadKinds = 9;  // kinds 1..9 of DownloadResourceLibrary

struct TLibraryCheck {
  std::array<bool, DownloadKinds + 1> FDownloadEnabled{};  // index = kind; [0] unused
  bool FGraphOptionsEnabled = false;
};

using TLibraryPresence = std::function<bool(std::string_view fileName)>;

TLibraryCheck CheckResourceLibraries(const TLibraryPresence& present);
// The same over the program's folders (ResourceLibraryPresent).
TLibraryCheck CheckResourceLibraries();

}  // namespace dorvessa

#pragma once
// The program's folders on Linux and the search for resource libraries.
// Program directory: $XDG_DATA_HOME/qel/dorvessa4 (settings, club, history, GIF files);
// family folder: its parent $XDG_DATA_HOME/qel (user file, downloaded libraries);
// data folder: <prefix>/share/dorvessa4 beside an installed program, else the data folder of
// the build tree holding the program (the folder with CMakeCache.txt). XDG_DATA_HOME falls back to ~/.local/share when unset or not absolute.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "UResourceLibrary.h"

namespace dorvessa {

std::filesystem::path ProgramDirectory();
std::filesystem::path FamilyDirectory();
std::filesystem::path DataDirectory();
// The data folder of the program at `program` (an absolute path).
std::filesystem::path DataDirectoryFor(const std::filesystem::path& program);

// Where a library is looked for, in order: program directory, family folder, data folder.
std::vector<std::filesystem::path> LibraryFolders();

// Opens the library `fileName` from the first folder whose copy opens. A damaged copy counts
// as missing and the search goes on, so a broken download cannot hide an intact installed one.
std::optional<TResourceLibrary> OpenResourceLibrary(
    std::string_view fileName, const std::vector<std::filesystem::path>& folders);
std::optional<TResourceLibrary> OpenResourceLibrary(std::string_view fileName);

// Whether an intact copy of the library exists in the folders, looked for as the written
// check does: family folder first, then the others. Names not ending in ".dll" (the radio's
// station list) are plain files: any non-empty one counts.
bool ResourceLibraryPresent(std::string_view fileName);

}  // namespace dorvessa

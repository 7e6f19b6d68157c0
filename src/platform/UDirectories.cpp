#include "UDirectories.h"

#include <system_error>

#include "URecordDirs.h"

namespace dorvessa {

namespace fs = std::filesystem;

// The program directory and the family folder are the records' folders.
fs::path FamilyDirectory() { return RecordDirs().FamilyDir; }

fs::path ProgramDirectory() { return RecordDirs().ProgramDir; }

fs::path DataDirectoryFor(const fs::path& program) {
  std::error_code error;
  const fs::path installed = program.parent_path().parent_path() / "share" / "dorvessa4";
  if (fs::is_directory(installed, error)) return installed;
  // A program of the build tree: the data folder beside the CMakeCache.txt above it. Nothing
  // of the build tree is compiled in, so an installed copy never reads a build folder.
  for (fs::path folder = program.parent_path(); folder.has_relative_path();
       folder = folder.parent_path()) {
    if (fs::is_regular_file(folder / "CMakeCache.txt", error)) return folder / "data";
  }
  return installed;
}

fs::path DataDirectory() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return DataDirectoryFor(error ? fs::path("/usr/bin/dorvessa4") : program);
}

std::vector<fs::path> LibraryFolders() {
  return {ProgramDirectory(), FamilyDirectory(), DataDirectory()};
}

std::optional<TResourceLibrary> OpenResourceLibrary(std::string_view fileName,
                                                    const std::vector<fs::path>& folders) {
  const fs::path name(fileName);
  if (fileName.empty() || name.has_parent_path() || !name.has_filename()) return std::nullopt;
  for (const fs::path& folder : folders) {
    std::error_code error;
    const fs::path file = folder / name;
    if (!fs::is_regular_file(file, error)) continue;
    if (std::optional<TResourceLibrary> library = TResourceLibrary::OpenFile(file)) return library;
  }
  return std::nullopt;
}

std::optional<TResourceLibrary> OpenResourceLibrary(std::string_view fileName) {
  return OpenResourceLibrary(fileName, LibraryFolders());
}

bool ResourceLibraryPresent(std::string_view fileName) {
  const std::vector<fs::path> folders = {FamilyDirectory(), ProgramDirectory(), DataDirectory()};
  if (fileName.ends_with(".dll")) return OpenResourceLibrary(fileName, folders).has_value();
  // The radio's station list is a plain file beside the libraries.
  for (const fs::path& folder : folders) {
    std::error_code error;
    if (fs::is_regular_file(folder / fileName, error) &&
        fs::file_size(folder / fileName, error) > 0)
      return true;
  }
  return false;
}

}  // namespace dorvessa

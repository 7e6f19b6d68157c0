/*
 * Works out the program and family folder paths and prepares the program folder on first start.
 * RecordDirsFor holds all the path logic and reads no environment, so it can be tested; RecordDirs
 * only feeds it the two variables. The path helpers append fixed file names to ProgramDir.
 */
#include "URecordDirs.h"

#include <cstdlib>
#include <filesystem>

#include "UClubFile.h"
#include "URecordFiles.h"
#include "USettings.h"

namespace dorvessa {

TRecordDirs RecordDirsFor(std::string_view xdgDataHome, std::string_view home) {
  std::string base;
  // Only an absolute XDG_DATA_HOME counts, and an empty HOME falls back to /tmp. Example:
  // XDG_DATA_HOME "/data/" gives "/data/qel/dorvessa4" and "/data/qel" once the trailing slash is
  // stripped.
  if (!xdgDataHome.empty() && xdgDataHome.front() == '/') {
    base = std::string(xdgDataHome);
  } else {
    base = std::string(home.empty() ? "/tmp" : home) + "/.local/share";
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return {base + "/qel/dorvessa4", base + "/qel"};
}

TRecordDirs RecordDirs() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  return RecordDirsFor(xdg ? xdg : "", home ? home : "");
}

TFirstStart PrepareProgramDir(const TRecordDirs& dirs, const std::string& installDataDir) {
  TFirstStart result;
  std::error_code ec;
  // Anything already at the path, even a plain file, means no first start, and both flags stay
  // false.
  if (std::filesystem::exists(dirs.ProgramDir, ec)) return result;
  if (!MakeFolders(dirs.ProgramDir)) return result;
  result.Created = true;
  result.Copied = true;
  for (const std::string_view name : {LocalClubFileName, NetClubFileName}) {
    const auto bytes = ReadFileBytes(installDataDir + "/" + std::string(name));
    // After one failed copy the && short-circuits, so later files are not even written.
    result.Copied = result.Copied && bytes &&
                    WriteFileAtomic(dirs.ProgramDir + "/" + std::string(name), *bytes);
  }
  return result;
}

std::string LocalClubPath(const TRecordDirs& dirs) {
  return dirs.ProgramDir + "/" + std::string(LocalClubFileName);
}

std::string NetClubPath(const TRecordDirs& dirs) {
  return dirs.ProgramDir + "/" + std::string(NetClubFileName);
}

std::string SettingsPath(const TRecordDirs& dirs) {
  return dirs.ProgramDir + "/" + std::string(SettingsFileName);
}

}  // namespace dorvessa

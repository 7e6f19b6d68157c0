#pragma once
// Where the records live. The program directory (settings, club, history files) is
// $XDG_DATA_HOME/qel/dorvessa4 (default ~/.local/share/qel/dorvessa4); its parent is the
// family folder the maker's games share. Nothing is ever written next to the executable. On
// the first start the program directory is created and the shipped initial club files are
// copied into it; from then on the club files' own rules hold.

#include <string>
#include <string_view>

namespace dorvessa {

struct TRecordDirs {
  std::string ProgramDir;  // no trailing slash
  std::string FamilyDir;
};

// From the values of XDG_DATA_HOME and HOME (either may be empty; a relative XDG_DATA_HOME
// is ignored, as the XDG rules ask).
TRecordDirs RecordDirsFor(std::string_view xdgDataHome, std::string_view home);
// From the environment.
TRecordDirs RecordDirs();

struct TFirstStart {
  bool Created = false;  // the program directory was made now
  bool Copied = false;   // both initial club files were copied
};
// Creates the program directory when it does not exist and copies the initial club files
// from `installDataDir` into it. An existing directory is left as it is.
TFirstStart PrepareProgramDir(const TRecordDirs& dirs, const std::string& installDataDir);

std::string LocalClubPath(const TRecordDirs& dirs);
std::string NetClubPath(const TRecordDirs& dirs);
std::string SettingsPath(const TRecordDirs& dirs);

}  // namespace dorvessa

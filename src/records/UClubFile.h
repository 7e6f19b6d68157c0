#pragma once
// The club files "Dorvessa4.clb" (play against the computer) and "Dorvessa4.net" (network
// play): exactly 17 lines of fixed lengths. Lines 1-5 are member rows (best rating first),
// 6-15 the ten best completed cycles (best first), 16 carries the marks 168 and "}" and is
// otherwise kept as it is, 17 holds the edition data (1-10) and the three check sums S1-S3 of
// lines 1-16 joined (11-28, six digits each). A file found read-only at start-up is never
// written afterwards. Every write goes through WriteFileAtomic.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "URecordFiles.h"
#include "URecordWords.h"

namespace dorvessa {

inline constexpr std::string_view LocalClubFileName = "Dorvessa4.clb";
inline constexpr std::string_view NetClubFileName = "Dorvessa4.net";
inline constexpr std::size_t ClubLineCount = 17;
inline constexpr char ClubMark = '\xA8';  // the game number 68 plus 100
// The edition label (line 17 columns 7-9) of the maker's own copies: no start-up report.
inline constexpr std::string_view ReservedEditionLabel = "QMK";

using TClubLines = std::vector<std::string>;

// 17 lines of the lengths 59 (x5), 26 (x10), 28, 28.
bool HasClubStructure(const TClubLines& lines);
// Structure, marks of line 16 and the sums of line 17 all right.
bool IsSealedClub(const TClubLines& lines);
// Replaces line 17 columns 11-28 with the sums of lines 1-16. Needs the structure.
void SealClubLines(TClubLines& lines);

struct TClubStructureCheck {
  bool Exists = false;
  bool StructureWrong = false;   // exists without the 17 lines of the right lengths
  bool RussianLanguage = false;  // line 17 starts with "1"
};
TClubStructureCheck CheckClubFileStructure(const std::string& path);

// One club file as the program uses it: Writable is cleared by the start-up check when the
// file's attributes say it must not be written.
struct TClubFile {
  std::string Path;
  bool Writable = true;
  TFileWriter Write = nullptr;  // null: WriteFileAtomic
};

struct TClubCheck {
  bool Usable = false;
  bool Missing = false;  // the club-missing flag
  bool Corrupt = false;  // the club-corrupt flag
  std::string EditionLabel;
  TRecordsMessage Message;  // error (missing, corrupt) or warning (attributes); may be empty
};
TClubCheck CheckClubFile(TClubFile& file, bool strict, bool structureWrong);
// The message of a club file that cannot be used: "Can`t find the file" when it is gone, else
// "The incorrect file", each with the path in quotes and "!".
TRecordsMessage UnusableClubMessage(const std::string& path);

// The 17 lines of a file that has the structure; nothing otherwise.
std::optional<TClubLines> ReadClubFile(const std::string& path);
// Seals and writes the 17 lines. An unwritable file is skipped silently; a failed write keeps
// the old file and gives "Error of disk writing!".
TWriteOutcome WriteClubFile(const TClubFile& file, TClubLines lines);

// The password of row `slot` (1..5) as five characters; nothing for another slot, an
// unreadable file or a column that holds no password.
std::optional<std::string> DecodePassword(int slot, const std::string& path);

}  // namespace dorvessa

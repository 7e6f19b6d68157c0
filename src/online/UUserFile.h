#pragma once
// The user file "QelUser.qel": the account remembered on this computer, in the family folder
// so the maker's games installed side by side share it. Three lines, each ended by CR LF:
// "Qel User File", the nick, the password scrambled with its own key (printable, without
// blanks). A file whose first line differs, that cannot be read, whose password does not
// unscramble or whose nick breaks the nick rule counts as absent. Writing replaces the file
// in one step, so an interrupted write leaves the old file whole.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dorvessa {

inline constexpr std::string_view UserFileName = "QelUser.qel";
inline constexpr std::string_view UserFileHeader = "Qel User File";
inline constexpr uint32_t PasswordScrambleKey = 0x2C71B39Eu;
// A longer file is not a user file (and is not read into memory).
inline constexpr std::size_t UserFileMaxBytes = 1024;

struct TUserFile {
  std::string Nick;
  std::string Password;  // plain
  bool operator==(const TUserFile&) const = default;
};

// The file in the family folder.
std::string UserFilePath(const std::string& familyDir);

std::string UserFileText(const TUserFile& user);
std::optional<TUserFile> ParseUserFile(std::string_view text);

std::optional<TUserFile> ReadUserFile(const std::string& path);
bool WriteUserFile(const std::string& path, const TUserFile& user);
// Removes the file; true when no file is there afterwards.
bool DeleteUserFile(const std::string& path);
bool UserFileExists(const std::string& path);

}  // namespace dorvessa

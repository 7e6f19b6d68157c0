/*
 * Stores the remembered account as three lines (header, nick, scrambled password) and reads it
 * back, giving std::nullopt for any reading failure. ReadUserFile bounds the size, reads the whole
 * file and passes the text to ParseUserFile. ParseUserFile checks the header, the nick rule and
 * the unscrambled password. WriteUserFile builds the same text with UserFileText and hands its
 * bytes to WriteFileReplacing.
 */
#include "UUserFile.h"

#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "UAccountRules.h"
#include "UReplacingFile.h"
#include "UScramble.h"

namespace dorvessa {

namespace {

// A password longer than this after unscrambling makes the file count as absent.
constexpr std::size_t MaxPasswordBytes = 64;

// The next line of `text` from `at` (without its CR LF or LF); nothing when no line is left.
std::optional<std::string_view> NextLine(std::string_view text, std::size_t& at) {
  if (at >= text.size()) return std::nullopt;
  const std::size_t end = text.find('\n', at);
  // With no LF left, the rest of the text is the last line, so a final line without a line end
  // still counts.
  std::string_view line = text.substr(at, end == std::string_view::npos ? end : end - at);
  // Moving to the end makes the next call return nothing, which is how a missing nick or password
  // line is detected.
  at = end == std::string_view::npos ? text.size() : end + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

std::string UserFilePath(const std::string& familyDir) {
  return (std::filesystem::path(familyDir) / UserFileName).string();
}

std::string UserFileText(const TUserFile& user) {
  return std::string(UserFileHeader) + "\r\n" + user.Nick + "\r\n" +
         ScrambleText(user.Password, PasswordScrambleKey) + "\r\n";
}

std::optional<TUserFile> ParseUserFile(std::string_view text) {
  std::size_t at = 0;
  const auto header = NextLine(text, at);
  const auto nick = NextLine(text, at);
  const auto scrambled = NextLine(text, at);
  // Only the first three lines are read; anything after them is ignored.
  if (!header || *header != UserFileHeader || !nick || !scrambled) return std::nullopt;
  if (CheckAccountField(TAccountField::Nick, *nick) != LampValid) return std::nullopt;
  auto password = UnscrambleText(*scrambled, PasswordScrambleKey);
  if (!password || password->empty() || password->size() > MaxPasswordBytes) return std::nullopt;
  // Control bytes below 0x20, CR and LF among them, are refused, so a parsed password can always
  // be written back in the three-line layout.
  for (const char c : *password)
    if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
  return TUserFile{std::string(*nick), std::move(*password)};
}

std::optional<TUserFile> ReadUserFile(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > UserFileMaxBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The string is sized from file_size; if fewer bytes can be read, the read below fails and the
  // file counts as absent.
  std::string text(static_cast<std::size_t>(size), '\0');
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) return std::nullopt;
  return ParseUserFile(text);
}

bool WriteUserFile(const std::string& path, const TUserFile& user) {
  const std::string text = UserFileText(user);
  return WriteFileReplacing(
      path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool DeleteUserFile(const std::string& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  // The result comes from checking existence afterwards, not from remove, so a file that was
  // already absent also counts as deleted.
  return !UserFileExists(path);
}

bool UserFileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace dorvessa

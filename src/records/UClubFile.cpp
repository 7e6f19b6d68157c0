#include "UClubFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include "UClubRows.h"
#include "URecordFiles.h"
#include "URecordText.h"

namespace dorvessa {

bool HasClubStructure(const TClubLines& lines) {
  if (lines.size() != ClubLineCount) return false;
  for (std::size_t i = 0; i < ClubLineCount; ++i) {
    const std::size_t want = i < 5 ? MemberRowLength : i < 15 ? CycleRowLength : 28;
    if (lines[i].size() != want) return false;
  }
  return true;
}

namespace {

std::string JoinedBody(const TClubLines& lines) {
  std::string body;
  for (std::size_t i = 0; i < 16; ++i) body += lines[i];
  return body;
}

std::string SumsText(const TClubLines& lines) {
  const TByteSums s = ByteSums(JoinedBody(lines));
  return ZeroPadded(s.S1, 6) + ZeroPadded(s.S2, 6) + ZeroPadded(s.S3, 6);
}

}  // namespace

bool IsSealedClub(const TClubLines& lines) {
  if (!HasClubStructure(lines)) return false;
  if (lines[15][0] != ClubMark || lines[15][1] != '}') return false;
  const TByteSums s = ByteSums(JoinedBody(lines));
  const std::string_view l17 = lines[16];
  return ParseDigits(l17.substr(10, 6)) == s.S1 && ParseDigits(l17.substr(16, 6)) == s.S2 &&
         ParseDigits(l17.substr(22, 6)) == s.S3;
}

void SealClubLines(TClubLines& lines) {
  // Keeps columns 1-10 and appends the 18 sum digits, so the line stays 28 long and the structure
  // holds.
  lines[16] = lines[16].substr(0, 10) + SumsText(lines);
}

std::optional<TClubLines> ReadClubFile(const std::string& path) {
  const auto content = ReadFileBytes(path);
  if (!content) return std::nullopt;
  TClubLines lines = SplitFileLines(*content);
  // The seal is not checked here.
  if (!HasClubStructure(lines)) return std::nullopt;
  return lines;
}

TClubStructureCheck CheckClubFileStructure(const std::string& path) {
  TClubStructureCheck check;
  const auto content = ReadFileBytes(path);
  if (!content) return check;
  // Exists means the bytes could be read, not only that the path is there.
  check.Exists = true;
  const TClubLines lines = SplitFileLines(*content);
  check.StructureWrong = !HasClubStructure(lines);
  check.RussianLanguage = !check.StructureWrong && lines[16][0] == '1';
  return check;
}

namespace {

// The Windows read-only, hidden and system attributes: here a file without its
// owner's write permission (or one this process may not write), or a dot file.
bool HasRefusingAttributes(const std::string& path) {
  struct stat st {};
  // A file that cannot be stat'ed counts as refusing.
  if (::stat(path.c_str(), &st) != 0) return true;
  const auto slash = path.find_last_of('/');
  const bool hidden = path.compare(slash == std::string::npos ? 0 : slash + 1, 1, ".") == 0;
  return (st.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0 || hidden;
}

}  // namespace

TRecordsMessage UnusableClubMessage(const std::string& path) {
  TRecordsMessage message;
  message.Word(FileExists(path) ? TRecordsWord::IncorrectFile : TRecordsWord::CantFindFile)
      .Text(" \"")
      .Path(path)
      .Text("\"!");
  return message;
}

TClubCheck CheckClubFile(TClubFile& file, bool strict, bool structureWrong) {
  TClubCheck check;
  if (!FileExists(file.Path)) {
    check.Missing = true;
    check.Message = UnusableClubMessage(file.Path);
    return check;
  }
  bool good = false;
  if (!structureWrong) {
    const auto content = ReadFileBytes(file.Path);
    good = content && IsSealedClub(SplitFileLines(*content));
    if (good) check.EditionLabel = SplitFileLines(*content)[16].substr(6, 3);
  }
  if (!good) {
    // Outside strict mode a bad file returns with every flag false and no message.
    if (strict) {
      check.Corrupt = true;
      check.Message = UnusableClubMessage(file.Path);
    }
    return check;
  }
  check.Usable = true;
  // The file stays usable; only later writes are turned off, with a warning rather than an error.
  if (HasRefusingAttributes(file.Path)) {
    file.Writable = false;
    check.Message.IsError = false;
    check.Message.Word(TRecordsWord::TheFile)
        .Text(" \"")
        .Path(file.Path)
        .Text("\" ")
        .Word(TRecordsWord::HasIncorrectAttributes)
        .Text("\n")
        .Word(TRecordsWord::ProgramWillBeIncorrect);
  }
  return check;
}

// lines is a copy, so the caller's lines keep their breaks and old sums.
TWriteOutcome WriteClubFile(const TClubFile& file, TClubLines lines) {
  TWriteOutcome outcome;
  if (!file.Writable) {
    outcome.Skipped = true;
    return outcome;
  }
  if (HasClubStructure(lines)) {
    // A line break inside a name would split its line and make the file unreadable at the
    // next start: it is stored as a space.
    for (auto& line : lines) {
      for (char& c : line) c = (c == '\r' || c == '\n') ? ' ' : c;
    }
    // Sealing comes after the replacement so the sums cover the bytes written; lines without the
    // structure are never written and are reported as a disk-write error.
    SealClubLines(lines);
    const std::string bytes = JoinLines(lines);
    if (file.Write ? file.Write(file.Path, bytes) : WriteFileAtomic(file.Path, bytes)) {
      return outcome;
    }
  }
  outcome.Ok = false;
  outcome.Message.Word(TRecordsWord::DiskWriteError);
  return outcome;
}

std::optional<std::string> DecodePassword(int slot, const std::string& path) {
  if (slot < 1 || slot > 5) return std::nullopt;
  const auto lines = ReadClubFile(path);
  if (!lines) return std::nullopt;
  // Member row slot, columns 45-59; the file's seal is not checked.
  return DecodePasswordColumn(Columns((*lines)[static_cast<std::size_t>(slot - 1)], 45, 59));
}

}  // namespace dorvessa

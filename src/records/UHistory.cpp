/*
 * Writes and reads the check-summed history files that log finished sessions. HistoryDataLine lays
 * out a session record in fixed columns, and WithLineCheck appends that line's three byte sums.
 * AppendHistory picks the first file that is missing, invalid or below 840 data lines, adds the
 * new line, rebuilds the end and sums lines, and writes the file in one go. CheckHistoryText is
 * the reading side: it accepts a file only when its sums line matches the totals over every line
 * up to the end line. ListHistoryFiles and HistoryRows build on its result.
 */
#include "UHistory.h"

#include <algorithm>
#include <ctime>

#include "URating.h"
#include "URecordFiles.h"
#include "URecordText.h"

namespace dorvessa {

TStamp StampNow() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  // localtime_r is the POSIX reentrant form and fills a caller-owned tm.
  localtime_r(&now, &tm);
  // tm counts years from 1900 and months from 0, hence the adjustments.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min};
}

std::string HistoryFilePath(const std::string& programDir, std::string_view clubBase, int k) {
  // For k = 12 the path is "<programDir>/History/<clubBase>_I0012.hst".
  return programDir + "/" + std::string(HistoryFolderName) + "/" + std::string(clubBase) + "_I" +
         ZeroPadded(k, 4) + ".hst";
}

namespace {

int Held(int64_t v, int64_t low, int64_t high) {
  return static_cast<int>(std::clamp(v, low, high));
}

std::string CheckDigits(std::string_view data) {
  const TByteSums s = ByteSums(data.substr(0, HistoryDataLength));
  // Only the first 99 bytes are summed, so the check digits never count themselves.
  return ZeroPadded(s.S1, 5) + ZeroPadded(s.S2, 5) + ZeroPadded(s.S3, 5);
}

}  // namespace

std::string WithLineCheck(std::string_view line) {
  // Padding to 99 characters puts the 15 check digits at columns 100-114.
  const std::string data = PadRight(line, HistoryDataLength);
  return data + CheckDigits(data);
}

std::string HistoryDataLine(const HisStr& record, const TStamp& when) {
  static constexpr std::string_view Kinds = "LATN";
  // The hour is not zero-padded: 9:05 becomes "9:05", and PadLeft widens it to " 9:05".
  const std::string time =
      std::to_string(Held(when.Hour, 0, 99)) + ":" + ZeroPadded(Held(when.Minute, 0, 99), 2);
  const std::string date = ZeroPadded(Held(when.Day, 0, 99), 2) + "." +
                           ZeroPadded(Held(when.Month, 0, 99), 2) + "." +
                           ZeroPadded(Held(when.Year, 0, 9999), 4);
  std::string name = PadRight(record.HName, 51);
  // A line break inside the name would split the line and spoil the whole file.
  std::replace_if(
      name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  // ±999999.99 is the widest value that fits FormatRating2's ten characters, as "-999999,99".
  const double rating = std::clamp(record.HRei, -999999.99, 999999.99);
  // Ac values 0..3 map to L, A, T and N; any other value is written as 'L'.
  const char kind = record.Ac < Kinds.size() ? Kinds[record.Ac] : 'L';
  // The columns are: time 1-5, date 6-15, name 16-66, games 67-69, result 70-79, rating 80-89,
  // kind 90 and "#" 91-99. HistoryRows reads them back from the same columns.
  std::string data = PadLeft(time, 5) + PadLeft(date, 10).substr(0, 10) + name +
                     RightAligned(Held(record.HKon, -99, 999), 3) +
                     RightAligned(Held(record.HRes, -999999999, 2147483647), 10) +
                     FormatRating2(10, rating) + std::string(1, kind) + std::string(9, '#');
  return WithLineCheck(data);
}

std::string HistoryEndLine() {
  // Three marker characters and 96 "#" make up the 99 data characters.
  return WithLineCheck(PadRight("$\xA8}", 3) + std::string(96, '#'));
}

THistoryCheck CheckHistoryText(std::string_view content) {
  THistoryCheck check;
  const auto lines = SplitRecordLines(content);
  TByteSums total;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // A single line shorter than 114 characters makes the whole file invalid.
    if (line.size() < HistoryLineLength) return {};
    const TByteSums s = ByteSums(std::string_view(line).substr(0, HistoryDataLength));
    total.S1 += s.S1;
    total.S2 += s.S2;
    total.S3 += s.S3;
    check.Lines.push_back(line);
    // The per-line check digits are not compared here; only the running totals are.
    if (line[0] != '$') {
      ++check.DataLines;
      continue;
    }
    // The line after the first "$" line must hold the three 10-digit totals of all lines up to and
    // including the end line; anything after it is ignored.
    if (i + 1 >= lines.size() || lines[i + 1].size() < 30) return {};
    const std::string_view sums = lines[i + 1];
    check.Valid = ParseDigits(sums.substr(0, 10)) == total.S1 &&
                  ParseDigits(sums.substr(10, 10)) == total.S2 &&
                  ParseDigits(sums.substr(20, 10)) == total.S3;
    if (!check.Valid) return {};
    return check;
  }
  // Content without an end line is invalid.
  return {};
}

THistoryCheck CheckHistoryFile(const std::string& programDir, std::string_view clubBase, int k) {
  const std::string path = HistoryFilePath(programDir, clubBase, k);
  const auto content = ReadFileBytes(path);
  if (!content) return {};
  THistoryCheck check = CheckHistoryText(*content);
  // The date is looked up only for a valid file.
  if (check.Valid) check.Date = FileDate(path);
  return check;
}

THistoryAppend AppendHistory(const std::string& programDir, std::string_view clubBase,
                             const HisStr& record, const TStamp& when) {
  THistoryAppend result;
  std::vector<std::string> lines;
  for (int k = 1; k <= HistoryFileLimit && result.FileNumber == 0; ++k) {
    THistoryCheck check = CheckHistoryFile(programDir, clubBase, k);
    // A full file is skipped. A missing or invalid file is taken and started from scratch, and its
    // old content is dropped.
    if (check.Valid && check.DataLines >= HistoryFileCapacity) continue;
    result.FileNumber = k;
    if (check.Valid) {
      lines = std::move(check.Lines);
      lines.pop_back();  // the end line; it is added again after the new line
    }
  }
  // FileNumber stays 0 only when all 9999 files are valid and full, which leads to the failure
  // outcome.
  if (result.FileNumber != 0) {
    lines.push_back(HistoryDataLine(record, when));
    lines.push_back(HistoryEndLine());
    // The totals are recomputed from the bytes, as the check does, so that a file whose stored
    // check digits were damaged still comes out valid.
    TByteSums total;
    for (const auto& line : lines) {
      const TByteSums s = ByteSums(std::string_view(line).substr(0, HistoryDataLength));
      total.S1 += s.S1;
      total.S2 += s.S2;
      total.S3 += s.S3;
    }
    lines.push_back(ZeroPadded(total.S1, 10) + ZeroPadded(total.S2, 10) + ZeroPadded(total.S3, 10));
    const std::string path = HistoryFilePath(programDir, clubBase, result.FileNumber);
    if (MakeFolders(programDir + "/" + std::string(HistoryFolderName)) &&
        WriteFileAtomic(path, JoinLines(lines))) {
      return result;
    }
  }
  // A write failure also ends here, with FileNumber still naming the file that could not be
  // written.
  result.Outcome.Ok = false;
  result.Outcome.Message.Word(TRecordsWord::CantSaveHistory);
  return result;
}

std::vector<THistoryFileEntry> ListHistoryFiles(const std::string& programDir,
                                                std::string_view clubBase) {
  std::vector<THistoryFileEntry> files;
  for (int k = 1; k <= HistoryFileLimit; ++k) {
    const THistoryCheck check = CheckHistoryFile(programDir, clubBase, k);
    // Listing stops at the first missing or invalid file, even when later files are valid.
    if (!check.Valid) break;
    files.push_back({k, check.Date, "File I" + ZeroPadded(k, 4) + " " + check.Date});
  }
  return files;
}

std::vector<THistoryRow> HistoryRows(const THistoryCheck& check) {
  std::vector<THistoryRow> rows;
  for (const auto& line : check.Lines) {
    // Rows stop at the end line, the first line starting with "$".
    if (line.empty() || line[0] == '$') break;
    const std::string_view l = line;
    // Column 90 holds the kind; a line too short to reach it is shown as 'L'.
    const char kind = l.size() >= 90 ? l[89] : 'L';
    rows.push_back({std::string(Columns(l, 1, 5)), std::string(Columns(l, 6, 15)),
                    std::string(Columns(l, 16, 66)), std::string(Columns(l, 67, 69)),
                    std::string(Columns(l, 70, 79)), std::string(Columns(l, 80, 89)), kind});
  }
  return rows;
}

}  // namespace dorvessa

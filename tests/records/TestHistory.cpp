/*
 * Tests the history files. Each holds 114-byte data lines with fixed columns and a 15-digit sum
 * tail, then an end line, then a 30-digit sums line over all lines before it. AppendHistory writes
 * them into numbered files under History, CheckHistoryFile and CheckHistoryText validate them, and
 * ListHistoryFiles lists valid files in number order. A full file sends appends to the next
 * number, and a tampered or missing file ends the list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RecordsTestDir.h"
#include "UHistory.h"
#include "URecordFiles.h"
#include "URecordText.h"

namespace dorvessa {
namespace {

// Fields in year, month, day, hour and minute order, as the layout test reads them back.
const TStamp Morning{2026, 3, 7, 9, 5};

HisStr Record(const std::string& name = "Eve", int32_t res = 12) {
  // Name, deal count, result, rating and kind; kind 0 is written as 'L'.
  return {name, 4, res, 1.5, 0};
}

TEST(HistoryLine, Layout) {
  const std::string line = HistoryDataLine(Record(), Morning);
  ASSERT_EQ(line.size(), HistoryLineLength);
  EXPECT_EQ(Columns(line, 1, 5), " 9:05");
  EXPECT_EQ(Columns(line, 6, 15), "07.03.2026");
  EXPECT_EQ(Columns(line, 16, 66), PadRight("Eve", 51));
  EXPECT_EQ(Columns(line, 67, 69), "  4");
  // The result is right-aligned in ten characters, and the rating in ten with two decimals and a
  // comma.
  EXPECT_EQ(Columns(line, 70, 79), "        12");
  EXPECT_EQ(Columns(line, 80, 89), "      1,50");
  // The kind letter is followed by '#' fill up to column 99.
  EXPECT_EQ(Columns(line, 90, 99), "L#########");
  const TByteSums s = ByteSums(line.substr(0, 99));
  // Each of the three sums over the first 99 bytes takes five digits, and 99 + 15 gives the 114
  // bytes.
  EXPECT_EQ(line.substr(99), ZeroPadded(s.S1, 5) + ZeroPadded(s.S2, 5) + ZeroPadded(s.S3, 5));

  const std::string kinds = "LATN";
  for (uint8_t ac = 0; ac < 4; ++ac) {
    HisStr r = Record();
    r.Ac = ac;
    // Kinds 0-3 map to L, A, T and N in column 90.
    EXPECT_EQ(HistoryDataLine(r, Morning)[89], kinds[ac]);
  }
  const std::string four = "Anna/Boris/Clara/Dmitri";
  EXPECT_EQ(Columns(HistoryDataLine(Record(four), Morning), 16, 66), PadRight(four, 51));
  // Values that do not fit, or a name with a line break, still give one 114-character line.
  HisStr wild{std::string(80, 'n') + "\r\n", 12345, INT32_MIN, 1e12, 9};
  const std::string w = HistoryDataLine(wild, {99999, 99, 99, 99, 99});
  EXPECT_EQ(w.size(), HistoryLineLength);
  EXPECT_EQ(SplitRecordLines(w).size(), 1u);

  const std::string end = HistoryEndLine();
  EXPECT_EQ(end.size(), HistoryLineLength);
  EXPECT_EQ(end.substr(0, 3), "$\xA8}");
  // After its own three-byte start, the end line is '#' fill up to column 99, followed by the same
  // kind of sum tail.
  EXPECT_EQ(end.substr(3, 96), std::string(96, '#'));
}

class History : public test::TRecordsDirTest {
 protected:
  std::string File(int k) const { return HistoryFilePath(FDir, "Dorvessa4", k); }
  // A valid file of n data lines, written directly rather than through n appends.
  void WriteFile(int k, int n) {
    // The sums line adds each line's sums over its first 99 bytes, end line included, and writes
    // each total in ten digits, giving 30 characters.
    std::vector<std::string> lines(static_cast<std::size_t>(n), HistoryDataLine(Record(), Morning));
    lines.push_back(HistoryEndLine());
    TByteSums t;
    for (const auto& l : lines) {
      const TByteSums s = ByteSums(l.substr(0, 99));
      t.S1 += s.S1, t.S2 += s.S2, t.S3 += s.S3;
    }
    lines.push_back(ZeroPadded(t.S1, 10) + ZeroPadded(t.S2, 10) + ZeroPadded(t.S3, 10));
    // The History folder must exist before the atomic write can place a file in it.
    ASSERT_TRUE(MakeFolders(FDir + "/History"));
    ASSERT_TRUE(WriteFileAtomic(File(k), JoinLines(lines)));
  }
  void Append(int n) {
    for (int i = 0; i < n; ++i)
      ASSERT_TRUE(AppendHistory(FDir, "Dorvessa4", Record(), Morning).Outcome.Ok);
  }
};

TEST_F(History, FileNames) {
  EXPECT_EQ(File(1), FDir + "/History/Dorvessa4_I0001.hst");
  EXPECT_EQ(File(123), FDir + "/History/Dorvessa4_I0123.hst");
}

TEST_F(History, AppendedFilesAreValid) {
  Append(3);
  const THistoryCheck check = CheckHistoryFile(FDir, "Dorvessa4", 1);
  EXPECT_TRUE(check.Valid);
  EXPECT_EQ(check.DataLines, 3);
  EXPECT_EQ(check.Date.size(), 10u);
  EXPECT_EQ(check.Date[2], '.');
  const auto lines = SplitRecordLines(*ReadFileBytes(File(1)));
  // Three data lines, the end line and the sums line.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3], HistoryEndLine());
  EXPECT_EQ(lines[4].size(), 30u);
  const auto rows = HistoryRows(check);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Time, " 9:05");
  EXPECT_EQ(rows[0].Result, "        12");
  EXPECT_EQ(rows[0].Kind, 'L');
}

TEST_F(History, TamperingInvalidatesAndTheNextSessionStartsAfresh) {
  Append(2);
  std::string bytes = *ReadFileBytes(File(1));
  const auto at = bytes.find("        12");
  // Index at + 9 is the last character of the ten-character result field, so only the stored
  // result changes.
  bytes[at + 9] = '3';  // a stored result changed in a text editor
  ASSERT_TRUE(WriteFileAtomic(File(1), bytes));
  EXPECT_FALSE(CheckHistoryFile(FDir, "Dorvessa4", 1).Valid);
  // The list stops at the first invalid file, so an invalid file 1 leaves it empty.
  EXPECT_TRUE(ListHistoryFiles(FDir, "Dorvessa4").empty());
  // The next append starts file 1 again, replacing the invalid file with a single-line one.
  EXPECT_EQ(AppendHistory(FDir, "Dorvessa4", Record(), Morning).FileNumber, 1);
  EXPECT_EQ(CheckHistoryFile(FDir, "Dorvessa4", 1).DataLines, 1);
}

TEST(HistoryCheck, BrokenFiles) {
  const std::string data = HistoryDataLine(Record(), Morning);
  const std::string end = HistoryEndLine();
  TByteSums t1 = ByteSums(data.substr(0, 99)), t2 = ByteSums(end.substr(0, 99));
  const std::string sums =
      ZeroPadded(t1.S1 + t2.S1, 10) + ZeroPadded(t1.S2 + t2.S2, 10) + ZeroPadded(t1.S3 + t2.S3, 10);
  const struct {
    std::string Text;
    bool Valid;
  } cases[] = {
      {data + "\r\n" + end + "\r\n" + sums + "\r\n", true},
      {data + "\r\n" + end + "\r\n" + sums + "\r\nanything after\r\n", true},
      {data + "\r\n" + end + "\r\n", false},                        // no sums line
      {data + "\r\n" + end + "\r\n" + sums.substr(0, 29), false},   // sums line too short
      {data.substr(0, 113) + "\r\n" + end + "\r\n" + sums, false},  // data line too short
      {data + "\r\n", false},                                       // no end line
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckHistoryText(c.Text).Valid, c.Valid) << c.Text;
}

TEST_F(History, FullFileGoesOnToTheNext) {
  WriteFile(1, HistoryFileCapacity - 1);
  Append(1);
  // A file reaching HistoryFileCapacity through an append is still valid; only the append after
  // that moves on to file 2.
  EXPECT_EQ(CheckHistoryFile(FDir, "Dorvessa4", 1).DataLines, HistoryFileCapacity);
  EXPECT_EQ(AppendHistory(FDir, "Dorvessa4", Record(), Morning).FileNumber, 2);
  EXPECT_EQ(CheckHistoryFile(FDir, "Dorvessa4", 1).DataLines, HistoryFileCapacity);
}

TEST_F(History, ListStopsAtTheFirstMissingFile) {
  WriteFile(1, HistoryFileCapacity);
  WriteFile(2, HistoryFileCapacity);
  WriteFile(3, 1);
  ASSERT_EQ(ListHistoryFiles(FDir, "Dorvessa4").size(), 3u);
  // With file 2 gone, file 3 is no longer listed although it is still valid.
  std::filesystem::remove(File(2));
  const auto list = ListHistoryFiles(FDir, "Dorvessa4");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Caption, "File I0001 " + list[0].Date);
  // The append fills the gap at number 2 rather than extending file 3.
  EXPECT_EQ(AppendHistory(FDir, "Dorvessa4", Record(), Morning).FileNumber, 2);
}

TEST_F(History, RefusedWriteGivesTheMessage) {
  std::ofstream(Path("plain")) << "x";
  // The folder passed is a regular file, so no History folder can be made below it.
  const THistoryAppend result = AppendHistory(Path("plain"), "Dorvessa4", Record(), Morning);
  EXPECT_FALSE(result.Outcome.Ok);
  EXPECT_EQ(result.Outcome.Message.Parts[0].Word, TRecordsWord::CantSaveHistory);
}

}  // namespace
}  // namespace dorvessa

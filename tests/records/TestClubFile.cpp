#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "RecordsTestDir.h"
#include "UClubFile.h"
#include "UClubRows.h"
#include "UClubSeed.h"
#include "UClubTable.h"
#include "URecordFiles.h"
#include "URecordText.h"

namespace dorvessa {
namespace {

class ClubFile : public test::TRecordsDirTest {
 protected:
  // Goes through the atomic writer so the file holds exactly the joined lines, and returns the
  // path so the caller can build a TClubFile on it.
  std::string WriteClub(const TClubLines& lines, const std::string& name = "Dorvessa4.clb") {
    const std::string path = Path(name);
    EXPECT_TRUE(WriteFileAtomic(path, JoinLines(lines)));
    return path;
  }
};

TEST(ClubSeed, InitialFilesPassTheCheck) {
  // Both the local seed and the network seed must pass the same rules.
  for (const bool network : {false, true}) {
    const TClubLines lines = InitialClubLines(network);
    EXPECT_TRUE(IsSealedClub(lines));
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(lines[i], EmptyMemberRow);
    // Rows 6-15 are the cycle table: each has a numeric score in columns 21-26, a non-space first
    // byte and a score no higher than the row above.
    for (std::size_t i = 5; i < 15; ++i) {
      EXPECT_TRUE(ParseDecimal(Columns(lines[i], 21, 26)).has_value()) << lines[i];
      EXPECT_NE(lines[i][0], ' ');
      if (i > 5) {
        EXPECT_LE(BestCycleScore(lines[i]), BestCycleScore(lines[i - 1]));
      }
    }
    EXPECT_NE(Columns(lines[16], 7, 9), ReservedEditionLabel);
    // StartUpChecks shows that a '1' here is reported as RussianLanguage, so the seed is not
    // flagged.
    EXPECT_EQ(lines[16][0], '0');
  }
}

TEST(ClubSeed, SumsOfLine17) {
  // Each sum over the 583 bytes of lines 1-16, as six digits in columns 11-28.
  const TClubLines lines = InitialClubLines(false);
  std::string body;
  for (std::size_t i = 0; i < 16; ++i) body += lines[i];
  ASSERT_EQ(body.size(), 583u);
  // s1 adds every byte, s2 the bytes at even 1-based positions, s3 those at positions divisible by
  // three. For positions 1-6, s2 takes 2, 4 and 6, and s3 takes 3 and 6.
  int64_t s1 = 0, s2 = 0, s3 = 0;
  for (std::size_t i = 0; i < body.size(); ++i) {
    // Bytes are read as unsigned, so high cp1251 bytes add 128-255 instead of a negative value.
    const int b = static_cast<unsigned char>(body[i]);
    s1 += b;
    s2 += (i + 1) % 2 == 0 ? b : 0;
    s3 += (i + 1) % 3 == 0 ? b : 0;
  }
  // substr(10) starts at column 11, and three six-digit fields give the 18 characters of columns
  // 11-28.
  EXPECT_EQ(lines[16].substr(10), ZeroPadded(s1, 6) + ZeroPadded(s2, 6) + ZeroPadded(s3, 6));
}

TEST(ClubFileCheck, AnyChangedByteOfLines1To16FailsTheSums) {
  const TClubLines good = InitialClubLines(false);
  for (std::size_t line = 0; line < 16; ++line) {
    // Every seventh byte of every line is tried. Swapping 'A' and 'B' guarantees the byte really
    // changes, so at least s1 must differ.
    for (std::size_t col = 0; col < good[line].size(); col += 7) {
      TClubLines bad = good;
      bad[line][col] = bad[line][col] == 'A' ? 'B' : 'A';
      EXPECT_FALSE(IsSealedClub(bad)) << line << "," << col;
    }
  }
}

TEST(ClubFileCheck, MarksAndSumFields) {
  const TClubLines good = InitialClubLines(false);
  // Resealing recomputes the sums after the edit, so only the checks outside the sums can still
  // fail.
  auto resealed = [&](std::size_t line, std::size_t col, char c) {
    TClubLines l = good;
    l[line][col] = c;
    SealClubLines(l);
    return IsSealedClub(l);
  };
  EXPECT_FALSE(resealed(15, 0, '\xA9'));
  EXPECT_FALSE(resealed(15, 1, '{'));
  EXPECT_TRUE(resealed(15, 5, 'x'));  // the rest of line 16 is carried unchanged
  TClubLines l = good;
  l[16][12] = 'x';  // a sum that does not convert
  EXPECT_FALSE(IsSealedClub(l));
  l = good;
  // One extra byte on a member row breaks the fixed row width that HasClubStructure requires.
  l[3] += " ";
  EXPECT_FALSE(HasClubStructure(l));
}

TEST_F(ClubFile, StartUpChecks) {
  TClubLines lines = InitialClubLines(false);
  // Setting the flag byte that CheckClubFileStructure reports as RussianLanguage.
  lines[16][0] = '1';
  SealClubLines(lines);
  const std::string path = WriteClub(lines);
  const TClubStructureCheck structure = CheckClubFileStructure(path);
  EXPECT_TRUE(structure.Exists);
  EXPECT_FALSE(structure.StructureWrong);
  EXPECT_TRUE(structure.RussianLanguage);
  TClubFile file{path};
  // With messages asked for and no earlier structure fault, a sealed file that can be written
  // gives no message and marks the TClubFile as Writable.
  const TClubCheck check = CheckClubFile(file, true, false);
  EXPECT_TRUE(check.Usable);
  EXPECT_TRUE(check.Message.Empty());
  EXPECT_TRUE(file.Writable);
  EXPECT_EQ(check.EditionLabel, EditionLabel);
}

TEST_F(ClubFile, MissingAndCorruptFilesGiveTheirMessages) {
  TClubFile missing{Path("Dorvessa4.net")};
  const TClubCheck m = CheckClubFile(missing, true, false);
  EXPECT_FALSE(m.Usable);
  EXPECT_TRUE(m.Missing);
  // The message is the word, an opening quote, the path and a closing quote with an exclamation
  // mark, so the path can be shown without text conversion.
  ASSERT_EQ(m.Message.Parts.size(), 4u);
  EXPECT_EQ(m.Message.Parts[0].Word, TRecordsWord::CantFindFile);
  EXPECT_EQ(m.Message.Parts[1].Literal, " \"");
  EXPECT_TRUE(m.Message.Parts[2].IsPath);  // the file system's name, not cp1251 text
  EXPECT_EQ(m.Message.Parts[2].Literal, missing.Path);
  EXPECT_EQ(m.Message.Parts[3].Literal, "\"!");

  TClubLines lines = InitialClubLines(false);
  lines[6][0] = 'X';  // a name changed in a text editor
  TClubFile corrupt{WriteClub(lines)};
  const TClubCheck c = CheckClubFile(corrupt, true, false);
  EXPECT_FALSE(c.Usable);
  EXPECT_TRUE(c.Corrupt);
  EXPECT_EQ(c.Message.Parts[0].Word, TRecordsWord::IncorrectFile);
  // With the second argument false, the same corrupt file gives no message.
  EXPECT_TRUE(CheckClubFile(corrupt, false, false).Message.Empty());

  TClubFile wrong{WriteClub(InitialClubLines(false), "other.clb")};
  EXPECT_TRUE(CheckClubFile(wrong, true, true).Corrupt);  // structure found wrong before
  // A one-line file fails at the structure stage, before any sum is read.
  std::ofstream(Path("short.clb")) << "one line\r\n";
  EXPECT_TRUE(CheckClubFileStructure(Path("short.clb")).StructureWrong);
}

TEST_F(ClubFile, ReadOnlyFileWarnsAndIsNeverWritten) {
  const std::string path = WriteClub(InitialClubLines(false));
  // The file becomes read-only while its folder stays writable; TearDown restores owner rights
  // before removing the folder.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  const std::string before = *ReadFileBytes(path);
  TClubFile file{path};
  const TClubCheck check = CheckClubFile(file, true, false);
  // The file stays usable but not Writable, and the seven-part message is a warning rather than an
  // error.
  EXPECT_TRUE(check.Usable);
  EXPECT_FALSE(file.Writable);
  EXPECT_FALSE(check.Message.IsError);
  ASSERT_EQ(check.Message.Parts.size(), 7u);
  EXPECT_EQ(check.Message.Parts[0].Word, TRecordsWord::TheFile);
  EXPECT_TRUE(check.Message.Parts[2].IsPath);
  EXPECT_EQ(check.Message.Parts[4].Word, TRecordsWord::HasIncorrectAttributes);
  EXPECT_EQ(check.Message.Parts[6].Word, TRecordsWord::ProgramWillBeIncorrect);

  TClubLines changed = InitialClubLines(false);
  changed[0] = BuildMemberRow("Eve", 1.0, 3, 3, EncodePassword(""));
  // Because Writable is false, the write is skipped quietly and the bytes on disk stay as they
  // were.
  const TWriteOutcome outcome = WriteClubFile(file, changed);
  EXPECT_TRUE(outcome.Skipped);
  EXPECT_TRUE(outcome.Message.Empty());
  EXPECT_EQ(ReadFileBytes(path), before);
}

TEST_F(ClubFile, WriteSealsAndRefusedWriteKeepsOldFile) {
  TClubFile file{WriteClub(InitialClubLines(false))};
  TClubLines changed = InitialClubLines(false);
  changed[0] = BuildMemberRow("Eve", 1.0, 3, 3, EncodePassword("pw"));
  ASSERT_TRUE(WriteClubFile(file, changed).Ok);
  EXPECT_TRUE(IsSealedClub(*ReadClubFile(file.Path)));
  // The password comes back padded with spaces to five characters: two letters and three spaces.
  EXPECT_EQ(DecodePassword(1, file.Path), "pw   ");

  // A name with a line break keeps the file at 17 lines.
  changed[1] = BuildMemberRow("Li\r\nne", 1.0, 3, 3, EncodePassword(""));
  ASSERT_TRUE(WriteClubFile(file, changed).Ok);
  EXPECT_TRUE(IsSealedClub(*ReadClubFile(file.Path)));
  // Each of the CR and LF bytes becomes a space, so the name keeps its width and the file keeps
  // its line count.
  EXPECT_EQ((*ReadClubFile(file.Path))[1].substr(0, 6), "Li  ne");

  std::ofstream(Path("plain")) << "x";
  // A path below a regular file cannot be created, so the write fails and reports DiskWriteError.
  const TWriteOutcome refused = WriteClubFile(TClubFile{Path("plain/Dorvessa4.clb")}, changed);
  EXPECT_FALSE(refused.Ok);
  EXPECT_EQ(refused.Message.Parts[0].Word, TRecordsWord::DiskWriteError);
}

TEST(ClubPassword, Coding) {
  // Each password byte is stored as the decimal of byte plus PasswordOffset, and an empty password
  // is five coded spaces.
  const std::string spaces = std::to_string(' ' + PasswordOffset);
  EXPECT_EQ(EncodePassword(""), spaces + spaces + spaces + spaces + spaces);
  EXPECT_EQ(EncodePassword("ab").substr(0, 6),
            std::to_string('a' + PasswordOffset) + std::to_string('b' + PasswordOffset));
  // Two codes take six characters, so each code is three digits; five codes make 15 characters,
  // and bytes past the fifth are dropped.
  EXPECT_EQ(EncodePassword("abcdefg").size(), 15u);
  const std::string bytes("\x00\xFF\xE9z~", 5);
  // The round trip of 0x00 and 0xFF shows that every byte value has its own three-digit code.
  EXPECT_EQ(DecodePasswordColumn(EncodePassword(bytes)), bytes);
  // A column that is not all digits, one with a code that does not decode, or one shorter than 15
  // characters gives no value.
  EXPECT_FALSE(DecodePasswordColumn("###############").has_value());
  EXPECT_FALSE(DecodePasswordColumn("100317317317317").has_value());
  EXPECT_FALSE(DecodePasswordColumn("317").has_value());
}

TEST(ClubTable, Captions) {
  TClubLines lines = InitialClubLines(false);
  lines[0] = BuildMemberRow("Eve", 1.5, 43, 12, EncodePassword(""));
  // A width function that always returns 0 means no caption is ever cut here.
  const auto wide = [](std::string_view) { return 0; };
  const TClubTable score = BuildClubTable(lines, ClubColumnScore, wide);
  EXPECT_EQ(score.Header, TRecordsWord::ClubHeaderScore);
  // The score view shows 3 for 43 deals (two whole 20-deal cycles plus 3) and then the cycle score
  // 12.
  EXPECT_EQ(score.MemberCaptions[0],
            "Eve" + std::string(23, ' ') + "3" + std::string(8, ' ') + "12");
  // Empty member rows show their '#' fields as they stand.
  EXPECT_EQ(score.MemberCaptions[1], "####################    ###    ######");
  EXPECT_EQ(score.PanelCaptions[0], "Aurora" + std::string(20, ' ') + "96");
  const TClubTable rating = BuildClubTable(lines, ClubColumnRating, wide);
  EXPECT_EQ(rating.Header, TRecordsWord::ClubHeaderRating);
  // The rating view shows all 43 deals and the rating with two decimals and a comma.
  EXPECT_EQ(rating.MemberCaptions[0],
            "Eve" + std::string(24, ' ') + "43" + std::string(4, ' ') + "1,50");
  EXPECT_EQ(rating.MemberCaptions[1], "####################  #######  ######");
  EXPECT_EQ(AccountCaption("Neo", ClubColumnRating, 4, 120, 9, 2.6),
            "Neo" + std::string(23, ' ') + "120" + std::string(7, ' ') + "3");
  // The ten cycle rows become places 1-10, each with a 20-character name and a six-character
  // score.
  const auto champions = ReadChampions(lines);
  ASSERT_EQ(champions.size(), 10u);
  EXPECT_EQ(champions[9].Place, 10);
  EXPECT_EQ(champions[9].Name, PadRight("Jasmin", 20));
  EXPECT_EQ(champions[9].Score, "     0");
  // Garbage lines give captions of their bytes, never a fault.
  const TClubTable junk = BuildClubTable({"x", ""}, ClubColumnRating, wide);
  EXPECT_EQ(junk.MemberCaptions[0].substr(0, 20), PadRight("x", 20));
}

TEST(ClubTable, FitCaptionCutsTheName) {
  const auto perChar = [](std::string_view t) { return static_cast<int>(t.size()) * 10; };
  // 36 characters are 360 pixels: fits below 361 untouched.
  const std::string fits = std::string(20, 'N') + std::string(16, ' ');
  EXPECT_EQ(FitCaption(fits, 361, perChar), fits);
  // 38 characters: two name characters go, and the three before the cut become "...".
  const std::string name = "ABCDEFGHIJKLMNOPQRST";
  // 38 characters must lose 2 to reach 36, which leaves 18 name characters; the last three of
  // those, PQR, become "...".
  EXPECT_EQ(FitCaption(name + std::string(18, '-'), 361, perChar),
            "ABCDEFGHIJKLMNO..." + std::string(18, '-'));
  // Only trailing spaces removed: no dots.
  EXPECT_EQ(FitCaption("Bob" + std::string(17, ' ') + std::string(18, '-'), 361, perChar),
            "Bob" + std::string(15, ' ') + std::string(18, '-'));
  // A caption that never fits loses at most the 20 name characters.
  EXPECT_EQ(FitCaption(name + "xyz", 1, perChar), "xyz");
}

}  // namespace
}  // namespace dorvessa

// The word tables as data: every row complete in ten languages and well formed, translations
// present, joined texts keeping their blanks, the language list, and the look-up.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "UWords.h"
#include "UWordsRows.h"

namespace dorvessa {
namespace {

// Number of characters of a UTF-8 text, or -1 when it is not valid UTF-8.
int Utf8Length(std::string_view text) {
  // Reads the sequence length from the lead byte: below 0x80 is one byte, 110xxxxx two, 1110xxxx
  // three and 11110xxx four. Any other lead byte, a sequence running past the end, or a following
  // byte not of the form 10xxxxxx gives -1. For example, a two-byte Cyrillic letter followed by
  // 'a' counts 2.
  int count = 0;
  // count grows in the loop's increment step, once per character, after i has moved past that
  // character's bytes.
  for (size_t i = 0; i < text.size(); ++count) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t size = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 0;
    if (size == 0 || i + size > text.size()) return -1;
    for (size_t k = 1; k < size; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return -1;
    i += size;
  }
  return count;
}

// Builds the label shown in failure messages: the row's name, then its table and index in
// parentheses.
std::string RowLabel(const TWordEntry& entry) {
  return std::string(entry.FName) + " (" + std::string(TableName(entry.FRow.FTable)) + " " +
         std::to_string(entry.FRow.FIndex) + ")";
}

// Four rules per row: names are unique; a row outside the Single table has an index below its
// table's size; rows are sorted strictly by table and then index; and each of the LanguageCount
// texts is non-empty, valid UTF-8.
TEST(Words, EveryRowHasTenValidTextsInsideItsTable) {
  std::set<std::string> names;
  const auto rows = AllRows();
  ASSERT_FALSE(rows.empty());
  for (size_t i = 0; i < rows.size(); ++i) {
    const TWordEntry& entry = rows[i];
    SCOPED_TRACE(RowLabel(entry));
    EXPECT_TRUE(names.insert(entry.FName).second) << "name used twice";
    if (entry.FRow.FTable != TWordTable::Single) {
      EXPECT_LT(entry.FRow.FIndex, TableSize(entry.FRow.FTable));
    }
    // The strict comparison also fails two rows that share both table and index.
    if (i > 0) {  // the look-up relies on this order
      const TWordRow before = rows[i - 1].FRow;
      EXPECT_TRUE(before.FTable < entry.FRow.FTable ||
                  (before.FTable == entry.FRow.FTable && before.FIndex < entry.FRow.FIndex));
    }
    for (int language = 0; language < LanguageCount; ++language) {
      const std::string_view text = entry.FText[language];
      EXPECT_FALSE(text.empty()) << "language " << language;
      // A non-empty valid text has a length of at least 1, so this fails only when Utf8Length
      // returns -1.
      EXPECT_GE(Utf8Length(text), 1) << "language " << language << " is not UTF-8";
    }
  }
}

// Cells that may equal the English one: names, codes and words that are the same in that
// language. Anything else equal to the English text is an untranslated cell.
const std::map<std::string, std::set<int>> SameAsEnglishAllowed{
    {"AboutVersion", {2, 3}},
    {"Account", {6}},
    {"BgCasino", {2, 3, 4}},
    {"BgOrnament", {2, 7}},
    {"Chat", {2, 3, 4, 6, 7}},
    {"ColourOrange", {2, 3}},
    {"ColourViolet", {3}},
    {"ColumnDate", {3}},
    {"ColumnType", {3}},
    {"ContinentAfrica", {6}},
    {"ContinentAsia", {4, 6}},
    {"ContinentEurope", {3}},
    {"ContinentOceania", {6}},
    {"Conventions", {3}},
    {"DeckBaronesse", {2}},
    {"DeckCorona", {2, 3, 4, 6, 7}},
    {"DeckMaya", {2, 3, 4, 6}},
    {"DeckMedieval1", {4}},
    {"DeckMedieval2", {4}},
    {"DeckModern", {2}},
    {"DeckPastel", {3, 4}},
    {"DeckRoyal", {3}},
    {"DeckSatin", {2, 3}},
    {"DeckZigzag", {3, 4, 6}},
    {"GroupEng", {2}},
    {"GroupFra", {3}},
    {"GroupPra", {2}},
    {"GroupRus", {6}},
    {"GroupUsa", {2, 6, 7}},
    {"KindLocal", {3, 4}},
    {"LabelContinent", {3}},
    {"LabelEMail", {7}},
    {"LabelNick", {6}},
    {"LabelPassword", {6}},
    {"LeaderCard", {3, 6}},
    {"Likes", {2}},
    {"Mode", {3}},
    {"Month11", {2}},
    {"Month4", {2}},
    {"Month8", {2}},
    {"Month9", {2}},
    {"MrX", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"NoButton", {4, 6}},
    {"Options", {3}},
    {"Qels", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"Radio", {2, 3, 4, 6}},
    {"RadioCountryArmenia", {4, 6}},
    {"RadioCountryAustralia", {4, 6}},
    {"RadioCountryBelarus", {2}},
    {"RadioCountryCanada", {3, 6}},
    {"RadioCountryChina", {2, 4}},
    {"RadioCountryEstonia", {4, 6}},
    {"RadioCountryFrance", {3}},
    {"RadioCountryGeorgia", {4, 6}},
    {"RadioCountryGermany", {2}},
    {"RadioCountryIndia", {4, 6}},
    {"RadioCountryJapan", {2}},
    {"RadioCountryKazakhstan", {3}},
    {"RadioCountryUkraine", {2, 3}},
    {"RadioCountryUsa", {2, 6, 7}},
    {"RadioCountryUzbekistan", {6}},
    {"Score", {3}},
    {"ServerClient", {2, 6}},
    {"ServerWord", {2, 6, 7}},
    {"TabDesign", {2}},
    {"TabGeneral", {4}},
    {"TableWord", {3}},
    {"Top10", {2, 3, 4, 6, 7}},
    {"ZodiacAries", {4}},
    {"ZodiacCancer", {3}},
    {"ZodiacLeo", {4}},
    {"ZodiacLibra", {4}},
    {"ZodiacVirgo", {4}},
};

// Every language from 1 upward is compared with English. An equal text passes only when the row's
// name is in SameAsEnglishAllowed with that language listed; for example, Chat may equal English
// in language 2 but not in language 1.
TEST(Words, OtherLanguagesDifferFromEnglishUnlessAllowed) {
  for (const TWordEntry& entry : AllRows()) {
    const std::string english = entry.FText[LanguageEnglish];
    const auto allowed = SameAsEnglishAllowed.find(entry.FName);
    for (int language = 1; language < LanguageCount; ++language) {
      if (english != entry.FText[language]) continue;
      const bool ok = allowed != SameAsEnglishAllowed.end() && allowed->second.count(language);
      EXPECT_TRUE(ok) << RowLabel(entry) << " is English in language " << language;
    }
  }
}

// A full-width colon is accepted in place of a trailing blank as the separator before an attached
// value.
bool EndsWithBlankOrWideColon(std::string_view text) {
  return text.ends_with(' ') || text.ends_with("：");
}

// Texts joined to names or numbers keep their separating blanks in every language, and a text
// has the same number of lines in every language.
TEST(Words, JoinedTextsKeepTheirBlanksAndLines) {
  // Only blanks present at the ends of the English text set requirements; a translation may add
  // blanks of its own. YearsWord is exempt from the leading-blank rule. Every language must split
  // into as many lines as English.
  for (const TWordEntry& entry : AllRows()) {
    const std::string_view english = entry.FText[LanguageEnglish];
    const bool attachesAfterNumber = entry.FName == std::string_view("YearsWord");
    for (int language = 1; language < LanguageCount; ++language) {
      const std::string_view text = entry.FText[language];
      SCOPED_TRACE(RowLabel(entry) + " language " + std::to_string(language));
      if (english.ends_with(' ')) {
        EXPECT_TRUE(EndsWithBlankOrWideColon(text));
      }
      if (english.starts_with(' ') && !attachesAfterNumber) {
        EXPECT_TRUE(text.starts_with(' '));
      }
      EXPECT_EQ(SplitTextLines(text).size(), SplitTextLines(english).size());
    }
  }
}

// Languages 5, 8 and 9 are not in the name list, and 2, 5, 8 and 9 are not in the title list.
// Every language's title must still be at most 10 characters, counted as UTF-8 characters rather
// than bytes.
TEST(Words, SingleRowsOfTheTitleAndCaption) {
  const std::vector<std::pair<int, const char*>> names{
      {0, "Dorvessa-Quartet"}, {1, "Дорвесса-Квартет"}, {2, "Dorvessa-Quartett"},
      {3, "Velmo-Quatuor"},    {4, "Velmo-Cuarteto"},   {6, "Velmo-Quartetto"},
      {7, "Velmo-Kvartet"}};
  for (const auto& [language, name] : names)
    EXPECT_EQ(Text(Words::GameName, language), name) << "language " << language;
  const std::vector<std::pair<int, const char*>> titles{{0, "DORVESSA4"}, {1, "ДОРВЕССА-4"},
                                                        {3, "VELMO-4"},   {4, "VELMO-4"},
                                                        {6, "VELMO-4"},   {7, "VELMO-4"}};
  for (const auto& [language, title] : titles)
    EXPECT_EQ(Text(Words::TitleWord, language), title) << "language " << language;
  for (int language = 0; language < LanguageCount; ++language)
    EXPECT_LE(Utf8Length(Text(Words::TitleWord, language)), 10) << "language " << language;
  EXPECT_EQ(Text(Words::MrX, LanguageEnglish), "Mr.X");
  EXPECT_EQ(Text(Words::Refill, LanguageEnglish), "Refill");
  EXPECT_EQ(Text(Words::Qels, LanguageEnglish), "Qels");
  EXPECT_EQ(Text(Words::Month1, LanguageEnglish), "January");
  EXPECT_EQ(Text(Words::Month12, LanguageRussian), "Декабрь");
}

// Languages 8 and 9 use the English picture suffix but their own voice suffix. Indexes outside
// 0..9, such as 10 and -1, get the English entry.
TEST(Words, LanguageListAndSuffixes) {
  struct TCase {
    int FLanguage;
    const char* FNative;
    const char* FPicture;
    const char* FVoice;
    const char* FFlag;
  };
  const std::vector<TCase> cases{
      {0, "English", "Eng", "Eng", "FlagOEng"},  {1, "Русский", "Rus", "Rus", "FlagORus"},
      {2, "Deutsche", "Deu", "Deu", "FlagODeu"}, {3, "Français", "Fra", "Fra", "FlagOFra"},
      {4, "Español", "Spa", "Spa", "FlagOSpa"},  {5, "中文", "Chi", "Chi", "FlagOChi"},
      {6, "Italiano", "Ita", "Ita", "FlagOIta"}, {7, "Čeština", "Cze", "Cze", "FlagOCze"},
      {8, "日本", "Eng", "Jap", "FlagOJap"},     {9, "한국인", "Eng", "Kor", "FlagOKor"}};
  for (const TCase& c : cases) {
    const TLanguageInfo& info = LanguageInfo(c.FLanguage);
    EXPECT_STREQ(info.FNativeName, c.FNative);
    EXPECT_STREQ(info.FPictureSuffix, c.FPicture);
    EXPECT_STREQ(info.FVoiceSuffix, c.FVoice);
    EXPECT_STREQ(info.FFlag, c.FFlag);
  }
  EXPECT_STREQ(LanguageInfo(10).FPictureSuffix, "Eng");
  EXPECT_STREQ(LanguageInfo(-1).FFlag, "FlagOEng");
}

// The current language is global state shared with other tests, so the test ends on English.
// SetLanguage(13) is ignored and Russian stays current, and Text with language 42 falls back to
// English.
TEST(Words, TextFollowsTheCurrentLanguage) {
  SetLanguage(LanguageRussian);
  EXPECT_EQ(Text(Words::Game), "Кон");
  SetLanguage(13);  // out of range: ignored
  EXPECT_EQ(Language(), LanguageRussian);
  SetLanguage(LanguageKorean);
  EXPECT_EQ(Text(Words::Take), Text(Words::Take, LanguageKorean));
  EXPECT_NE(Text(Words::Take), Text(Words::Take, LanguageEnglish));
  SetLanguage(LanguageEnglish);
  EXPECT_EQ(Text(Words::Game), "Game");
  EXPECT_EQ(Text(Words::Game, 42), "Game");
}

// An index past a table's size and index 999 in Single are not rows; Text returns an empty string
// for them instead of failing.
TEST(Words, UnknownRowGivesAnEmptyText) {
  for (const TWordRow row : {TWordRow{TWordTable::A7, 20}, TWordRow{TWordTable::B13, 18},
                             TWordRow{TWordTable::A1, 500}, TWordRow{TWordTable::Single, 999}}) {
    EXPECT_FALSE(HasRow(row));
    EXPECT_EQ(Text(row), "");
  }
}

// Lines split at LF followed by CR, and a lone LF also splits, but a lone CR does not. An empty
// text gives one empty line, and a trailing break adds a final empty line, so two breaks give
// three empty lines.
TEST(Words, SplitLinesAtLineFeedCarriageReturn) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
      {"", {""}},
      {"one line", {"one line"}},
      {std::string("Excuse!").append(LineBreak).append("The help is missing."),
       {"Excuse!", "The help is missing."}},
      {"a\n\rb\n\rc", {"a", "b", "c"}},
      {"ends with a break\n\r", {"ends with a break", ""}},
      {"bare\nfeed", {"bare", "feed"}},
      {"\n\r\n\r", {"", "", ""}},
      {"keeps a lone \r inside", {"keeps a lone \r inside"}}};
  for (const auto& [text, lines] : cases) EXPECT_EQ(SplitTextLines(text), lines) << text;
}

}  // namespace
}  // namespace dorvessa

// The help: which page a language opens, when the excuse box comes first, and that the
// shipped pages are complete and link each other.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <QByteArray>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "UHelp.h"
#include "UWords.h"
#include "UWordsRows.h"

namespace dorvessa {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& p) {
  std::ofstream(p) << "<html></html>";
}

TEST(HelpTest, PageOfTheLanguageElseTheContents) {
  QTemporaryDir tmp;
  const fs::path dir = tmp.path().toStdString();
  EXPECT_TRUE(HelpPageFor(dir, 1).empty());
  Touch(dir / "index.html");
  EXPECT_EQ(HelpPageFor(dir, 1), dir / "index.html");
  Touch(dir / "ru.html");
  EXPECT_EQ(HelpPageFor(dir, 1), dir / "ru.html");
  EXPECT_EQ(HelpPageFor(dir, 2), dir / "index.html");
  EXPECT_EQ(HelpPageFor(dir, 42), dir / "index.html");  // an unknown language: English, absent
}

TEST(HelpTest, ExcuseOnlyForEnglishWithoutAnEnglishPage) {
  QTemporaryDir tmp;
  const fs::path dir = tmp.path().toStdString();
  Touch(dir / "index.html");
  EXPECT_TRUE(HelpNeedsExcuse(dir, 0));
  EXPECT_FALSE(HelpNeedsExcuse(dir, 1));
  Touch(dir / "en.html");
  EXPECT_FALSE(HelpNeedsExcuse(dir, 0));
}

std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(HelpTest, ShippedPagesExistAndTheirLinksResolve) {
  const fs::path dir = DORVESSA_SOURCE_HELP;
  for (const char* page : {"index.html", "en.html", "ru.html"})
    ASSERT_TRUE(fs::is_regular_file(dir / page)) << page;
  const std::regex href(R"(href="([^"#:]+)(#[^"]*)?")");
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".html") continue;
    const std::string text = Read(entry.path());
    EXPECT_NE(text.find("<meta charset=\"utf-8\">"), std::string::npos) << entry.path();
    for (auto it = std::sregex_iterator(text.begin(), text.end(), href);
         it != std::sregex_iterator(); ++it) {
      const std::string target = (*it)[1].str();
      EXPECT_TRUE(fs::exists(dir / target)) << entry.path() << " links " << target;
      const std::string anchor = (*it)[2].str();
      if (!anchor.empty()) {
        const std::string id = "id=\"" + anchor.substr(1) + "\"";
        EXPECT_NE(Read(dir / target).find(id), std::string::npos)
            << entry.path() << " links " << target << anchor;
      }
    }
  }
  // The contents page names every written language.
  const std::string index = Read(dir / "index.html");
  EXPECT_NE(index.find("href=\"en.html\""), std::string::npos);
  EXPECT_NE(index.find("href=\"ru.html\""), std::string::npos);
}

// The ids a page's sections carry: the anchors of its contents list and of the other pages.
std::set<std::string> SectionIds(const std::string& text) {
  static const std::regex id(R"re(id="([^"]+)")re");
  std::set<std::string> ids;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), id); it != std::sregex_iterator();
       ++it)
    ids.insert((*it)[1].str());
  return ids;
}

// The text with every run of blanks and line breaks made one space, as a browser shows it.
std::string CollapseBlanks(const std::string& text) {
  static const std::regex blanks(R"(\s+)");
  return std::regex_replace(text, blanks, " ");
}

bool IsUtf8(const std::string& text) {
  QStringDecoder decode(QStringDecoder::Utf8);
  const QString decoded = decode(QByteArray::fromStdString(text));
  return !decode.hasError() && !decoded.contains(QChar::ReplacementCharacter);
}

// Every interface language opens its own page: UTF-8 marked with that language, reached from
// the contents page and leading back to it, with the sections of the English page, and naming
// the game, its buttons, menu items and options with the very words the interface shows.
TEST(HelpTest, EveryInterfaceLanguageHasAFaithfulPage) {
  struct TCase {
    int FLanguage;
    const char* FCode;
  };
  static const TCase cases[] = {{0, "en"}, {1, "ru"}, {2, "de"}, {3, "fr"}, {4, "es"},
                                {5, "zh"}, {6, "it"}, {7, "cs"}, {8, "ja"}, {9, "ko"}};
  static const TWordRow namedInHelp[] = {
      Words::Take,         Words::NoMove,    Words::NextGame,       Words::ExitToMenu,
      Words::GeneralScore, Words::NewPlayer, Words::TopTen,         Words::History,
      Words::Options,      Words::Mode,      Words::ToChangeAName,  Words::Speed,
      Words::Help,         Words::About,     Words::OptMultiplayer, Words::FiguresHasPoints};
  const fs::path dir = DORVESSA_SOURCE_HELP;
  const std::string index = Read(dir / "index.html");
  const std::set<std::string> englishIds = SectionIds(Read(dir / "en.html"));
  ASSERT_FALSE(englishIds.empty());
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.FCode);
    EXPECT_EQ(HelpLanguageCode(c.FLanguage), c.FCode);
    const fs::path own = dir / (std::string(c.FCode) + ".html");
    ASSERT_EQ(HelpPageFor(dir, c.FLanguage), own);
    const std::string text = Read(own);
    EXPECT_TRUE(IsUtf8(text));
    EXPECT_NE(text.find("<html lang=\"" + std::string(c.FCode) + "\">"), std::string::npos);
    EXPECT_NE(text.find("href=\"index.html\""), std::string::npos);
    EXPECT_NE(index.find("href=\"" + own.filename().string() + "\""), std::string::npos);
    EXPECT_EQ(SectionIds(text), englishIds);
    const std::string shown = CollapseBlanks(text);
    EXPECT_NE(shown.find("<h1>" + Text(Words::GameName, c.FLanguage) + "</h1>"), std::string::npos);
    for (const TWordRow row : namedInHelp) {
      const std::string word = Text(row, c.FLanguage);
      EXPECT_NE(shown.find("<em>" + word + "</em>"), std::string::npos) << word;
    }
  }
}

}  // namespace
}  // namespace dorvessa

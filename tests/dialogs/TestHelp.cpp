// The help: which page a language opens, when the excuse box comes first, and that the
// shipped pages are complete and link each other.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include <QTemporaryDir>

#include "UHelp.h"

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

}  // namespace
}  // namespace dorvessa

// The table of spoken card names: complete for every card and language, each card named
// differently, and every fault of the table's form reported.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "UCardPhrases.h"

namespace dorvessa {
namespace {

// Reads a whole file. A file that cannot be opened gives an empty string, which the first test
// then refuses.
std::string ReadText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CardPhrases, TheTableNamesEveryCardInEveryLanguage) {
  const std::string text = ReadText(DORVESSA_CARD_PHRASES);
  ASSERT_FALSE(text.empty());
  const TCardPhrases table = ReadCardPhrases(text);
  // Each problem the reader reports fails the test on its own, with its text.
  for (const std::string& p : table.Problems) ADD_FAILURE() << p;
  // Four suits of thirteen ranks.
  ASSERT_EQ(table.Phrases.size(), 52u);
  for (int l = 0; l < LanguageCount; ++l) {
    SCOPED_TRACE(LanguageInfo(l).FEnglishName);
    EXPECT_FALSE(table.Voices[static_cast<std::size_t>(l)].empty());
    std::set<std::string> said;
    // Within one language no two cards may share a phrase; the set catches the second card that
    // does.
    for (const auto& [card, texts] : table.Phrases) {
      EXPECT_TRUE(said.insert(texts[static_cast<std::size_t>(l)]).second)
          << card << " is said like another card: " << texts[static_cast<std::size_t>(l)];
    }
  }
  EXPECT_EQ(table.Phrases.at("Pi5A")[0], "ace of spades");
  EXPECT_EQ(table.Phrases.at("Pi5A")[1], "туз пик");
}

// Example: Row("Ch02", "Ch02-") gives Ch02, then Ch02-0 through Ch02-9 separated by tabs, then LF:
// one cell per language.
std::string Row(const std::string& first, const std::string& fill) {
  std::string row = first;
  for (int l = 0; l < LanguageCount; ++l) row += "\t" + fill + std::to_string(l);
  return row + "\n";
}

// A comment line, the voice row, and the card row, which names each column by its language's voice
// suffix in column order.
std::string Header() {
  std::string voice = "voice", card = "card";
  for (int l = 0; l < LanguageCount; ++l) {
    voice += "\tv" + std::to_string(l);
    card += std::string("\t") + LanguageInfo(l).FVoiceSuffix;
  }
  return "# comment\n" + voice + "\n" + card + "\n";
}

TEST(CardPhrases, ReportsEveryFaultOfTheTable) {
  std::string allCards;
  for (const char* suit : {"Ch", "Bu", "Kr", "Pi"}) {
    for (const char* rank :
         {"02", "03", "04", "05", "06", "07", "08", "09", "10", "2J", "3Q", "4K", "5A"}) {
      allCards += Row(std::string(suit) + rank, std::string(suit) + rank + "-");
    }
  }
  const std::string good = Header() + allCards;
  ASSERT_TRUE(ReadCardPhrases(good).Problems.empty());
  // Windows line ends read the same.
  std::string crlf;
  for (const char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_TRUE(ReadCardPhrases(crlf).Problems.empty());

  std::string withoutAce = good;
  // Pi5A is the last card written, so erasing from its row to the end removes that row alone.
  withoutAce.erase(withoutAce.find("Pi5A\t"));
  std::string emptyCell = good;
  // Column 4 is Spanish, so deleting Kr3Q-4 leaves that one cell empty.
  emptyCell.replace(emptyCell.find("Kr3Q-4"), 6, "");
  std::string swapped = good;
  // Exchanges the Russian and German suffixes in the card row, so column 1 no longer names
  // Russian.
  swapped.replace(swapped.find("\tRus\tDeu"), 8, "\tDeu\tRus");
  struct Case {
    const char* name;
    std::string text;
    const char* problem;
  };
  const Case cases[] = {
      {"a card missing", withoutAce, "no row for Pi5A"},
      {"an empty phrase", emptyCell, "nothing for Spanish"},
      {"a card twice", good + Row("Ch02", "x"), "Ch02 a second time"},
      {"an unknown card", good + Row("Ch11", "x"), "no card is named Ch11"},
      {"a column short", good + "Ch02\tone\ttwo\n", "3 columns instead of 11"},
      {"languages swapped", swapped, "is not Rus"},
      {"no voices", good.substr(good.find("card\t")), "no voice row"},
      {"nothing", "", "no row for Ch02"},
  };
  // Each broken table must give at least one problem that contains the expected words; other
  // problems may come with it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TCardPhrases table = ReadCardPhrases(c.text);
    bool found = false;
    for (const std::string& p : table.Problems) found |= p.find(c.problem) != std::string::npos;
    EXPECT_TRUE(found) << "expected: " << c.problem;
  }
}

}  // namespace
}  // namespace dorvessa

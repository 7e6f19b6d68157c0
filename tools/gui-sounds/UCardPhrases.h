#pragma once
// The table of spoken card names (cardnames.tsv beside the generator): for every card of the
// deck, by its asset name ("Pi5A"), the phrase that names it in each of the game's languages,
// and the espeak-ng voice that speaks each language. Lines starting with "#" are comments;
// columns are separated by one tab: a "voice" row, a "card" row with the languages' voice
// suffixes in the game's order, then one row a card.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "UWords.h"

namespace dorvessa {

using TLanguageTexts = std::array<std::string, LanguageCount>;

struct TCardPhrases {
  TLanguageTexts Voices;
  std::map<std::string, TLanguageTexts> Phrases;  // by card asset name
  // Everything wrong with the table, one line each; empty when every card has a phrase in
  // every language.
  std::vector<std::string> Problems;
};

TCardPhrases ReadCardPhrases(std::string_view text);

}  // namespace dorvessa

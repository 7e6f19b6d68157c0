#include "UDeckTable.h"

namespace dorvessa {

const std::vector<TDeckSource>& DeckSources() {
  // Slots follow the decks' names: Frankfurt for Dondorf's Frankfurt deck, French for the
  // Paris pattern, the skat slots for the skat decks. Narrow artwork sits in narrow slots
  // where the name fits; in a wide slot it is widened to the slot's card.
  static const std::vector<TDeckSource> sources = {
      {0, "svg-standard", "standard.svgz", {"heart", "diamond", "club", "spade"}},
      {2, "svg-oxygen-white", "oxygen-white.svgz", {}},
      {3, "svg-ancient-egyptians", "Ancient_Egyptians.svgz", {}},
      {4, "svg-nicu-ornamental", "ornamental.svgz", {}},
      {8, "svg-nicu-white", "white.svgz", {}},
      {9, "svg-dondorf", "dondorf.svgz", {"hl", "dl", "cl", "sl"}},
      {14, "svg-jolly-royal", "jolly-royal.svgz", {}},
      {20, "svg-oxygen", "oxygen.svgz", {}},
      {21, "svg-oxygen-air", "oxygen-air.svgz", {}},
      {24, "svg-penguins", "penguins.svgz", {"heart_lg", "diamond_lg", "club_lg", "spade_lg"}},
      {29, "svg-xskat-german", "german.svgz", {"heart", "bell", "acorn", "leaf"}},
      {30, "svg-xskat-french", "french.svgz", {}, TDeckLook::Tournament},
      {31, "svg-xskat-french", "french.svgz", {}},
      {40, "svg-gm-paris", "paris.svgz", {"hl", "dl", "cl", "sl"}},
      {46,
       "svg-tigullio-international",
       "tigullio-international.svgz",
       {"heart", "diamond", "club", "spade"}},
  };
  return sources;
}

std::string CardElement(int suit, int rank) {
  static constexpr std::array<const char*, 4> Suits = {"heart", "diamond", "club", "spade"};
  std::string r;
  switch (rank) {
    case 11:
      r = "jack";
      break;
    case 12:
      r = "queen";
      break;
    case 13:
      r = "king";
      break;
    case 14:
      r = "1";
      break;
    default:
      r = std::to_string(rank);
  }
  return r + "_" + Suits[static_cast<std::size_t>(suit - 1)];
}

}  // namespace dorvessa

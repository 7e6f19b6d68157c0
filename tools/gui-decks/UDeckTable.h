#pragma once
// Which SVG deck of Debian's card collection supplies the faces of which deck slot. A slot
// stores only the cards that carry its own code: the number cards, aces and suit symbols it
// borrows from another slot (DeckCodesOf) are stored by that slot, which must be filled too.

#include <array>
#include <string>
#include <vector>

namespace dorvessa {

// How a deck's artwork is turned into faces.
enum class TDeckLook {
  Plain,       // as drawn
  Tournament,  // the four-colour skat deck: diamonds yellow, spades green
};

struct TDeckSource {
  int CardSet = 0;     // 0 = the program's own deck
  std::string Folder;  // below the card deck folder, e.g. "svg-standard"
  std::string File;    // the .svgz inside it
  // SVG elements of the suit symbols (hearts, diamonds, clubs, spades); empty = drawn here.
  std::array<std::string, 4> SuitElements;
  TDeckLook Look = TDeckLook::Plain;
};

// The own deck (CardSet 0) first, then every library slot that is filled.
const std::vector<TDeckSource>& DeckSources();

// The SVG element of a card: "king_heart", "1_spade" (ace), "10_diamond"; suit 1..4 is
// hearts, diamonds, clubs, spades, rank 2..14 (11 jack .. 14 ace).
std::string CardElement(int suit, int rank);

}  // namespace dorvessa

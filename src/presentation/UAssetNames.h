#pragma once
// The names under which card faces, backs, suit symbols and table backgrounds are stored in
// the resource libraries, and which library holds them. Shared by the loader and by the asset
// build that writes the libraries, so both always agree.

#include <string>

#include "UCards.h"

namespace dorvessa {

inline constexpr int DeckCount = 47;       // CardSet 1..47; 0 = the program's own faces
inline constexpr int BackStyleCount = 12;  // DeckBack 1..12; 0 = the program's own backs
inline constexpr int BackgroundStyles = 10;
inline constexpr int BackgroundColours = 7;

// "Pi5A" for the ace of spades, "Ch10" for the ten of hearts; empty for no card.
std::string CardAssetName(TCard card);
// "Cher", "Bubi", "Kres", "Piki" for suit order 1..4.
std::string SuitSymbolName(int suit);

// The three-letter code of face style 0..47 (empty for 0 and out of range).
std::string DeckCode(int cardSet);
struct TDeckCodes {
  std::string Own;      // jacks, queens, kings
  std::string Numbers;  // 2..10
  std::string Aces;
  std::string Suits;  // suit symbols
};
TDeckCodes DeckCodesOf(int cardSet);
// Decks whose large pictures have the full card width.
bool DeckIsWide(int cardSet);
// "QelCards06A.dll", "QelCards06B.dll", "QelCards06C.dll", or "" for the program's own faces.
std::string FaceLibraryOf(int cardSet);

// Resource names; CardMode 1 is small (bitmaps), 0 and 2 large (PNG).
std::string CardFaceResourceName(TCard card, int cardSet, int cardMode);
std::string SuitSymbolResourceName(int suit, int cardSet, bool large);
// 7 backs, or 10 for styles 8..11.
int BackCount(int deckBack);
std::string BackStyleCode(int deckBack);
std::string BackResourceName(int picture, int deckBack, int cardMode, bool wideDeck);
// Is the library holding backs needed (else the program's own backs serve)?
bool BacksNeedLibrary(int deckBack, int cardMode, bool wideDeck);
// The back picture of a new game: the day of the week (1 = Monday .. 7 = Sunday), 7 with
// "Always one", and `random` (1..10) for the styles with ten backs.
int ChooseBackPictureFor(int dayOfWeek, bool deckAlwaysOne, int deckBack, int random);

// "Fon07OrB"; the own "FonG"/"FonGB" for style 2 colour 0; empty for style 0.
std::string BackgroundResourceName(int style, int colour, bool smallWindow);
// "QelBackG03.dll", or "" when the program's own background is used.
std::string BackgroundLibraryOf(int style, int colour);

}  // namespace dorvessa

/*
 * Maps the numeric asset settings to resource names and library file names. A card face is a suit
 * prefix and a rank code followed by a deck code, and some decks borrow their number, ace or suit
 * pictures from another deck's code. Backs, suit symbols, faces and backgrounds add a size suffix:
 * "B" for large, "U" for large backs of a narrow deck, nothing for small. Indices out of range
 * give empty strings rather than failing.
 */
#include "UAssetNames.h"

#include <array>

namespace dorvessa {

namespace {

constexpr std::array<const char*, 48> DeckCodes = {
    "",    "Med", "Mod", "Anc", "Bar", "Cel", "Cor", "Cro", "Eng", "Fra", "His", "Nat",
    "Old", "Par", "Roy", "Sha", "Big", "004", "Lon", "Cl2", "Hea", "Sea", "Rhi", "Me2",
    "Doo", "Boy", "Epi", "USR", "Pla", "SkN", "SkT", "SkF", "Bel", "Dia", "Kny", "Pas",
    "Rus", "Sla", "May", "Lub", "Fra", "Mus", "BS1", "BS2", "BS3", "Chi", "BIt", "Cze"};

constexpr std::array<const char*, 13> BackCodes = {"",    "Cl1", "Cl2", "Car", "Cro", "Che", "Dia",
                                                   "Kni", "Ani", "Flo", "Pla", "Oth", "Rus"};
constexpr std::array<const char*, 10> BackNames = {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th",
                                                   "Ob05Fr", "Ob06Su", "Ob07Su", "Ob08XX",
                                                   "Ob09XX", "Ob10XX"};
constexpr std::array<const char*, 7> ColourCodes = {"Gr", "Re", "Or", "Ye", "B1", "B2", "Fi"};

// Any index outside the table, negative included, gives "".
const char* At(const auto& table, int i) {
  return (i >= 0 && i < static_cast<int>(table.size())) ? table[static_cast<std::size_t>(i)] : "";
}

// One digit gets a leading zero: 7 gives "07", 12 gives "12".
std::string TwoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

std::string CardAssetName(TCard card) {
  // The suit changes fastest: n = 1 gives "Ch02", n = 6 gives prefix index 1 and rank index 1,
  // "Bu03", and n = 52 gives "Pi5A"; 0 means no card and gives "".
  const int n = NumberOfCard(card);
  if (n == 0) return {};
  static constexpr std::array<const char*, 4> Prefix = {"Ch", "Bu", "Kr", "Pi"};
  static constexpr std::array<const char*, 13> Rank = {"02", "03", "04", "05", "06", "07", "08",
                                                       "09", "10", "2J", "3Q", "4K", "5A"};
  return std::string(Prefix[static_cast<std::size_t>((n - 1) % 4)]) +
         Rank[static_cast<std::size_t>((n - 1) / 4)];
}

std::string SuitSymbolName(int suit) {
  static constexpr std::array<const char*, 5> Names = {"", "Cher", "Bubi", "Kres", "Piki"};
  return At(Names, suit);
}

std::string DeckCode(int cardSet) {
  return At(DeckCodes, cardSet);
}

TDeckCodes DeckCodesOf(int cardSet) {
  const std::string own = DeckCode(cardSet);
  TDeckCodes c{own, own, own, own};
  // Only the listed sets borrow; set 6, for example, keeps its own code for figures and aces but
  // takes number and suit pictures of "Mod".
  switch (cardSet) {
    case 6:
      c.Numbers = c.Suits = "Mod";
      break;
    case 7:
    case 10:
    case 13:
      c.Numbers = c.Aces = c.Suits = "Mod";
      break;
    case 11:
      c.Suits = "Mod";
      break;
    case 19:
    case 20:
      c.Numbers = c.Aces = c.Suits = "Sea";
      break;
    case 25:
      c.Numbers = c.Suits = "Rhi";
      break;
    case 27:
      c.Numbers = c.Suits = "Big";
      break;
    default:
      break;
  }
  return c;
}

bool DeckIsWide(int cardSet) {
  // Every set up to 27 is wide, and beyond that only 40 and 45.
  return cardSet <= 27 || cardSet == 40 || cardSet == 45;
}

std::string FaceLibraryOf(int cardSet) {
  if (cardSet >= 1 && cardSet <= 31) return "QelCards06A.dll";
  if (cardSet >= 32 && cardSet <= 39) return "QelCards06B.dll";
  // Sets above DeckCount, and 0, name no library.
  if (cardSet >= 40 && cardSet <= DeckCount) return "QelCards06C.dll";
  return {};
}

std::string CardFaceResourceName(TCard card, int cardSet, int cardMode) {
  const std::string asset = CardAssetName(card);
  if (asset.empty()) return {};
  const TDeckCodes codes = DeckCodesOf(cardSet);
  // Figures always use the deck's own code, aces the Aces code and every other rank the Numbers
  // code; any mode but 1 adds "B", so "Kr05" in set 7 with mode 0 becomes "Kr05ModB".
  const std::string& code = card.IsFigure()        ? codes.Own
                            : card.Rank == RankAce ? codes.Aces
                                                   : codes.Numbers;
  return asset + code + (cardMode == 1 ? "" : "B");
}

std::string SuitSymbolResourceName(int suit, int cardSet, bool large) {
  const std::string name = SuitSymbolName(suit);
  if (name.empty()) return {};
  return name + DeckCodesOf(cardSet).Suits + (large ? "B" : "");
}

int BackCount(int deckBack) {
  // Back styles 8 to 11 have ten pictures, all others seven.
  return deckBack >= 8 && deckBack <= 11 ? 10 : 7;
}

std::string BackStyleCode(int deckBack) {
  return At(BackCodes, deckBack);
}

std::string BackResourceName(int picture, int deckBack, int cardMode, bool wideDeck) {
  if (picture < 1 || picture > BackCount(deckBack)) return {};
  // Picture 3 of style 1 in mode 1 gives "Ob03WeCl1"; in mode 0 a wide deck adds "B" and a narrow
  // one "U".
  const char* suffix = cardMode == 1 ? "" : wideDeck ? "B" : "U";
  return std::string(BackNames[static_cast<std::size_t>(picture - 1)]) + BackStyleCode(deckBack) +
         suffix;
}

bool BacksNeedLibrary(int deckBack, int cardMode, bool wideDeck) {
  // Style 0 needs a library only for large backs of a narrow deck.
  return deckBack != 0 || (cardMode != 1 && !wideDeck);
}

int ChooseBackPictureFor(int dayOfWeek, bool deckAlwaysOne, int deckBack, int random) {
  // Ten-picture styles take the random number, the others picture 7 when DeckAlwaysOne is set and
  // the day number otherwise.
  if (BackCount(deckBack) == 10) return random;
  if (deckAlwaysOne) return 7;
  return dayOfWeek;
}

std::string BackgroundResourceName(int style, int colour, bool smallWindow) {
  if (style < 1 || style > BackgroundStyles || colour < 0 || colour >= BackgroundColours) return {};
  const char* suffix = smallWindow ? "" : "B";
  // Style 2 with colour 0 has its own name, the one pair for which BackgroundLibraryOf names no
  // library; style 5 colour 1 small gives "Fon05Re".
  if (style == 2 && colour == 0) return std::string("FonG") + suffix;
  return "Fon" + TwoDigits(style) + At(ColourCodes, colour) + suffix;
}

std::string BackgroundLibraryOf(int style, int colour) {
  if (style < 1 || style > BackgroundStyles || (style == 2 && colour == 0)) return {};
  return "QelBackG03.dll";
}

}  // namespace dorvessa

/*
 * Checks the name and choice functions of UAssetNames.h against fixed expected strings and
 * numbers: face names per card, deck and mode, the library of each deck, which decks are wide,
 * back names and when backs need a library, the daily back picture, and background names and
 * libraries. Each table row streams its expected name into the failure message, so a failing row
 * can be told from the others.
 */
#include <gtest/gtest.h>

#include "UAssetNames.h"

namespace dorvessa {
namespace {

TCard Card(char rank, char suit) {
  return TCard{rank, suit};
}

TEST(AssetNames, CardFacesWithBorrowedCards) {
  struct Case {
    TCard card;
    int cardSet, cardMode;
    const char* name;
  };
  // Each row is card, deck, mode and expected name; the empty card gives an empty name, and the
  // deck 25 rows show number and picture cards of one deck taking different suffixes.
  const Case cases[] = {
      {Card('2', SuitHearts), 0, 1, "Ch02"},
      {Card('2', SuitHearts), 0, 0, "Ch02B"},
      {Card(RankAce, SuitSpades), 0, 2, "Pi5AB"},
      {Card(RankTen, SuitHearts), 0, 1, "Ch10"},
      {Card(RankAce, SuitSpades), 1, 1, "Pi5AMed"},
      {Card(RankQueen, SuitClubs), 14, 0, "Kr3QRoyB"},
      {Card('9', SuitSpades), 25, 1, "Pi09Rhi"},  // number cards from "Rhi"
      {Card(RankAce, SuitSpades), 25, 1, "Pi5ABoy"},
      {Card(RankKing, SuitSpades), 25, 1, "Pi4KBoy"},
      {Card(RankAce, SuitDiamonds), 7, 1, "Bu5AMod"},
      {Card(RankAce, SuitDiamonds), 6, 1, "Bu5ACor"},
      {Card(RankJack, SuitDiamonds), 6, 1, "Bu2JCor"},
      {Card('5', SuitClubs), 40, 0, "Kr05FraB"},  // deck 40 shares deck 9's code
      {EmptyCard, 3, 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CardFaceResourceName(c.card, c.cardSet, c.cardMode), c.name) << c.name;
  }
  EXPECT_EQ(FaceLibraryOf(40), "QelCards06C.dll");
  EXPECT_EQ(FaceLibraryOf(9), "QelCards06A.dll");
  EXPECT_EQ(FaceLibraryOf(32), "QelCards06B.dll");
  EXPECT_EQ(FaceLibraryOf(0), "");
  EXPECT_EQ(SuitSymbolResourceName(4, 11, false), "PikiMod");  // deck 11 borrows only symbols
  EXPECT_EQ(SuitSymbolResourceName(1, 0, true), "CherB");
}

TEST(AssetNames, WideDecks) {
  for (int set = 0; set <= DeckCount; ++set) {
    // Decks up to 27, and decks 40 and 45, are wide; the loop runs to DeckCount inclusive, so the
    // last deck is checked too.
    const bool wide = set <= 27 || set == 40 || set == 45;
    EXPECT_EQ(DeckIsWide(set), wide) << set;
  }
}

TEST(AssetNames, BacksAndBackPictures) {
  EXPECT_EQ(BackResourceName(1, 0, 1, true), "Ob01Mo");
  EXPECT_EQ(BackResourceName(3, 0, 0, true), "Ob03WeB");
  EXPECT_EQ(BackResourceName(9, 8, 0, true), "Ob09XXAniB");
  EXPECT_EQ(BackResourceName(2, 1, 2, false), "Ob02TuCl1U");
  EXPECT_EQ(BackResourceName(8, 1, 1, true), "");  // style 1 has seven backs
  EXPECT_FALSE(BacksNeedLibrary(0, 1, false));
  EXPECT_FALSE(BacksNeedLibrary(0, 0, true));
  EXPECT_TRUE(BacksNeedLibrary(0, 0, false));  // no narrow large backs of our own
  EXPECT_TRUE(BacksNeedLibrary(3, 1, true));
  struct Case {
    int day;
    bool alwaysOne;
    int deckBack, random, picture;
  };
  // Rows are day, alwaysOne, deckBack, random and expected picture: with deck back 0, days 6 and 7
  // give pictures 6 and 7; with alwaysOne, deck back 2 gives 7 while 9 takes the random 3; deck
  // back 11 takes the random 10.
  const Case cases[] = {{6, false, 0, 3, 6},
                        {7, false, 0, 3, 7},
                        {1, true, 2, 3, 7},
                        {1, true, 9, 3, 3},
                        {2, false, 11, 10, 10}};
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseBackPictureFor(c.day, c.alwaysOne, c.deckBack, c.random), c.picture);
  }
}

TEST(AssetNames, Backgrounds) {
  EXPECT_EQ(BackgroundResourceName(7, 2, false), "Fon07OrB");
  EXPECT_EQ(BackgroundResourceName(10, 6, true), "Fon10Fi");
  EXPECT_EQ(BackgroundResourceName(2, 0, true), "FonG");
  EXPECT_EQ(BackgroundResourceName(2, 0, false), "FonGB");
  // Background 0 has no name, and background 2 needs no library while background 1 does.
  EXPECT_EQ(BackgroundResourceName(0, 0, false), "");
  EXPECT_EQ(BackgroundLibraryOf(2, 0), "");
  EXPECT_EQ(BackgroundLibraryOf(1, 0), "QelBackG03.dll");
}

}  // namespace
}  // namespace dorvessa

// The direct-play messages: every form composes to its written bytes and parses back, the
// deal's layout and padding, and what the parser refuses.
#include <gtest/gtest.h>

#include "UDeal.h"
#include "UNetMessages.h"

namespace dorvessa {
namespace {

// Each name is already four bytes, with short ones padded by blanks, so composing them end to end
// gives the 16 name bytes in the expected strings.
const std::array<std::string, 4> Names = {"Anna", "Bo  ", "PC  ", "PC  "};

// Card number p goes to deck place p, and its rank and value come from the same number, so the
// three arrays agree card by card. The flag is stored alongside the values it shaped.
TNetDeal OrderedDeal(bool figures) {
  TNetDeal d;
  d.FiguresHavePoints = figures;
  for (int p = 1; p <= 52; ++p) {
    d.Deck[p] = CardOfNumber(p);
    d.Rank[p] = RankOfNumber(p);
    d.Value[p] = ValueOfNumber(p, figures);
  }
  return d;
}

TEST(NetMessages, EveryFormComposesToItsWrittenBytesAndParsesBack) {
  const struct {
    std::string Bytes;
    TNetKind Kind;
  } cases[] = {
      {ComposeJoin("Bert"), TNetKind::Join},
      {ComposeJoinAnswer(3, Names), TNetKind::JoinAnswer},
      {ComposeNames(4, Names), TNetKind::Names},
      {ComposeBegin(1), TNetKind::Begin},
      {ComposePut(4, 9, 2), TNetKind::Put},
      {ComposeSelect(8, 3), TNetKind::Select},
      {ComposeTake(4), TNetKind::Take},
      {ComposeChat(2, "hello"), TNetKind::Chat},
      {ComposeAbort(), TNetKind::Abort},
      {ComposeKeepSeats(), TNetKind::KeepSeats},
      {ComposeGameState(3, {12, 0, 7, 999}, 2), TNetKind::GameState},
      {ComposeDeal(OrderedDeal(true)), TNetKind::Deal},
  };
  // Each composed form must parse to its kind and compose again to the very same bytes, so the
  // parser keeps every field the composer writes.
  for (const auto& c : cases) {
    const std::optional<TNetMessage> m = ParseNetMessage(c.Bytes);
    ASSERT_TRUE(m) << c.Bytes;
    EXPECT_EQ(m->Kind, c.Kind) << c.Bytes;
    EXPECT_EQ(Compose(*m), c.Bytes);
  }
  EXPECT_EQ(ComposeJoin("Bert"), "qel6825connect1Bert");
  EXPECT_EQ(ComposeJoinAnswer(3, Names), "connect2+3AnnaBo  PC  PC  ");
  EXPECT_EQ(ComposeNames(4, Names), "connect4+AnnaBo  PC  PC  ");
  EXPECT_EQ(ComposeBegin(1), "hbegin##1");
  EXPECT_EQ(ComposePut(4, 9, 2), "hputs492");
  EXPECT_EQ(ComposeSelect(8, 3), "hsell8#3");
  EXPECT_EQ(ComposeTake(4), "htake##4");
  // An 18-character line keeps only its first 15 characters after the "s" and the seat digit.
  EXPECT_EQ(ComposeChat(2, "0123456789abcdefgh"), "s20123456789abcde");
}

TEST(NetMessages, NamesArePaddedOrCutToFourBytes) {
  // "Al" is two bytes short, so two blanks fill it; of "Alexander" only "Alex" is kept.
  EXPECT_EQ(ComposeJoin("Al"), "qel6825connect1Al  ");
  EXPECT_EQ(ComposeJoin("Alexander"), "qel6825connect1Alex");
  const std::optional<TNetMessage> m = ParseNetMessage("connect2+2AnnaBo  PC  PC  ");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Seat, 2);
  EXPECT_EQ(m->Names, Names);
}

TEST(NetMessages, DealLayoutIsZeroPaddedWithTheFlagLast) {
  TNetDeal d = OrderedDeal(false);
  // Ace of hearts first: "Тч", rank index 13, value 1.
  const int ace = NumberOfCard(TCard{RankAce, SuitHearts});
  // All three arrays are swapped at the same places; a value that no longer fits its card is
  // refused by the parser (see wrongValue below).
  std::swap(d.Deck[1], d.Deck[ace]);
  std::swap(d.Rank[1], d.Rank[ace]);
  std::swap(d.Value[1], d.Value[ace]);
  const std::string b = ComposeDeal(d);
  // One leading byte, 52 two-byte cards, 52 two-digit ranks, 52 two-digit values and one flag: 1 +
  // 104 + 104 + 104 + 1 = 314.
  ASSERT_EQ(b.size(), 314u);
  EXPECT_EQ(b.substr(1, 2), "\xD2\xF7");
  // Ranks start at 1 + 104 = 105 and values at 105 + 104 = 209, each as two zero-padded digits.
  EXPECT_EQ(b.substr(105, 2), "13");
  EXPECT_EQ(b.substr(209, 2), "01");
  EXPECT_EQ(b[313], '\xCB');  // Л: figures carry no points
  const int jack = NumberOfCard(TCard{RankJack, SuitClubs});
  EXPECT_EQ(b.substr(static_cast<std::size_t>(209 + 2 * (jack - 1)), 2), "00");
  EXPECT_EQ(ComposeDeal(OrderedDeal(true))[313], '\xC8');  // И
  EXPECT_EQ(ParseNetMessage(b)->Deal, d);
}

TEST(NetMessages, RefusesWhatIsNoValidMessage) {
  std::string twice = ComposeDeal(OrderedDeal(false));
  // Bytes 3 and 4 hold the second card; overwriting them with bytes 1 and 2 repeats the first
  // card.
  twice.replace(3, 2, twice.substr(1, 2));  // the first card twice
  std::string wrongValue = ComposeDeal(OrderedDeal(false));
  // Byte 210 is the second digit of the first card's value, so that value no longer fits its card.
  wrongValue[210] = '7';
  std::string badFlag = ComposeDeal(OrderedDeal(false));
  badFlag[313] = 'x';
  const std::string bad[] = {
      "",          "hputs552",  "hputs402",  "hputs495", "hsell0#1", "htake##0",
      "hbegin##",  "abor",      "s5hi",      "s1" + std::string(16, 'x'),
      "connect2+1AnnaBo  PC  PC  ", "qel6825connect1Bo\n ", "xstat12",
      twice,       wrongValue,  badFlag,
  };
  for (const std::string& b : bad) EXPECT_FALSE(ParseNetMessage(b)) << b;
}

TEST(NetMessages, JoinOfAnotherGameParsesAsForeign) {
  // Only the id digits differ from a real join, so the message still parses as a join, marked
  // foreign, and composes back with the foreign id intact.
  const std::optional<TNetMessage> m = ParseNetMessage("qel6725connect1Bert");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Kind, TNetKind::Join);
  EXPECT_FALSE(m->GameIdMatches);
  EXPECT_EQ(Compose(*m), "qel6725connect1Bert");
  EXPECT_TRUE(ParseNetMessage(ComposeJoin("Bert"))->GameIdMatches);
}

TEST(NetMessages, SeatMappingFollowsTheWrittenTable) {
  // Rows are my own seat and columns the net seat; the diagonal is 4 in every row, so each
  // player's own net seat becomes local seat 4. For my 2 and net 1, the local seat is 2.
  const int table[4][4] = {{4, 2, 1, 3}, {2, 4, 3, 1}, {3, 1, 4, 2}, {1, 3, 2, 4}};
  for (int my = 1; my <= 4; ++my) {
    for (int net = 1; net <= 4; ++net) {
      EXPECT_EQ(LocalSeatOfNet(net, my), table[my - 1][net - 1]) << my << " " << net;
      EXPECT_EQ(NetSeatOfLocal(table[my - 1][net - 1], my), net);
    }
  }
}

}  // namespace
}  // namespace dorvessa

// The records of a tournament table: the written bytes of what a player sends, what a reader
// takes out of every record the server sends, what it refuses, and a stream cut anywhere.
#include <gtest/gtest.h>

#include "UTourWire.h"

namespace dorvessa {
namespace {

TNetDeal OrderedDeal() {
  Array1<TCard, 52> deck;
  for (int p = 1; p <= 52; ++p) deck[p] = CardOfNumber(p);
  return TourDealOf(deck);
}

std::string Hashes(std::size_t n) { return std::string(n, '#'); }

TEST(TourWire, RecordsSentArePaddedToFiftyWithThePlaceLast) {
  const struct {
    std::string Bytes, Text;
    int Place;
  } cases[] = {
      {ComposeTourConnect(3), "connect3", 3},
      {ComposeTourBegin(1), "hbegin##", 1},
      {ComposeTourPut(2, 9, 4), "hputs29", 4},
      {ComposeTourSelect(7, 2), "hsell7", 2},
      {ComposeTourTake(3), "htake##", 3},
      {ComposeTourChat("hello", 3), "shello", 3},
      {ComposeTourTimeOut(2), "TOut", 2},
      {ComposeTourGiveUp(1), "disA", 1},
      {ComposeTourResults({12, -36, 0, 24}, 1), "o   12  -36    0   24", 1},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(c.Bytes.size(), TourRecordLength) << c.Text;
    EXPECT_EQ(c.Bytes, c.Text + Hashes(49 - c.Text.size()) + static_cast<char>('0' + c.Place));
  }
  // A chat line longer than the limit is cut to it; a record never grows past 50.
  EXPECT_EQ(ComposeTourChat("abcdefghijklmnopqrstuvwxyz", 2).substr(0, 17), "sabcdefghijklmno#");
  EXPECT_EQ(ComposeTourRecord(std::string(80, 'x'), 4).size(), TourRecordLength);
}

TEST(TourWire, RecordsReadGiveTheirKindAndFields) {
  const struct {
    std::string Bytes;
    TTourRecordKind Kind;
    int Place, HandPlace, Slot, LeftDigit;
    std::string Text;
  } cases[] = {
      {ComposeTourPut(3, 9, 2), TTourRecordKind::Put, 2, 3, 9, 0, ""},
      {ComposeTourSelect(5, 1), TTourRecordKind::Select, 1, 0, 5, 0, ""},
      {ComposeTourTake(4), TTourRecordKind::Take, 4, 0, 0, 0, ""},
      {ComposeTourBegin(1), TTourRecordKind::Begin, 1, 0, 0, 0, ""},
      // Five letters and the padding: just the five letters, from place 3.
      {ComposeTourChat("Hallo", 3), TTourRecordKind::Chat, 3, 0, 0, 0, "Hallo"},
      {ComposeTourChat("", 2), TTourRecordKind::Chat, 2, 0, 0, 0, ""},
      // The chat text ends at its first "#", even when it holds "h" further on.
      {ComposeTourChat("ah#hputs11", 4), TTourRecordKind::Chat, 4, 0, 0, 0, "ah"},
      {ComposeTourTimeOut(2), TTourRecordKind::TimeOut, 2, 0, 0, 0, ""},
      {"T" + Hashes(48) + "3", TTourRecordKind::TimeOut, 3, 0, 0, 0, ""},
      {"e" + Hashes(49), TTourRecordKind::Closed, 0, 0, 0, 0, ""},
      {"a####3" + Hashes(44), TTourRecordKind::Left, 0, 0, 0, 3, ""},
      {"a#####" + Hashes(44), TTourRecordKind::Left, 0, 0, 0, 0, ""},
      {ComposeTourGiveUp(1), TTourRecordKind::GiveUp, 1, 0, 0, 0, ""},
      {ComposeTourConnect(4), TTourRecordKind::Connect, 4, 0, 4, 0, ""},
      {"zzz" + Hashes(47), TTourRecordKind::Unknown, 0, 0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    const std::optional<TTourRecord> r = ParseTourRecord(c.Bytes);
    ASSERT_TRUE(r) << c.Bytes;
    EXPECT_EQ(r->Kind, c.Kind) << c.Bytes;
    EXPECT_EQ(r->Place, c.Place) << c.Bytes;
    EXPECT_EQ(r->HandPlace, c.HandPlace) << c.Bytes;
    EXPECT_EQ(r->Slot, c.Slot) << c.Bytes;
    EXPECT_EQ(r->LeftDigit, c.LeftDigit) << c.Bytes;
    EXPECT_EQ(r->Text, c.Text) << c.Bytes;
  }
  const std::optional<TTourRecord> results = ParseTourRecord(ComposeTourResults({-99, 0, 7, 92}, 1));
  ASSERT_TRUE(results);
  EXPECT_EQ(results->Scores, (std::array<int, 4>{-99, 0, 7, 92}));
}

TEST(TourWire, MalformedRecordsAreRefused) {
  const std::string cases[] = {
      "",
      "hputs29" + Hashes(42),         // 49 bytes
      "hputs29" + Hashes(44),         // 51 bytes
      "hputs59" + Hashes(42) + "1",   // hand place 5
      "hputs20" + Hashes(42) + "1",   // slot 0
      "hsell#" + Hashes(43) + "1",    // no slot
      "connect9" + Hashes(41) + "1",  // no such place
      "o   12  -3x    0   24" + Hashes(28) + "1",
      "b" + std::string(312, '1'),  // a deal that is no deck
  };
  for (const std::string& c : cases) EXPECT_FALSE(ParseTourRecord(c)) << c;
}

TEST(TourWire, TheDealGivesTheDeckWithFaceCardsWorthNothing) {
  const TNetDeal deal = OrderedDeal();
  const std::string bytes = ComposeTourDeal(deal);
  ASSERT_EQ(bytes.size(), TourDealLength);
  // The ace of hearts (card 49): "Тч", rank "13", value "01"; a king's value is "00".
  EXPECT_EQ(bytes.substr(1 + 48 * 2, 2), "\xD2\xF7");
  EXPECT_EQ(bytes.substr(105 + 48 * 2, 2), "13");
  EXPECT_EQ(bytes.substr(209 + 48 * 2, 2), "01");
  EXPECT_EQ(bytes.substr(209 + 44 * 2, 2), "00");
  const std::optional<TTourRecord> r = ParseTourRecord(bytes);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Kind, TTourRecordKind::Deal);
  EXPECT_EQ(r->Deal, deal);

  // A server that sends the figure values 11..13 is read as worth nothing all the same.
  TNetDeal figured = deal;
  figured.FiguresHavePoints = true;
  for (int p = 1; p <= 52; ++p) figured.Value[p] = ValueOfNumber(p, true);
  std::string withFigures = ComposeDeal(figured);
  withFigures.pop_back();
  const std::optional<TTourRecord> f = ParseTourRecord(withFigures);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Deal, deal);

  // A card twice is no deck.
  std::string twice = bytes;
  twice.replace(3, 2, bytes.substr(1, 2));
  EXPECT_FALSE(ParseTourRecord(twice));
}

TEST(TourWire, ThePlayerWhoLeftIsNamedFromTheOwnPlace) {
  const int expected[4][4] = {{1, 3, 2, 1}, {1, 1, 3, 2}, {2, 1, 1, 3}, {3, 2, 1, 1}};
  for (int digit = 1; digit <= 4; ++digit) {
    for (int seat = 1; seat <= 4; ++seat)
      EXPECT_EQ(TourLeftPlayerSlot(digit, seat), expected[digit - 1][seat - 1]) << digit << seat;
  }
  EXPECT_EQ(TourLeftPlayerSlot(0, 2), 1);
  EXPECT_EQ(TourLeftPlayerSlot(5, 2), 1);
  EXPECT_EQ(TourLeftPlayerSlot(3, 0), 1);
}

TEST(TourWire, AStreamCutAnywhereGivesTheSameRecords) {
  const std::string stream = ComposeTourChat("hi", 2) + ComposeTourDeal(OrderedDeal()) +
                             ComposeTourBegin(1) + ComposeTourPut(1, 9, 1) +
                             ComposeTourSelect(3, 1) + "zz" + Hashes(48) + ComposeTourTake(1) +
                             "e" + Hashes(49);
  TTourReader whole;
  const std::vector<TTourRecord> expected = whole.Feed(stream);
  ASSERT_EQ(expected.size(), 8u);
  EXPECT_EQ(expected[1].Kind, TTourRecordKind::Deal);
  EXPECT_EQ(expected[2].Kind, TTourRecordKind::Begin);  // kept after the deal
  EXPECT_EQ(expected[5].Kind, TTourRecordKind::Unknown);
  EXPECT_EQ(expected[7].Kind, TTourRecordKind::Closed);
  for (std::size_t cut = 1; cut < stream.size(); ++cut) {
    TTourReader reader;
    std::vector<TTourRecord> got = reader.Feed(std::string_view(stream).substr(0, cut));
    const std::vector<TTourRecord> rest = reader.Feed(std::string_view(stream).substr(cut));
    got.insert(got.end(), rest.begin(), rest.end());
    ASSERT_EQ(got, expected) << "cut at " << cut;
    EXPECT_EQ(reader.Buffered(), 0u);
  }
}

}  // namespace
}  // namespace dorvessa

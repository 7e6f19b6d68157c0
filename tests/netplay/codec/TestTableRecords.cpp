// The records of an online table: every form is 50 bytes with the sender's place last, parses
// back, and the reader cuts a stream into the same records whatever the reads; what is not
// written exactly so is refused.
#include <gtest/gtest.h>

#include "UTableRecords.h"

namespace dorvessa {
namespace {

TNetDeal OrderedDeal() {
  TNetDeal d;
  for (int p = 1; p <= 52; ++p) {
    d.Deck[p] = CardOfNumber(p);
    d.Rank[p] = RankOfNumber(p);
    d.Value[p] = ValueOfNumber(p, false);
  }
  return d;
}

std::string Padded(const std::string& text, char place) {
  return text + std::string(49 - text.size(), '#') + place;
}

TEST(TableRecords, PlayerFormsAreTheWrittenBytesAndParseBack) {
  const struct {
    std::string Bytes, Written;
    TTableKind Kind;
    int Seat, HandPlace, Slot;
  } cases[] = {
      {ComposeTableConnect(3), Padded("connect3", '3'), TTableKind::Connect, 3, 0, 0},
      {ComposeTableBegin(1), Padded("hbegin##", '1'), TTableKind::Begin, 0, 0, 0},
      {ComposeTablePut(4, 9, 2), Padded("hputs49", '2'), TTableKind::Put, 0, 4, 9},
      {ComposeTableSelect(8, 4), Padded("hsell8", '4'), TTableKind::Select, 0, 0, 8},
      {ComposeTableTake(3), Padded("htake##", '3'), TTableKind::Take, 0, 0, 0},
      {ComposeTableTimeOut(2), Padded("TOut", '2'), TTableKind::TimeOut, 0, 0, 0},
      {ComposeTableLeave(4), Padded("disA", '4'), TTableKind::Leave, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Written);
    EXPECT_EQ(c.Bytes, c.Written);
    const std::optional<TTableRecord> r = ParsePlayerRecord(c.Bytes);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Kind, c.Kind);
    EXPECT_EQ(r->Place, c.Written.back() - '0');
    EXPECT_EQ(r->Seat, c.Seat);
    EXPECT_EQ(r->HandPlace, c.HandPlace);
    EXPECT_EQ(r->Slot, c.Slot);
  }
}

TEST(TableRecords, ChatShowsTheTextUpToTheFirstFill) {
  const std::optional<TTableRecord> r = ParsePlayerRecord(ComposeTableChat("Hallo", 3));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Kind, TTableKind::Chat);
  EXPECT_EQ(r->Text, "Hallo");
  EXPECT_EQ(r->Place, 3);
  // The written chat limit cuts a longer line.
  EXPECT_EQ(ParsePlayerRecord(ComposeTableChat("0123456789abcdefghij", 1))->Text, "0123456789abcde");
}

TEST(TableRecords, ResultsAreRightAlignedAndMayBeNegative) {
  const std::array<int, 4> scores = {-12, 0, 7, 5};
  const std::string bytes = ComposeTableResults(scores, 1);
  EXPECT_EQ(bytes.substr(0, 21), "o  -12    0    7    5");
  const std::optional<TTableRecord> r = ParsePlayerRecord(bytes);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Kind, TTableKind::Results);
  EXPECT_EQ(r->Scores, scores);
}

TEST(TableRecords, ServerRecordsAndTheDeal) {
  const std::string closed = ComposeTableClosed();
  EXPECT_EQ(closed.size(), TableRecordLength);
  EXPECT_EQ(ParseServerRecord(closed)->Kind, TTableKind::Closed);
  const std::string left = ComposeTableAbandoned(3);
  EXPECT_EQ(left[0], 'a');
  EXPECT_EQ(left[5], '3');  // the sixth byte names the place that left
  EXPECT_EQ(ParseServerRecord(left)->Seat, 3);
  EXPECT_EQ(ParseServerRecord(ComposeTableTimeOut(2))->Place, 2);

  const std::string deal = ComposeTableDeal(OrderedDeal());
  ASSERT_EQ(deal.size(), TableDealLength);  // no flag byte: face cards carry no points
  EXPECT_EQ(deal.substr(0, 3), "b2\xF7");   // the two of hearts, "2ч"
  const std::optional<TTableRecord> r = ParseServerRecord(deal);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Kind, TTableKind::Deal);
  EXPECT_EQ(r->Deal, OrderedDeal());
  // A player never sends the server's own records.
  EXPECT_FALSE(ParsePlayerRecord(closed));
  EXPECT_FALSE(ParsePlayerRecord(left));
}

TEST(TableRecords, WhatIsNotWrittenSoIsRefused) {
  std::string swapped = ComposeTableDeal(OrderedDeal());
  std::swap(swapped[106], swapped[114]);  // the rank indexes of cards 1 and 5 trade places
  const std::string cases[] = {
      Padded("connect5", '5'),             // no such place
      Padded("connect1", '0'),             // no sender
      Padded("hputs59", '1'),              // hand place 5
      Padded("hputs10", '1'),              // slot 0
      Padded("hsell0", '2'),               // slot 0
      Padded("hbegin#x", '1'),             // padding
      Padded("htake##x", '1'),             // text after the form
      Padded("TOutX", '1'),
      Padded("o   1    2    x    4", '1'), // a score that is no number
      Padded("o", '1'),                    // no scores
      Padded("zzz", '1'),                  // no such kind
      Padded("connect1", '1').substr(0, 49),
      Padded("connect1", '1') + "#",
  };
  for (const std::string& c : cases) {
    SCOPED_TRACE(c);
    EXPECT_FALSE(ParsePlayerRecord(c));
  }
  EXPECT_FALSE(ParseServerRecord(swapped));
  EXPECT_FALSE(ParseServerRecord(swapped.substr(0, 312)));
}

TEST(TableRecords, ReaderCutsTheSameRecordsFromAnyReads) {
  const std::string stream = ComposeTableDeal(OrderedDeal()) + ComposeTablePut(1, 5, 2) +
                             ComposeTableChat("hi", 3) + ComposeTableClosed();
  for (std::size_t piece : {1u, 7u, 49u, 50u, 51u, 400u}) {
    SCOPED_TRACE(piece);
    TTableReader reader(true);
    std::vector<std::string> got;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
      for (const auto& p : reader.Feed(std::string_view(stream).substr(at, piece))) got.push_back(p.Bytes);
    }
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].size(), TableDealLength);
    EXPECT_EQ(got[1], ComposeTablePut(1, 5, 2));
    EXPECT_EQ(reader.Buffered(), 0u);
    EXPECT_FALSE(reader.Failed());
  }
}

TEST(TableRecords, ReaderFailsOnGarbageAndStaysFailed) {
  TTableReader reader(false);
  // A player's stream has no deal: a "b" is a 50-byte record of no known kind.
  const std::string stream = ComposeTableConnect(1) + Padded("b", '1') + ComposeTableBegin(1);
  const std::vector<TTableReader::TPiece> got = reader.Feed(stream);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(reader.Failed());
  EXPECT_TRUE(reader.Feed(ComposeTableBegin(1)).empty());
}

}  // namespace
}  // namespace dorvessa

// The stream splitter: the same messages whatever the reads, chat ends, and failing streams.
#include <gtest/gtest.h>

#include "UNetSplitter.h"

namespace dorvessa {
namespace {

TNetDeal SomeDeal() {
  TNetDeal d;
  for (int p = 1; p <= 52; ++p) {
    const int n = (p * 19) % 52 + 1;  // 19 is prime to 52: a permutation
    d.Deck[p] = CardOfNumber(n);
    d.Rank[p] = RankOfNumber(n);
    d.Value[p] = ValueOfNumber(n, false);
  }
  return d;
}

std::vector<std::string> Bytes(const std::vector<TNetSplitter::TPiece>& pieces) {
  std::vector<std::string> out;
  for (const auto& p : pieces) out.push_back(p.Bytes);
  return out;
}

// Feeds the stream in reads cut at the given positions, then flushes a pending chat.
std::vector<std::string> Split(const std::string& stream, const std::vector<std::size_t>& cuts,
                               bool* failed = nullptr) {
  TNetSplitter s;
  std::vector<std::string> out;
  std::size_t from = 0;
  auto take = [&](std::vector<TNetSplitter::TPiece> pieces) {
    for (auto& b : Bytes(pieces)) out.push_back(b);
  };
  for (std::size_t cut : cuts) {
    take(s.Feed(std::string_view(stream).substr(from, cut - from)));
    from = cut;
  }
  take(s.Feed(std::string_view(stream).substr(from)));
  take(s.FlushChat());
  if (failed != nullptr) *failed = s.Failed();
  return out;
}

const std::vector<std::string> Messages = {
    "qel6825connect1Bert", "connect2+2AnnaBertPC  PC  ", "connect3+AnnaBertCy  PC  ",
    ComposeDeal(SomeDeal()), "hbegin##1", "hputs192", "s2hello", "hsell3#2", "hsell9#2",
    "htake##2", "s1ahoj", "s3hi", "hputs431", "connect4+AnnaBertCy  Dee ", "s4" + std::string(15, 'z'),
    "htake##4", "xkeep", "xstat0020030010000043", "s1ok", "abort"};

std::string Joined() {
  std::string all;
  for (const auto& m : Messages) all += m;
  return all;
}

TEST(NetSplitter, EveryCutGivesTheSameMessages) {
  const std::string stream = Joined();
  bool failed = true;
  ASSERT_EQ(Split(stream, {}, &failed), Messages);
  ASSERT_FALSE(failed);
  for (std::size_t cut = 1; cut < stream.size(); ++cut) {
    ASSERT_EQ(Split(stream, {cut}), Messages) << "cut at " << cut;
  }
  // Byte by byte: every read holds one byte.
  std::vector<std::size_t> every;
  for (std::size_t i = 1; i < stream.size(); ++i) every.push_back(i);
  EXPECT_EQ(Split(stream, every), Messages);
}

TEST(NetSplitter, ChatEndsOnlyWhereAnotherMessageBegins) {
  const struct {
    std::string Stream;
    std::vector<std::string> Expected;
  } cases[] = {
      // An "h" inside a chat is text, not a move.
      {"s2hello", {"s2hello"}},
      {"s2oh hi", {"s2oh hi"}},
      {"s2hihputs142", {"s2hi", "hputs142"}},
      {"hputs142s2hi", {"hputs142", "s2hi"}},
      {"htake##2hsell1#2", {"htake##2", "hsell1#2"}},
      {"s1ahoj" "s3yes", {"s1ahoj", "s3yes"}},
      {"s1" "123456789012345" "htake##2", {"s1123456789012345", "htake##2"}},
      {"s2", {"s2"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Split(c.Stream, {}), c.Expected) << c.Stream;
}

TEST(NetSplitter, ChatWaitsForItsEndUntilTheConnectionIsQuiet) {
  TNetSplitter s;
  EXPECT_TRUE(s.Feed("s2h").empty());
  EXPECT_TRUE(s.ChatPending());
  EXPECT_TRUE(s.Feed("el").empty());
  EXPECT_EQ(Bytes(s.Feed("lohtake##2")), (std::vector<std::string>{"s2hello", "htake##2"}));
  EXPECT_TRUE(s.Feed("s2bye").empty());
  EXPECT_EQ(Bytes(s.FlushChat()), std::vector<std::string>{"s2bye"});
  EXPECT_FALSE(s.ChatPending());
}

TEST(NetSplitter, FailsOnBytesThatCanNeverBeAMessage) {
  const std::string bad[] = {
      "GET / HTTP/1.1\r\n", "hputs952", "htake##2\x01", "s9hi", "qel68x5",
      "hputs142zz",  // after a whole move, "z" starts nothing
      [] {
        std::string d = ComposeDeal(SomeDeal());
        d[2] = d[4];  // a card twice
        return d;
      }(),
  };
  for (const std::string& b : bad) {
    bool failed = false;
    Split(b, {}, &failed);
    EXPECT_TRUE(failed) << b;
  }
}

TEST(NetSplitter, AnOpenFormEndsAtItsLengthAndAFailedStreamStaysFailed) {
  // A join request whose form never completes cannot grow the buffer without bound: bytes
  // that keep a form open are limited to that form's length, so only a deal can stay open
  // long, and it ends at 314 bytes.
  TNetSplitter s;
  s.Feed("b");
  EXPECT_FALSE(s.Failed());
  s.Feed(std::string(313, 'x'));
  EXPECT_TRUE(s.Failed());
  EXPECT_EQ(s.Buffered(), 0u);
  EXPECT_TRUE(s.Feed("htake##2").empty());  // a failed stream stays failed
}

}  // namespace
}  // namespace dorvessa

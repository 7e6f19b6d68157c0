// Benchmarks of the game core: the capture search on a full table and whole deals, each beside
// the literal transcription of the written procedures on the same input.
#include <benchmark/benchmark.h>

#include <vector>

#include "LiteralDeal.h"
#include "UComputer.h"
#include "UDeal.h"
#include "USimulator.h"

namespace {

using namespace dorvessa;

// Hand 7c, Jd, 5s, 9h against eight table cards with many valid sums.
struct TFullTable {
  // TFullTable holds one deal twice, in the core's row types and in the literal transcription's
  // types, so both capture searches get identical input.
  TCardRow hand, table;
  TByteRow handValues, tableValues;
  literal::TRow litHand, litTable;
  literal::TValues litHandValues{}, litTableValues{};
  // Every place is first set to the empty marker ("##" in the literal rows). Then hand places 1 to
  // 4 and table places 1 to 8 are filled, since Put gets i + 1 and rows are indexed from 1.
  TFullTable() {
    hand.Fill(EmptyCard);
    table.Fill(EmptyCard);
    handValues.Fill(EmptyPlace);
    tableValues.Fill(EmptyPlace);
    litHand.fill("##");
    litTable.fill("##");
    const int handCards[4] = {31, 40, 16, 29};
    const int tableCards[8] = {1, 5, 10, 15, 19, 3, 47, 22};
    for (int i = 0; i < 4; ++i) Put(hand, handValues, litHand, litHandValues, i + 1, handCards[i]);
    for (int i = 0; i < 8; ++i) {
      Put(table, tableValues, litTable, litTableValues, i + 1, tableCards[i]);
    }
  }
  // Writes card number n into the same place of both forms; both value rows use ValueOfNumber(n,
  // false), so they match.
  static void Put(TCardRow& row, TByteRow& values, literal::TRow& litRow,
                  literal::TValues& litValues, int place, int n) {
    row[place] = CardOfNumber(n);
    values[place] = ValueOfNumber(n, false);
    litRow[place] = CardOfNumber(n).Code();
    litValues[place] = ValueOfNumber(n, false);
  }
};

void BM_ChooseCapture(benchmark::State& state) {
  const TFullTable t;
  // canTake and best are output arguments reused across iterations; DoNotOptimize keeps the result
  // so the search is not dropped.
  TByteSet canTake, best;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ChooseCapture(t.hand, t.handValues, t.table, canTake, best, false, t.tableValues));
  }
}
BENCHMARK(BM_ChooseCapture);

void BM_ChooseCaptureLiteral(benchmark::State& state) {
  const TFullTable t;
  // The literal search takes plain unsigned variables where the core takes TByteSet.
  unsigned canTake = 0, best = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(literal::ChooseCapture(t.litHand, t.litHandValues, t.litTable, canTake,
                                                    best, false, t.litTableValues));
  }
}
BENCHMARK(BM_ChooseCaptureLiteral);

// Seed 2024 with clock reseeding off gives every run the same sequence of shuffles. Each deck is
// copied as card numbers into places 1..52.
std::vector<Array1<int, 52>> Decks(int count) {
  TGameState s;
  s.ReseedFromClock = false;
  s.Random.Seed(2024);
  std::vector<Array1<int, 52>> decks;
  for (int i = 0; i < count; ++i) {
    ShuffleDeck(s);
    Array1<int, 52> d;
    for (int p = 1; p <= 52; ++p) d[p] = NumberOfCard(s.Deck[p]);
    decks.push_back(d);
  }
  return decks;
}

void BM_Deal(benchmark::State& state) {
  // The 256 decks are built before timing starts. Iteration i plays deck i mod 256, so both deal
  // benchmarks cycle through the same decks in the same order.
  const auto decks = Decks(256);
  TSimulator sim(false, false);
  std::size_t i = 0;
  for (auto _ : state) sim.PlayDeal(&decks[i++ % decks.size()]);
  // One deal per iteration, so items per second are deals per second.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_Deal);

void BM_DealLiteral(benchmark::State& state) {
  const auto decks = Decks(256);
  literal::TLiteralGame game(false);
  std::size_t i = 0;
  for (auto _ : state) {
    game.PlayDeal(decks[i++ % decks.size()].FItems);
    // The trace is emptied after each deal so it does not keep growing over the run.
    game.Trace.clear();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_DealLiteral);

}  // namespace

BENCHMARK_MAIN();

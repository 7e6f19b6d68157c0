/*
 * Plays deals and turns them into trace lines. TSimulator sets itself as the game's event sink, so
 * while StartDeal, ComputerMove and Timer1Tick run, the game calls back into the overrides here.
 * Each override formats a line and passes it to Line. Line folds every line, newline included,
 * into an FNV-1a 64 checksum, and keeps the text only when tracing.
 */
#include "USimulator.h"

#include <stdexcept>

#include "UComputer.h"
#include "UDeal.h"
#include "UGameLoop.h"

namespace dorvessa {

namespace {

std::string Num(int n) {
  return std::to_string(n);
}
std::string CardNum(TCard c) {
  return std::to_string(NumberOfCard(c));
}

}  // namespace

TSimulator::TSimulator(bool figuresHavePoints, bool keepTrace) : FKeepTrace(keepTrace) {
  FState.FiguresHavePoints = figuresHavePoints;
  FState.FlyCards = false;
  FState.ReseedFromClock = false;
  FState.Events = this;
}

void TSimulator::Seed(uint64_t seed) {
  FState.Random.Seed(seed);
}

std::string TSimulator::TakeTrace() {
  std::string out;
  // Swapping leaves FTrace empty, so each call returns only the text written since the previous
  // call.
  out.swap(FTrace);
  return out;
}

void TSimulator::Line(const std::string& text) {
  for (const char c : text) {
    FChecksum = (FChecksum ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  }
  FChecksum = (FChecksum ^ static_cast<unsigned char>('\n')) * 0x100000001b3ULL;
  if (FKeepTrace) {
    FTrace += text;
    FTrace += '\n';
  }
}

void TSimulator::PlayDeal(const Array1<int, 52>* deck) {
  TGameState& s = FState;
  // A deal that brought DealNo to a multiple of 20 ended the game.
  const bool newGame = FDeals == 0 || s.DealNo % LocalGameDeals == 0;
  s.NextDeck = deck;
  StartDeal(s, !newGame);
  ++FDeals;

  std::string line = "deck";
  for (int p = 1; p <= 52; ++p) line += " " + CardNum(s.Deck[p]);
  Line(line);
  Line("deal " + Num(s.DealNo) + " game " + Num(s.GameDealNo) + " first " + Num(s.FirstSeat));

  s.PlayPhase = 2;
  // A deal has at most 52 moves and a few ticks for refills; anything longer is a fault.
  for (int step = 0; !s.DealOver; ++step) {
    if (step > 1000) throw std::logic_error("deal does not end");
    // The local seat moves through ComputerMove only while it holds cards; every other step is a
    // timer tick.
    if (s.Turn == LocalSeat && s.HandCount[LocalSeat] > 0) {
      ComputerMove(s, LocalSeat);
    } else {
      Timer1Tick(s);
    }
  }
}

void TSimulator::CardPlayed(int seat, TCard card, int slot) {
  // The centre card is not written here; it is remembered so that the following "take" line can
  // name it.
  if (slot == CentreSlot) {
    FCentreCard = card;
    return;
  }
  Line(Num(seat) + " lay " + CardNum(card) + " " + Num(slot));
}

void TSimulator::CardsTaken(int seat, const std::vector<TFlyingCard>& cards) {
  // After LastCardsGoTo, the next take is written as "last" without a centre card. The reset below
  // limits this to that one take.
  std::string line = Num(seat) + (FLastCards ? " last" : " take " + CardNum(FCentreCard));
  for (const TFlyingCard& f : cards) {
    // The centre slot is left out because its card is already named.
    if (f.Slot != CentreSlot) line += " " + Num(f.Slot);
  }
  FLastCards = false;
  Line(line);
}

void TSimulator::LastCardsGoTo(int /*seat*/) {
  FLastCards = true;
}

void TSimulator::ShowNoMove(int seat) {
  Line(Num(seat) + " nomove");
}

void TSimulator::DealScored(const TGameState& s, const std::array<int, 4>& points) {
  std::string line = "end";
  for (const int p : points) line += " " + Num(p);
  line += " total";
  for (int i = 1; i <= 4; ++i) line += " " + Num(s.GameTotal[i]);
  line += " score " + Num(s.GameScore);
  Line(line);
}

}  // namespace dorvessa

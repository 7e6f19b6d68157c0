#pragma once
// A straightforward transcription of the written deal procedures: cards as strings, 64-place
// rows, the subset tables rebuilt for every hand card, every row scored by the literal
// EvaluateCapture. It is the oracle the optimised game core is checked against, and the
// baseline the simulator's speed is measured against.

#include <array>
#include <string>

namespace dorvessa::literal {

// A row of places 1..64 (place 0 unused), indexed as written.
template <typename T>
struct TPlaces {
  std::array<T, 65> FItems{};
  T& operator[](int i) { return FItems[static_cast<std::size_t>(i)]; }
  const T& operator[](int i) const { return FItems[static_cast<std::size_t>(i)]; }
  void fill(const T& v) { FItems.fill(v); }
};
using TRow = TPlaces<std::string>;
using TValues = TPlaces<int>;

double EvaluateCapture(const TRow& Cards, const TValues& Values, bool FiguresHavePoints);
// Hand place of the best capture (0 when none); CanTake and BestSlots as bit sets (bit i).
int ChooseCapture(const TRow& Hand, const TValues& HandValues, const TRow& TableCards,
                  unsigned& CanTake, unsigned& BestSlots, bool FiguresHavePoints,
                  const TValues& TableValues);
int ChooseDiscard(const TRow& Hand, bool FiguresHavePoints);

// One profile's consecutive deals of a local game, all seats by the computer method, writing
// the simulator's trace format.
class TLiteralGame {
 public:
  explicit TLiteralGame(bool figuresHavePoints) : FFigures(figuresHavePoints) {}
  // Plays one deal from `deck` (card numbers, places 1..52 at indexes 0..51).
  void PlayDeal(const std::array<int, 52>& deck);
  std::string Trace;

 private:
  void Move(int seat);
  void Play(int seat, int place, int slot);
  void Take(int seat, unsigned slots, bool last);
  void EndDeal(int seat, bool noMove);
  int FreeSlot() const;

  bool FFigures;
  bool FStarted = false;
  TRow Deck{}, Table{};
  TValues DeckValue{}, TableValue{};
  TRow Hands[5];
  TValues HandValue[5];
  int HandCount[5] = {}, Taken[5] = {}, Clubs[5] = {}, Bonus[5] = {}, GameTotal[5] = {};
  int Turn = 0, LastTaker = 0, LastMover = 0, NextCard = 0, DealNo = 0, GameDealNo = 0;
  bool DealOver = false;
  std::string Centre;
};

}  // namespace dorvessa::literal

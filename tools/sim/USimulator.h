#pragma once
// TSimulator: one profile's consecutive deals with all four seats played by the computer
// method, written as a trace (one line per deal start, move, last cards and score) and folded
// into a checksum. The trace replays exactly: it starts every deal with its deck.

#include <cstdint>
#include <string>

#include "UDorvInt.h"

namespace dorvessa {

class TSimulator : private TGameEvents {
 public:
  TSimulator(bool figuresHavePoints, bool keepTrace);

  void Seed(uint64_t seed);
  // Plays the next deal, from `deck` (card numbers) or a random deck when null.
  void PlayDeal(const Array1<int, 52>* deck = nullptr);

  int Deals() const { return FDeals; }
  uint64_t Checksum() const { return FChecksum; }
  // The trace written since the last TakeTrace (only when keepTrace).
  std::string TakeTrace();
  const TGameState& State() const { return FState; }

 private:
  void Line(const std::string& text);
  void CardPlayed(int seat, TCard card, int slot) override;
  void CardsTaken(int seat, const std::vector<TFlyingCard>& cards) override;
  void LastCardsGoTo(int seat) override;
  void ShowNoMove(int seat) override;
  void DealScored(const TGameState& s, const std::array<int, 4>& points) override;

  TGameState FState;
  bool FKeepTrace;
  std::string FTrace;
  uint64_t FChecksum = 0xcbf29ce484222325ULL;  // FNV-1a 64 over the trace text
  int FDeals = 0;
  TCard FCentreCard;
  bool FLastCards = false;
};

}  // namespace dorvessa

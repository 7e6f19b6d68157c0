#pragma once
// The computer player: take the best-scoring capture when one exists, otherwise lay the first
// card of a fixed order of preference. Deterministic, one method for every computer seat.
//
// ChooseCapture goes through the 255 non-empty subsets of the table slots 1..8 (by size, then
// lexicographically) for each hand card and keeps the first strictly best score. The subset
// order, the per-table subset sums and the score table are precomputed; the result is bit for
// bit that of evaluating every row with EvaluateCapture.

#include "UDorvInt.h"

namespace dorvessa {

// Returns the hand place 1..4 of the best capture or 0; CanTake receives every hand place with
// a valid capture, BestSlots the table slots of the returned capture.
uint8_t ChooseCapture(const TCardRow& Hand, const TByteRow& HandValues, const TCardRow& TableCards,
                      TByteSet& CanTake, TByteSet& BestSlots, bool FiguresHavePoints,
                      const TByteRow& TableValues);
// The hand place 1..4 of the card to lay when no capture is possible (0 for an empty hand).
uint8_t ChooseDiscard(const TCardRow& Hand, bool FiguresHavePoints);

// The k-element subsets of slots 1..8 for k = 1..8 in the search order, as bit masks (bit i-1
// for slot i).
const std::array<uint8_t, 255>& SubsetOrder();

}  // namespace dorvessa

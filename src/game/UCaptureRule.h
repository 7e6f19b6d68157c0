#pragma once
// The capture rule and the score of a capture. A proposed capture is a row whose place 1 holds
// the played card and places 2..9 the taken table cards or "##"; every place carries its value.

#include "UDorvInt.h"

namespace dorvessa {

// Score of a valid capture of nCards cards (the played card included) with nClubs clubs and
// the bonus cards as given: 0.08 per card, then 0.04 per club, then 1.0 per bonus card, added
// in double precision in exactly that order (three cards with two clubs give
// 0.31999999999999995, less than the 0.32 of four cards without clubs).
double CaptureScore(int nCards, int nClubs, bool hasTwoOfClubs, bool hasTenOfDiamonds);

// Is a capture by `played` (value `playedValue`) of n cards with value sum `sum` valid? For a
// single taken card `single` is that card (queens and kings take only their own rank).
bool CaptureIsValid(TCard played, int playedValue, int n, int sum, TCard single,
                    bool FiguresHavePoints);

// -1.0 for an invalid row, else its score (always > 0).
double EvaluateCapture(const TCardRow& Cards, const TByteRow& Values, bool FiguresHavePoints);

}  // namespace dorvessa

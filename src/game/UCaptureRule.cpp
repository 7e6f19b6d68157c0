/*
 * Decides whether a proposed capture is legal and scores it. EvaluateCapture reduces a row to a
 * count, a value sum and a single card for CaptureIsValid, then counts cards, clubs and bonus
 * cards for CaptureScore.
 */
#include "UCaptureRule.h"

namespace dorvessa {

double CaptureScore(int nCards, int nClubs, bool hasTwoOfClubs, bool hasTenOfDiamonds) {
  double x = 0.0;
  // Repeated addition rather than a product fixes the rounding. UComputer's score table is built
  // from this same function, so both give identical doubles.
  for (int i = 0; i < nCards; ++i) x += 0.08;
  for (int i = 0; i < nClubs; ++i) x += 0.04;
  if (hasTwoOfClubs) x += 1.0;
  if (hasTenOfDiamonds) x += 1.0;
  return x;
}

bool CaptureIsValid(TCard played, int playedValue, int n, int sum, TCard single,
                    bool FiguresHavePoints) {
  if (n == 0 || played.IsEmpty()) return false;
  // Without figure points, a jack takes any non-empty set whatever its sum, and a queen or king
  // takes exactly one card of its own rank. Their values are then 0, so the sum test could not
  // serve them.
  if (!FiguresHavePoints) {
    if (played.Rank == RankJack) return true;
    if (played.Rank == RankQueen || played.Rank == RankKing) {
      return n == 1 && single.Rank == played.Rank;
    }
  }
  return sum == playedValue;
}

double EvaluateCapture(const TCardRow& Cards, const TByteRow& Values, bool FiguresHavePoints) {
  int n = 0;
  int sum = 0;
  TCard single = EmptyCard;
  for (int p = 2; p <= 9; ++p) {
    if (Cards[p].IsEmpty()) continue;
    ++n;
    sum += Values[p];
    single = Cards[p];
  }
  if (!CaptureIsValid(Cards[1], Values[1], n, sum, single, FiguresHavePoints)) return -1.0;

  int nCards = 0;
  int nClubs = 0;
  bool twoOfClubs = false;
  bool tenOfDiamonds = false;
  for (int p = 1; p <= 9; ++p) {
    const TCard c = Cards[p];
    if (c.IsEmpty()) continue;
    ++nCards;
    if (c.IsClub()) ++nClubs;
    twoOfClubs = twoOfClubs || c == TwoOfClubs;
    tenOfDiamonds = tenOfDiamonds || c == TenOfDiamonds;
  }
  return CaptureScore(nCards, nClubs, twoOfClubs, tenOfDiamonds);
}

}  // namespace dorvessa

/*
 * Picks the computer's move. ChooseCapture reads the table once into slot bit masks and a value
 * sum for every mask, keeps the subsets of occupied slots in SubsetOrder's order, and scores each
 * against each hand card through CaptureIsValid and a precomputed CaptureScore table. The first
 * best set per card wins, and then the first best card. ChooseDiscard, used when no capture
 * exists, walks one of two fixed preference lists chosen by FiguresHavePoints.
 */
#include "UComputer.h"

#include <bit>

#include "UCaptureRule.h"

namespace dorvessa {

namespace {

// C(8,1) + ... + C(8,8) = 255 masks fill the array exactly.
std::array<uint8_t, 255> MakeSubsetOrder() {
  std::array<uint8_t, 255> order{};
  std::size_t n = 0;
  for (int k = 1; k <= 8; ++k) {
    // Lexicographic k-subsets of 1..8: advance the rightmost slot that can still grow.
    int slots[8];
    for (int i = 0; i < k; ++i) slots[i] = i + 1;
    while (true) {
      uint8_t mask = 0;
      for (int i = 0; i < k; ++i) mask = static_cast<uint8_t>(mask | (1u << (slots[i] - 1)));
      order[n++] = mask;
      int i = k - 1;
      while (i >= 0 && slots[i] == 8 - (k - 1 - i)) --i;
      if (i < 0) break;
      ++slots[i];
      for (int j = i + 1; j < k; ++j) slots[j] = slots[j - 1] + 1;
    }
  }
  return order;
}

// Scores by card count 2..9, club count 0..9 and the two bonus flags.
struct TScoreTable {
  double Score[10][10][2][2];
  // Built once at program start from CaptureScore, so a lookup equals calling it with the same
  // arguments.
  TScoreTable() {
    for (int c = 0; c < 10; ++c)
      for (int k = 0; k < 10; ++k)
        for (int a = 0; a < 2; ++a)
          for (int b = 0; b < 2; ++b) Score[c][k][a][b] = CaptureScore(c, k, a != 0, b != 0);
  }
};
const TScoreTable ScoreTable;

// What the search needs of one table: per slot mask, the value sum; per slot, its card.
struct TTableInfo {
  uint8_t Occupied = 0;
  uint8_t Clubs = 0;
  uint8_t TwoOfClubsBit = 0;
  uint8_t TenOfDiamondsBit = 0;
  uint16_t Sum[256];
  TCard Card[8];
};

// The TTableInfo must be freshly constructed, because the bit fields are only or-ed in and never
// cleared.
void ReadTable(const TCardRow& cards, const TByteRow& values, TTableInfo& t) {
  t.Sum[0] = 0;
  for (int i = 0; i < 8; ++i) {
    const TCard c = cards[i + 1];
    t.Card[i] = c;
    const auto bit = static_cast<uint8_t>(1u << i);
    if (c.IsEmpty()) continue;
    t.Occupied = static_cast<uint8_t>(t.Occupied | bit);
    if (c.IsClub()) t.Clubs = static_cast<uint8_t>(t.Clubs | bit);
    if (c == TwoOfClubs) t.TwoOfClubsBit = bit;
    if (c == TenOfDiamonds) t.TenOfDiamondsBit = bit;
  }
  // Each mask's sum is the sum of the mask without its lowest bit plus that slot's value: mask
  // 0b110 gives Sum[0b100] + values[2].
  for (unsigned m = 1; m < 256; ++m) {
    const int low = std::countr_zero(m);
    // Masks with an empty slot are never looked at; their sums may be anything.
    t.Sum[m] = static_cast<uint16_t>(t.Sum[m & (m - 1)] + values[low + 1]);
  }
}

}  // namespace

const std::array<uint8_t, 255>& SubsetOrder() {
  static const std::array<uint8_t, 255> order = MakeSubsetOrder();
  return order;
}

uint8_t ChooseCapture(const TCardRow& Hand, const TByteRow& HandValues, const TCardRow& TableCards,
                      TByteSet& CanTake, TByteSet& BestSlots, bool FiguresHavePoints,
                      const TByteRow& TableValues) {
  const std::array<uint8_t, 255>& order = SubsetOrder();
  TTableInfo t;
  ReadTable(TableCards, TableValues, t);

  // The subsets of occupied slots, in search order, with what the score needs of them.
  struct TCandidate {
    uint8_t Mask;
    uint8_t Count;
    uint8_t Clubs;
    bool Two;
    bool Ten;
    uint16_t Sum;
  };
  TCandidate candidates[255];
  int nCandidates = 0;
  for (const uint8_t mask : order) {
    // Skips masks that include an empty slot, so their meaningless sums are never read.
    if ((mask & ~t.Occupied) != 0) continue;
    candidates[nCandidates++] = {
        mask,
        static_cast<uint8_t>(std::popcount(mask)),
        static_cast<uint8_t>(std::popcount(static_cast<unsigned>(mask & t.Clubs))),
        (mask & t.TwoOfClubsBit) != 0,
        (mask & t.TenOfDiamondsBit) != 0,
        t.Sum[mask]};
  }

  double score[5] = {-2.0, -2.0, -2.0, -2.0, -2.0};
  uint8_t slots[5] = {};
  for (int h = 1; h <= 4; ++h) {
    const TCard card = Hand[h];
    if (card.IsEmpty()) continue;
    const int value = HandValues[h];
    const int handClub = card.IsClub() ? 1 : 0;
    const bool handTwo = card == TwoOfClubs;
    const bool handTen = card == TenOfDiamonds;
    double best = -2.0;
    uint8_t bestMask = 0;
    for (int i = 0; i < nCandidates; ++i) {
      const TCandidate& c = candidates[i];
      // Only a one-card set needs the taken card, and its slot is the mask's only bit.
      const TCard single = c.Count == 1 ? t.Card[std::countr_zero(c.Mask)] : EmptyCard;
      double x = -1.0;
      if (CaptureIsValid(card, value, c.Count, c.Sum, single, FiguresHavePoints)) {
        // Count + 1, the added club and the or-ed flags include the played card, as
        // EvaluateCapture counts place 1 too.
        x = ScoreTable.Score[c.Count + 1][c.Clubs + handClub][handTwo || c.Two][handTen || c.Ten];
      }
      // Strict > keeps the earliest of equal scores, meaning the smaller set first and then the
      // lexicographically first. An invalid first candidate still sets best to -1.0, which later
      // counts as no capture.
      if (x > best) {
        best = x;
        bestMask = c.Mask;
      }
    }
    score[h] = best;
    slots[h] = bestMask;
  }

  CanTake.Clear();
  for (int h = 1; h <= 4; ++h) {
    // Only scores above zero are captures: -1.0 means every set failed, and -2.0 means an empty
    // hand place or no occupied slot.
    if (score[h] > 0) CanTake.Include(h);
  }
  double chosenScore = -2.0;
  int chosen = 0;
  for (int h = 1; h <= 4; ++h) {
    // Ties between hand cards go to the lowest place.
    if (score[h] > chosenScore) {
      chosenScore = score[h];
      chosen = h;
    }
  }
  BestSlots.Clear();
  // With no valid capture, BestSlots stays empty and 0 tells the caller to discard.
  if (chosenScore < 0) return 0;
  for (int i = 0; i < 8; ++i) {
    if (slots[chosen] & (1u << i)) BestSlots.Include(i + 1);
  }
  return static_cast<uint8_t>(chosen);
}

namespace {

// The orders of preference as cp1251 card codes: high non-club cards first, spades
// before diamonds before hearts, then clubs, aces, and the bonus cards last.
std::array<TCard, 52> ParseOrder(const char* codes) {
  std::array<TCard, 52> order{};
  // Reads 104 bytes as 52 rank-suit pairs, so each list must hold exactly 52 two-byte codes.
  for (std::size_t i = 0; i < 52; ++i) order[i] = TCard{codes[2 * i], codes[2 * i + 1]};
  return order;
}

// cp1251: В=\xC2 Д=\xC4 К=\xCA Т=\xD2; ч=\xF7 б=\xE1 к=\xEA п=\xEF.
const std::array<TCard, 52> DiscardOrderPlain = ParseOrder(
    "1\xEF"
    "1\xF7"
    "9\xEF"
    "9\xE1"
    "9\xF7"
    "8\xEF"
    "8\xE1"
    "8\xF7"
    "7\xEF"
    "7\xE1"
    "7\xF7"
    "6\xEF"
    "6\xE1"
    "6\xF7"
    "5\xEF"
    "5\xE1"
    "5\xF7"
    "4\xEF"
    "4\xE1"
    "4\xF7"
    "3\xEF"
    "3\xE1"
    "3\xF7"
    "2\xEF"
    "2\xE1"
    "2\xF7"
    "1\xEA"
    "9\xEA"
    "8\xEA"
    "7\xEA"
    "6\xEA"
    "5\xEA"
    "4\xEA"
    "3\xEA"
    "\xD2\xEF"
    "\xD2\xE1"
    "\xD2\xF7"
    "\xD2\xEA"
    "\xCA\xEF"
    "\xCA\xE1"
    "\xCA\xF7"
    "\xCA\xEA"
    "\xC4\xEF"
    "\xC4\xE1"
    "\xC4\xF7"
    "\xC4\xEA"
    "1\xE1"
    "2\xEA"
    "\xC2\xEF"
    "\xC2\xE1"
    "\xC2\xF7"
    "\xC2\xEA");
const std::array<TCard, 52> DiscardOrderFigures = ParseOrder(
    "\xCA\xEF"
    "\xCA\xE1"
    "\xCA\xF7"
    "\xC4\xEF"
    "\xC4\xE1"
    "\xC4\xF7"
    "\xC2\xEF"
    "\xC2\xE1"
    "\xC2\xF7"
    "1\xEF"
    "1\xF7"
    "9\xEF"
    "9\xE1"
    "9\xF7"
    "8\xEF"
    "8\xE1"
    "8\xF7"
    "7\xEF"
    "7\xE1"
    "7\xF7"
    "6\xEF"
    "6\xE1"
    "6\xF7"
    "5\xEF"
    "5\xE1"
    "5\xF7"
    "4\xEF"
    "4\xE1"
    "4\xF7"
    "3\xEF"
    "3\xE1"
    "3\xF7"
    "2\xEF"
    "2\xE1"
    "2\xF7"
    "\xCA\xEA"
    "\xC4\xEA"
    "\xC2\xEA"
    "1\xEA"
    "9\xEA"
    "8\xEA"
    "7\xEA"
    "6\xEA"
    "5\xEA"
    "4\xEA"
    "3\xEA"
    "\xD2\xEF"
    "\xD2\xE1"
    "\xD2\xF7"
    "\xD2\xEA"
    "1\xE1"
    "2\xEA");

}  // namespace

uint8_t ChooseDiscard(const TCardRow& Hand, bool FiguresHavePoints) {
  const std::array<TCard, 52>& order = FiguresHavePoints ? DiscardOrderFigures : DiscardOrderPlain;
  // The preference list is the outer loop, so the earliest listed card that is held wins whatever
  // its hand place. A hand holding none of them gives 0.
  for (const TCard c : order) {
    for (int h = 1; h <= 4; ++h) {
      if (Hand[h] == c) return static_cast<uint8_t>(h);
    }
  }
  return 0;
}

}  // namespace dorvessa

/*
 * Replays one four-seat deal of a capturing card game from a given order of cards numbered 1 to
 * 52, choosing every move by fixed rules. It appends to Trace a text record of the deck, each lay,
 * each take and the deal's points and score. PlayDeal deals the cards, calls Move until the hands
 * and the deck are used up or a seat cannot move, and then EndDeal adds the points to GameTotal.
 * Move either captures, using ChooseCapture, which scores every subset of table slots with
 * EvaluateCapture, or lays the card that ChooseDiscard picks into the lowest free slot.
 */
#include "LiteralDeal.h"

#include <vector>

namespace dorvessa::literal {

namespace {

// Rank codes in deck order; index 8 is written "1" and is valued 10 in RankValue.
const std::string Ranks[13] = {"2", "3", "4",    "5",    "6",    "7",   "8",
                               "9", "1", "\xC2", "\xC4", "\xCA", "\xD2"};
const std::string Suits[4] = {"\xF7", "\xE1", "\xEA", "\xEF"};
// Values by rank index; the last rank always counts 1, and ranks valued 11 to 13 count only when
// figures have points.
const int RankValue[13] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1};
// Marks an empty hand place or table slot; NumberOf returns 0 for it.
const std::string Empty = "##";

// Four consecutive numbers share a rank, and the suit cycles through them. Example: n = 37 gives
// rank index 9 and suit index 0.
std::string CodeOf(int n) {
  return Ranks[(n - 1) / 4] + Suits[(n - 1) % 4];
}
// A linear search over all 52 codes; it returns 0 for any code that matches no card, Empty
// included.
int NumberOf(const std::string& code) {
  for (int n = 1; n <= 52; ++n) {
    if (CodeOf(n) == code) return n;
  }
  return 0;
}
// Example: n = 45 has rank index 11, valued 13, so it counts 13 with figures and 0 without.
int ValueOf(int n, bool figures) {
  const int v = RankValue[(n - 1) / 4];
  return (!figures && v >= 11) ? 0 : v;
}

// Lists every k-element increasing subset of slots 1 to 8 in lexicographic order, giving C(8,k)
// subsets. It is rebuilt on every call, so each hand place tries 255 subsets in all.
std::vector<std::vector<int>> Subsets(int k) {
  std::vector<std::vector<int>> out;
  std::vector<int> cur;
  auto rec = [&](auto&& self, int from) -> void {
    if (static_cast<int>(cur.size()) == k) {
      out.push_back(cur);
      return;
    }
    for (int s = from; s <= 8; ++s) {
      cur.push_back(s);
      self(self, s + 1);
      cur.pop_back();
    }
  };
  rec(rec, 1);
  return out;
}

// The order in which ChooseDiscard prefers to lay cards when figures have no points; the first
// listed card found in the hand is laid.
const char* const OrderPlain[52] = {
    "1\xEF",    "1\xF7",    "9\xEF",    "9\xE1",    "9\xF7",    "8\xEF",    "8\xE1",    "8\xF7",
    "7\xEF",    "7\xE1",    "7\xF7",    "6\xEF",    "6\xE1",    "6\xF7",    "5\xEF",    "5\xE1",
    "5\xF7",    "4\xEF",    "4\xE1",    "4\xF7",    "3\xEF",    "3\xE1",    "3\xF7",    "2\xEF",
    "2\xE1",    "2\xF7",    "1\xEA",    "9\xEA",    "8\xEA",    "7\xEA",    "6\xEA",    "5\xEA",
    "4\xEA",    "3\xEA",    "\xD2\xEF", "\xD2\xE1", "\xD2\xF7", "\xD2\xEA", "\xCA\xEF", "\xCA\xE1",
    "\xCA\xF7", "\xCA\xEA", "\xC4\xEF", "\xC4\xE1", "\xC4\xF7", "\xC4\xEA", "1\xE1",    "2\xEA",
    "\xC2\xEF", "\xC2\xE1", "\xC2\xF7", "\xC2\xEA"};
// The same preference order for use when figures have points.
const char* const OrderFigures[52] = {
    "\xCA\xEF", "\xCA\xE1", "\xCA\xF7", "\xC4\xEF", "\xC4\xE1", "\xC4\xF7", "\xC2\xEF", "\xC2\xE1",
    "\xC2\xF7", "1\xEF",    "1\xF7",    "9\xEF",    "9\xE1",    "9\xF7",    "8\xEF",    "8\xE1",
    "8\xF7",    "7\xEF",    "7\xE1",    "7\xF7",    "6\xEF",    "6\xE1",    "6\xF7",    "5\xEF",
    "5\xE1",    "5\xF7",    "4\xEF",    "4\xE1",    "4\xF7",    "3\xEF",    "3\xE1",    "3\xF7",
    "2\xEF",    "2\xE1",    "2\xF7",    "\xCA\xEA", "\xC4\xEA", "\xC2\xEA", "1\xEA",    "9\xEA",
    "8\xEA",    "7\xEA",    "6\xEA",    "5\xEA",    "4\xEA",    "3\xEA",    "\xD2\xEF", "\xD2\xE1",
    "\xD2\xF7", "\xD2\xEA", "1\xE1",    "2\xEA"};

}  // namespace

// Cards[1] is the played card, and positions 2 to 9 hold the candidate table cards. The result is
// -1 when there is nothing to take or the take is not allowed. Otherwise the score is 0.08 per
// card, played card included, plus 0.04 for each card of suit code \xEA, plus 1 each for the codes
// "2\xEA" and "1\xE1". Example: taking two ordinary cards whose values sum to the played card's
// value scores 3 × 0.08 = 0.24.
double EvaluateCapture(const TRow& Cards, const TValues& Values, bool FiguresHavePoints) {
  int n = 0, sum = 0;
  for (int p = 2; p <= 9; ++p) {
    if (Cards[p] != Empty) {
      ++n;
      sum += Values[p];
    }
  }
  if (n == 0) return -1.0;
  const std::string rank = Cards[1].substr(0, 1);
  bool valid;
  // Without figure points, rank code \xC2 may take any set of cards, and rank codes \xC4 and \xCA
  // may take only a single card of their own rank.
  if (!FiguresHavePoints && rank == "\xC2") {
    valid = true;
  } else if (!FiguresHavePoints && (rank == "\xC4" || rank == "\xCA")) {
    valid = false;
    if (n == 1) {
      for (int p = 2; p <= 9; ++p) {
        if (Cards[p] != Empty) valid = Cards[p].substr(0, 1) == rank;
      }
    }
  } else {
    // In every other case the values taken must sum exactly to the played card's value.
    valid = sum == Values[1];
  }
  if (!valid) return -1.0;
  double x = 0.0;
  for (int p = 1; p <= 9; ++p) {
    if (Cards[p] != Empty) x += 0.08;
  }
  for (int p = 1; p <= 9; ++p) {
    if (Cards[p] != Empty && Cards[p].substr(1, 1) == "\xEA") x += 0.04;
  }
  bool two = false, ten = false;
  for (int p = 1; p <= 9; ++p) {
    two = two || Cards[p] == "2\xEA";
    ten = ten || Cards[p] == "1\xE1";
  }
  if (two) x += 1.0;
  if (ten) x += 1.0;
  return x;
}

// For each occupied hand place, this keeps the best-scoring subset of occupied table slots as a
// bitmask, with bit s set for slot s. A strict comparison keeps the first subset on ties. CanTake
// gets bit h for each place that has a positive score. The function returns the highest-scoring
// place, the earliest one on ties, or 0 with BestSlots 0 when no place has a valid take.
int ChooseCapture(const TRow& Hand, const TValues& HandValues, const TRow& TableCards,
                  unsigned& CanTake, unsigned& BestSlots, bool FiguresHavePoints,
                  const TValues& TableValues) {
  // -2 lies below EvaluateCapture's -1 failure value, so empty places are never chosen and an
  // invalid best is still rejected below.
  double score[5] = {-2.0, -2.0, -2.0, -2.0, -2.0};
  unsigned slots[5] = {};
  for (int h = 1; h <= 4; ++h) {
    if (Hand[h] == Empty) continue;
    double best = -2.0;
    unsigned bestSlots = 0;
    for (int k = 1; k <= 8; ++k) {
      for (const std::vector<int>& subset : Subsets(k)) {
        bool skip = false;
        for (int s : subset) skip = skip || TableCards[s] == Empty;
        if (skip) continue;
        TRow row;
        TValues values{};
        row.fill(Empty);
        row[1] = Hand[h];
        values[1] = HandValues[h];
        unsigned mask = 0;
        for (std::size_t i = 0; i < subset.size(); ++i) {
          row[static_cast<int>(i) + 2] = TableCards[subset[i]];
          values[static_cast<int>(i) + 2] = TableValues[subset[i]];
          mask |= 1u << subset[i];
        }
        const double x = EvaluateCapture(row, values, FiguresHavePoints);
        if (x > best) {
          best = x;
          bestSlots = mask;
        }
      }
    }
    score[h] = best;
    slots[h] = bestSlots;
  }
  CanTake = 0;
  for (int h = 1; h <= 4; ++h) {
    if (score[h] > 0) CanTake |= 1u << h;
  }
  double chosenScore = -2.0;
  int chosen = 0;
  for (int h = 1; h <= 4; ++h) {
    if (score[h] > chosenScore) {
      chosenScore = score[h];
      chosen = h;
    }
  }
  // A valid take always scores at least 0.16, so a negative best means that no place can take
  // anything.
  if (chosenScore >= 0) {
    BestSlots = slots[chosen];
    return chosen;
  }
  BestSlots = 0;
  return 0;
}

// Returns the hand place of the first card in the preference order that the hand holds, or 0 when
// the hand holds none of them.
int ChooseDiscard(const TRow& Hand, bool FiguresHavePoints) {
  const char* const* order = FiguresHavePoints ? OrderFigures : OrderPlain;
  for (int i = 0; i < 52; ++i) {
    for (int h = 1; h <= 4; ++h) {
      if (Hand[h] == order[i]) return h;
    }
  }
  return 0;
}

// Returns the lowest empty table slot from 1 to 8, or 0 when all are full. Slot 9 is reserved for
// the card played in a capture.
int TLiteralGame::FreeSlot() const {
  for (int s = 1; s <= 8; ++s) {
    if (Table[s] == Empty) return s;
  }
  return 0;
}

// Totals reset on the first deal and whenever DealNo is a multiple of 20 before it is incremented,
// so deals 1–20, 21–40 and so on each form one game. The first mover cycles through seats 1, 2, 3,
// 4 by deal number. Cards 1–16 go to the hands in packets of four, to seats 4, 2, 1, 3, and cards
// 17–20 go to table slots 1–4.
void TLiteralGame::PlayDeal(const std::array<int, 52>& deck) {
  if (!FStarted || DealNo % 20 == 0) {
    for (int& t : GameTotal) t = 0;
    GameDealNo = 0;
    FStarted = true;
  }
  ++GameDealNo;
  ++DealNo;
  for (int p = 1; p <= 52; ++p) {
    Deck[p] = CodeOf(deck[static_cast<std::size_t>(p - 1)]);
    DeckValue[p] = ValueOf(deck[static_cast<std::size_t>(p - 1)], FFigures);
  }
  Turn = DealNo % 4 == 0 ? 4 : DealNo % 4;
  const int first = Turn;
  for (int s = 1; s <= 4; ++s) Taken[s] = Clubs[s] = Bonus[s] = 0;
  Table.fill(Empty);
  // 99 is the value kept at empty positions.
  TableValue.fill(99);
  for (int i = 0; i < 4; ++i) {
    Table[1 + i] = Deck[17 + i];
    TableValue[1 + i] = DeckValue[17 + i];
  }
  const int packetSeat[4] = {4, 2, 1, 3};
  for (int s = 1; s <= 4; ++s) {
    Hands[s].fill(Empty);
    HandValue[s].fill(99);
  }
  for (int packet = 0; packet < 4; ++packet) {
    for (int place = 1; place <= 4; ++place) {
      Hands[packetSeat[packet]][place] = Deck[packet * 4 + place];
      HandValue[packetSeat[packet]][place] = DeckValue[packet * 4 + place];
    }
    HandCount[packetSeat[packet]] = 4;
  }
  NextCard = 21;
  DealOver = false;

  Trace += "deck";
  for (int n : deck) Trace += " " + std::to_string(n);
  Trace += "\ndeal " + std::to_string(DealNo) + " game " + std::to_string(GameDealNo) + " first " +
           std::to_string(first) + "\n";

  while (!DealOver) {
    if (HandCount[1] + HandCount[2] + HandCount[3] + HandCount[4] == 0) {
      // Each refill deals four cards to each seat in turn, so the 32 cards left after the opening
      // deal last for two refills.
      if (NextCard <= 52) {
        for (int pass = 1; pass <= 4; ++pass) {
          for (int s = 1; s <= 4; ++s) {
            Hands[s][pass] = Deck[NextCard];
            HandValue[s][pass] = DeckValue[NextCard];
            ++NextCard;
            ++HandCount[s];
          }
        }
        continue;
      }
      unsigned all = 0;
      for (int s = 1; s <= 8; ++s) {
        if (Table[s] != Empty) all |= 1u << s;
      }
      // When the deck runs out, the last seat to capture takes the rest of the table; if nobody
      // captured, the last seat to move takes it.
      Take(LastTaker != 0 ? LastTaker : LastMover, all, true);
      EndDeal(1, false);
      break;
    }
    Move(Turn);
  }
}

// A seat that can neither capture nor find a free slot ends the deal early with a "nomove" trace
// line.
void TLiteralGame::Move(int seat) {
  unsigned canTake = 0, best = 0;
  const int place =
      ChooseCapture(Hands[seat], HandValue[seat], Table, canTake, best, FFigures, TableValue);
  if (place > 0) {
    Play(seat, place, 9);
    Take(seat, best, false);
  } else if (FreeSlot() != 0) {
    const int slot = FreeSlot();
    // The trace is written before Play, because Play empties the hand place that it reads.
    Trace += std::to_string(seat) + " lay " +
             std::to_string(NumberOf(Hands[seat][ChooseDiscard(Hands[seat], FFigures)])) + " " +
             std::to_string(slot) + "\n";
    Play(seat, ChooseDiscard(Hands[seat], FFigures), slot);
  } else {
    EndDeal(seat, true);
  }
}

// The played card goes to the given slot, and later hand places shift down one position to close
// the gap. Turn advances here only for a lay; for a capture to slot 9, Take advances it.
void TLiteralGame::Play(int seat, int place, int slot) {
  Table[slot] = Hands[seat][place];
  TableValue[slot] = HandValue[seat][place];
  Hands[seat][place] = Empty;
  HandValue[seat][place] = 99;
  --HandCount[seat];
  LastMover = seat;
  int k = 1;
  while (k <= 4 && Hands[seat][k] != Empty) ++k;
  if (k <= 3) {
    for (int p = k; p <= 3; ++p) {
      Hands[seat][p] = Hands[seat][p + 1];
      HandValue[seat][p] = HandValue[seat][p + 1];
    }
    Hands[seat][4] = Empty;
    HandValue[seat][4] = 99;
  }
  if (slot != 9) Turn = Turn % 4 + 1;
}

// Slot 9, the played card, is always taken whatever the mask says; the final sweep finds it empty
// and skips it. Each card taken adds to Taken, each of suit code \xEA adds to Clubs, and the two
// bonus codes add to Bonus. The trace lists only the table slots.
void TLiteralGame::Take(int seat, unsigned slots, bool last) {
  Trace += std::to_string(seat) +
           (last ? std::string(" last") : " take " + std::to_string(NumberOf(Table[9])));
  for (int s = 1; s <= 9; ++s) {
    if (!((slots >> s) & 1u) && s != 9) continue;
    if (Table[s] == Empty) continue;
    ++Taken[seat];
    if (Table[s].substr(1, 1) == "\xEA") ++Clubs[seat];
    if (Table[s] == "2\xEA" || Table[s] == "1\xE1") ++Bonus[seat];
    if (s != 9) Trace += " " + std::to_string(s);
    Table[s] = Empty;
    TableValue[s] = 99;
  }
  Trace += "\n";
  Turn = Turn % 4 + 1;
  LastTaker = seat;
}

// Scoring: most cards taken alone scores 2, and a tie for most with exactly one other seat scores
// 1 each. Having strictly the most cards of suit code \xEA scores 1, and any tie scores nothing.
// Bonus cards score 1 each. Example: Taken of 12, 12, 8, 4 gives seats 1 and 2 one point each.
void TLiteralGame::EndDeal(int seat, bool noMove) {
  if (noMove) Trace += std::to_string(seat) + " nomove\n";
  int p[5] = {};
  for (int s = 1; s <= 4; ++s) {
    bool most = true, tieOne = false;
    int equal = 0;
    for (int o = 1; o <= 4; ++o) {
      if (o == s) continue;
      if (Taken[o] > Taken[s]) most = false;
      if (Taken[o] == Taken[s]) ++equal;
    }
    if (most && equal == 0) p[s] += 2;
    if (most && equal == 1) tieOne = true;
    if (tieOne) p[s] += 1;
    bool clubsMost = true;
    for (int o = 1; o <= 4; ++o) {
      if (o != s && Clubs[o] >= Clubs[s]) clubsMost = false;
    }
    if (clubsMost) p[s] += 1;
    p[s] += Bonus[s];
  }
  for (int s = 1; s <= 4; ++s) GameTotal[s] += p[s];
  // Seat 4's total counted three times, minus the other three totals.
  const int score = 3 * GameTotal[4] - GameTotal[1] - GameTotal[2] - GameTotal[3];
  Trace += "end " + std::to_string(p[1]) + " " + std::to_string(p[2]) + " " + std::to_string(p[3]) +
           " " + std::to_string(p[4]) + " total " + std::to_string(GameTotal[1]) + " " +
           std::to_string(GameTotal[2]) + " " + std::to_string(GameTotal[3]) + " " +
           std::to_string(GameTotal[4]) + " score " + std::to_string(score) + "\n";
  DealOver = true;
}

}  // namespace dorvessa::literal

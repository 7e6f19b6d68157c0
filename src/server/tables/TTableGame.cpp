/*
 * Keeps the server's own copy of one table's deal: Deal lays a given deck into the four hands,
 * Begin lets place 1 start the play, and Move replays a player's Put, Select or Take through the
 * shared rule functions, after which Settle runs the game loop's automatic steps. Every access to
 * FState goes through LocalOfPlace or PlaceOfLocal, which convert a table place to the seat of a
 * state kept in the view of place 1. Points and Scores read the totals back by place. Deal is
 * expected before Begin and Move, which check GameRunning and PlayPhase before acting.
 */
#include "TTableGame.h"

#include "UDeal.h"
#include "UGameLoop.h"

namespace dorvessa {

namespace {
constexpr int View = 1;  // the server keeps the deal as place 1 sees it
}

// Tournament rules seen from place 1, with no flying cards and no reseeding from the clock, so the
// deck given to Deal is the one that is played.
TTableGame::TTableGame() {
  FState.TourneyRunning = true;
  FState.TourneySeat = View;
  FState.FiguresHavePoints = false;
  FState.FlyCards = false;
  FState.ReseedFromClock = false;
}

int TTableGame::LocalOfPlace(int place) { return LocalSeatOfNet(place, View); }
int TTableGame::PlaceOfLocal(int localSeat) { return NetSeatOfLocal(localSeat, View); }

void TTableGame::Deal(const Array1<int, 52>& numbers) {
  // A tournament copy never shuffles: StartDeal keeps the deck given here.
  SetDeck(FState, numbers);
  for (int seat = 1; seat <= 4; ++seat) {
    for (int place = 1; place <= 4; ++place) {
      // Empties all four hand positions of every seat before the new deck is laid out.
      ClearPlace(FState.Hands[seat], FState.HandRank[seat], FState.HandValue[seat], place);
    }
  }
  StartDeal(FState, false);
  // Deck places 1-4 to place 4, 5-8 to place 3, 9-12 to place 2, 13-16 to place 1.
  for (int packet = 0; packet < 4; ++packet) {
    // Packet 0 (deck places 1-4) goes to place 4 and packet 3 (deck places 13-16) to place 1, each
    // converted to its seat in the state.
    const int seat = LocalOfPlace(4 - packet);
    for (int p = 1; p <= 4; ++p) {
      const int d = packet * 4 + p;
      FState.Hands[seat][p] = FState.Deck[d];
      FState.HandRank[seat][p] = FState.DeckRank[d];
      FState.HandValue[seat][p] = FState.DeckValue[d];
    }
  }
  // Every seat starts the deal with four cards.
  FState.HandCount.Fill(4);
}

TNetDeal TTableGame::DealOfTable() const {
  TNetDeal deal;
  for (int p = 1; p <= 52; ++p) {
    deal.Deck[p] = FState.Deck[p];
    deal.Rank[p] = FState.DeckRank[p];
    deal.Value[p] = FState.DeckValue[p];
  }
  // Matches the constructor, which turns figure points off for the server's copy.
  deal.FiguresHavePoints = false;
  return deal;
}

bool TTableGame::Begin(int place) {
  // Works once: after the first success PlayPhase is 2, so a second "hbegin" returns false.
  if (place != 1 || !FState.GameRunning || FState.PlayPhase != 1) return false;
  FState.PlayPhase = 2;
  // Runs any automatic steps that follow the start before the first move is awaited.
  Settle();
  return true;
}

TMoveCheck TTableGame::Move(int place, const TNetMessage& move) {
  if (place < 1 || place > 4) return TMoveCheck::NotYourTurn;
  const int seat = LocalOfPlace(place);
  TMoveCheck check = TMoveCheck::NotPlaying;
  if (move.Kind == TNetKind::Select && move.Slot == CentreSlot) {
    // Marking the centre changes nothing (it is always taken); a copy may send it anyway.
    if (!FState.GameRunning || FState.DealOver || FState.PlayPhase != 2) {
      check = TMoveCheck::NotPlaying;
    } else if (FState.Turn != seat) {
      check = TMoveCheck::NotYourTurn;
    } else {
      // An allowed centre mark changes no state and skips Settle; it is refused as CentreEmpty
      // only when no card lies in the centre.
      check = FState.Table[CentreSlot].IsEmpty() ? TMoveCheck::CentreEmpty : TMoveCheck::Allowed;
    }
    return check;
  } else if (move.Kind == TNetKind::Put) {
    check = ApplyRemotePut(FState, seat, move.HandPlace, move.Slot);
  } else if (move.Kind == TNetKind::Select) {
    check = ApplyRemoteSelect(FState, seat, move.Slot);
  } else if (move.Kind == TNetKind::Take) {
    check = ApplyRemoteTake(FState, seat);
  }
  // Only an applied move advances the game loop.
  if (check == TMoveCheck::Allowed) Settle();
  return check;
}

void TTableGame::Settle() {
  // At most four ticks; each pass first checks that the deal is still in play, and the loop stops
  // early when a tick changes neither the turn nor the next card, meaning a player's move is
  // awaited.
  for (int i = 0; i < 4 && FState.GameRunning && !FState.DealOver && FState.PlayPhase == 2; ++i) {
    const int turn = FState.Turn;
    const int next = FState.NextCard;
    Timer1Tick(FState);
    if (FState.Turn == turn && FState.NextCard == next && !FState.DealOver) break;
  }
}

int TTableGame::PlaceOnTurn() const {
  if (!FState.GameRunning || FState.DealOver) return 0;
  // Before the play starts, place 1 is the one awaited, for its "hbegin".
  if (FState.PlayPhase != 2) return 1;
  // A turn outside seats 1..4 reports no place.
  return FState.Turn >= 1 && FState.Turn <= 4 ? PlaceOfLocal(FState.Turn) : 0;
}

std::array<int, 4> TTableGame::Points() const {
  std::array<int, 4> p{};
  for (int place = 1; place <= 4; ++place) {
    p[static_cast<std::size_t>(place - 1)] = FState.GameTotal[LocalOfPlace(place)];
  }
  return p;
}

std::array<int, 4> TTableGame::Scores() const {
  const std::array<int, 4> p = Points();
  const int sum = p[0] + p[1] + p[2] + p[3];
  std::array<int, 4> s{};
  // Equals 4 x points - sum, so the four scores always add to zero. Example: points 10, 5, 3, 2
  // (sum 20) give 20, 0, -8, -12.
  for (std::size_t i = 0; i < 4; ++i) s[i] = 3 * p[i] - (sum - p[i]);
  return s;
}

}  // namespace dorvessa

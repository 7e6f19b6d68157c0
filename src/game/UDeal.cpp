/*
 * Shuffles and lays out a deal, then hands out the later rounds. StartDeal resets the per-deal
 * state, advances the counters, shuffles when this copy owns the deck, and puts deck places 17..20
 * on slots 1..4. Outside tournaments it also puts places 1..16 into the hands. DealRound then
 * hands out 16 cards from NextCard. Seats are counted from the host and turned into this copy's
 * seats by SeatFromHost.
 */
#include "UDeal.h"

#include <chrono>

namespace dorvessa {

namespace {

// Gives 0..3 even for negative n: -1 gives 3, and 9 gives 1.
int Mod4(int32_t n) {
  return static_cast<int>(((n % 4) + 4) % 4);
}

void PutDeckCard(TGameState& s, int place, int number) {
  s.Deck[place] = CardOfNumber(number);
  s.DeckRank[place] = RankOfNumber(number);
  s.DeckValue[place] = ValueOfNumber(number, s.FiguresHavePoints);
}

void ClearHands(TGameState& s) {
  for (int seat = 1; seat <= 4; ++seat) {
    for (int place = 1; place <= 4; ++place) {
      ClearPlace(s.Hands[seat], s.HandRank[seat], s.HandValue[seat], place);
    }
  }
}

}  // namespace

void SetDeck(TGameState& s, const Array1<int, 52>& numbers) {
  for (int p = 1; p <= 52; ++p) PutDeckCard(s, p, numbers[p]);
}

void ShuffleDeck(TGameState& s) {
  // A preset deck is used once; clearing the pointer makes the next deal shuffle again.
  if (s.NextDeck != nullptr) {
    SetDeck(s, *s.NextDeck);
    s.NextDeck = nullptr;
    return;
  }
  // Without reseeding, the generator continues its sequence, so a seeded run repeats deal for
  // deal.
  if (s.ReseedFromClock) {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    s.Random.Seed(static_cast<uint64_t>(now));
  }
  // Draw uniformly in 1..52 and reject what was drawn already: a uniform permutation.
  bool drawn[53] = {};
  Array1<int, 52> perm;
  for (int p = 1; p <= 52; ++p) {
    int n;
    do {
      n = s.Random.Uniform1(52);
    } while (drawn[n]);
    drawn[n] = true;
    perm[p] = n;
  }
  SetDeck(s, perm);
}

int FirstSeatOf(const TGameState& s) {
  // DealNo 5 gives seat 1 and DealNo 8 gives seat 4, so the opener rotates with each deal.
  if (!s.NetGame && !s.TourneyRunning) {
    const int m = Mod4(s.DealNo);
    return m == 0 ? 4 : m;
  }
  // The host's seat m opens (4 for m = 0); every other copy names the same player.
  const int m = Mod4(s.GameDealNo);
  return SeatFromHost(m == 0 ? 4 : m, ViewSeat(s));
}

void StartDeal(TGameState& s, bool ContinueGame) {
  TGameEvents& ev = *s.Events;
  if (!ContinueGame) {
    s.GameTotal.Fill(0);
    s.GameDealNo = 0;
    s.GameScore = 0;
    s.ShownScore = 0;
    s.DealOver = false;
    ev.LoadCounters(s);
  }
  // One-shot flag: the next StartDeal keeps the current deal numbers instead of counting a new
  // deal.
  if (s.KeepDealCounters) {
    s.KeepDealCounters = false;
  } else {
    ++s.GameDealNo;
    ++s.DealNo;
  }
  if (OwnsDeck(s)) {
    ShuffleDeck(s);
    ClearHands(s);
  }
  if (s.NetGame && s.MySeat == 1) ev.SendDeck(s);

  s.FirstSeat = static_cast<uint8_t>(FirstSeatOf(s));
  s.Turn = s.FirstSeat;

  s.TakenCards.Fill(0);
  s.TakenClubs.Fill(0);
  s.TakenBonus.Fill(0);
  s.Selected.Clear();
  // A card picked in an earlier deal (or a game left through the menu) is no card of this one.
  s.SelectedHandCard = 0;
  s.SelectedCanTake = false;
  for (int slot = 1; slot <= 9; ++slot) ClearPlace(s.Table, s.TableRank, s.TableValue, slot);
  // 52 cards less 16 in the hands and 4 on the table.
  s.DeckLeft = 32;

  for (int i = 0; i < 4; ++i) {
    s.Table[1 + i] = s.Deck[17 + i];
    s.TableRank[1 + i] = s.DeckRank[17 + i];
    s.TableValue[1 + i] = s.DeckValue[17 + i];
  }
  s.NextCard = 21;
  s.DealOver = false;

  if (!s.TourneyRunning) {
    static constexpr int HostSeatOfPacket[4] = {4, 2, 1, 3};  // deck 1..4, 5..8, 9..12, 13..16
    for (int packet = 0; packet < 4; ++packet) {
      const int seat = SeatFromHost(HostSeatOfPacket[packet], ViewSeat(s));
      for (int place = 1; place <= 4; ++place) {
        const int d = packet * 4 + place;
        s.Hands[seat][place] = s.Deck[d];
        s.HandRank[seat][place] = s.DeckRank[d];
        s.HandValue[seat][place] = s.DeckValue[d];
      }
    }
    s.HandCount.Fill(4);
  }

  s.GameRunning = true;
  ev.DealLaidOut(s);

  const bool canBegin = s.TourneyRunning ? s.TourneySeat == 1 : (!s.NetGame || s.MySeat == 1);
  ev.SetButton(7, TButtonCaption::ToBegin, canBegin);
  ev.SetButton(8, TButtonCaption::ExitToMenu, false);
  ev.SetTimer1(Timer1DealMs, false);

  ev.PlaySound("WTasoKo");
  s.PlayPhase = 1;
}

void DealRound(TGameState& s) {
  // Needs 16 undealt cards. From NextCard 21 the first round deals 21..36 and the second 37..52,
  // leaving 53; after that, further calls do nothing.
  if (s.NextCard < 1 || s.NextCard + 15 > 52) return;
  TGameEvents& ev = *s.Events;
  for (int pass = 1; pass <= 4; ++pass) {
    for (int hostSeat = 1; hostSeat <= 4; ++hostSeat) {
      const int seat = SeatFromHost(hostSeat, ViewSeat(s));
      --s.DeckLeft;
      ev.DeckChanged(s.DeckLeft);
      // The place is computed before HandCount is raised, so it is the place this card fills.
      if (s.FlyCards) ev.FlyDeckToHand(seat, s.HandCount[seat] + 1);
      // The card of pass p goes to hand place p, which expects the hands to be empty when a round
      // starts.
      s.Hands[seat][pass] = s.Deck[s.NextCard];
      s.HandRank[seat][pass] = s.DeckRank[s.NextCard];
      s.HandValue[seat][pass] = s.DeckValue[s.NextCard];
      ++s.NextCard;
      ++s.HandCount[seat];
      ev.HandChanged(seat);
      ev.PlaySound("WHodsDo");
    }
  }
  if (s.NextCard >= 53) ev.PlaySound("WKoloNo");
}

}  // namespace dorvessa

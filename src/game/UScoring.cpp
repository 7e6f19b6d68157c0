/*
 * Turns a deal's capture counts into points and closes the deal. DealPoints scores the counts.
 * EndDeal adds them to GameTotal, derives GameScore and ShownScore, sets the end buttons and
 * reports the result through the events. EndDealButtons picks "Next game" or "Exit to menu" from
 * the game mode and the deal counters. Points are kept in a zero-based std::array, while the
 * state's rows run 1..4.
 */
#include "UScoring.h"

#include <algorithm>

namespace dorvessa {

namespace {

// The largest of the four counts into `top`; returns how many seats hold it.
int TopCount(const Array1<uint8_t, 4>& counts, int& top) {
  top = counts[1];
  // With all four counts 0, top is 0 and all four seats hold it.
  for (int i = 2; i <= 4; ++i) top = std::max<int>(top, counts[i]);
  int holders = 0;
  for (int i = 1; i <= 4; ++i) holders += counts[i] == top ? 1 : 0;
  return holders;
}

}  // namespace

TDealPoints DealPoints(const Array1<uint8_t, 4>& TakenCards, const Array1<uint8_t, 4>& TakenClubs,
                       const Array1<uint8_t, 4>& TakenBonus) {
  TDealPoints p{};
  int top = 0;
  const int cardHolders = TopCount(TakenCards, top);
  // Example: cards 14, 14, 12, 12 give two holders, 1 point each. Three or four seats tied at the
  // top get nothing.
  if (cardHolders <= 2) {
    for (int i = 1; i <= 4; ++i) {
      if (TakenCards[i] == top) p[static_cast<std::size_t>(i - 1)] += cardHolders == 1 ? 2 : 1;
    }
  }
  // The clubs point goes only to a single leader; any tie gives it to no one.
  if (TopCount(TakenClubs, top) == 1) {
    for (int i = 1; i <= 4; ++i) {
      if (TakenClubs[i] == top) p[static_cast<std::size_t>(i - 1)] += 1;
    }
  }
  for (int i = 1; i <= 4; ++i) p[static_cast<std::size_t>(i - 1)] += TakenBonus[i];
  return p;
}

int32_t GameScoreOf(const Array1<int32_t, 4>& GameTotal) {
  // Example: totals 5, 3, 2, 6 give 3*6 - 5 - 3 - 2 = 8.
  return 3 * GameTotal[4] - GameTotal[1] - GameTotal[2] - GameTotal[3];
}

TEndButtons EndDealButtons(const TGameState& s) {
  TEndButtons b;
  if (!s.TourneyRunning) {
    // A local game offers "Next game" except after every 20th deal (DealNo 20 gives 20 % 20 = 0).
    // In a network game only the host (MySeat 1) continues inside a block of 4 deals.
    b.NextGame = (!s.NetGame && s.DealNo % LocalGameDeals != 0) ||
                 (s.MySeat == 1 && s.GameDealNo % NetGameDeals != 0);
    b.ExitToMenu = !s.NetGame || s.GameDealNo % NetGameDeals == 0;
  } else {
    b.NextGame = false;
    b.ExitToMenu = s.TourneySeat == 1;
  }
  // Account state 3 overrides both modes. Example: DealNo 8 with SessionLength 4 ends the session,
  // so only "Exit to menu" is offered.
  if (s.AccountState == 3) {
    const bool sessionEnd = s.DealNo % SessionLength == 0;
    b.NextGame = !sessionEnd;
    b.ExitToMenu = sessionEnd;
  }
  return b;
}

void EndDeal(TGameState& s, int Seat, bool NoMove) {
  TGameEvents& ev = *s.Events;
  // DealOver set here makes CardsRunOut false, so later ticks neither refill nor close this deal
  // again.
  s.DealOver = true;
  // "No move" can end the deal while the local player holds a picked card.
  s.SelectedHandCard = 0;
  s.SelectedCanTake = false;
  const TEndButtons buttons = EndDealButtons(s);
  ev.SetButton(7, TButtonCaption::NextGame, buttons.NextGame);
  ev.SetButton(8, TButtonCaption::ExitToMenu, buttons.ExitToMenu);
  if (s.TourneyRunning) ev.StartMoveClock(26);

  if (NoMove) {
    ev.ShowNoMove(Seat);
    ev.PlaySound("WPlMore");
  }

  const TDealPoints p = DealPoints(s.TakenCards, s.TakenClubs, s.TakenBonus);
  for (int i = 1; i <= 4; ++i) s.GameTotal[i] += p[static_cast<std::size_t>(i - 1)];
  s.GameScore = GameScoreOf(s.GameTotal);
  s.ShownScore = s.BaseScore + s.GameScore;
  ev.PilesChanged();

  // p[3] is seat 4, the local human: 2 or more points, exactly 1, or 0 choose the sound.
  const int mine = p[3];
  ev.PlaySound(mine >= 2 ? "WKoGutX" : mine == 1 ? "WNichya" : "WKoBadX");
  // Turn 5 is what PressNextGame requires and what the tick's stuck checks skip.
  s.Turn = TurnDealOver;
  ev.DealScored(s, p);
}

}  // namespace dorvessa

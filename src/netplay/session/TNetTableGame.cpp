// TNetTable: the game side of the table: the deal, the start, moves in and out, drop-outs,
// the abort and seat keeping.
#include <QTcpServer>

#include "TNetPeer.h"
#include "TNetTable.h"
#include "UCaptures.h"
#include "UComputer.h"
#include "UDeal.h"
#include "UGameLoop.h"
#include "UMoveCheck.h"

namespace dorvessa {

bool TNetTable::ApplyMove(const TNetMessage& m, int localSeat) {
  // A peer whose loop ticked before ours may already hold the next refill.
  DealRefillIfDue(FState);
  TMoveCheck check = TMoveCheck::NotYourTurn;
  if (m.Kind == TNetKind::Select && m.Slot == CentreSlot) {
    // The centre is always taken with a capture; marking it changes nothing.
    check = FState.Table[CentreSlot].IsEmpty() ? TMoveCheck::CentreEmpty : TMoveCheck::Allowed;
    if (check == TMoveCheck::Allowed && FState.Turn != localSeat) check = TMoveCheck::NotYourTurn;
  } else if (m.Kind == TNetKind::Put) {
    check = ApplyRemotePut(FState, localSeat, m.HandPlace, m.Slot);
  } else if (m.Kind == TNetKind::Select) {
    check = ApplyRemoteSelect(FState, localSeat, m.Slot);
  } else if (m.Kind == TNetKind::Take) {
    check = ApplyRemoteTake(FState, localSeat);
  }
  if (check != TMoveCheck::Allowed) {
    ++FRefusedMoves;
    emit Log(QStringLiteral("refused %1 of seat %2: %3")
                 .arg(QString::fromLatin1(Compose(m).c_str()))
                 .arg(localSeat)
                 .arg(QString::fromLatin1(MoveCheckName(check))));
    return false;
  }
  emit MoveApplied(localSeat);
  return true;
}

void TNetTable::ClientMessage(const TNetMessage& m) {
  switch (m.Kind) {
    case TNetKind::JoinAnswer:
      if (FJoinPhase != 1) return;
      FJoinPhase = 2;
      FWaitError = false;
      FChatEnabled = true;
      FState.MySeat = static_cast<uint8_t>(m.Seat);
      FRemoteCount = m.Seat - 2;
      FState.RemoteCount = FRemoteCount;
      FNetNames = m.Names;
      SendToHost(ComposeKeepSeats());
      UpdateNames();
      emit Seated(m.Seat);
      return;
    case TNetKind::Names:
      if (FJoinPhase < 2 || FState.MySeat >= m.Seat) return;
      FRemoteCount = m.Seat - 2;
      FState.RemoteCount = FRemoteCount;
      FNetNames = m.Names;
      UpdateNames();
      return;
    case TNetKind::Deal:
      if (FJoinPhase >= 2) InstallDeal(m.Deal);
      return;
    case TNetKind::Begin:
      if (!FState.GameRunning || FState.PlayPhase != 1 || FJoinPhase < 2) return;
      FState.PlayPhase = 2;
      FState.Events->SetButton(7, TButtonCaption::Take, false);
      FState.Events->SetTimer1(Timer1DealMs, true);
      emit PlayBegun();
      return;
    case TNetKind::Put:
    case TNetKind::Select:
    case TNetKind::Take:
      // A move always belongs to the seat on turn; never to this copy's own seat.
      if (FState.Turn == LocalSeat || FState.Turn < 1 || FState.Turn > 4) {
        ++FRefusedMoves;
        emit Log(QStringLiteral("refused a move for seat %1").arg(FState.Turn));
        return;
      }
      ApplyMove(m, FState.Turn);
      return;
    case TNetKind::Chat:
      emit ChatReceived(m.Seat, QByteArray::fromStdString(m.Text));
      return;
    case TNetKind::Abort:
      if (FJoinPhase >= 2) AbortGame();
      return;
    case TNetKind::GameState:
      if (FJoinPhase != 2 || !FJoiningFirstDeal) return;
      FState.GameDealNo = m.DealNo;
      for (int n = 1; n <= 4; ++n) {
        FState.GameTotal[LocalSeatOfNet(n, FState.MySeat)] = m.Totals[static_cast<std::size_t>(n - 1)];
      }
      FState.LastTaker = static_cast<uint8_t>(m.Seat == 0 ? 0 : LocalSeatOfNet(m.Seat, FState.MySeat));
      FGotGameState = true;
      return;
    case TNetKind::Join:
    case TNetKind::KeepSeats: return;
  }
}

void TNetTable::FinishDealIfDue() {
  // The host may deal the next deal, or a peer leave after the last move, before this copy's
  // loop has scored the deal. The host's own tick would move a computer seat: it only ends a
  // deal whose cards have run out.
  if (FHost) {
    for (int seat = 1; seat <= 4; ++seat) {
      if (FState.HandCount[seat] != 0) return;
    }
    if (!FState.Table[CentreSlot].IsEmpty() || FState.NextCard <= 52) return;
  }
  for (int i = 0; i < 4 && FState.GameRunning && !FState.DealOver && FState.PlayPhase == 2; ++i) {
    Timer1Tick(FState);
  }
}

void TNetTable::InstallDeal(const TNetDeal& deal) {
  FinishDealIfDue();
  for (int p = 1; p <= 52; ++p) {
    FState.Deck[p] = deal.Deck[p];
    FState.DeckRank[p] = deal.Rank[p];
    FState.DeckValue[p] = deal.Value[p];
  }
  FState.FiguresHavePoints = deal.FiguresHavePoints;
  for (int seat = 1; seat <= 4; ++seat) {
    for (int place = 1; place <= 4; ++place) {
      ClearPlace(FState.Hands[seat], FState.HandRank[seat], FState.HandValue[seat], place);
    }
  }
  if (FJoiningFirstDeal) {
    FJoiningFirstDeal = false;
    if (FGotGameState) {
      FGotGameState = false;
      StartDeal(FState, true);
    } else if (!FState.GameRunning) {
      StartDeal(FState, false);
    } else {
      // The window started the game while waiting and counted this deal already.
      FState.KeepDealCounters = true;
      StartDeal(FState, true);
    }
  } else {
    StartDeal(FState, true);
  }
  emit DealStarted();
}

void TNetTable::SendDeck(const TGameState& state) {
  if (!FHost) return;
  PromoteReturning();
  TNetDeal deal;
  for (int p = 1; p <= 52; ++p) {
    deal.Deck[p] = state.Deck[p];
    deal.Rank[p] = state.DeckRank[p];
    deal.Value[p] = state.DeckValue[p];
  }
  deal.FiguresHavePoints = state.FiguresHavePoints;
  SendToAll(ComposeDeal(deal));
  FJoinPhase = 3;
}

void TNetTable::SendBegin() {
  if (FHost) SendToAll(ComposeBegin(1));
}

void TNetTable::SendPut(int handPlace, int slot) {
  SendToAll(ComposePut(handPlace, slot, FState.MySeat));
}

void TNetTable::SendSelect(int slot) {
  SendToAll(ComposeSelect(slot, FState.MySeat));
}

void TNetTable::SendTake() {
  SendToAll(ComposeTake(FState.MySeat));
}

void TNetTable::AbortGame() {
  FState.GameRunning = false;
  FChatEnabled = false;
  Close();
  emit ChatDisabled();
  emit GameAborted();
}

void TNetTable::PeerLost(TNetPeer& peer, bool failedStream) {
  if (failedStream) emit Log(QStringLiteral("a connection sent what is no message; closed"));
  FinishDealIfDue();
  if (!FHost) {
    const bool seated = FJoinPhase >= 2;
    FHostPeer = nullptr;
    RemovePeer(&peer);
    FChatEnabled = false;
    emit ChatDisabled();
    if (!seated) {
      FWaitError = true;
      emit ConnectFailed();
    } else if (DealRunning()) {
      AbortGame();
    }
    return;
  }
  FPeers.erase(std::remove(FPeers.begin(), FPeers.end(), &peer), FPeers.end());
  const int seat = peer.NetSeat;
  const bool seated = seat >= 2 && FSeated[static_cast<std::size_t>(seat - 2)] == &peer;
  if (seat >= 2 && FReturning[static_cast<std::size_t>(seat - 2)] == &peer) {
    FReturning[static_cast<std::size_t>(seat - 2)] = nullptr;
  }
  RemovePeer(&peer);
  if (!seated) return;
  FSeated[static_cast<std::size_t>(seat - 2)] = nullptr;
  emit Log(QStringLiteral("seat %1 dropped out").arg(seat));
  // Before "Ok" the seat already counts for the table the others were told of: the host's
  // computer plays it (and the name may come back), or the game would wait on it for ever.
  if (FKeepSeats || !FGameStarted) {
    KeepSeat(seat);
    return;
  }
  bool others = false;
  for (TNetPeer* p : FSeated) others = others || p != nullptr;
  if (!others) {
    FChatEnabled = false;
    emit ChatDisabled();
  }
  if (!DealRunning()) return;
  if (others) SendToAll(ComposeAbort());
  AbortGame();
}

void TNetTable::KeepSeat(int netSeat) {
  const int local = LocalSeatOfNet(netSeat, 1);
  FState.StandInSeats.Include(local);
  FKeptNames[static_cast<std::size_t>(netSeat - 2)] = FNetNames[static_cast<std::size_t>(netSeat - 1)];
  // Everyone is told in the chat panel; a chat line is understood by every copy.
  SendChat(FNetNames[static_cast<std::size_t>(netSeat - 1)] + ": PC plays");
  emit SeatKept(netSeat);
  if (DealRunning() && FState.PlayPhase == 2 && FState.Turn == local &&
      !FState.Table[CentreSlot].IsEmpty()) {
    FinishCentreCapture(local);
  }
}

void TNetTable::FinishCentreCapture(int localSeat) {
  // The player left with a card in the centre: the computer marks the best capture for it.
  TCardRow hand;
  TByteRow values;
  hand.Fill(EmptyCard);
  values.Fill(EmptyPlace);
  hand[1] = FState.Table[CentreSlot];
  values[1] = FState.TableValue[CentreSlot];
  TByteSet canTake;
  TByteSet best;
  if (ChooseCapture(hand, values, FState.Table, canTake, best, FState.FiguresHavePoints,
                    FState.TableValue) == 0) {
    return;
  }
  for (int slot = 1; slot <= 8; ++slot) {
    if (best.Contains(slot) == FState.Selected.Contains(slot)) continue;
    SendSelect(slot);
    ToggleTableSelection(FState, slot);
  }
  SendTake();
  TakeCards(FState, localSeat);
  emit MoveApplied(localSeat);
}

bool TNetTable::ReturnToKeptSeat(TNetPeer& peer, const std::string& name) {
  if (!FKeepSeats || !FGameStarted) return false;
  const std::string wanted = dorvessa::NetName(name);
  for (std::size_t k = 0; k < 3; ++k) {
    if (FKeptNames[k].empty() || FKeptNames[k] != wanted || FReturning[k] != nullptr) continue;
    FReturning[k] = &peer;
    peer.NetSeat = static_cast<int>(k) + 2;
    peer.Name = wanted;
    peer.Send(ComposeJoinAnswer(peer.NetSeat, FNetNames));
    emit Log(QStringLiteral("seat %1 returns at the next deal").arg(peer.NetSeat));
    return true;
  }
  return false;
}

void TNetTable::PromoteReturning() {
  for (std::size_t k = 0; k < 3; ++k) {
    TNetPeer* p = FReturning[k];
    if (p == nullptr) continue;
    FReturning[k] = nullptr;
    FKeptNames[k].clear();
    FSeated[k] = p;
    const int seat = static_cast<int>(k) + 2;
    FState.StandInSeats.Exclude(LocalSeatOfNet(seat, 1));
    if (p->KeepAware) {
      // The deal about to go out is already counted on the host.
      std::array<int, 4> totals{};
      for (int n = 1; n <= 4; ++n) {
        totals[static_cast<std::size_t>(n - 1)] = FState.GameTotal[LocalSeatOfNet(n, 1)];
      }
      p->Send(ComposeGameState(FState.GameDealNo - 1, totals, NetSeatOfLocal(FState.LastTaker, 1)));
    }
    SendChat(FNetNames[static_cast<std::size_t>(seat - 1)] + " is back");
    emit SeatReturned(seat);
  }
}

}  // namespace dorvessa

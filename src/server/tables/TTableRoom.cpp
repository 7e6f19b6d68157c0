// TTableRoom: the table's game: seating by "connect", the deal, the moves checked and
// forwarded, the results, and the written ends of a game.
#include "TTableRoom.h"

#include <sodium.h>

#include <QTcpSocket>
#include <QTimer>

namespace dorvessa {

namespace {

// A uniform order of the 52 cards from the operating system's generator.
Array1<int, 52> SecureDeck() {
  // Fisher-Yates shuffle over a deck that starts as card numbers 1..52 in order.
  Array1<int, 52> deck;
  for (int p = 1; p <= 52; ++p) deck[p] = p;
  for (int p = 52; p > 1; --p) {
    // randombytes_uniform(p) gives 0..p-1 uniformly, so q lies in 1..p; e.g. p = 52 swaps position
    // 52 with any of 1..52.
    const int q = 1 + static_cast<int>(randombytes_uniform(static_cast<uint32_t>(p)));
    std::swap(deck[p], deck[q]);
  }
  return deck;
}

// What the sender of a refused move is told: a chat line in its own place's colour.
constexpr std::string_view RefusedText = "Move refused!";

}  // namespace

void TTableRoom::Handle(TConn* c, const TTableRecord& r, const std::string& bytes) {
  // An unseated connection must first send a connect for its own place; any other record drops it.
  if (c->Place != 0) {
    HandleSeated(c, r, bytes);
    return;
  }
  if (r.Kind != TTableKind::Connect) {
    Drop(c, "sent a record before its connect");
    return;
  }
  // The place asked for must be the place the record is written in.
  if (r.Seat != r.Place) {
    Drop(c, "asked for a place in another place's name");
    return;
  }
  Seat(c, r.Seat);
}

void TTableRoom::Seat(TConn* c, int place) {
  const auto k = static_cast<std::size_t>(place - 1);
  // Places are only given between games.
  if (FPhase != TPhase::Seating) {
    Drop(c, QStringLiteral("asked for place %1 while a game runs").arg(place));
    return;
  }
  if (FSeats[k] != nullptr) {
    Drop(c, QStringLiteral("asked for place %1, held by another connection").arg(place));
    return;
  }
  // The place must have a holder known to FFigures for this table; that holder is kept so the
  // result can be recorded against it.
  const std::optional<THolder> holder = FFigures.Holder(FTable, place);
  if (!holder) {
    Drop(c, QStringLiteral("asked for place %1, not taken in the lobby").arg(place));
    return;
  }
  c->Place = place;
  FSeats[k] = c;
  FHolders[k] = *holder;
  emit Log(QStringLiteral("table %1: %2 at place %3")
               .arg(FTable)
               .arg(QString::fromLatin1(holder->Nick.c_str()))
               .arg(place));
  // The deal starts as soon as the fourth place is seated.
  if (Seated() == 4) StartDeal();
}

void TTableRoom::StartDeal() {
  // A fresh game for each deal; the previous one is discarded.
  FGame = std::make_unique<TTableGame>();
  const Array1<int, 52> deck = SecureDeck();
  FGame->Deal(deck);
  const std::string record = ComposeTableDeal(FGame->DealOfTable());
  // Every seat receives the same deal record.
  for (TConn* c : FSeats) Send(c, record);
  FPhase = TPhase::Playing;
  // Cleared so that a table closed before the result is recorded frees its places in CloseTable.
  FRecorded = false;
  RestartClock();
  emit Log(QStringLiteral("table %1: dealt").arg(FTable));
}

void TTableRoom::HandleSeated(TConn* c, const TTableRecord& r, const std::string& bytes) {
  // Every record of a seated connection must carry its own place.
  if (r.Place != c->Place) {
    Drop(c, QStringLiteral("wrote in the name of place %1").arg(r.Place));
    return;
  }
  switch (r.Kind) {
    case TTableKind::Connect:
      emit Log(QStringLiteral("table %1: place %2 sent connect again; ignored").arg(FTable).arg(c->Place));
      return;
    case TTableKind::Leave: Drop(c, "gave up the place"); return;
    case TTableKind::Chat:
      // Chat is relayed unchanged to the other places.
      SendToOthers(c->Place, bytes);
      return;
    case TTableKind::Begin:
    case TTableKind::Put:
    case TTableKind::Select:
    case TTableKind::Take: Move(c, r, bytes); return;
    case TTableKind::TimeOut:
      // A time-out counts only during play and only from the place whose turn it is; its own bytes
      // are passed on to the others by Abandon.
      if (FPhase == TPhase::Playing && FGame->PlaceOnTurn() == c->Place) {
        const int place = c->Place;
        emit Log(QStringLiteral("table %1: place %2 ran out of time").arg(FTable).arg(place));
        Abandon(place, bytes, nullptr);
      } else {
        emit Log(QStringLiteral("table %1: TOut of place %2 off turn; ignored").arg(FTable).arg(c->Place));
      }
      return;
    case TTableKind::Results:
      // Only place 1 reports results, and only after the deal is over; a disagreement is only
      // logged, since the server's own scores were recorded in DealOver, and the table closes
      // either way.
      if (FPhase == TPhase::Ending && c->Place == 1) {
        const std::array<int, 4> own = FGame->Scores();
        if (r.Scores != own) {
          emit Log(QStringLiteral("table %1: results %2 %3 %4 %5 of place 1 disagree; ignored")
                       .arg(FTable).arg(r.Scores[0]).arg(r.Scores[1]).arg(r.Scores[2]).arg(r.Scores[3]));
        }
        CloseTable(ComposeTableClosed());
      } else {
        emit Log(QStringLiteral("table %1: results of place %2 out of place; ignored").arg(FTable).arg(c->Place));
      }
      return;
    case TTableKind::Closed:
    case TTableKind::Abandoned:
    case TTableKind::Deal: return;  // never parsed from a player
  }
}

void TTableRoom::Move(TConn* c, const TTableRecord& r, const std::string& bytes) {
  TMoveCheck check = TMoveCheck::NotPlaying;
  if (FPhase == TPhase::Playing) {
    if (r.Kind == TTableKind::Begin) {
      // A failed Begin is NotPlaying once play has begun, otherwise NotYourTurn, as for a place
      // other than 1 sending "hbegin".
      check = FGame->Begin(c->Place) ? TMoveCheck::Allowed
                                     : (FGame->Begun() ? TMoveCheck::NotPlaying : TMoveCheck::NotYourTurn);
    } else {
      TNetMessage m;
      m.Kind = r.Kind == TTableKind::Put ? TNetKind::Put
               : r.Kind == TTableKind::Select ? TNetKind::Select
                                              : TNetKind::Take;
      m.HandPlace = r.HandPlace;
      m.Slot = r.Slot;
      check = FGame->Move(c->Place, m);
    }
  }
  // A refused move is not forwarded and does not restart the clock; only its sender hears of it.
  if (check != TMoveCheck::Allowed) {
    emit Log(QStringLiteral("table %1: refused %2 of place %3: %4")
                 .arg(FTable)
                 .arg(QString::fromLatin1(bytes.substr(0, bytes.find('#')).c_str()))
                 .arg(c->Place)
                 .arg(MoveCheckName(check)));
    Send(c, ComposeTableChat(RefusedText, c->Place));
    return;
  }
  // An applied move is forwarded as the player's exact bytes.
  SendToOthers(c->Place, bytes);
  // Reports the time since FArrival in microseconds.
  emit Forwarded(FArrival.nsecsElapsed() / 1000);
  RestartClock();
  if (FGame->Over()) DealOver();
}

void TTableRoom::DealOver() {
  const std::array<int, 4> scores = FGame->Scores();
  // Records the server's scores against the holders seated at the start; FRecorded later decides
  // whether CloseTable frees the places.
  FRecorded = FFigures.Record(FTable, FHolders, scores);
  ++FDealsFinished;
  emit Log(QStringLiteral("table %1: deal over, scores %2 %3 %4 %5%6")
               .arg(FTable).arg(scores[0]).arg(scores[1]).arg(scores[2]).arg(scores[3])
               .arg(FRecorded ? "" : " (NOT recorded)"));
  FPhase = TPhase::Ending;
  RestartClock();  // place 1 has the clock for its results
}

void TTableRoom::ClockRanOut() {
  // While waiting for place 1's results, running out of time closes the table normally; during
  // play the awaited place is treated as timed out.
  if (FPhase == TPhase::Ending) {
    CloseTable(ComposeTableClosed());
    return;
  }
  if (FPhase != TPhase::Playing) return;
  const int place = FGame->PlaceOnTurn();
  // 0 means no place is awaited, so nothing is abandoned.
  if (place == 0) return;
  emit Log(QStringLiteral("table %1: place %2 silent past the clock").arg(FTable).arg(place));
  Abandon(place, ComposeTableTimeOut(place), nullptr);
}

void TTableRoom::Abandon(int place, const std::string& record, TConn* skip) {
  ++FGamesAbandoned;
  for (TConn* c : FSeats) {
    // The place that timed out is not sent the record, nor is skip.
    if (c != nullptr && c != skip && c->Place != place) Send(c, record);
  }
  // Closes without a final record for anyone.
  CloseTable({});
}

void TTableRoom::CloseTable(const std::string& last) {
  FClock->stop();
  for (TConn*& c : FSeats) {
    if (c == nullptr) continue;
    // An empty last record sends nothing before the connection is forgotten.
    if (!last.empty()) Send(c, last);
    Forget(c, true);
    // Clears the seat so the table is empty for the next seating.
    c = nullptr;
  }
  // The lobby places are freed only when no result was recorded.
  if (!FRecorded) FFigures.Free(FTable);
  FGame.reset();
  FPhase = TPhase::Seating;
  FRecorded = false;
}

}  // namespace dorvessa

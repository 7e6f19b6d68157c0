// A player's byte stream comes from anywhere: no stream may crash the reader or the replay of
// the moves it yields, every record it gives is 50 bytes that parse to the same record, and
// reading the stream in other pieces gives the same records. The moves are replayed on a deal
// of a fixed deck, as the table server replays them.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "TTableGame.h"
#include "UTableRecords.h"

namespace {

using namespace dorvessa;

std::vector<std::string> Run(std::string_view stream, std::size_t piece, bool fromServer, bool& failed) {
  TTableReader reader(fromServer);
  std::vector<std::string> out;
  for (std::size_t at = 0; at < stream.size(); at += piece) {
    for (const TTableReader::TPiece& p : reader.Feed(stream.substr(at, piece))) {
      const bool deal = p.Record.Kind == TTableKind::Deal;
      if (p.Bytes.size() != (deal ? TableDealLength : TableRecordLength)) std::abort();
      const auto again = fromServer ? ParseServerRecord(p.Bytes) : ParsePlayerRecord(p.Bytes);
      if (!again || again->Kind != p.Record.Kind || again->Place != p.Record.Place) std::abort();
      out.push_back(p.Bytes);
    }
  }
  if (reader.Buffered() >= TableDealLength) std::abort();
  failed = reader.Failed();
  return out;
}

void Replay(const std::vector<std::string>& records) {
  Array1<int, 52> deck;
  for (int p = 1; p <= 52; ++p) deck[p] = (p * 7) % 52 + 1;  // 7 and 52 are coprime
  TTableGame game;
  game.Deal(deck);
  for (const std::string& bytes : records) {
    const std::optional<TTableRecord> r = ParsePlayerRecord(bytes);
    if (!r) continue;
    if (r->Kind == TTableKind::Begin) {
      game.Begin(r->Place);
    } else if (r->Kind == TTableKind::Put || r->Kind == TTableKind::Select || r->Kind == TTableKind::Take) {
      TNetMessage m;
      m.Kind = r->Kind == TTableKind::Put ? TNetKind::Put
               : r->Kind == TTableKind::Select ? TNetKind::Select : TNetKind::Take;
      m.HandPlace = r->HandPlace;
      m.Slot = r->Slot;
      game.Move(r->Place, m);
    }
    const int onTurn = game.PlaceOnTurn();
    if (onTurn < 0 || onTurn > 4 || (game.Over() && onTurn != 0)) std::abort();
  }
  if (game.Over()) {
    const std::array<int, 4> s = game.Scores();
    if (s[0] + s[1] + s[2] + s[3] != 0) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the size of the reads of the second run and whose stream it is.
  const std::size_t piece = data[0] % 61 + 1;
  const bool fromServer = (data[0] & 0x80) != 0;
  const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
  bool failedWhole = false;
  bool failedPieces = false;
  const std::vector<std::string> whole = Run(stream, stream.size() + 1, fromServer, failedWhole);
  const std::vector<std::string> pieces = Run(stream, piece, fromServer, failedPieces);
  if (failedWhole != failedPieces) std::abort();
  if (!failedWhole && whole != pieces) std::abort();
  if (!fromServer) Replay(whole);
  return 0;
}

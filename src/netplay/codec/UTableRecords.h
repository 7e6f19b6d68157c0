#pragma once
// The records of an online table: what the four players and the table server exchange. Every
// player record is 50 bytes: its text, "#" up to byte 49, and the sender's place digit (1..4)
// as byte 50. The server sends the players' records as they were written, its own 50-byte
// records "e" (the table is closed), "a" (a player left; byte 6 is the place that left) and the
// deal "b" (313 bytes: "b", the 52 card codes, their rank indexes and capture values, as in the
// direct-play deal without the flag byte; face cards carry no points). Pure C++, raw cp1251.
//
// Parsing is strict: a record whose kind, digits or padding are not as written is no record
// (the table server drops the connection that sent it).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "UNetMessages.h"

namespace dorvessa {

inline constexpr std::size_t TableRecordLength = 50;
inline constexpr std::size_t TableDealLength = 313;

enum class TTableKind {
  Connect,   // Seat = the place asked for ("connect" + digit)
  Begin,     // "hbegin##"
  Put,       // HandPlace 1..4, Slot 1..9
  Select,    // Slot 1..9
  Take,      // "htake##"
  Chat,      // Text: the bytes after "s" up to the first "#"
  TimeOut,   // "TOut"
  Results,   // Scores of places 1..4 ("o" + four right-aligned 5-byte numbers)
  Leave,     // "disA"
  Closed,    // server: "e"
  Abandoned, // server: "a", Seat = the place that left
  Deal,      // server: "b", Deal (FiguresHavePoints false)
};

struct TTableRecord {
  TTableKind Kind = TTableKind::Closed;
  int Place = 0;  // byte 50: the sender's place (0 in the server's own "e" and "b")
  int Seat = 0;
  int HandPlace = 0;
  int Slot = 0;
  std::string Text;
  std::array<int, 4> Scores{};
  TNetDeal Deal;
};

// Pads a record text with "#" to 49 bytes (cut to 49) and adds the place digit.
std::string PadTableRecord(std::string_view text, int place);

std::string ComposeTableConnect(int place);
std::string ComposeTableBegin(int place);
std::string ComposeTablePut(int handPlace, int slot, int place);
std::string ComposeTableSelect(int slot, int place);
std::string ComposeTableTake(int place);
std::string ComposeTableChat(std::string_view text, int place);  // text cut at 15 bytes
std::string ComposeTableTimeOut(int place);
std::string ComposeTableResults(const std::array<int, 4>& scores, int place);
std::string ComposeTableLeave(int place);
std::string ComposeTableClosed();
std::string ComposeTableAbandoned(int leftPlace);
std::string ComposeTableDeal(const TNetDeal& deal);

// One 50-byte record a player sent (Connect .. Leave); nothing when it is not one.
std::optional<TTableRecord> ParsePlayerRecord(std::string_view bytes);
// One record the server sent: a player's record, "e", "a" (50 bytes) or the deal (313 bytes).
std::optional<TTableRecord> ParseServerRecord(std::string_view bytes);

// Cuts a stream into records: every record is 50 bytes, except that a server stream's record
// starting with "b" is the 313-byte deal. A record that does not parse fails the reader, which
// then stays failed and returns nothing more.
class TTableReader {
 public:
  explicit TTableReader(bool fromServer) : FFromServer(fromServer) {}
  struct TPiece {
    TTableRecord Record;
    std::string Bytes;  // exactly as received
  };
  std::vector<TPiece> Feed(std::string_view bytes);
  bool Failed() const { return FFailed; }
  std::size_t Buffered() const { return FBuffer.size(); }

 private:
  std::string FBuffer;
  bool FFromServer;
  bool FFailed = false;
};

}  // namespace dorvessa

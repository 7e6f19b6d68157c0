#pragma once
// The records of an online tournament table: what a player's copy sends to the table server
// and reads back. Every record a player sends is its text padded with "#" to 50 bytes, the
// 50th byte being the sender's place digit 1..4; the server's deal is "b" + deck + ranks +
// values (313 bytes, no flag: face cards carry no points at a tournament table). Texts are raw
// cp1251 bytes; nothing here knows of Qt or sockets, and no input makes a parser fail hard.
//
// TTourReader cuts records out of the connection's byte stream. The stream has no framing
// beyond the fixed lengths, so a record split over two reads waits for its rest, and records
// after a deal in the same read are kept, not dropped.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "UNetMessages.h"

namespace dorvessa {

inline constexpr std::size_t TourRecordLength = 50;
inline constexpr std::size_t TourDealLength = 313;
// The move clock of a tournament table, in seconds.
inline constexpr int TourMoveSeconds = 26;

enum class TTourRecordKind {
  Connect,  // "connect" + place: a player took its place (Place)
  Begin,    // "hbegin##"
  Put,      // "hputs" h t: HandPlace, Slot
  Select,   // "hsell" t: Slot
  Take,     // "htake##"
  Chat,     // "s" text: Text up to the first "#"
  TimeOut,  // "T…" ("TOut" forwarded): the player of Place lost on time
  Results,  // "o" + four scores, each right-aligned in five bytes: Scores
  GiveUp,   // "disA": the player gave up the place in the lobby
  Closed,   // "e…": the table is closed
  Left,     // "a…": a player left; LeftDigit = the sixth byte's digit
  Deal,     // "b…" (313 bytes): Deal
  Unknown,  // a 50-byte record of no known form (ignored)
};

struct TTourRecord {
  TTourRecordKind Kind = TTourRecordKind::Unknown;
  int Place = 0;  // the sender's place from byte 50; 0 when it is no digit 1..4
  int HandPlace = 0;
  int Slot = 0;
  int LeftDigit = 0;
  std::string Text;
  std::array<int, 4> Scores{};
  TNetDeal Deal;
  bool operator==(const TTourRecord&) const = default;
};

// The text padded with "#" to 50 bytes (cut when longer), byte 50 the place digit.
std::string ComposeTourRecord(std::string_view text, int place);
std::string ComposeTourConnect(int place);
std::string ComposeTourPut(int handPlace, int slot, int place);
std::string ComposeTourSelect(int slot, int place);
std::string ComposeTourTake(int place);
std::string ComposeTourBegin(int place);
// Text is cut to the chat limit; a "#" in it ends it for the readers.
std::string ComposeTourChat(std::string_view text, int place);
std::string ComposeTourTimeOut(int place);
std::string ComposeTourResults(const std::array<int, 4>& scores, int place);
std::string ComposeTourGiveUp(int place);
// The server's deal: deck, ranks and capture values as in direct play, without the flag.
std::string ComposeTourDeal(const TNetDeal& deal);
// The deal of a tournament table from a deck of card numbers in dealing order: face cards
// worth nothing.
TNetDeal TourDealOf(const Array1<TCard, 52>& deck);

// One whole record: 50 bytes, or the 313-byte deal. Nothing when the length is wrong or a
// record of a known form is malformed (a move outside its ranges, a deal that is no deck).
std::optional<TTourRecord> ParseTourRecord(std::string_view bytes);

// The name index 1..4 (PlayerNames) of the player named by the digit of an "a" record, seen
// from the own place; 1 when no row of the table matches.
int TourLeftPlayerSlot(int digit, int tourneySeat);

class TTourReader {
 public:
  // Appends received bytes and returns every record that is now whole, in order. Malformed
  // records of a known form come out as Unknown (they take their 50 bytes).
  std::vector<TTourRecord> Feed(std::string_view bytes);
  std::size_t Buffered() const { return FBuffer.size(); }

 private:
  std::string FBuffer;
};

}  // namespace dorvessa

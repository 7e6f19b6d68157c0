#pragma once
// The messages of a direct network game: compose every message the copies exchange and parse
// one message from the bytes that the stream splitter (UNetSplitter) has cut. Texts are raw
// cp1251 bytes; nothing here knows of Qt or sockets. Parsing never trusts its input: a parsed
// message has every field in its range and a parsed deal is a full deck whose rank and capture
// values belong to its cards.
//
// Forms (S = the sender's network seat digit, NNNN a four-byte name):
//   "qel6825connect1" NNNN            join request (19)
//   "connect2+" d NNNN NNNN NNNN NNNN join answer, d = the client's seat (26)
//   "connect3+" / "connect4+" names   names update when seat 3 / 4 joined (25)
//   "b" deck ranks values flag        deal (314)
//   "hbegin##" S                      play begins (9)
//   "hputs" h t S / "hsell" t "#" S / "htake##" S    moves (8)
//   "s" S text                        chat, text at most 15 bytes
//   "abort"                           the game is abandoned
// Beyond these, two messages of this program's own (never sent to a copy that has not
// announced it understands them; see TNetTable):
//   "xkeep"                           "I understand the seat-keeping messages" (5)
//   "xstat" GGG TTT TTT TTT TTT L     a returning player's game: GameDealNo, the game totals
//                                     of network seats 1..4 and the network seat of the
//                                     last capture (0 none) (21)

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Array1.h"
#include "UCards.h"

namespace dorvessa {

inline constexpr std::string_view NetGameIdText = "68";
inline constexpr std::string_view NetProtocolText = "25";
inline constexpr int NetNameLength = 4;
inline constexpr int NetChatLimit = 15;
inline constexpr std::string_view NetComputerName = "PC  ";

enum class TNetKind {
  Join,        // Name; GameIdMatches tells whether id and protocol are ours
  JoinAnswer,  // Seat = the client's seat 2..4, Names
  Names,       // Seat = 3 or 4 (the seat that joined), Names
  Deal,        // Deal
  Begin,       // Seat
  Put,         // HandPlace 1..4, Slot 1..9, Seat
  Select,      // Slot 1..9, Seat
  Take,        // Seat
  Chat,        // Seat 1..4, Text
  Abort,
  KeepSeats,   // "xkeep"
  GameState,   // DealNo = GameDealNo, Totals, Seat = the last capturer (0 none)
};

struct TNetDeal {
  Array1<TCard, 52> Deck;
  Array1<uint8_t, 52> Rank;
  Array1<uint8_t, 52> Value;
  bool FiguresHavePoints = false;
  bool operator==(const TNetDeal&) const = default;
};

struct TNetMessage {
  TNetKind Kind = TNetKind::Abort;
  int Seat = 0;
  int HandPlace = 0;
  int Slot = 0;
  bool GameIdMatches = true;
  std::string Id = "6825";           // join request: the game id and protocol digits as sent
  std::string Name;                  // join request: exactly four bytes
  std::array<std::string, 4> Names;  // network seats 1..4 at index 0..3, four bytes each
  std::string Text;                  // chat text
  TNetDeal Deal;
  int DealNo = 0;
  std::array<int, 4> Totals{};
  bool operator==(const TNetMessage&) const = default;
};

// The local seat (1..4, 4 = the copy's own player) of network seat 1..4 in the copy whose
// MySeat is mySeat (1 host, 2..4 clients): network seats 1 and 2 sit opposite, as do 3 and 4.
int LocalSeatOfNet(int netSeat, int mySeat);
// The network seat of local seat 1..4 (0 for anything else, such as the deal-over turn 5).
int NetSeatOfLocal(int localSeat, int mySeat);

// A name as sent: its first four bytes, padded with spaces to four.
std::string NetName(std::string_view name);

std::string ComposeJoin(std::string_view name);
std::string ComposeJoinAnswer(int seat, const std::array<std::string, 4>& names);
std::string ComposeNames(int joinedSeat, const std::array<std::string, 4>& names);
std::string ComposeDeal(const TNetDeal& deal);
std::string ComposeBegin(int seat);
std::string ComposePut(int handPlace, int slot, int seat);
std::string ComposeSelect(int slot, int seat);
std::string ComposeTake(int seat);
// Text is cut to NetChatLimit bytes.
std::string ComposeChat(int seat, std::string_view text);
std::string ComposeAbort();
std::string ComposeKeepSeats();
std::string ComposeGameState(int gameDealNo, const std::array<int, 4>& totals, int lastTaker);
// Any parsed message back to its bytes (Compose(Parse(x)) == x for every complete message).
std::string Compose(const TNetMessage& m);

// Parses exactly one whole message; nothing when the bytes are not one valid message.
std::optional<TNetMessage> ParseNetMessage(std::string_view bytes);

}  // namespace dorvessa

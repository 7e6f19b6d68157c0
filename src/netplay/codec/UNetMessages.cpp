/*
 * Composes each direct-play message from fixed-width fields and parses received bytes back into a
 * TNetMessage. Parsing takes chat first, because it has no fixed length. Every other message must
 * exactly fill one form from UNetForms, after which fields are read at fixed offsets that the
 * pattern has already checked. Deal bodies are checked further by ParseDeal. Seat conversion goes
 * through the host's view and SeatFromHost.
 */
#include "UNetMessages.h"

#include <algorithm>

#include "UDorvInt.h"
#include "UNetForms.h"

namespace dorvessa {

namespace {

constexpr char FlagPoints = '\xC8';    // И
constexpr char FlagNoPoints = '\xCB';  // Л

// Clamped so the result is always one character: 12 gives '9' and -1 gives '0'.
char Digit(int d) {
  return static_cast<char>('0' + std::clamp(d, 0, 9));
}

// Negatives become 0 and values that are too wide become all nines: Padded(7, 3) is "007" and
// Padded(1234, 3) is "999".
std::string Padded(int n, std::size_t width) {
  std::string s = std::to_string(std::max(n, 0));
  if (s.size() > width) s = std::string(width, '9');
  return std::string(width - s.size(), '0') + s;
}

std::string JoinedNames(const std::array<std::string, 4>& names) {
  std::string out;
  for (const std::string& n : names) out += NetName(n);
  return out;
}

// Relies on the pattern having checked that these are digits; "042" gives 42.
int DigitsAt(std::string_view s, std::size_t at, std::size_t count) {
  int n = 0;
  for (std::size_t i = 0; i < count; ++i) n = n * 10 + (s[at + i] - '0');
  return n;
}

// Four four-byte names in a row: bytes 10 to 25 in a join answer, 9 to 24 in a names update.
std::array<std::string, 4> NamesAt(std::string_view s, std::size_t at) {
  std::array<std::string, 4> names;
  for (std::size_t i = 0; i < 4; ++i) names[i] = std::string(s.substr(at + 4 * i, 4));
  return names;
}

// The deal body after "b": 52 codes, 52 two-digit ranks, 52 two-digit values, the flag. The
// deck must hold every card once, with the rank and value that card has under the flag.
std::optional<TNetDeal> ParseDeal(std::string_view body) {
  TNetDeal deal;
  // The last body byte is the flag, read first because the expected values depend on it.
  if (body[312] == FlagPoints) {
    deal.FiguresHavePoints = true;
  } else if (body[312] != FlagNoPoints) {
    return std::nullopt;
  }
  // Indexed by card number 1 to 52; a repeated card or number 0 rejects the deal.
  bool seen[53] = {};
  for (int p = 1; p <= 52; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    const std::optional<TCard> card = CardFromCode(body.substr(2 * i, 2));
    if (!card) return std::nullopt;
    const int number = NumberOfCard(*card);
    if (number == 0 || seen[number]) return std::nullopt;
    seen[number] = true;
    // Codes fill body bytes 0 to 103, ranks 104 to 207 and values 208 to 311. For p = 3 (i = 2),
    // the code is at 4 and 5, the rank at 108 and 109, and the value at 212 and 213.
    const int rank = DigitsAt(body, 104 + 2 * i, 2);
    const int value = DigitsAt(body, 208 + 2 * i, 2);
    if (rank != RankOfNumber(number) || value != ValueOfNumber(number, deal.FiguresHavePoints)) {
      return std::nullopt;
    }
    deal.Deck[p] = *card;
    deal.Rank[p] = static_cast<uint8_t>(rank);
    deal.Value[p] = static_cast<uint8_t>(value);
  }
  return deal;
}

}  // namespace

int LocalSeatOfNet(int netSeat, int mySeat) {
  // The host's own view: network seat 1 at seat 4, 2 opposite at seat 2, 3 at 1, 4 at 3.
  static constexpr int HostLocal[4] = {4, 2, 1, 3};
  // A network seat outside 1 to 4 gives 0, and a mySeat outside 1 to 4 is treated as the host, 1.
  if (netSeat < 1 || netSeat > 4) return 0;
  return SeatFromHost(HostLocal[netSeat - 1], mySeat < 1 || mySeat > 4 ? 1 : mySeat);
}

int NetSeatOfLocal(int localSeat, int mySeat) {
  // Inverts LocalSeatOfNet by trying all four network seats; 0 when none maps, such as local seat
  // 5.
  for (int n = 1; n <= 4; ++n) {
    if (LocalSeatOfNet(n, mySeat) == localSeat) return n;
  }
  return 0;
}

std::string NetName(std::string_view name) {
  // Longer names are cut to four bytes and shorter ones padded with spaces: "Al" becomes "Al  ".
  std::string out(name.substr(0, NetNameLength));
  out.resize(NetNameLength, ' ');
  return out;
}

std::string ComposeJoin(std::string_view name) {
  // Uses this program's id and protocol, whereas Compose on a Join uses the parsed Id so that a
  // foreign id round-trips.
  return "qel" + std::string(NetGameIdText) + std::string(NetProtocolText) + "connect1" +
         NetName(name);
}

std::string ComposeJoinAnswer(int seat, const std::array<std::string, 4>& names) {
  return std::string("connect2+") + Digit(seat) + JoinedNames(names);
}

std::string ComposeNames(int joinedSeat, const std::array<std::string, 4>& names) {
  return std::string("connect") + Digit(joinedSeat) + "+" + JoinedNames(names);
}

std::string ComposeDeal(const TNetDeal& deal) {
  std::string out = "b";
  // 1 + 104 + 104 + 104 + 1 = 314 bytes, the length of the deal pattern.
  out.reserve(314);
  for (int p = 1; p <= 52; ++p) out += deal.Deck[p].Code();
  for (int p = 1; p <= 52; ++p) out += Padded(deal.Rank[p], 2);
  for (int p = 1; p <= 52; ++p) out += Padded(deal.Value[p], 2);
  out += deal.FiguresHavePoints ? FlagPoints : FlagNoPoints;
  return out;
}

std::string ComposeBegin(int seat) {
  return std::string("hbegin##") + Digit(seat);
}

std::string ComposePut(int handPlace, int slot, int seat) {
  return std::string("hputs") + Digit(handPlace) + Digit(slot) + Digit(seat);
}

std::string ComposeSelect(int slot, int seat) {
  return std::string("hsell") + Digit(slot) + "#" + Digit(seat);
}

std::string ComposeTake(int seat) {
  return std::string("htake##") + Digit(seat);
}

std::string ComposeChat(int seat, std::string_view text) {
  // The text is cut to NetChatLimit bytes, the longest the parser accepts.
  return std::string("s") + Digit(seat) + std::string(text.substr(0, NetChatLimit));
}

std::string ComposeAbort() {
  return "abort";
}

std::string ComposeKeepSeats() {
  return "xkeep";
}

std::string ComposeGameState(int gameDealNo, const std::array<int, 4>& totals, int lastTaker) {
  // "xstat", three digits, four totals of three digits and one digit: 21 bytes, matching the
  // GameState pattern.
  std::string out = "xstat" + Padded(gameDealNo, 3);
  for (int t : totals) out += Padded(t, 3);
  return out + Digit(lastTaker);
}

std::string Compose(const TNetMessage& m) {
  switch (m.Kind) {
    case TNetKind::Join:
      return "qel" + m.Id + "connect1" + NetName(m.Name);
    case TNetKind::JoinAnswer: return ComposeJoinAnswer(m.Seat, m.Names);
    case TNetKind::Names: return ComposeNames(m.Seat, m.Names);
    case TNetKind::Deal: return ComposeDeal(m.Deal);
    case TNetKind::Begin: return ComposeBegin(m.Seat);
    case TNetKind::Put: return ComposePut(m.HandPlace, m.Slot, m.Seat);
    case TNetKind::Select: return ComposeSelect(m.Slot, m.Seat);
    case TNetKind::Take: return ComposeTake(m.Seat);
    case TNetKind::Chat: return ComposeChat(m.Seat, m.Text);
    case TNetKind::Abort: return ComposeAbort();
    case TNetKind::KeepSeats: return ComposeKeepSeats();
    case TNetKind::GameState: return ComposeGameState(m.DealNo, m.Totals, m.Seat);
  }
  // Reached only for a value outside the listed kinds; the empty string fits no form.
  return {};
}

std::optional<TNetMessage> ParseNetMessage(std::string_view b) {
  TNetMessage m;
  // An 's' followed by seat digit 1 to 4 is chat, checked before the forms because its length
  // varies.
  if (b.size() >= 2 && b[0] == 's' && b[1] >= '1' && b[1] <= '4') {
    // At most 2 + 15 = 17 bytes; longer chat is rejected, not cut.
    if (b.size() > 2 + static_cast<std::size_t>(NetChatLimit)) return std::nullopt;
    m.Kind = TNetKind::Chat;
    m.Seat = b[1] - '0';
    m.Text = std::string(b.substr(2));
    return m;
  }
  const TNetForm* form = MatchingForm(b);
  if (form == nullptr || form->Pattern.size() != b.size()) return std::nullopt;
  m.Kind = form->Kind;
  switch (m.Kind) {
    case TNetKind::Join:
      // Bytes 3 to 6 are the id and protocol digits and bytes 15 to 18 the name; GameIdMatches
      // compares the id with this program's constants.
      m.Id = std::string(b.substr(3, 4));
      m.GameIdMatches = m.Id == std::string(NetGameIdText) + std::string(NetProtocolText);
      m.Name = std::string(b.substr(15, 4));
      break;
    case TNetKind::JoinAnswer:
      // Byte 9 is the client's seat, limited to 2 to 4 by class X.
      m.Seat = b[9] - '0';
      m.Names = NamesAt(b, 10);
      break;
    case TNetKind::Names:
      // Byte 7 is the literal 3 or 4 of "connect3+" or "connect4+".
      m.Seat = b[7] - '0';
      m.Names = NamesAt(b, 9);
      break;
    case TNetKind::Deal: {
      const std::optional<TNetDeal> deal = ParseDeal(b.substr(1));
      if (!deal) return std::nullopt;
      m.Deal = *deal;
      break;
    }
    case TNetKind::Begin: m.Seat = b[8] - '0'; break;
    case TNetKind::Put:
      m.HandPlace = b[5] - '0';
      m.Slot = b[6] - '0';
      m.Seat = b[7] - '0';
      break;
    case TNetKind::Select:
      m.Slot = b[5] - '0';
      m.Seat = b[7] - '0';
      break;
    case TNetKind::Take: m.Seat = b[7] - '0'; break;
    case TNetKind::GameState:
      // Deal number at bytes 5 to 7, totals at 8 to 19 in threes, and the last capturer at byte
      // 20, limited to 0 to 4 by class L.
      m.DealNo = DigitsAt(b, 5, 3);
      for (std::size_t i = 0; i < 4; ++i) m.Totals[i] = DigitsAt(b, 8 + 3 * i, 3);
      m.Seat = b[20] - '0';
      break;
    case TNetKind::Chat:
    case TNetKind::Abort:
    case TNetKind::KeepSeats: break;
  }
  return m;
}

}  // namespace dorvessa

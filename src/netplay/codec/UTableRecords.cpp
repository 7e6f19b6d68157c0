/*
 * Builds and checks the fixed-size records of an online table. Every Compose function passes its
 * text to PadTableRecord, which fills it with "#" to 49 bytes and appends the place digit.
 * ParsePlayerRecord checks that digit, and ParsePlayerText matches the text against each form in
 * turn, demanding "#" padding behind it. ParseServerRecord first picks out the server's own deal,
 * "e" and "a" records and otherwise falls back to the player forms. TTableReader buffers one
 * connection, cuts records at a length chosen from the first byte, and stays failed after the
 * first record that does not parse.
 */
#include "UTableRecords.h"

#include <algorithm>

namespace dorvessa {

namespace {

constexpr char Fill = '#';
// Bytes 0..48 hold the text and its padding; byte 49 is the place digit.
constexpr std::size_t TextLength = TableRecordLength - 1;
constexpr std::size_t ScoreWidth = 5;

// Out-of-range numbers are clamped, so Digit(12) gives '9' and Digit(-1) gives '0'.
char Digit(int d) { return static_cast<char>('0' + std::clamp(d, 0, 9)); }

bool InRange(char c, char low, char high) { return c >= low && c <= high; }

// Is bytes[from..49) all "#"?
bool FilledFrom(std::string_view b, std::size_t from) {
  // Reads up to byte 49, so b must hold at least 49 bytes; the callers pass only 50-byte records.
  return std::all_of(b.begin() + static_cast<std::ptrdiff_t>(from),
                     b.begin() + static_cast<std::ptrdiff_t>(TextLength),
                     [](char c) { return c == Fill; });
}

bool Fixed(std::string_view b, std::string_view head) {
  return b.substr(0, head.size()) == head && FilledFrom(b, head.size());
}

std::string ScoreText(int score) {
  // The clamp keeps the number within ScoreWidth characters: -42 becomes "  -42" and 123456
  // becomes "99999".
  std::string s = std::to_string(std::clamp(score, -9999, 99999));
  return std::string(ScoreWidth - s.size(), ' ') + s;
}

std::optional<int> ScoreAt(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  if (i < field.size() && field[i] == '-') {
    negative = true;
    ++i;
  }
  // A field of only blanks, or of blanks and a minus, has no digits and is rejected.
  if (i == field.size()) return std::nullopt;
  int n = 0;
  for (; i < field.size(); ++i) {
    if (!InRange(field[i], '0', '9')) return std::nullopt;
    // At most five digits reach this point, so n stays far inside int.
    n = n * 10 + (field[i] - '0');
  }
  return negative ? -n : n;
}

std::optional<TTableRecord> ParsePlayerText(std::string_view b, TTableRecord r) {
  // Indexes such as b[7] are safe because the record is known to be 50 bytes long. The forms are
  // tried in this order.
  if (b.substr(0, 7) == "connect") {
    if (!InRange(b[7], '1', '4') || !FilledFrom(b, 8)) return std::nullopt;
    r.Kind = TTableKind::Connect;
    r.Seat = b[7] - '0';
  } else if (Fixed(b, "hbegin##")) {
    r.Kind = TTableKind::Begin;
  } else if (b.substr(0, 5) == "hputs") {
    if (!InRange(b[5], '1', '4') || !InRange(b[6], '1', '9') || !FilledFrom(b, 7)) return std::nullopt;
    r.Kind = TTableKind::Put;
    r.HandPlace = b[5] - '0';
    r.Slot = b[6] - '0';
  } else if (b.substr(0, 5) == "hsell") {
    if (!InRange(b[5], '1', '9') || !FilledFrom(b, 6)) return std::nullopt;
    r.Kind = TTableKind::Select;
    r.Slot = b[5] - '0';
  } else if (Fixed(b, "htake##")) {
    r.Kind = TTableKind::Take;
  } else if (b[0] == 's') {
    r.Kind = TTableKind::Chat;
    // The chat text is bytes 1..48, cut at its first "#". Unlike the other forms, no padding is
    // checked after it.
    const std::string_view text = b.substr(1, TextLength - 1);
    r.Text = std::string(text.substr(0, text.find(Fill)));
  } else if (Fixed(b, "TOut")) {
    r.Kind = TTableKind::TimeOut;
  } else if (b[0] == 'o') {
    // The four 5-byte score fields take bytes 1..20; bytes 21..48 must then be all padding.
    for (std::size_t i = 0; i < 4; ++i) {
      const std::optional<int> score = ScoreAt(b.substr(1 + ScoreWidth * i, ScoreWidth));
      if (!score) return std::nullopt;
      r.Scores[i] = *score;
    }
    if (!FilledFrom(b, 1 + 4 * ScoreWidth)) return std::nullopt;
    r.Kind = TTableKind::Results;
  } else if (Fixed(b, "disA")) {
    r.Kind = TTableKind::Leave;
  } else {
    return std::nullopt;
  }
  return r;
}

}  // namespace

// Example: "TOut" with place 2 becomes "TOut", then 45 "#", then "2", 50 bytes in all.
std::string PadTableRecord(std::string_view text, int place) {
  std::string out(text.substr(0, TextLength));
  out.resize(TextLength, Fill);
  return out + Digit(place);
}

std::string ComposeTableConnect(int place) {
  return PadTableRecord(std::string("connect") + Digit(place), place);
}
std::string ComposeTableBegin(int place) { return PadTableRecord("hbegin##", place); }
std::string ComposeTablePut(int handPlace, int slot, int place) {
  return PadTableRecord(std::string("hputs") + Digit(handPlace) + Digit(slot), place);
}
std::string ComposeTableSelect(int slot, int place) {
  return PadTableRecord(std::string("hsell") + Digit(slot), place);
}
std::string ComposeTableTake(int place) { return PadTableRecord("htake##", place); }
std::string ComposeTableChat(std::string_view text, int place) {
  return PadTableRecord("s" + std::string(text.substr(0, NetChatLimit)), place);
}
std::string ComposeTableTimeOut(int place) { return PadTableRecord("TOut", place); }
std::string ComposeTableResults(const std::array<int, 4>& scores, int place) {
  std::string text = "o";
  for (int s : scores) text += ScoreText(s);
  return PadTableRecord(text, place);
}
std::string ComposeTableLeave(int place) { return PadTableRecord("disA", place); }
// The closed record carries place 0, which ParseServerRecord leaves as Place 0.
std::string ComposeTableClosed() { return PadTableRecord("end", 0); }
std::string ComposeTableAbandoned(int leftPlace) {
  // The digit lands at byte 5, where ParseServerRecord reads the place that left.
  return PadTableRecord(std::string("abort") + Digit(leftPlace), leftPlace);
}
std::string ComposeTableDeal(const TNetDeal& deal) {
  TNetDeal plain = deal;
  plain.FiguresHavePoints = false;
  // FiguresHavePoints is cleared, and the composed direct-play deal is cut to TableDealLength,
  // dropping anything after the 313 bytes.
  return ComposeDeal(plain).substr(0, TableDealLength);
}

std::optional<TTableRecord> ParsePlayerRecord(std::string_view b) {
  // Byte 49 must be a place digit 1..4 before the text is examined.
  if (b.size() != TableRecordLength || !InRange(b[TextLength], '1', '4')) return std::nullopt;
  TTableRecord r;
  r.Place = b[TextLength] - '0';
  return ParsePlayerText(b, r);
}

std::optional<TTableRecord> ParseServerRecord(std::string_view b) {
  TTableRecord r;
  // The deal is recognised by its first byte before any length check, so a 50-byte record starting
  // with "b" is rejected.
  if (!b.empty() && b[0] == 'b') {
    if (b.size() != TableDealLength) return std::nullopt;
    // The table's deal is the direct-play deal without its flag: face cards carry no points.
    const std::optional<TNetMessage> m = ParseNetMessage(std::string(b) + '\xCB');
    // Either a parse failure or a message of another kind means the 313 bytes are no valid deal.
    if (!m || m->Kind != TNetKind::Deal) return std::nullopt;
    r.Kind = TTableKind::Deal;
    r.Deal = m->Deal;
    return r;
  }
  if (b.size() != TableRecordLength) return std::nullopt;
  // Any 50-byte record starting with "e" is a close, whatever follows, and its Place stays 0.
  if (b[0] == 'e') {
    r.Kind = TTableKind::Closed;
    return r;
  }
  if (b[0] == 'a') {
    if (!InRange(b[5], '1', '4')) return std::nullopt;
    r.Kind = TTableKind::Abandoned;
    r.Seat = b[5] - '0';
    return r;
  }
  return ParsePlayerRecord(b);
}

std::vector<TTableReader::TPiece> TTableReader::Feed(std::string_view bytes) {
  std::vector<TPiece> out;
  if (FFailed) return out;
  FBuffer.append(bytes);
  std::size_t at = 0;
  while (true) {
    const std::string_view rest = std::string_view(FBuffer).substr(at);
    if (rest.empty()) break;
    // In a server stream a record starting with "b" is the 313-byte deal. Every other record, and
    // every record from a player, is 50 bytes.
    const std::size_t length = FFromServer && rest[0] == 'b' ? TableDealLength : TableRecordLength;
    // A record split across reads waits here for its rest.
    if (rest.size() < length) break;
    const std::string_view one = rest.substr(0, length);
    std::optional<TTableRecord> r = FFromServer ? ParseServerRecord(one) : ParsePlayerRecord(one);
    if (!r) {
      // Records already cut in this call are still returned; the unparsed rest of the buffer is
      // dropped.
      FFailed = true;
      FBuffer.clear();
      return out;
    }
    out.push_back({std::move(*r), std::string(one)});
    at += length;
  }
  // Only whole records are erased, and a partial tail stays for the next Feed.
  FBuffer.erase(0, at);
  return out;
}

}  // namespace dorvessa

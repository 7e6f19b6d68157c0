// The records of an online tournament table: composing, parsing, cutting a stream.
#include "UTourWire.h"

#include <charconv>

namespace dorvessa {

namespace {

constexpr char FlagNoPoints = '\xCB';  // Л
constexpr char FlagPoints = '\xC8';    // И

// Unlike the table records' Digit, the number is not clamped.
char Digit(int n) { return static_cast<char>('0' + n); }

int DigitAt(std::string_view b, std::size_t i) {
  // -1 marks a missing or non-digit byte. Every range check below rejects it, and for LeftDigit it
  // is raised to 0.
  return i < b.size() && b[i] >= '0' && b[i] <= '9' ? b[i] - '0' : -1;
}

bool StartsWith(std::string_view b, std::string_view prefix) {
  return b.substr(0, prefix.size()) == prefix;
}

// A score right-aligned in five bytes: blanks, an optional minus, digits.
std::optional<int> ScoreField(std::string_view field) {
  // Leading blanks are skipped. from_chars then takes an optional minus and digits and must reach
  // the field's end, so "  -42" gives -42 while "+42", " 4 2" or five blanks give nothing.
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  int value = 0;
  const char* first = field.data() + i;
  const char* last = field.data() + field.size();
  if (first == last) return std::nullopt;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

std::string RightAligned(int value, std::size_t width) {
  std::string s = std::to_string(value);
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

// The deal's deck: face cards carry no points, so their values are 0; a server that sends
// their figure values is read the same way.
std::optional<TNetDeal> DealOf(std::string_view bytes) {
  // The no-points flag is tried first and the points flag second, so both kinds of server deal
  // parse. Either way, figure values are then zeroed and FiguresHavePoints cleared.
  std::string direct(bytes);
  std::optional<TNetMessage> m = ParseNetMessage(direct + FlagNoPoints);
  if (!m) m = ParseNetMessage(direct + FlagPoints);
  if (!m || m->Kind != TNetKind::Deal) return std::nullopt;
  TNetDeal deal = m->Deal;
  deal.FiguresHavePoints = false;
  for (int p = 1; p <= 52; ++p) {
    if (deal.Deck[p].IsFigure()) deal.Value[p] = 0;
  }
  return deal;
}

std::optional<TTourRecord> ParseFifty(std::string_view b) {
  TTourRecord r;
  // A bad place byte does not reject the record; Place simply becomes 0.
  const int place = DigitAt(b, 49);
  r.Place = place >= 1 && place <= 4 ? place : 0;
  // The text of a record ends at its first "#" (byte 50 excluded).
  const std::string_view body = b.substr(0, 49);
  // Unlike the table parser, forms are matched by prefix or first byte only, and the "#" padding
  // is never checked.
  if (StartsWith(b, "connect")) {
    const int k = DigitAt(b, 7);
    if (k < 1 || k > 4) return std::nullopt;
    r.Kind = TTourRecordKind::Connect;
    r.Slot = k;
  } else if (StartsWith(b, "hbegin##")) {
    r.Kind = TTourRecordKind::Begin;
  } else if (StartsWith(b, "hputs")) {
    r.HandPlace = DigitAt(b, 5);
    r.Slot = DigitAt(b, 6);
    if (r.HandPlace < 1 || r.HandPlace > 4 || r.Slot < 1 || r.Slot > 9) return std::nullopt;
    r.Kind = TTourRecordKind::Put;
  } else if (StartsWith(b, "hsell")) {
    r.Slot = DigitAt(b, 5);
    if (r.Slot < 1 || r.Slot > 9) return std::nullopt;
    r.Kind = TTourRecordKind::Select;
  } else if (StartsWith(b, "htake##")) {
    r.Kind = TTourRecordKind::Take;
  } else if (b[0] == 's') {
    r.Kind = TTourRecordKind::Chat;
    // The search starts after the "s". Example: "shi#..." gives end 3 and Text "hi". With no "#",
    // all of bytes 1..48 are taken before the cut to NetChatLimit.
    const std::size_t end = body.find('#', 1);
    r.Text = std::string(body.substr(1, end == std::string_view::npos ? end : end - 1));
    if (r.Text.size() > static_cast<std::size_t>(NetChatLimit)) r.Text.resize(NetChatLimit);
  } else if (b[0] == 'T') {
    r.Kind = TTourRecordKind::TimeOut;
  } else if (b[0] == 'o') {
    for (std::size_t i = 0; i < 4; ++i) {
      // Scores sit in bytes 1..20. A field that ScoreField rejects fails the whole record.
      const std::optional<int> score = ScoreField(b.substr(1 + 5 * i, 5));
      if (!score) return std::nullopt;
      r.Scores[i] = *score;
    }
    r.Kind = TTourRecordKind::Results;
  } else if (StartsWith(b, "disA")) {
    r.Kind = TTourRecordKind::GiveUp;
  } else if (b[0] == 'e') {
    r.Kind = TTourRecordKind::Closed;
  } else if (b[0] == 'a') {
    r.LeftDigit = std::max(0, DigitAt(b, 5));
    r.Kind = TTourRecordKind::Left;
  } else {
    // An unknown first byte is no error; the record comes out as Unknown.
    r.Kind = TTourRecordKind::Unknown;
  }
  return r;
}

}  // namespace

std::string ComposeTourRecord(std::string_view text, int place) {
  // Longer texts are cut to 49 bytes so that the place digit always lands at byte 49.
  std::string out(text.substr(0, TourRecordLength - 1));
  out.resize(TourRecordLength - 1, '#');
  // A place outside 1..4 writes "0", which ParseFifty reads back as Place 0.
  out += Digit(place >= 1 && place <= 4 ? place : 0);
  return out;
}

std::string ComposeTourConnect(int place) {
  return ComposeTourRecord(std::string("connect") + Digit(place), place);
}
std::string ComposeTourPut(int handPlace, int slot, int place) {
  return ComposeTourRecord(std::string("hputs") + Digit(handPlace) + Digit(slot), place);
}
std::string ComposeTourSelect(int slot, int place) {
  return ComposeTourRecord(std::string("hsell") + Digit(slot), place);
}
std::string ComposeTourTake(int place) { return ComposeTourRecord("htake##", place); }
std::string ComposeTourBegin(int place) { return ComposeTourRecord("hbegin##", place); }
std::string ComposeTourChat(std::string_view text, int place) {
  // The text is cut before the "s" is prepended, so the record holds at most NetChatLimit text
  // bytes.
  return ComposeTourRecord("s" + std::string(text.substr(0, NetChatLimit)), place);
}
std::string ComposeTourTimeOut(int place) { return ComposeTourRecord("TOut", place); }
std::string ComposeTourResults(const std::array<int, 4>& scores, int place) {
  std::string text = "o";
  for (int score : scores) text += RightAligned(score, 5);
  return ComposeTourRecord(text, place);
}
std::string ComposeTourGiveUp(int place) { return ComposeTourRecord("disA", place); }

std::string ComposeTourDeal(const TNetDeal& deal) {
  TNetDeal d = deal;
  // Clearing FiguresHavePoints before composing matches what DealOf produces on reading.
  d.FiguresHavePoints = false;
  std::string out = ComposeDeal(d);
  out.pop_back();  // no flag character
  return out;
}

TNetDeal TourDealOf(const Array1<TCard, 52>& deck) {
  TNetDeal deal;
  for (int p = 1; p <= 52; ++p) {
    // Each position 1..52 takes its rank and capture value from its card number, with
    // ValueOfNumber asked with false.
    const int number = NumberOfCard(deck[p]);
    deal.Deck[p] = deck[p];
    deal.Rank[p] = RankOfNumber(number);
    deal.Value[p] = ValueOfNumber(number, false);
  }
  return deal;
}

std::optional<TTourRecord> ParseTourRecord(std::string_view bytes) {
  // An empty view is rejected before its first byte is read.
  if (bytes.empty()) return std::nullopt;
  if (bytes[0] == 'b') {
    // A "b" record of any other length is neither a deal nor a 50-byte record.
    if (bytes.size() != TourDealLength) return std::nullopt;
    std::optional<TNetDeal> deal = DealOf(bytes);
    if (!deal) return std::nullopt;
    TTourRecord r;
    r.Kind = TTourRecordKind::Deal;
    r.Deal = *deal;
    return r;
  }
  if (bytes.size() != TourRecordLength) return std::nullopt;
  return ParseFifty(bytes);
}

int TourLeftPlayerSlot(int digit, int tourneySeat) {
  // The row is the record's digit and the column is the own tournament seat. For example, digit 1
  // seen from seat 2 gives Slots[0][1] = 3.
  static constexpr int Slots[4][4] = {{1, 3, 2, 1}, {1, 1, 3, 2}, {2, 1, 1, 3}, {3, 2, 1, 1}};
  // Digits or seats outside 1..4 give slot 1 instead of indexing outside the table.
  if (digit < 1 || digit > 4 || tourneySeat < 1 || tourneySeat > 4) return 1;
  return Slots[digit - 1][tourneySeat - 1];
}

std::vector<TTourRecord> TTourReader::Feed(std::string_view bytes) {
  FBuffer.append(bytes);
  std::vector<TTourRecord> out;
  std::size_t at = 0;
  while (at < FBuffer.size()) {
    // The first byte decides the length, so a "b" record waits until all 313 bytes are in.
    const std::size_t length = FBuffer[at] == 'b' ? TourDealLength : TourRecordLength;
    if (FBuffer.size() - at < length) break;
    std::optional<TTourRecord> r = ParseTourRecord(std::string_view(FBuffer).substr(at, length));
    // There is no failed state. A record that does not parse becomes a default TTourRecord of Kind
    // Unknown, and its bytes are consumed all the same.
    out.push_back(r ? *r : TTourRecord{});
    at += length;
  }
  // Only whole records are erased; a partial tail stays for the next call.
  FBuffer.erase(0, at);
  return out;
}

}  // namespace dorvessa

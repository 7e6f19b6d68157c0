/*
 * Matches received bytes against the fixed-length message patterns. Each pattern byte is either a
 * class letter that FitsClass tests or a literal byte. MatchingForm returns the first form whose
 * pattern has the same length and fits position by position. The form list is built once, on first
 * use.
 */
#include "UNetForms.h"

#include <algorithm>

namespace dorvessa {

namespace {

// Class letters test ranges, and any other pattern byte must equal the input byte; 'S' accepts '1'
// to '4' but rejects '0'.
bool FitsClass(unsigned char c, char cls) {
  switch (cls) {
    case 'D': return c >= '0' && c <= '9';
    case 'H': return c >= '1' && c <= '4';
    case 'T': return c >= '1' && c <= '9';
    case 'S': return c >= '1' && c <= '4';
    case 'X': return c >= '2' && c <= '4';
    case 'L': return c >= '0' && c <= '4';
    // Compared as unsigned, so cp1251 bytes above 0x7F pass.
    case 'N': return c >= 0x20;  // a typed name holds no control characters
    case 'A': return true;
    default: return c == static_cast<unsigned char>(cls);
  }
}

}  // namespace

const std::vector<TNetForm>& NetForms() {
  static const std::vector<TNetForm> forms = {
      {TNetKind::Join, "qelDDDDconnect1NNNN"},
      {TNetKind::JoinAnswer, "connect2+X" + std::string(16, 'N')},
      {TNetKind::Names, "connect3+" + std::string(16, 'N')},
      {TNetKind::Names, "connect4+" + std::string(16, 'N')},
      {TNetKind::Deal, "b" + std::string(313, 'A')},
      {TNetKind::Begin, "hbegin##S"},
      {TNetKind::Put, "hputsHTS"},
      {TNetKind::Select, "hsellT#S"},
      {TNetKind::Take, "htake##S"},
      {TNetKind::Abort, "abort"},
      {TNetKind::KeepSeats, "xkeep"},
      {TNetKind::GameState, "xstatDDDDDDDDDDDDDDDL"},
  };
  return forms;
}

bool FitsPattern(std::string_view bytes, std::string_view pattern) {
  // Only the shorter length is compared, so a prefix fits; MatchingForm adds the length check.
  const std::size_t n = std::min(bytes.size(), pattern.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (!FitsClass(static_cast<unsigned char>(bytes[i]), pattern[i])) return false;
  }
  return true;
}

const TNetForm* MatchingForm(std::string_view bytes) {
  for (const TNetForm& f : NetForms()) {
    // The first listed form that fits wins.
    if (f.Pattern.size() == bytes.size() && FitsPattern(bytes, f.Pattern)) return &f;
  }
  return nullptr;
}

}  // namespace dorvessa

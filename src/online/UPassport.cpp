/*
 * Decides which cp1251 bytes a passport text may hold and checks a text's length and characters.
 * It also reports whether the text uses Cyrillic and replaces bytes that are not allowed.
 */
#include "UPassport.h"

namespace dorvessa {

namespace {

// In cp1251, 0xC0–0xFF are the basic Cyrillic letters, and 0xA8 and 0xB8 are the capital and small
// IO.
bool IsCyrillic(unsigned char c) { return c >= 0xC0 || c == 0xA8 || c == 0xB8; }

}  // namespace

bool IsPassportChar(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  switch (c) {
    case '!': case '(': case ')': case ',': case '-': case '.': case '@': case '_':
      return true;
    default:
      return IsCyrillic(c);
  }
}

TPassportCheck CheckPassportText(std::string_view text, std::size_t limit) {
  // Length counts bytes. With limit 12, a 1-byte or 13-byte text is invalid.
  if (text.size() < 2 || text.size() > limit) return TPassportCheck::Invalid;
  bool cyrillic = false;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (!IsPassportChar(c)) return TPassportCheck::Invalid;
    // A single Cyrillic byte makes the whole text count as Cyrillic.
    cyrillic = cyrillic || IsCyrillic(c);
  }
  return cyrillic ? TPassportCheck::Cyrillic : TPassportCheck::Latin;
}

bool PassportReady(const TPassport& passport) {
  return PassportTextValid(passport.Nick, PassportNickLimit) &&
         PassportTextValid(passport.City, PassportCityLimit);
}

std::string PassportSafeText(std::string_view text) {
  std::string out(text);
  // Bytes are replaced in place, so the length does not change.
  for (char& ch : out)
    if (!IsPassportChar(static_cast<unsigned char>(ch))) ch = '_';
  return out;
}

}  // namespace dorvessa

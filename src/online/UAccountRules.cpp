/*
 * Validates the four account-dialog texts byte by byte, then turns the resulting lamps into the
 * enable rules of the two buttons. CheckAccountFields runs CheckAccountField over all four texts.
 * CanCreateAccount and CanPressLogIn look only at those lamps, never at the texts.
 * PasswordForLogIn rewrites a password for sending and does not check it.
 */
#include "UAccountRules.h"

#include <algorithm>

namespace dorvessa {

namespace {

// Cyrillic letters of cp1251: А..я and Ё, ё.
bool IsCyrillic(unsigned char c) { return c >= 0xC0 || c == 0xA8 || c == 0xB8; }

// The punctuation set is searched as a string. Any other byte, such as a space or a control byte,
// makes the whole text invalid.
bool IsAllowed(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  if (IsCyrillic(c)) return true;
  return std::string_view("!(),-.@_").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

int AccountFieldLimit(TAccountField field) {
  switch (field) {
    case TAccountField::Nick:
    case TAccountField::Password:
      return 12;
    case TAccountField::City:
      return 15;
    case TAccountField::EMail:
      return 30;
  }
  return 0;
}

int CheckAccountField(TAccountField field, std::string_view text) {
  const auto length = static_cast<int>(text.size());
  // The length counts bytes, which are characters in cp1251. An unlisted field gets a limit of 0,
  // so every text for it is rejected.
  if (length == 0 || length == 1 || length > AccountFieldLimit(field)) return LampInvalid;
  if (field == TAccountField::Password && length < 4) return LampInvalid;
  bool cyrillic = false;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (!IsAllowed(c)) return LampInvalid;
    cyrillic = cyrillic || IsCyrillic(c);
  }
  // Cyrillic is collected over the whole text so that only the city can come out yellow. A
  // disallowed byte has already returned red before this point.
  if (cyrillic && field != TAccountField::City) return LampInvalid;
  if (field == TAccountField::EMail) {
    // "@" somewhere after the first character and before the last.
    const std::string_view inner = text.substr(1, text.size() - 2);
    if (inner.find('@') == std::string_view::npos) return LampInvalid;
  }
  return cyrillic ? LampCyrillic : LampValid;
}

TAccountLamps CheckAccountFields(std::string_view nick, std::string_view password,
                                 std::string_view city, std::string_view email) {
  return {CheckAccountField(TAccountField::Nick, nick),
          CheckAccountField(TAccountField::Password, password),
          CheckAccountField(TAccountField::City, city),
          CheckAccountField(TAccountField::EMail, email)};
}

bool CanCreateAccount(bool loggedIn, const TAccountLamps& l) {
  // City >= LampCyrillic accepts both yellow and green.
  return !loggedIn && l.Nick == LampValid && l.City >= LampCyrillic &&
         l.Password == LampValid && l.EMail == LampValid;
}

bool CanPressLogIn(bool loggedIn, const TAccountLamps& l) {
  return loggedIn || (l.Nick == LampValid && l.Password == LampValid);
}

std::string PasswordForLogIn(std::string_view password) {
  std::string out(password);
  std::replace_if(out.begin(), out.end(), [](char c) { return c == ' ' || c == '#' || c == '$'; },
                  '-');
  return out;
}

}  // namespace dorvessa

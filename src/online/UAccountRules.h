#pragma once
// The input rules of the account dialog: the four typed fields (nick, password, city, e-mail)
// with their lamps, when "Create an account" and the log-in button may be pressed, and the
// password as the start-up log-in sends it. Texts are cp1251 bytes, as they go to the service.

#include <string>
#include <string_view>

namespace dorvessa {

enum class TAccountField { Nick, Password, City, EMail };

// The longest text each field takes: 12, 12, 15 and 30 characters.
int AccountFieldLimit(TAccountField field);

// The lamp of a field: 1 invalid (red), 2 valid with a Cyrillic letter (yellow), 3 valid
// (green). Invalid: empty, longer than its limit, exactly one character, a password shorter
// than 4, a character other than Latin or Cyrillic letters, digits and ! ( ) , - . @ _ ; a
// nick, password or e-mail with a Cyrillic letter; an e-mail without "@" after its first
// character and before its last.
enum TFieldLamp { LampInvalid = 1, LampCyrillic = 2, LampValid = 3 };
int CheckAccountField(TAccountField field, std::string_view cp1251);

struct TAccountLamps {
  int Nick = LampInvalid, Password = LampInvalid, City = LampInvalid, EMail = LampInvalid;
};
TAccountLamps CheckAccountFields(std::string_view nick, std::string_view password,
                                 std::string_view city, std::string_view email);

// "Create an account": logged out, and nick, password and e-mail valid without Cyrillic, the
// city valid (Cyrillic allowed).
bool CanCreateAccount(bool loggedIn, const TAccountLamps& lamps);
// The log-in button: always while logged in (it signs out), else when nick and password are
// valid without Cyrillic.
bool CanPressLogIn(bool loggedIn, const TAccountLamps& lamps);

// The saved password as the start-up log-in sends it: every ' ', '#' and '$' becomes '-'.
std::string PasswordForLogIn(std::string_view password);

}  // namespace dorvessa

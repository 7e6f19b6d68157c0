#pragma once
// The passport: the name, city, country code and sex a player without an account is known by
// in the world record tables and the chat. Its texts are cp1251 bytes and may hold only Latin
// and Cyrillic letters, digits and the signs ! ( ) , - . @ _ ; a text is valid when it has two
// characters at least and no more than its limit.

#include <cstddef>
#include <string>
#include <string_view>

namespace dorvessa {

inline constexpr std::size_t PassportNickLimit = 12;
inline constexpr std::size_t PassportCityLimit = 15;
inline constexpr std::string_view PassportDefaultNick = "Incognito";

struct TPassport {
  std::string Nick{PassportDefaultNick};
  std::string City;
  std::string Country;  // "c-nnn"
  char Sex = 'M';       // 'M' or 'W'
};

// How a passport text stands: invalid, valid with Cyrillic letters, valid without.
enum class TPassportCheck { Invalid, Cyrillic, Latin };

// May the cp1251 byte stand in a passport text?
bool IsPassportChar(unsigned char c);
TPassportCheck CheckPassportText(std::string_view cp1251, std::size_t limit);
inline bool PassportTextValid(std::string_view cp1251, std::size_t limit) {
  return CheckPassportText(cp1251, limit) != TPassportCheck::Invalid;
}
// Are the name and the city both valid (what posting to the tables and the chat needs)?
bool PassportReady(const TPassport& passport);
// Every byte that may not stand in a passport text replaced by "_".
std::string PassportSafeText(std::string_view cp1251);

}  // namespace dorvessa

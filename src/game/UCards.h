#pragma once
// Card codes and the card table. A card is two Windows-1251 bytes, rank then suit; "##" marks
// an empty place. Every place also carries a rank order (1..13) and a capture value, both 99
// when the place is empty. Card numbers 1..52 = 4 * (rank order - 1) + suit order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dorvessa {

inline constexpr char RankTen = '1';
inline constexpr char RankJack = '\xC2';      // В
inline constexpr char RankQueen = '\xC4';     // Д
inline constexpr char RankKing = '\xCA';      // К
inline constexpr char RankAce = '\xD2';       // Т
inline constexpr char SuitHearts = '\xF7';    // ч
inline constexpr char SuitDiamonds = '\xE1';  // б
inline constexpr char SuitClubs = '\xEA';     // к
inline constexpr char SuitSpades = '\xEF';    // п
inline constexpr uint8_t EmptyPlace = 99;     // rank and value of an empty place

struct TCard {
  char Rank = '#';
  char Suit = '#';

  bool IsEmpty() const { return Rank == '#' && Suit == '#'; }
  bool IsClub() const { return Suit == SuitClubs; }
  bool IsFigure() const { return Rank == RankJack || Rank == RankQueen || Rank == RankKing; }
  // The cp1251 code as a byte string ("##" when empty).
  std::string Code() const { return std::string{Rank, Suit}; }
  bool operator==(const TCard&) const = default;
};

inline constexpr TCard EmptyCard{'#', '#'};
inline constexpr TCard TwoOfClubs{'2', SuitClubs};
inline constexpr TCard TenOfDiamonds{RankTen, SuitDiamonds};

bool IsBonusCard(TCard c);

// Card number 1..52 → code, rank order and the value when figures have points.
TCard CardOfNumber(int number);
uint8_t RankOfNumber(int number);
uint8_t ValueOfNumber(int number, bool figuresHavePoints);
// The number 1..52 of a card; 0 for "##" or anything that is no card.
int NumberOfCard(TCard c);
// Parses a two-byte cp1251 code; nothing for anything else.
std::optional<TCard> CardFromCode(std::string_view code);

}  // namespace dorvessa

/*
 * Converts between card numbers 1..52, two-byte codes, rank orders and capture values using the
 * rank and suit tables below. Numbers outside 1..52 map to the empty card or EmptyPlace.
 */
#include "UCards.h"

#include <array>

namespace dorvessa {

namespace {

// Rank characters by rank order 1..13, suit characters by suit order 1..4.
constexpr std::array<char, 13> RankChars = {
    '2', '3', '4', '5', '6', '7', '8', '9', RankTen, RankJack, RankQueen, RankKing, RankAce};
constexpr std::array<char, 4> SuitChars = {SuitHearts, SuitDiamonds, SuitClubs, SuitSpades};
// Capture values by rank order when figures have points.
constexpr std::array<uint8_t, 13> RankValues = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1};

// For number 10 the rank index is (10-1)/4 = 2, the '4', and the suit index is (10-1)%4 = 1,
// diamonds. Number 52 is the ace of spades.
int RankIndex(int number) {
  return (number - 1) / 4;
}
int SuitIndex(int number) {
  return (number - 1) % 4;
}

}  // namespace

bool IsBonusCard(TCard c) {
  return c == TwoOfClubs || c == TenOfDiamonds;
}

TCard CardOfNumber(int number) {
  if (number < 1 || number > 52) return EmptyCard;
  return TCard{RankChars[static_cast<std::size_t>(RankIndex(number))],
               SuitChars[static_cast<std::size_t>(SuitIndex(number))]};
}

uint8_t RankOfNumber(int number) {
  if (number < 1 || number > 52) return EmptyPlace;
  return static_cast<uint8_t>(RankIndex(number) + 1);
}

uint8_t ValueOfNumber(int number, bool figuresHavePoints) {
  if (number < 1 || number > 52) return EmptyPlace;
  const uint8_t value = RankValues[static_cast<std::size_t>(RankIndex(number))];
  // Without figure points, jack, queen and king (11..13) count 0, while the ace keeps its 1.
  return (!figuresHavePoints && value >= 11) ? 0 : value;
}

// Linear search of both tables. "##" and any unknown byte pair fall through to 0, which
// CardFromCode uses to reject them.
int NumberOfCard(TCard c) {
  for (std::size_t r = 0; r < RankChars.size(); ++r) {
    if (RankChars[r] != c.Rank) continue;
    for (std::size_t s = 0; s < SuitChars.size(); ++s) {
      if (SuitChars[s] == c.Suit) return static_cast<int>(4 * r + s + 1);
    }
  }
  return 0;
}

std::optional<TCard> CardFromCode(std::string_view code) {
  if (code.size() != 2) return std::nullopt;
  const TCard c{code[0], code[1]};
  if (NumberOfCard(c) == 0) return std::nullopt;
  return c;
}

}  // namespace dorvessa

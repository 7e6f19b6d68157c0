/*
 * Turns bytes into letters and back. Each byte is XORed with the next keystream byte and with the
 * previous mixed byte, then split into two nibbles that index Alphabet. UnscrambleText runs the
 * same stream from the same key, so both sides need one key and must walk the text from its start.
 */
#include "UScramble.h"

#include <cstdint>

namespace dorvessa {

namespace {

constexpr std::string_view Alphabet = "QeLvDoRsAkTnBmWy";
// The keyed stream: one byte per position from a small linear congruential generator.
class TKeyStream {
 public:
  explicit TKeyStream(uint32_t key) : FState(key) {}
  // Each call advances the state and yields its top byte.
  uint8_t Next() {
    FState = FState * 1664525u + 1013904223u;
    return static_cast<uint8_t>(FState >> 24);
  }

 private:
  uint32_t FState;
};

int LetterValue(char c) {
  const auto pos = Alphabet.find(c);
  // -1 marks a character outside the alphabet, which makes UnscrambleText refuse the text.
  return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

}  // namespace

std::string ScrambleText(std::string_view plain, uint32_t key) {
  std::string out;
  out.reserve(plain.size() * 2);
  TKeyStream stream(key);
  uint8_t previous = 0xA7;
  for (const char c : plain) {
    // previous holds the mixed byte rather than the plain one, so decoding can rebuild it from the
    // stored letters alone.
    const auto mixed = static_cast<uint8_t>(static_cast<uint8_t>(c) ^ stream.Next() ^ previous);
    out += Alphabet[mixed >> 4];
    out += Alphabet[mixed & 0x0F];
    previous = mixed;
  }
  return out;
}

std::optional<std::string> UnscrambleText(std::string_view scrambled, uint32_t key) {
  // Each byte is two letters, so an odd length cannot be a scrambled text.
  if (scrambled.size() % 2 != 0) return std::nullopt;
  std::string out;
  out.reserve(scrambled.size() / 2);
  TKeyStream stream(key);
  uint8_t previous = 0xA7;
  for (std::size_t i = 0; i < scrambled.size(); i += 2) {
    const int high = LetterValue(scrambled[i]);
    const int low = LetterValue(scrambled[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    const auto mixed = static_cast<uint8_t>(high << 4 | low);
    out += static_cast<char>(mixed ^ stream.Next() ^ previous);
    previous = mixed;
  }
  return out;
}

}  // namespace dorvessa

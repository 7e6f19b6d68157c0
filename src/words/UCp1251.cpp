/*
 * Converts between Windows-1251 bytes and UTF-8 in both directions, one character at a time. Bytes
 * below 0x80 map to themselves and 0xC0..0xFF map by formula, while 0x80..0xBF go through the
 * HighHalf table. The reverse direction searches that same table. Both directions output exactly
 * one unit per input unit.
 */
#include "UCp1251.h"

#include <array>
#include <cstdint>

namespace dorvessa {

namespace {

// No lookup returns this value for any byte but 0x98. Utf8FromCp1251 writes '?' for it, and
// ByteOfCodePoint skips it, so no code point encodes back to 0x98.
constexpr char32_t Unassigned = 0xFFFF;  // the byte 0x98

// Code points of the bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F (А..я).
constexpr std::array<char32_t, 64> HighHalf{
    0x0402,     0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,   // 80
    0x20AC,     0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,   // 88
    0x0452,     0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,   // 90
    Unassigned, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,   // 98
    0x00A0,     0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,   // A0
    0x0401,     0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,   // A8
    0x00B0,     0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,   // B0
    0x0451,     0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};  // B8

char32_t CodePointOfByte(unsigned char byte) {
  if (byte < 0x80) return byte;
  // Example: byte 0xC1 gives 0x0410 + 1 = 0x0411.
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
  return HighHalf[byte - 0x80];
}

char ByteOfCodePoint(char32_t point) {
  if (point < 0x80) return static_cast<char>(point);
  if (point >= 0x0410 && point <= 0x044F) return static_cast<char>(0xC0 + (point - 0x0410));
  // Every code point outside ASCII and the 0x0410..0x044F block costs a linear search of the 64
  // entries.
  for (size_t i = 0; i < HighHalf.size(); ++i)
    if (HighHalf[i] != Unassigned && HighHalf[i] == point) return static_cast<char>(0x80 + i);
  // Any unmatched character becomes a single '?'.
  return '?';
}

void AppendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    // This three-byte form suffices because every point from CodePointOfByte is below 0x10000.
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

// Decodes one UTF-8 character at text[i], advancing i; a malformed sequence (bad lead byte,
// missing continuation, overlong form, surrogate, beyond U+10FFFF) yields nothing and skips one
// byte.
bool DecodeUtf8(std::string_view text, size_t& i, char32_t& point) {
  const auto lead = static_cast<unsigned char>(text[i]);
  size_t size = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    point = lead;
    ++i;
    return true;
  } else if ((lead & 0xE0) == 0xC0) {
    // Example: D0 91 starts as 0x10, and (0x10 << 6) | 0x11 gives 0x411.
    size = 2, minimum = 0x80, point = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    size = 3, minimum = 0x800, point = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    size = 4, minimum = 0x10000, point = lead & 0x07u;
  } else {
    ++i;
    return false;
  }
  if (i + size > text.size()) {
    ++i;
    return false;
  }
  for (size_t k = 1; k < size; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return false;
    }
    point = (point << 6) | (next & 0x3Fu);
  }
  // The minimum check rejects overlong forms. C0 80 decodes to 0, which is below 0x80, so it
  // fails.
  if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
    ++i;
    return false;
  }
  i += size;
  return true;
}

}  // namespace

std::string Cp1251FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t point = 0;
    out += DecodeUtf8(utf8, i, point) ? ByteOfCodePoint(point) : '?';
  }
  return out;
}

std::string Utf8FromCp1251(std::string_view bytes) {
  std::string out;
  // This is only a size hint; the string grows for three-byte characters.
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const char32_t point = CodePointOfByte(static_cast<unsigned char>(c));
    AppendUtf8(out, point == Unassigned ? char32_t{'?'} : point);
  }
  return out;
}

}  // namespace dorvessa

// Windows-1251 conversion, checked byte by byte against the C library's iconv tables, and the
// replacement of what the single-byte code cannot hold.

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

#include "UCp1251.h"

namespace dorvessa {
namespace {

// The UTF-8 form of one Windows-1251 byte according to iconv; empty when iconv refuses it.
std::string IconvUtf8(unsigned char byte) {
  iconv_t cd = iconv_open("UTF-8", "CP1251");
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  char in[1] = {static_cast<char>(byte)};
  char out[8] = {};
  char* inPtr = in;
  char* outPtr = out;
  size_t inLeft = 1;
  size_t outLeft = sizeof out;
  const size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (result == static_cast<size_t>(-1)) return {};
  return std::string(out, sizeof out - outLeft);
}

TEST(Cp1251, EveryByteMatchesIconvBothWays) {
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<unsigned char>(value);
    const std::string single(1, static_cast<char>(byte));
    const std::string expected = IconvUtf8(byte);
    if (expected.empty()) {  // 0x98, unassigned
      EXPECT_EQ(value, 0x98);
      EXPECT_EQ(Utf8FromCp1251(single), "?");
      continue;
    }
    EXPECT_EQ(Utf8FromCp1251(single), expected) << "byte " << value;
    EXPECT_EQ(Cp1251FromUtf8(expected), single) << "byte " << value;
  }
}

TEST(Cp1251, TextsAndReplacements) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Дорвесса-Квартет", "\xC4\xEE\xF0\xE2\xE5\xF1\xF1\xE0-\xCA\xE2\xE0\xF0\xF2\xE5\xF2"},
      {"Ёж №5", "\xA8\xE6 \xB9\x35"},
      {"中文", "??"},                // not in the code page
      {"Čeština", "?e?tina"},        // Latin letters with marks are not in it either
      {"a\xC3", "a?"},               // truncated sequence
      {"\xC0\xAF", "??"},            // overlong form of '/'
      {"\xED\xA0\x80", "???"},       // surrogate
      {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
      {"\xFF", "?"},
      {"", ""}};
  for (const auto& [utf8, bytes] : cases) EXPECT_EQ(Cp1251FromUtf8(utf8), bytes) << utf8;
}

}  // namespace
}  // namespace dorvessa

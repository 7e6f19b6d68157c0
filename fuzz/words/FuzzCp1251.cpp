// Any bytes read from a file or the wire as Windows-1251 must survive the trip to UTF-8 and
// back unchanged, except the unassigned byte 0x98, which becomes '?'; and any bytes taken as
// UTF-8 must convert without failing.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "UCp1251.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string expected(bytes);
  for (char& c : expected)
    if (c == '\x98') c = '?';
  if (dorvessa::Cp1251FromUtf8(dorvessa::Utf8FromCp1251(bytes)) != expected) std::abort();
  if (dorvessa::Cp1251FromUtf8(bytes).size() > size) std::abort();
  return 0;
}

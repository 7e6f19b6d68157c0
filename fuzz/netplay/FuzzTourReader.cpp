// The table server's byte stream comes from anywhere: no stream may crash the record reader,
// it never keeps more than one record's bytes, and reading the stream in other pieces gives
// the same records.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "UTourWire.h"

namespace {

std::vector<dorvessa::TTourRecord> Run(std::string_view stream, std::size_t piece) {
  dorvessa::TTourReader reader;
  std::vector<dorvessa::TTourRecord> out;
  for (std::size_t at = 0; at < stream.size(); at += piece) {
    const std::vector<dorvessa::TTourRecord> got = reader.Feed(stream.substr(at, piece));
    out.insert(out.end(), got.begin(), got.end());
    if (reader.Buffered() >= dorvessa::TourDealLength) std::abort();
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = data[0] % 61 + 1;
  const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (Run(stream, stream.size() + 1) != Run(stream, piece)) std::abort();
  return 0;
}

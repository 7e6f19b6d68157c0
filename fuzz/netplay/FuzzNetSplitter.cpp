// A peer's byte stream comes from anywhere: no stream may crash the splitter, every message it
// gives is one whole valid message that composes back to the bytes received, and reading the
// stream in other pieces gives the same messages.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "UNetSplitter.h"

namespace {

std::vector<std::string> Run(std::string_view stream, std::size_t piece, bool& failed) {
  dorvessa::TNetSplitter s;
  std::vector<std::string> out;
  auto keep = [&](const std::vector<dorvessa::TNetSplitter::TPiece>& pieces) {
    for (const auto& p : pieces) {
      const std::optional<dorvessa::TNetMessage> m = dorvessa::ParseNetMessage(p.Bytes);
      if (!m || !(*m == p.Message) || dorvessa::Compose(p.Message) != p.Bytes) std::abort();
      out.push_back(p.Bytes);
    }
  };
  for (std::size_t at = 0; at < stream.size(); at += piece) keep(s.Feed(stream.substr(at, piece)));
  keep(s.FlushChat());
  if (s.Buffered() > dorvessa::NetBufferLimit) std::abort();
  failed = s.Failed();
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the size of the reads of the second run.
  const std::size_t piece = data[0] % 17 + 1;
  const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
  bool failedWhole = false;
  bool failedPieces = false;
  const std::vector<std::string> whole = Run(stream, stream.size() + 1, failedWhole);
  const std::vector<std::string> pieces = Run(stream, piece, failedPieces);
  if (failedWhole != failedPieces) std::abort();
  // Up to a failure, both runs give the same messages.
  if (!failedWhole && whole != pieces) std::abort();
  return 0;
}

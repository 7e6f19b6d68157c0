/*
 * Little-endian read and write helpers serve both directions. ParseWav walks the RIFF chunks from
 * offset 12, needs "fmt " before "data", checks the format, and returns at the first data chunk
 * with its offset and size cut to whole frames. MakeWav writes a fixed 44-byte 16-bit PCM header
 * followed by the samples. DurationMs derives the playing time from what ParseWav filled in.
 */
#include "UWavFile.h"

#include <cstring>

namespace dorvessa {

namespace {

// The caller guarantees that four bytes from `at` lie within the span.
uint32_t Le32(std::span<const uint8_t> b, std::size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
         static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Le16(std::span<const uint8_t> b, std::size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
// Compares exactly four bytes, with no terminator involved.
bool Tag(std::span<const uint8_t> b, std::size_t at, const char* tag) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

int TWavInfo::DurationMs() const {
  // For example, 2 channels of 16 bits give 4 bytes per frame.
  const uint64_t frameBytes = static_cast<uint64_t>(Channels) * (BitsPerSample / 8);
  if (frameBytes == 0 || SampleRate == 0) return 0;
  // Whole frames are counted first: 176400 bytes / 4 = 44100 frames, x 1000 / 44100 = 1000 ms,
  // truncated.
  return static_cast<int>(DataSize / frameBytes * 1000 / SampleRate);
}

std::optional<TWavInfo> ParseWav(std::span<const uint8_t> image) {
  if (image.size() < 12 || !Tag(image, 0, "RIFF") || !Tag(image, 8, "WAVE")) return std::nullopt;
  TWavInfo info;
  bool haveFormat = false;
  std::size_t at = 12;
  // The first test stops `image.size() - at` from wrapping once padding has stepped one byte past
  // the end.
  while (at <= image.size() && image.size() - at >= 8) {
    const uint32_t size = Le32(image, at + 4);
    const std::size_t body = at + 8;
    const std::size_t available = image.size() - body;
    if (Tag(image, at, "fmt ")) {
      // A fmt chunk longer than 16 bytes is accepted; its extra bytes are skipped by the chunk
      // size below.
      if (size < 16 || available < 16) return std::nullopt;
      const uint16_t format = Le16(image, body);
      info.Channels = Le16(image, body + 2);
      info.SampleRate = Le32(image, body + 4);
      info.BitsPerSample = Le16(image, body + 14);
      // Format 1 is uncompressed PCM; anything else, or an out-of-range channel count, rate or
      // depth, is refused.
      if (format != 1 || info.Channels < 1 || info.Channels > 2 || info.SampleRate < 1000 ||
          info.SampleRate > 192000 || (info.BitsPerSample != 8 && info.BitsPerSample != 16)) {
        return std::nullopt;
      }
      haveFormat = true;
    } else if (Tag(image, at, "data")) {
      // Without a format first, the frame size is unknown.
      if (!haveFormat) return std::nullopt;
      // A truncated image plays what it holds.
      const std::size_t frame = static_cast<std::size_t>(info.Channels) * info.BitsPerSample / 8;
      // A data size that claims more than the image holds is cut to what is there; for example,
      // 601 bytes available in 16-bit stereo keeps 600.
      const std::size_t bytes = std::min<std::size_t>(size, available);
      info.DataOffset = body;
      info.DataSize = bytes / frame * frame;
      return info;
    }
    // Any other chunk that runs past the end rejects the whole image.
    if (size > available) return std::nullopt;
    // Chunks are padded to even length: a 3-byte chunk at 12 puts the next one at 12 + 8 + 3 + 1 =
    // 24.
    at = body + size + (size & 1u);
  }
  return std::nullopt;
}

std::vector<uint8_t> MakeWav(std::span<const int16_t> samples, uint16_t channels,
                             uint32_t sampleRate) {
  // Two bytes per 16-bit sample.
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts everything after its own 8 bytes: the rest of the 44-byte header (36)
  // plus the data.
  Put32(out, 36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, channels);
  Put32(out, sampleRate);
  // Byte rate; for example, 44100 x 2 channels x 2 bytes = 176400.
  Put32(out, sampleRate * channels * 2);
  Put16(out, static_cast<uint16_t>(channels * 2));
  Put16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(out, dataBytes);
  // Each sample's two's-complement bits go out low byte first.
  for (const int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
  return out;
}

}  // namespace dorvessa

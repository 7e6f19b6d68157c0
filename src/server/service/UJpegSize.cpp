/*
 * Reads a JPEG's width and height from its first frame header, walking the marker segments from
 * just after the start marker. It gives nothing unless the data both starts and ends with the JPEG
 * markers and every segment it walks stays inside the data.
 */
#include "UJpegSize.h"

namespace dorvessa::service {

std::optional<std::pair<int, int>> JpegSize(const QByteArray& data) {
  const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(data[i]); };
  const qsizetype n = data.size();
  if (n < 4 || byte(0) != 0xFF || byte(1) != 0xD8 || byte(n - 2) != 0xFF || byte(n - 1) != 0xD9)
    return std::nullopt;
  qsizetype i = 2;
  while (i + 4 <= n) {
    if (byte(i) != 0xFF) return std::nullopt;
    const unsigned char marker = byte(i + 1);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    // The length is big-endian and counts its own two bytes, so a segment with length 16 at i=2
    // puts the next marker at 2+2+16=20.
    const int length = byte(i + 2) * 256 + byte(i + 3);
    if (length < 2 || i + 2 + length > n) return std::nullopt;
    // These are the start-of-frame markers C0–CF, minus C4, C8 and CC, which share that range in
    // the JPEG standard but are not frames.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                       marker != 0xCC;
    if (frame) {
      if (length < 7) return std::nullopt;
      const int height = byte(i + 5) * 256 + byte(i + 6);
      const int width = byte(i + 7) * 256 + byte(i + 8);
      return std::make_pair(width, height);
    }
    if (marker == 0xDA || marker == 0xD9) return std::nullopt;  // image data before a frame
    i += 2 + length;
  }
  return std::nullopt;
}

}  // namespace dorvessa::service

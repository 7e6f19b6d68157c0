/*
 * Encodes images as uncompressed Windows BMP bytes in memory. EncodeBmp16Colours asks
 * MedianCutPalette for up to 16 colours, writes them as the palette, then packs the nearest
 * palette index of each pixel into nibbles. EncodeBmp24 writes each pixel as blue, green and red
 * bytes. Both encoders first convert to 32-bit RGB, which drops alpha, then write the headers from
 * Header and the rows from the bottom up, each row padded to a multiple of four bytes.
 */
#include "UBmpWrite.h"

#include <algorithm>

namespace dorvessa {

namespace {

// Little-endian, low byte first, as BMP fields are stored.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

std::vector<uint8_t> Header(int w, int h, int bits, int paletteSize, uint32_t rowBytes) {
  std::vector<uint8_t> out;
  // The pixel data starts after both headers and the palette: 16 colours give 14 + 40 + 64 = 118,
  // and no palette gives 54.
  const uint32_t offset = 14 + 40 + static_cast<uint32_t>(paletteSize) * 4;
  const uint32_t dataSize = rowBytes * static_cast<uint32_t>(h);
  out.push_back('B');
  out.push_back('M');
  Put32(out, offset + dataSize);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(w));
  // A positive height marks the rows as stored bottom-up, which is why both encoders walk y down
  // from h − 1.
  Put32(out, static_cast<uint32_t>(h));
  Put16(out, 1);
  Put16(out, static_cast<uint32_t>(bits));
  Put32(out, 0);  // BI_RGB
  Put32(out, dataSize);
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  Put32(out, static_cast<uint32_t>(paletteSize));
  Put32(out, 0);
  return out;
}

// Squared differences with no square root, because callers only compare distances.
int Distance(QRgb a, QRgb b) {
  const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
  // Weighted by the eye's sensitivity, so greens and skin tones keep their shades.
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

// Splits the image's pixels into up to `colours` boxes, each time cutting one box in two at a
// median, and returns each box's mean colour. Every pass rescans all boxes for the best split.
std::vector<QRgb> MedianCutPalette(const QImage& image, int colours) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  std::vector<QRgb> pixels;
  pixels.reserve(static_cast<std::size_t>(rgb.width() * rgb.height()));
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    pixels.insert(pixels.end(), line, line + rgb.width());
  }
  struct TBoxRange {
    std::size_t Begin, End;
  };
  // Each box is a range of the pixels vector. Splitting sorts that range and cuts it, so the boxes
  // always cover the vector without overlapping.
  std::vector<TBoxRange> boxes{{0, pixels.size()}};
  auto channel = [](QRgb p, int c) { return c == 0 ? qRed(p) : c == 1 ? qGreen(p) : qBlue(p); };
  while (static_cast<int>(boxes.size()) < colours) {
    // Split the box with the widest spread of one channel, weighted by its size.
    long best = -1;
    std::size_t which = 0;
    int bestChannel = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      // A single pixel cannot be split, and a channel with hi == lo is skipped below.
      if (boxes[i].End - boxes[i].Begin < 2) continue;
      for (int c = 0; c < 3; ++c) {
        int lo = 255, hi = 0;
        for (std::size_t k = boxes[i].Begin; k < boxes[i].End; ++k) {
          lo = std::min(lo, channel(pixels[k], c));
          hi = std::max(hi, channel(pixels[k], c));
        }
        // The size factor is capped at 4000 pixels, so a big flat area does not outweigh a smaller
        // box with a wide spread.
        const long score = static_cast<long>(hi - lo) * static_cast<long>(std::min<std::size_t>(
                                                            boxes[i].End - boxes[i].Begin, 4000));
        if (hi > lo && score > best) {
          best = score;
          which = i;
          bestChannel = c;
        }
      }
    }
    // No box has any spread left, so the image has fewer colours than asked for and the palette
    // comes out shorter.
    if (best < 0) break;
    const TBoxRange box = boxes[which];
    const auto begin = pixels.begin() + static_cast<std::ptrdiff_t>(box.Begin);
    const auto end = pixels.begin() + static_cast<std::ptrdiff_t>(box.End);
    std::sort(begin, end,
              [&](QRgb a, QRgb b) { return channel(a, bestChannel) < channel(b, bestChannel); });
    // For example, channel values 10, 10, 10, 20 give mid 2 with v = 10. Stepping back reaches
    // Begin, so mid walks forward past the run of 10s to 3, and the box splits into three 10s and
    // one 20.
    std::size_t mid = box.Begin + (box.End - box.Begin) / 2;
    // Keep equal values together so a flat background stays one exact colour.
    const int v = channel(pixels[mid], bestChannel);
    while (mid > box.Begin && channel(pixels[mid - 1], bestChannel) == v) --mid;
    if (mid == box.Begin) {
      while (mid < box.End && channel(pixels[mid], bestChannel) == v) ++mid;
    }
    // Only an empty range stops here, because a chosen channel always has hi > lo.
    if (mid == box.Begin || mid == box.End) break;
    boxes[which] = {box.Begin, mid};
    boxes.push_back({mid, box.End});
  }
  std::vector<QRgb> palette;
  for (const TBoxRange& box : boxes) {
    // The box's mean colour.
    long r = 0, g = 0, b = 0;
    for (std::size_t k = box.Begin; k < box.End; ++k) {
      r += qRed(pixels[k]);
      g += qGreen(pixels[k]);
      b += qBlue(pixels[k]);
    }
    const long n = static_cast<long>(box.End - box.Begin);
    // An empty image leaves one empty box, which adds no colour.
    if (n == 0) continue;
    palette.push_back(
        qRgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)));
  }
  return palette;
}

std::vector<uint8_t> EncodeBmp16Colours(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const int w = rgb.width(), h = rgb.height();
  std::vector<QRgb> palette = MedianCutPalette(rgb, 16);
  // A shorter palette is padded with black, so every index fits in a nibble and the header's count
  // of 16 holds.
  palette.resize(16, qRgb(0, 0, 0));
  // Four bits per pixel, rounded up to whole 32-bit words: a 69-pixel row needs 276 bits and takes
  // 36 bytes, 35 of them for pixels.
  const uint32_t rowBytes = ((static_cast<uint32_t>(w) * 4 + 31) / 32) * 4;
  std::vector<uint8_t> out = Header(w, h, 4, 16, rowBytes);
  // Each palette entry is blue, green, red, then a zero byte.
  for (QRgb c : palette) {
    out.push_back(static_cast<uint8_t>(qBlue(c)));
    out.push_back(static_cast<uint8_t>(qGreen(c)));
    out.push_back(static_cast<uint8_t>(qRed(c)));
    out.push_back(0);
  }
  for (int y = h - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    std::vector<uint8_t> row(rowBytes, 0);
    for (int x = 0; x < w; ++x) {
      int best = 0;
      // The lower index wins a tie, because the test is strict.
      for (int i = 1; i < 16; ++i) {
        if (Distance(line[x], palette[static_cast<std::size_t>(i)]) <
            Distance(line[x], palette[static_cast<std::size_t>(best)]))
          best = i;
      }
      // An even x goes into the high nibble of byte x / 2 and an odd x into its low nibble.
      row[static_cast<std::size_t>(x / 2)] |= static_cast<uint8_t>(x % 2 == 0 ? best << 4 : best);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

std::vector<uint8_t> EncodeBmp24(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const int w = rgb.width(), h = rgb.height();
  // 69 pixels need 207 bytes, and padding makes the row 208.
  const uint32_t rowBytes = ((static_cast<uint32_t>(w) * 24 + 31) / 32) * 4;
  std::vector<uint8_t> out = Header(w, h, 24, 0, rowBytes);
  for (int y = h - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    std::vector<uint8_t> row(rowBytes, 0);
    for (int x = 0; x < w; ++x) {
      const auto i = static_cast<std::size_t>(x) * 3;
      // BMP stores blue first.
      row[i] = static_cast<uint8_t>(qBlue(line[x]));
      row[i + 1] = static_cast<uint8_t>(qGreen(line[x]));
      row[i + 2] = static_cast<uint8_t>(qRed(line[x]));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace dorvessa

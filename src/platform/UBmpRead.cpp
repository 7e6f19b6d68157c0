// Windows bitmap decoding (the small card faces and backs are stored as bitmaps). Every field
// is read through bounds-checked helpers, so a forged header can only make decoding fail.
#include <array>
#include <bit>

#include "UPictureRead.h"

namespace dorvessa {

namespace {

constexpr uint32_t BiRgb = 0;
constexpr uint32_t BiBitfields = 3;
constexpr uint32_t BiAlphaBitfields = 6;

// Little-endian readers that yield 0 instead of reading past the end, so a truncated header fails
// the later checks rather than reading out of bounds.
uint32_t U16(TBytes d, std::size_t at) {
  return at + 2 <= d.size() ? static_cast<uint32_t>(d[at] | d[at + 1] << 8) : 0;
}
uint32_t U32(TBytes d, std::size_t at) {
  return at + 4 <= d.size() ? (U16(d, at) | U16(d, at + 2) << 16) : 0;
}

// One channel described by a bit mask, widened or narrowed to 8 bits.
struct TMaskChannel {
  uint32_t FMask = 0;
  int FShift = 0;
  int FBits = 0;
  // The shift is the mask's lowest set bit and the bit count is its width; example: mask 0x03E0
  // gives shift 5 and 5 bits.
  explicit TMaskChannel(uint32_t mask = 0) : FMask(mask) {
    if (mask == 0) return;
    FShift = std::countr_zero(mask);
    FBits = std::popcount(mask);
  }
  uint8_t Value(uint32_t pixel, uint8_t absent) const {
    if (FMask == 0) return absent;
    const uint32_t v = (pixel & FMask) >> FShift;
    const uint32_t max = FBits >= 32 ? 0xFFFFFFFFu : (1u << FBits) - 1u;
    // Scales v from 0..max to 0..255 with rounding, in 64 bits for 32-bit masks; example: the
    // 5-bit value 16 gives (16*255+15)/31 = 132.
    return static_cast<uint8_t>((static_cast<uint64_t>(v) * 255u + max / 2) / max);
  }
};

struct TBmpHeader {
  uint32_t FDataOffset = 0, FHeaderSize = 0, FCompression = 0, FColoursUsed = 0;
  int FBits = 0;
  long long FWidth = 0, FHeight = 0;
  bool FTopDown = false;
  std::array<TMaskChannel, 4> FMasks;  // red, green, blue, alpha
};

std::optional<TBmpHeader> ReadHeader(TBytes d) {
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return std::nullopt;
  TBmpHeader h;
  h.FDataOffset = U32(d, 10);
  h.FHeaderSize = U32(d, 14);
  // The header size must cover at least the 40-byte info header, because it is later used to find
  // the palette.
  if (h.FHeaderSize < 40 || h.FHeaderSize > d.size()) return std::nullopt;
  h.FWidth = static_cast<int32_t>(U32(d, 18));
  const long long height = static_cast<int32_t>(U32(d, 22));
  // A negative height marks rows stored top to bottom; the stored height is made positive.
  h.FTopDown = height < 0;
  h.FHeight = height < 0 ? -height : height;
  h.FBits = static_cast<int>(U16(d, 28));
  h.FCompression = U32(d, 30);
  h.FColoursUsed = U32(d, 46);
  // Both sides come from 32-bit fields, so their product fits in long long before this bound is
  // checked.
  if (h.FWidth <= 0 || h.FHeight <= 0 || h.FWidth * h.FHeight > MaxPicturePixels)
    return std::nullopt;
  if (h.FCompression == BiBitfields || h.FCompression == BiAlphaBitfields) {
    if (h.FBits != 16 && h.FBits != 32) return std::nullopt;
    const std::size_t at = 54;  // inside a v4/v5 header, or right after a 40-byte one
    // Three masks are read, plus an alpha mask when the compression names one or the header is
    // large enough to hold it.
    const bool alpha = h.FCompression == BiAlphaBitfields || h.FHeaderSize >= 56;
    for (std::size_t c = 0; c < (alpha ? 4u : 3u); ++c)
      h.FMasks[c] = TMaskChannel(U32(d, at + 4 * c));
  } else if (h.FCompression != BiRgb) {
    return std::nullopt;
  } else if (h.FBits == 16) {
    // Uncompressed 16-bit pixels use five bits each for red, green and blue, with no alpha.
    h.FMasks = {TMaskChannel(0x7C00), TMaskChannel(0x03E0), TMaskChannel(0x001F), TMaskChannel()};
  }
  const int bits = h.FBits;
  // For uncompressed pictures this is the only check of the bit count; bit-field pictures were
  // limited to 16 and 32 above.
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    return std::nullopt;
  return h;
}

}  // namespace

std::optional<TPicture> DecodeBmp(TBytes d) {
  const std::optional<TBmpHeader> header = ReadHeader(d);
  if (!header) return std::nullopt;
  const TBmpHeader& h = *header;
  // Rows are padded to whole 4-byte words; example: width 69 at 24 bits gives (1656+31)/32*4 = 208
  // bytes.
  const auto stride = static_cast<std::size_t>((h.FWidth * h.FBits + 31) / 32 * 4);
  const auto height = static_cast<std::size_t>(h.FHeight);
  // Dividing instead of multiplying keeps the check free of overflow: every row must fit between
  // the data offset and the end of the data.
  if (h.FDataOffset > d.size() || (d.size() - h.FDataOffset) / stride < height) return std::nullopt;

  std::array<TRgba, 256> palette{};
  const bool paletted = h.FBits <= 8;
  if (paletted) {
    const std::size_t maxColours = std::size_t{1} << h.FBits;
    const std::size_t colours =
        h.FColoursUsed == 0 || h.FColoursUsed > maxColours ? maxColours : h.FColoursUsed;
    // Palette entries are blue, green, red and a spare byte, after the 14-byte file header and the
    // info header; entries that would reach the pixel data are not read and keep their initial
    // value.
    const std::size_t at = 14 + h.FHeaderSize;
    for (std::size_t i = 0; i < colours && at + 4 * i + 4 <= h.FDataOffset; ++i)
      palette[i] = TRgba{d[at + 4 * i + 2], d[at + 4 * i + 1], d[at + 4 * i], 255};
  }

  const int width = static_cast<int>(h.FWidth);
  TPicture picture(width, static_cast<int>(h.FHeight), TRgba{},
                   paletted ? TColourType::Palette : TColourType::RGB);
  bool anyAlpha = false;
  for (std::size_t row = 0; row < height; ++row) {
    const uint8_t* src = d.data() + h.FDataOffset + row * stride;
    // Bottom-up files store the picture's last row first.
    const int y = static_cast<int>(h.FTopDown ? row : height - 1 - row);
    for (int x = 0; x < width; ++x) {
      const auto ux = static_cast<std::size_t>(x);
      TRgba c;
      if (paletted) {
        const std::size_t bitAt = ux * static_cast<std::size_t>(h.FBits);
        const unsigned byte = src[bitAt / 8];
        // Paletted pixels are packed from the high bits down; example: at 4 bits, x = 3 starts at
        // bit 12, so byte 1 with shift 8-4-4 = 0 gives the low nibble.
        const unsigned shift = 8 - static_cast<unsigned>(h.FBits) - bitAt % 8;
        c = palette[(byte >> shift) & ((1u << h.FBits) - 1u)];
      } else if (h.FBits == 24 || (h.FBits == 32 && h.FCompression == BiRgb)) {
        const uint8_t* p = src + ux * static_cast<std::size_t>(h.FBits / 8);
        c = TRgba{p[2], p[1], p[0], h.FBits == 32 ? p[3] : uint8_t{255}};
        // Remembers whether any 32-bit pixel has a non-zero fourth byte.
        anyAlpha = anyAlpha || (h.FBits == 32 && p[3] != 0);
      } else {
        const uint8_t* p = src + ux * static_cast<std::size_t>(h.FBits / 8);
        const uint32_t v = h.FBits == 16 ? static_cast<uint32_t>(p[0] | p[1] << 8)
                                         : static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16) |
                                               static_cast<uint32_t>(p[3]) << 24;
        c = TRgba{h.FMasks[0].Value(v, 0), h.FMasks[1].Value(v, 0), h.FMasks[2].Value(v, 0),
                  h.FMasks[3].Value(v, 255)};
      }
      picture.SetPixel(x, y, c);
    }
  }
  if (h.FBits == 32 && h.FCompression == BiRgb) {
    if (anyAlpha) {
      picture.SetColourType(TColourType::RGBA);
    } else {
      // With every fourth byte zero, the byte is taken as unused and the alpha bytes are set to
      // 255, so the picture is opaque.
      for (std::size_t i = 3; i < picture.Bytes().size(); i += 4) picture.Bytes()[i] = 255;
    }
  } else if (h.FMasks[3].FMask != 0) {
    picture.SetColourType(TColourType::RGBA);
  }
  return picture;
}

}  // namespace dorvessa

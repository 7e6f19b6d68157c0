/*
 * Reads and writes animated cursors in the DCUR layout. Decoding walks the bytes in order through
 * a bounds-checked reader and decodes each frame's PNG with DecodePng. Encoding writes the same
 * fields with PutU16 and PutU32 after re-encoding each frame as an RGBA PNG. Valid applies the
 * shared rules before encoding and after decoding.
 */
#include "UCursorFile.h"

#include <cstring>

#include "UPictureWrite.h"

namespace dorvessa {

namespace {

constexpr char Magic[4] = {'D', 'C', 'U', 'R'};
constexpr uint8_t Version = 1;

class TReader {
 public:
  explicit TReader(TBytes data) : FData(data) {}
  bool Take(std::size_t n, TBytes& out) {
    // Written as a subtraction so that a huge n cannot overflow FPos + n; FPos never passes the
    // size.
    if (FData.size() - FPos < n) return false;
    out = FData.subspan(FPos, n);
    FPos += n;
    return true;
  }
  bool U16(int& out) {
    TBytes b;
    if (!Take(2, b)) return false;
    // Example: the bytes 0x10 0x01 give 272.
    out = b[0] | (b[1] << 8);
    return true;
  }
  bool U32(uint32_t& out) {
    TBytes b;
    if (!Take(4, b)) return false;
    out = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
          (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return true;
  }
  bool AtEnd() const { return FPos == FData.size(); }

 private:
  TBytes FData;
  std::size_t FPos = 0;
};

void PutU16(std::vector<uint8_t>& out, int v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The rules shared by both directions: frame count, equal sizes, side limit, hot spot inside.
bool Valid(const TOwnCursor& cursor) {
  if (cursor.FFrames.empty() || cursor.FFrames.size() > MaxCursorFrames) return false;
  const TPicture& first = cursor.FFrames.front().FPicture;
  if (first.Empty() || first.Width() > MaxCursorSide || first.Height() > MaxCursorSide)
    return false;
  for (const auto& frame : cursor.FFrames) {
    if (frame.FPicture.Width() != first.Width() || frame.FPicture.Height() != first.Height())
      return false;
    // Delays must fit the uint16 field they are written to.
    if (frame.FDelayMs < 0 || frame.FDelayMs > 0xFFFF) return false;
  }
  return cursor.FHotX >= 0 && cursor.FHotY >= 0 && cursor.FHotX < first.Width() &&
         cursor.FHotY < first.Height();
}

}  // namespace

std::optional<TOwnCursor> DecodeOwnCursor(TBytes data) {
  TReader in(data);
  TBytes magic;
  if (!in.Take(4, magic) || std::memcmp(magic.data(), Magic, 4) != 0) return std::nullopt;
  TBytes versionBytes;
  // Only the version byte is compared; the reserved byte is accepted whatever it holds.
  if (!in.Take(2, versionBytes) || versionBytes[0] != Version) return std::nullopt;
  TOwnCursor cursor;
  int count = 0;
  if (!in.U16(cursor.FHotX) || !in.U16(cursor.FHotY) || !in.U16(count)) return std::nullopt;
  // The count is checked before the loop, which bounds how many PNGs are decoded.
  if (count < 1 || count > MaxCursorFrames) return std::nullopt;
  for (int i = 0; i < count; ++i) {
    int delay = 0;
    uint32_t length = 0;
    TBytes png;
    if (!in.U16(delay) || !in.U32(length) || !in.Take(length, png)) return std::nullopt;
    auto picture = DecodePng(png);
    // Each frame's size is checked as soon as it is decoded; equal sizes and the hot spot are
    // checked by Valid after the last frame.
    if (!picture || picture->Width() > MaxCursorSide || picture->Height() > MaxCursorSide)
      return std::nullopt;
    picture->SetColourType(TColourType::RGBA);
    cursor.FFrames.push_back({std::move(*picture), delay});
  }
  // Trailing bytes after the last frame make the whole input invalid.
  if (!in.AtEnd() || !Valid(cursor)) return std::nullopt;
  return cursor;
}

std::optional<std::vector<uint8_t>> EncodeOwnCursor(const TOwnCursor& cursor) {
  if (!Valid(cursor)) return std::nullopt;
  std::vector<uint8_t> out(Magic, Magic + 4);
  out.push_back(Version);
  out.push_back(0);
  PutU16(out, cursor.FHotX);
  PutU16(out, cursor.FHotY);
  PutU16(out, static_cast<int>(cursor.FFrames.size()));
  for (const auto& frame : cursor.FFrames) {
    // A copy is converted, so the caller's frames keep their colour type.
    TPicture picture = frame.FPicture;
    picture.SetColourType(TColourType::RGBA);
    auto png = EncodePng(picture);
    if (!png) return std::nullopt;
    PutU16(out, frame.FDelayMs);
    PutU32(out, static_cast<uint32_t>(png->size()));
    out.insert(out.end(), png->begin(), png->end());
  }
  return out;
}

}  // namespace dorvessa

#pragma once
// The program's animated mouse cursors ("CURHAND", "CURWAIT", "CUREDIT", resource type
// ANICURSOR of the own archive) in a small format of our own:
//   "DCUR", version byte 1, a reserved byte 0, hot spot x and y (uint16), frame count
//   (uint16, 1..MaxCursorFrames), then per frame its delay in ms (uint16), the length of its
//   PNG bytes (uint32) and those bytes. All numbers little-endian.
// Every frame has the same size, at most MaxCursorSide square, and the hot spot lies inside
// it. DecodeOwnCursor accepts any input: anything else yields std::nullopt, never a crash.

#include <cstdint>
#include <optional>
#include <vector>

#include "UPicture.h"
#include "UPictureRead.h"

namespace dorvessa {

inline constexpr int MaxCursorFrames = 64;
inline constexpr int MaxCursorSide = 256;

struct TOwnCursor {
  int FHotX = 0;
  int FHotY = 0;
  std::vector<TAnimationFrame> FFrames;  // RGBA pictures with their delays
};

std::optional<TOwnCursor> DecodeOwnCursor(TBytes data);
// The bytes of a cursor; std::nullopt when it breaks one of the rules above.
std::optional<std::vector<uint8_t>> EncodeOwnCursor(const TOwnCursor& cursor);

}  // namespace dorvessa

// The program's own cursor format from arbitrary bytes: a damaged cursor must be refused,
// never crash; one that is accepted must keep the rules its readers rely on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "UCursorFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto cursor = dorvessa::DecodeOwnCursor({data, size});
  if (!cursor) return 0;
  const auto& first = cursor->FFrames.front().FPicture;
  if (cursor->FHotX >= first.Width() || cursor->FHotY >= first.Height()) std::abort();
  for (const auto& frame : cursor->FFrames)
    if (frame.FPicture.Width() != first.Width() || frame.FPicture.Height() != first.Height())
      std::abort();
  return 0;
}

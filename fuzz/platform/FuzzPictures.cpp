// One libFuzzer target per picture format; the format is chosen at compile time
// (DORVESSA_FUZZ_FORMAT 1 PNG, 2 JPEG, 3 GIF, 4 BMP). A decoded picture also goes through the
// algorithms that take pictures from files, so their bounds are fuzzed with real sizes.
#include <cstddef>
#include <cstdint>

#include "UCardEllipse.h"
#include "UPictureRead.h"
#include "UPictureScale.h"
#include "URecolour.h"

namespace {

void Exercise(dorvessa::TPicture picture) {
  using namespace dorvessa;
  // The game's pictures are at most a full-screen background; larger ones (which the
  // decoders accept up to their limit) would only make the fuzzer slow.
  if (static_cast<long long>(picture.Width()) * picture.Height() > 2048LL * 1024LL) return;
  TPicture copy = picture;
  (void)ResizePng(copy, 7, 5);
  (void)ScaleCardPicture(picture, 5, 9);
  RecolourButtonPicture(picture, TColorSB::DCards, 50, true);
  RecolourCaption(picture, 2);
  InvertEllipse(picture, CardEllipseBox(true, true));
  MakeRoundCorners(picture, 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const dorvessa::TBytes bytes(data, size);
#if DORVESSA_FUZZ_FORMAT == 1
  if (auto p = dorvessa::DecodePng(bytes)) Exercise(std::move(*p));
#elif DORVESSA_FUZZ_FORMAT == 2
  if (auto p = dorvessa::DecodeJpeg(bytes)) Exercise(std::move(*p));
#elif DORVESSA_FUZZ_FORMAT == 3
  // Screens beyond 1024 x 1024 only allocate and copy more per frame: the decoding logic is
  // the same, and the fuzzer would spend its time in memset (the limit itself is unit-tested).
  if (size >= 10 && (data[7] << 8 | data[6]) * (data[9] << 8 | data[8]) > 1024 * 1024) return 0;
  if (auto a = dorvessa::DecodeGif(bytes)) Exercise(std::move(a->FFrames.back().FPicture));
#else
  if (auto p = dorvessa::DecodeBmp(bytes)) Exercise(std::move(*p));
#endif
  return 0;
}

// GIF decoding through giflib's record-by-record reader (not DGifSlurp, which would allocate
// every frame at its declared size before we could check it).
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <gif_lib.h>

#include "UPictureRead.h"

namespace dorvessa {

namespace {

// Holds the GIF bytes together with a read position that ReadMemory advances.
struct TMemoryInput {
  TBytes FData;
  std::size_t FAt = 0;
};

// Copies at most `wanted` bytes from FAt, limited to what is left, and a negative request counts
// as zero. With 10 bytes and FAt 8, a request for 5 copies 2 and leaves FAt at 10. A short count
// tells giflib the data has ended.
int ReadMemory(GifFileType* gif, GifByteType* out, int wanted) {
  auto* in = static_cast<TMemoryInput*>(gif->UserData);
  const std::size_t n =
      std::min(static_cast<std::size_t>(std::max(wanted, 0)), in->FData.size() - in->FAt);
  if (n > 0) std::memcpy(out, in->FData.data() + in->FAt, n);
  in->FAt += n;
  return static_cast<int>(n);
}

// The error code from closing is not used.
struct TGifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

// Settings of the graphics-control block, which apply to the next image only.
struct TFrameControl {
  // Holds the GIF delay in milliseconds: the stored 7 hundredths become 70.
  int FDelayMs = 0;
  int FTransparent = NO_TRANSPARENT_COLOR;
  int FDisposal = DISPOSAL_UNSPECIFIED;
};

class TGifDecoder {
 public:
  explicit TGifDecoder(GifFileType* gif) : FGif(gif) {}
  std::optional<TAnimation> Run();

 private:
  bool ReadExtension();
  bool ReadImage();

  GifFileType* FGif;
  TAnimation FResult;
  TPicture FCanvas;
  TFrameControl FControl;
  // One pixel budget shared by every frame; each image is charged the full canvas area, not its
  // own rectangle.
  long long FPixelsLeft = MaxAnimationPixels;
};

bool TGifDecoder::ReadExtension() {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(FGif, &code, &block) == GIF_ERROR) return false;
  bool netscape = false;
  // In each extension only the first sub-block carries the control data or the application name;
  // later sub-blocks are read until giflib returns a null block.
  for (bool first = true; block != nullptr; first = false) {
    const std::size_t length = block[0];
    if (code == GRAPHICS_EXT_FUNC_CODE && first) {
      GraphicsControlBlock gcb{};
      if (DGifExtensionToGCB(length, block + 1, &gcb) == GIF_OK) {
        FControl.FDelayMs = gcb.DelayTime * 10;
        FControl.FTransparent = gcb.TransparentColor;
        FControl.FDisposal = gcb.DisposalMode;
      }
    } else if (code == APPLICATION_EXT_FUNC_CODE && first) {
      netscape = length == 11 && std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0;
    } else if (netscape && length >= 3 && block[1] == 1) {
      // NETSCAPE sub-block 1 holds a little-endian loop count: bytes 3, 1, 0x10, 0 give 16.
      FResult.FLoopCount = block[2] | block[3] << 8;
    }
    if (DGifGetExtensionNext(FGif, &block) == GIF_ERROR) return false;
  }
  return true;
}

bool TGifDecoder::ReadImage() {
  if (DGifGetImageDesc(FGif) == GIF_ERROR) return false;
  const GifImageDesc& desc = FGif->Image;
  const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : FGif->SColorMap;
  // Charging the budget before the checks lets a stream with too many frames fail on the frame
  // that exhausts it.
  FPixelsLeft -= static_cast<long long>(FCanvas.Width()) * FCanvas.Height();
  if (desc.Width <= 0 || desc.Height <= 0 || map == nullptr || FPixelsLeft < 0) return false;

  const TFrameControl control = FControl;
  // Graphics-control settings apply to one image only, so they are cleared before the next one.
  FControl = TFrameControl{};
  const TPicture before = control.FDisposal == DISPOSE_PREVIOUS ? FCanvas : TPicture{};
  std::vector<GifPixelType> line(static_cast<std::size_t>(desc.Width));
  // The four interlace passes read rows 0,8,16…, then 4,12…, then 2,6…, then 1,3,…. A
  // non-interlaced image runs pass 3 only, with start 0 and step 1.
  static constexpr int PassStart[] = {0, 4, 2, 1};
  static constexpr int PassStep[] = {8, 8, 4, 2};
  for (int pass = desc.Interlace ? 0 : 3; pass < 4; ++pass) {
    const int start = desc.Interlace ? PassStart[pass] : 0;
    const int step = desc.Interlace ? PassStep[pass] : 1;
    for (int row = start; row < desc.Height; row += step) {
      if (DGifGetLine(FGif, line.data(), desc.Width) == GIF_ERROR) return false;
      const int y = desc.Top + row;
      // Rows outside the canvas must still be read to keep the decoder in step, but they are not
      // drawn.
      if (y < 0 || y >= FCanvas.Height()) continue;
      for (int i = 0; i < desc.Width; ++i) {
        const int x = desc.Left + i;
        const int index = line[static_cast<std::size_t>(i)];
        // Transparent pixels leave the canvas as it was, so the earlier frame shows through;
        // indexes beyond the map are skipped.
        if (x < 0 || x >= FCanvas.Width() || index == control.FTransparent ||
            index >= map->ColorCount)
          continue;
        const GifColorType& c = map->Colors[index];
        FCanvas.SetPixel(x, y, TRgba{c.Red, c.Green, c.Blue, 255});
      }
    }
  }
  // The frame is stored before disposal, which shapes only the canvas the next image is drawn on.
  FResult.FFrames.push_back(TAnimationFrame{FCanvas, control.FDelayMs});
  if (control.FDisposal == DISPOSE_BACKGROUND) {
    // Background disposal clears the image's rectangle, clipped to the canvas, to transparent
    // black.
    const int x0 = std::max(desc.Left, 0), x1 = std::min(desc.Left + desc.Width, FCanvas.Width());
    const int y0 = std::max(desc.Top, 0), y1 = std::min(desc.Top + desc.Height, FCanvas.Height());
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) FCanvas.SetPixel(x, y, TRgba{0, 0, 0, 0});
  } else if (control.FDisposal == DISPOSE_PREVIOUS) {
    FCanvas = before;
  }
  return true;
}

std::optional<TAnimation> TGifDecoder::Run() {
  const long long screen = static_cast<long long>(FGif->SWidth) * FGif->SHeight;
  // Both screen sides must be positive, and their product is computed in long long before the
  // check.
  if (FGif->SWidth <= 0 || FGif->SHeight <= 0 || screen > MaxPicturePixels) return std::nullopt;
  FResult.FWidth = FGif->SWidth;
  FResult.FHeight = FGif->SHeight;
  FCanvas = TPicture(FGif->SWidth, FGif->SHeight, TRgba{0, 0, 0, 0}, TColourType::Palette);
  GifRecordType type = UNDEFINED_RECORD_TYPE;
  bool intact = true;
  while (intact && type != TERMINATE_RECORD_TYPE) {
    // A failed record read ends the loop without discarding the frames already decoded.
    if (DGifGetRecordType(FGif, &type) == GIF_ERROR) break;
    if (type == EXTENSION_RECORD_TYPE) intact = ReadExtension();
    if (type == IMAGE_DESC_RECORD_TYPE) intact = ReadImage();
  }
  // A damaged tail keeps the frames read before it, as viewers show them.
  if (FResult.FFrames.empty()) return std::nullopt;
  return std::move(FResult);
}

}  // namespace

std::optional<TAnimation> DecodeGif(TBytes data) {
  // Requires at least 6 bytes (the "GIF87a"/"GIF89a" signature length) before giflib sees the
  // data.
  if (data.size() < 6 || std::memcmp(data.data(), "GIF8", 4) != 0) return std::nullopt;
  TMemoryInput input{data};
  int error = 0;
  std::unique_ptr<GifFileType, TGifCloser> gif(DGifOpen(&input, ReadMemory, &error));
  if (!gif) return std::nullopt;
  return TGifDecoder(gif.get()).Run();
}

std::optional<TPicture> DecodePicture(TBytes data) {
  auto starts = [&](const char* magic, std::size_t n) {
    return data.size() >= n && std::memcmp(data.data(), magic, n) == 0;
  };
  if (starts("\x89PNG", 4)) return DecodePng(data);
  if (starts("\xFF\xD8", 2)) return DecodeJpeg(data);
  if (starts("BM", 2)) return DecodeBmp(data);
  if (starts("GIF8", 4)) {
    std::optional<TAnimation> animation = DecodeGif(data);
    if (!animation) return std::nullopt;
    // Only the first frame of an animation is returned as a still picture.
    return std::move(animation->FFrames.front().FPicture);
  }
  return std::nullopt;
}

}  // namespace dorvessa

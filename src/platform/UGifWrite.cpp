#include "UGifWrite.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include <gif_lib.h>

namespace dorvessa {

namespace {

int WriteMemory(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

struct TMapFree {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

bool PutLoopBlock(GifFileType* gif) {
  static constexpr GifByteType Netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static constexpr GifByteType Forever[] = {1, 0, 0};
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof Netscape, Netscape) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof Forever, Forever) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool PutFrame(GifFileType* gif, const TAnimationFrame& frame) {
  const TPicture& p = frame.FPicture;
  const auto count = static_cast<std::size_t>(p.Width()) * static_cast<std::size_t>(p.Height());
  std::vector<GifByteType> red(count), green(count), blue(count), indices(count);
  for (std::size_t i = 0; i < count; ++i) {
    red[i] = p.Bytes()[4 * i];
    green[i] = p.Bytes()[4 * i + 1];
    blue[i] = p.Bytes()[4 * i + 2];
  }
  int mapSize = 256;
  std::unique_ptr<ColorMapObject, TMapFree> map(GifMakeMapObject(mapSize, nullptr));
  if (!map || GifQuantizeBuffer(static_cast<unsigned>(p.Width()), static_cast<unsigned>(p.Height()),
                                &mapSize, red.data(), green.data(), blue.data(), indices.data(),
                                map->Colors) == GIF_ERROR)
    return false;

  GraphicsControlBlock gcb{};
  gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
  gcb.TransparentColor = NO_TRANSPARENT_COLOR;
  gcb.DelayTime = std::clamp((frame.FDelayMs + 5) / 10, 0, 65535);
  std::array<GifByteType, 4> control{};
  EGifGCBToExtension(&gcb, control.data());
  if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control.data()) == GIF_ERROR ||
      EGifPutImageDesc(gif, 0, 0, p.Width(), p.Height(), false, map.get()) == GIF_ERROR)
    return false;
  for (int y = 0; y < p.Height(); ++y) {
    GifByteType* row =
        indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(p.Width());
    if (EGifPutLine(gif, row, p.Width()) == GIF_ERROR) return false;
  }
  return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> EncodeAnimatedGif(const std::vector<TAnimationFrame>& frames) {
  int width = 0, height = 0;
  for (const TAnimationFrame& f : frames) {
    if (f.FPicture.Empty() || f.FPicture.Width() > 65535 || f.FPicture.Height() > 65535)
      return std::nullopt;
    width = std::max(width, f.FPicture.Width());
    height = std::max(height, f.FPicture.Height());
  }
  if (frames.empty()) return std::nullopt;

  std::vector<uint8_t> out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, WriteMemory, &error);
  if (gif == nullptr) return std::nullopt;
  EGifSetGifVersion(gif, true);
  bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, nullptr) == GIF_OK && PutLoopBlock(gif);
  for (std::size_t i = 0; ok && i < frames.size(); ++i) ok = PutFrame(gif, frames[i]);
  if (EGifCloseFile(gif, &error) == GIF_ERROR) ok = false;
  if (!ok) return std::nullopt;
  return out;
}

void TGifRecording::Start() {
  FFrames.clear();
}

bool TGifRecording::Capture(const TPicture& picture, int delayMs) {
  if (Full() || picture.Empty()) return false;
  if (!FFrames.empty() && FFrames.back().FPicture == picture) return false;
  FFrames.push_back(TAnimationFrame{picture, delayMs});
  return true;
}

std::optional<std::vector<uint8_t>> TGifRecording::Finish() {
  if (!FFrames.empty()) FFrames.back().FDelayMs = LastFrameDelayMs;
  std::optional<std::vector<uint8_t>> gif = EncodeAnimatedGif(FFrames);
  FFrames.clear();
  return gif;
}

std::string GifRecordingFileName(const std::tm& when) {
  char name[40];
  std::snprintf(name, sizeof name, "%04d.%02d.%02d-%02d.%02d.%02d.gif", when.tm_year + 1900,
                when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
  return name;
}

}  // namespace dorvessa

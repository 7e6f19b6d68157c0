/*
 * Builds GIF files in memory with giflib, whose write callback appends every byte to a vector. The
 * first accepted frame opens the handle, writes a screen descriptor sized to that frame and the
 * looping block; each frame is then quantized to its own colour map and written with a
 * graphics-control block, and PutFrame reports where that block's delay sits. SetLastDelay patches
 * those bytes in place. Finish closes the handle so giflib writes the trailer, then overwrites the
 * screen size at bytes 6 and 8 with the largest frame's. TGifRecording drops repeated captures and
 * stops at a frame limit.
 */
#include "UGifWrite.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <memory>

#include <gif_lib.h>

namespace dorvessa {

namespace {

// giflib treats a return equal to `length` as success, so appending everything never fails here.
int WriteMemory(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

struct TMapFree {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// Sub-block 1 with loop count 0 (little-endian) is the NETSCAPE2.0 form for repeating for ever.
bool PutLoopBlock(GifFileType* gif) {
  static constexpr GifByteType Netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static constexpr GifByteType Forever[] = {1, 0, 0};
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof Netscape, Netscape) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof Forever, Forever) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
}

// The GIF's delay: hundredths of a second, rounded.
int GifDelay(int delayMs) {
  // Adding 5 before dividing rounds to the nearest hundredth: 1234 ms gives 123, and 4 ms gives 0.
  // Working in long long keeps delays near INT_MAX from overflowing. The clamp fits the 16-bit
  // field and sends negative delays to 0.
  return static_cast<int>(std::clamp((static_cast<long long>(delayMs) + 5) / 10, 0LL, 65535LL));
}

// Writes one frame; where its delay bytes are in `out`, or nothing when giflib failed.
std::optional<std::size_t> PutFrame(GifFileType* gif, const std::vector<uint8_t>& out,
                                    const TPicture& p, int delayMs) {
  // Bytes() is read as 4 bytes per pixel in R, G, B, A order; the alpha byte is skipped.
  const auto count = static_cast<std::size_t>(p.Width()) * static_cast<std::size_t>(p.Height());
  std::vector<GifByteType> red(count), green(count), blue(count), indices(count);
  for (std::size_t i = 0; i < count; ++i) {
    red[i] = p.Bytes()[4 * i];
    green[i] = p.Bytes()[4 * i + 1];
    blue[i] = p.Bytes()[4 * i + 2];
  }
  // Passed by address so the quantizer can report how many entries it actually used.
  int mapSize = 256;
  std::unique_ptr<ColorMapObject, TMapFree> map(GifMakeMapObject(mapSize, nullptr));
  if (!map || GifQuantizeBuffer(static_cast<unsigned>(p.Width()), static_cast<unsigned>(p.Height()),
                                &mapSize, red.data(), green.data(), blue.data(), indices.data(),
                                map->Colors) == GIF_ERROR)
    return std::nullopt;

  GraphicsControlBlock gcb{};
  gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
  gcb.TransparentColor = NO_TRANSPARENT_COLOR;
  gcb.DelayTime = GifDelay(delayMs);
  std::array<GifByteType, 4> control{};
  EGifGCBToExtension(&gcb, control.data());
  // giflib writes straight through: introducer, label, length 4, flags, delay (2 bytes).
  const std::size_t block = out.size();
  if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control.data()) == GIF_ERROR)
    return std::nullopt;
  if (out.size() < block + 8 || out[block] != 0x21 || out[block + 1] != GRAPHICS_EXT_FUNC_CODE ||
      out[block + 2] != 4)
    return std::nullopt;
  // The frame is placed at 0,0 and is not interlaced; its own map becomes the local colour map.
  if (EGifPutImageDesc(gif, 0, 0, p.Width(), p.Height(), false, map.get()) == GIF_ERROR)
    return std::nullopt;
  for (int y = 0; y < p.Height(); ++y) {
    GifByteType* row =
        indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(p.Width());
    if (EGifPutLine(gif, row, p.Width()) == GIF_ERROR) return std::nullopt;
  }
  // Skipping introducer, label, length and flags puts the delay at offset 4 from the start of the
  // block.
  return block + 4;
}

// Writes a 16-bit little-endian word, the byte order GIF uses for sizes and delays.
void PutWord(std::vector<uint8_t>& out, std::size_t at, int value) {
  out[at] = static_cast<uint8_t>(value & 0xFF);
  out[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

struct TGifClose {
  void operator()(GifFileType* gif) const {
    int error = 0;
    EGifCloseFile(gif, &error);
  }
};

}  // namespace

struct TGifEncoder::TState {
  // Declared before the giflib handle, which writes its trailer here when it is closed.
  std::vector<uint8_t> FOut;
  std::unique_ptr<GifFileType, TGifClose> FGif;
  int FWidth = 0, FHeight = 0, FFrames = 0;
  // The delay offset of the frame added last; it means something only while FFrames > 0.
  std::size_t FLastDelayAt = 0;
  // Once set, every later Add fails and Finish gives std::nullopt.
  bool FFailed = false;
};

TGifEncoder::TGifEncoder() = default;
TGifEncoder::~TGifEncoder() = default;
TGifEncoder::TGifEncoder(TGifEncoder&&) noexcept = default;
TGifEncoder& TGifEncoder::operator=(TGifEncoder&&) noexcept = default;

bool TGifEncoder::Add(const TPicture& picture, int delayMs) {
  // Unsuitable pictures are rejected before any state is made or marked failed, so the encoder
  // stays usable.
  if (picture.Empty() || picture.Width() > 65535 || picture.Height() > 65535) return false;
  if (!F) F = std::make_unique<TState>();
  TState& s = *F;
  if (s.FFailed) return false;
  if (!s.FGif) {
    // The screen size given here is a placeholder: Finish writes the largest frame's.
    int error = 0;
    s.FGif.reset(EGifOpen(&s.FOut, WriteMemory, &error));
    if (!s.FGif) {
      s.FFailed = true;
      return false;
    }
    // A value of true asks for the GIF89 version, which the extension blocks require.
    EGifSetGifVersion(s.FGif.get(), true);
    if (EGifPutScreenDesc(s.FGif.get(), picture.Width(), picture.Height(), 8, 0, nullptr) ==
            GIF_ERROR ||
        !PutLoopBlock(s.FGif.get())) {
      s.FFailed = true;
      return false;
    }
  }
  const std::optional<std::size_t> delayAt = PutFrame(s.FGif.get(), s.FOut, picture, delayMs);
  if (!delayAt) {
    s.FFailed = true;
    return false;
  }
  s.FLastDelayAt = *delayAt;
  s.FWidth = std::max(s.FWidth, picture.Width());
  s.FHeight = std::max(s.FHeight, picture.Height());
  ++s.FFrames;
  return true;
}

void TGifEncoder::SetLastDelay(int delayMs) {
  if (F && F->FFrames > 0) PutWord(F->FOut, F->FLastDelayAt, GifDelay(delayMs));
}

int TGifEncoder::FrameCount() const {
  return F ? F->FFrames : 0;
}

std::size_t TGifEncoder::HeldBytes() const {
  return F ? F->FOut.capacity() : 0;
}

std::optional<std::vector<uint8_t>> TGifEncoder::Finish() {
  // The state is moved out first, so the encoder is empty afterwards whatever the outcome.
  const std::unique_ptr<TState> s = std::move(F);
  if (!s || !s->FGif) return std::nullopt;
  int error = 0;
  // The handle is released and closed here so that the close result can be checked; the trailer is
  // written into FOut during this call.
  const bool closed = EGifCloseFile(s->FGif.release(), &error) == GIF_OK;
  // "GIF89a", then the logical screen's width and height.
  static constexpr uint8_t Signature[] = {'G', 'I', 'F', '8', '9', 'a'};
  // 13 bytes are the 6-byte signature plus the 7-byte logical screen descriptor, which the two
  // patches below overwrite.
  if (!closed || s->FFailed || s->FFrames == 0 || s->FOut.size() < 13 ||
      !std::equal(std::begin(Signature), std::end(Signature), s->FOut.begin()))
    return std::nullopt;
  PutWord(s->FOut, 6, s->FWidth);
  PutWord(s->FOut, 8, s->FHeight);
  return std::move(s->FOut);
}

// A single frame that cannot be added gives std::nullopt for the whole list.
std::optional<std::vector<uint8_t>> EncodeAnimatedGif(const std::vector<TAnimationFrame>& frames) {
  TGifEncoder encoder;
  for (const TAnimationFrame& frame : frames)
    if (!encoder.Add(frame.FPicture, frame.FDelayMs)) return std::nullopt;
  return encoder.Finish();
}

void TGifRecording::Start() {
  FEncoder = TGifEncoder();
  FPrevious = TPicture();
}

bool TGifRecording::Capture(const TPicture& picture, int delayMs) {
  // FPrevious changes only on success, so after a failed Add the next capture is compared with the
  // last frame actually kept.
  if (Full() || picture.Empty() || picture == FPrevious) return false;
  if (!FEncoder.Add(picture, delayMs)) return false;
  FPrevious = picture;
  return true;
}

std::optional<std::vector<uint8_t>> TGifRecording::Finish() {
  // Holds the final frame for 5000 ms, written as 500 hundredths.
  FEncoder.SetLastDelay(LastFrameDelayMs);
  std::optional<std::vector<uint8_t>> gif = FEncoder.Finish();
  FPrevious = TPicture();
  return gif;
}

std::string GifRecordingFileName(const std::tm& when) {
  char name[40];
  // tm_year counts from 1900 and tm_mon from 0: tm_year 124 with tm_mon 4 gives "2024.05…".
  std::snprintf(name, sizeof name, "%04d.%02d.%02d-%02d.%02d.%02d.gif", when.tm_year + 1900,
                when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
  return name;
}

}  // namespace dorvessa

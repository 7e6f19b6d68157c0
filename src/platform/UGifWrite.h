#pragma once
// Animated GIF writing (the recording of played games) and the recording's frame rules.
// Each frame gets its own 256-colour map made by giflib's median-cut quantizer and a
// graphics-control block with its delay; the file has a NETSCAPE2.0 block that loops for ever.
// TGifEncoder writes the file a frame at a time, so a long recording holds only the encoded
// bytes; EncodeAnimatedGif is the same encoder run over a list of frames.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UPicture.h"

namespace dorvessa {

// An animated GIF built frame by frame. Frames are placed at the top-left of a screen as
// large as the largest frame added (the screen size is written when the file is finished);
// alpha is ignored and delays are rounded to the GIF's hundredths of a second.
class TGifEncoder {
 public:
  TGifEncoder();
  ~TGifEncoder();
  TGifEncoder(TGifEncoder&&) noexcept;
  TGifEncoder& operator=(TGifEncoder&&) noexcept;

  // Encodes `picture` as the next frame, shown for `delayMs`. False when it cannot be a GIF
  // frame (empty, or a side above 65535): nothing is added and the encoder stays usable. A
  // failure inside giflib also gives false and spoils the file (Finish gives std::nullopt).
  bool Add(const TPicture& picture, int delayMs);
  // Changes the delay of the frame added last (nothing when there is none).
  void SetLastDelay(int delayMs);
  int FrameCount() const;
  // The memory the encoded frames take.
  std::size_t HeldBytes() const;
  // The finished GIF, or std::nullopt when no frame was added or encoding failed; the
  // encoder is then empty again.
  std::optional<std::vector<uint8_t>> Finish();

 private:
  struct TState;
  std::unique_ptr<TState> F;
};

// The frames in one GIF; std::nullopt when there are none or one cannot be encoded: a GIF
// without an image is no picture.
std::optional<std::vector<uint8_t>> EncodeAnimatedGif(const std::vector<TAnimationFrame>& frames);

// One game's recording: at most MaxGifFrames, a capture equal byte for byte to the previous
// one (same size and contents) is skipped, the last frame is held 5000 ms. Each frame is
// encoded when it is captured; only the encoded file and the previous capture are kept.
class TGifRecording {
 public:
  static constexpr int MaxGifFrames = 250;
  static constexpr int LastFrameDelayMs = 5000;

  void Start();
  // True when the capture became a new frame.
  bool Capture(const TPicture& picture, int delayMs);
  int FrameCount() const { return FEncoder.FrameCount(); }
  bool Full() const { return FrameCount() >= MaxGifFrames; }
  // The memory the recording holds: the encoded frames and the previous capture.
  std::size_t HeldBytes() const { return FEncoder.HeldBytes() + FPrevious.Bytes().capacity(); }
  // The finished GIF (std::nullopt when nothing was captured); the recording is cleared.
  std::optional<std::vector<uint8_t>> Finish();

 private:
  TGifEncoder FEncoder;
  TPicture FPrevious;
};

// The file name of a recording made at `when`: "2024.05.17-21.07.33.gif".
std::string GifRecordingFileName(const std::tm& when);

}  // namespace dorvessa

#pragma once
// Animated GIF writing (the recording of played games) and the recording's frame rules.
// EncodeAnimatedGif is pure: frames in, GIF89a bytes out. Each frame gets its own 256-colour
// map made by giflib's median-cut quantizer, a graphics-control block with its delay, and the
// file a NETSCAPE2.0 block that loops for ever.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "UPicture.h"

namespace dorvessa {

// Frames are placed at the top-left of a screen as large as the largest frame; alpha is
// ignored. Delays are rounded to the GIF's hundredths of a second. No frames (or a frame
// that cannot be encoded) give std::nullopt: a GIF without an image is no picture.
std::optional<std::vector<uint8_t>> EncodeAnimatedGif(const std::vector<TAnimationFrame>& frames);

// The frames of one game's recording: at most MaxGifFrames, a capture equal byte for byte to
// the previous one (same size and contents) is skipped, the last frame is held 5000 ms.
class TGifRecording {
 public:
  static constexpr int MaxGifFrames = 250;
  static constexpr int LastFrameDelayMs = 5000;

  void Start();
  // True when the capture became a new frame.
  bool Capture(const TPicture& picture, int delayMs);
  int FrameCount() const { return static_cast<int>(FFrames.size()); }
  bool Full() const { return FrameCount() >= MaxGifFrames; }
  // The finished GIF (std::nullopt when nothing was captured); the recording is cleared.
  std::optional<std::vector<uint8_t>> Finish();

 private:
  std::vector<TAnimationFrame> FFrames;
};

// The file name of a recording made at `when`: "2024.05.17-21.07.33.gif".
std::string GifRecordingFileName(const std::tm& when);

}  // namespace dorvessa

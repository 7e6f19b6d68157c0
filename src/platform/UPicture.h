#pragma once
// TPicture: the program's own picture, 8-bit RGBA rows top to bottom without padding.
// Every decoder fills one (pictures of any stored kind end as RGBA); FColourType keeps the
// colour type the picture was stored with, because ResizePng accepts only RGB and RGBA ones.
// TAnimation: the frames of an animated GIF, each a full-canvas picture with its delay.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dorvessa {

enum class TColourType : uint8_t { Grey, GreyAlpha, Palette, RGB, RGBA };

struct TRgba {
  uint8_t R = 0, G = 0, B = 0, A = 255;
  friend bool operator==(const TRgba&, const TRgba&) = default;
};

class TPicture {
 public:
  TPicture() = default;
  // A picture of width x height filled with `fill`; sizes below 1 give an empty picture.
  TPicture(int width, int height, TRgba fill = {}, TColourType type = TColourType::RGBA);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool Empty() const { return FWidth == 0 || FHeight == 0; }
  TColourType ColourType() const { return FColourType; }
  void SetColourType(TColourType type) { FColourType = type; }
  bool HasAlpha() const {
    return FColourType == TColourType::RGBA || FColourType == TColourType::GreyAlpha;
  }

  // Pixel access; (x, y) must lie inside the picture.
  TRgba Pixel(int x, int y) const;
  void SetPixel(int x, int y, TRgba c);
  uint8_t* Row(int y) { return FBytes.data() + Offset(0, y); }
  const uint8_t* Row(int y) const { return FBytes.data() + Offset(0, y); }
  std::vector<uint8_t>& Bytes() { return FBytes; }
  const std::vector<uint8_t>& Bytes() const { return FBytes; }

  friend bool operator==(const TPicture&, const TPicture&) = default;

 private:
  std::size_t Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(FWidth) +
            static_cast<std::size_t>(x)) *
           4;
  }

  int FWidth = 0;
  int FHeight = 0;
  TColourType FColourType = TColourType::RGBA;
  std::vector<uint8_t> FBytes;
};

struct TAnimationFrame {
  TPicture FPicture;
  int FDelayMs = 0;
  friend bool operator==(const TAnimationFrame&, const TAnimationFrame&) = default;
};

struct TAnimation {
  int FWidth = 0;
  int FHeight = 0;
  // 0 = loop for ever (the NETSCAPE2.0 value), -1 = no loop block (play once).
  int FLoopCount = -1;
  std::vector<TAnimationFrame> FFrames;
};

// Decoders refuse pictures larger than this many pixels (a forged header must not make a
// reader allocate gigabytes); the biggest real picture is a 1920x922 table background.
inline constexpr long long MaxPicturePixels = 4096LL * 4096LL;
// An animation is refused when all its frames together would hold more pixels than this.
inline constexpr long long MaxAnimationPixels = 64LL * 1024LL * 1024LL;

}  // namespace dorvessa

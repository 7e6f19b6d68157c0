/*
 * Turns the red source colours into the other schemes. Channels are swapped or derived, orange is
 * built by MakeOrange, and colours are lightened towards white. Every pixel function takes a copy
 * of the original colour, so each swap reads unchanged values. Alpha always passes through. The
 * picture-level functions apply the colour rules to each pixel. The button helpers map a height to
 * its picture set, and a line number to a row of one of three built-in gradients.
 */
#include "URecolour.h"

#include <array>
#include <iterator>

#include "URounding.h"

namespace dorvessa {

namespace {

uint8_t Part(int64_t value, int64_t tenths) {
  // Rounds value * tenths / 10. Example: Part(200, 7) = 140.
  return ClampByte(RoundRatio(value * tenths, 10));
}

// x := round(k / 100 * (255 - x) + x); above 100 percent the result stays white.
uint8_t Lighten(uint8_t x, int klight) {
  // Example: x = 100, klight = 20 gives (3100 + 10000) / 100 = 131. Above 100 percent the result
  // passes 255 and is clamped there.
  return ClampByte(RoundRatio(int64_t{klight} * (255 - x) + 100 * int64_t{x}, 100));
}

bool NearRed(TRgba c) {
  const int dr = c.R - 255;
  // Squared distance from pure red below 180 squared. (100,0,0) gives 24025, which counts as near.
  // (255,255,0) gives 65025, which does not.
  return dr * dr + c.G * c.G + c.B * c.B < 180 * 180;
}

// Reddish pixels become orange; `blue` is the written base of the new blue.
void MakeOrange(TRgba& c, uint8_t blue) {
  // Only pixels whose red is strictly the largest channel change.
  if (!(c.G < c.R && c.B < c.R)) return;
  c.B = Part(blue, 7);
  // Green lies 40 percent of the way from the new blue to red. Example: R = 200, blue = 50 gives B
  // = 35 and G = 35 + 66 = 101.
  c.G = ClampByte(c.B + RoundRatio(4 * (int64_t{c.R} - c.B), 10));
}

constexpr uint32_t Gradient30[] = {0x800000, 0x110000, 0x875B5B, 0xE8ADAD, 0xDFA3A3, 0xD79999,
                                   0xCF9191, 0xC88888, 0xC27F7F, 0xBC7575, 0xB86C6C, 0xB46363,
                                   0xB25959, 0xB05050, 0x982424, 0x880000, 0x900000, 0x990000,
                                   0xA10000, 0xAA0000, 0xB20000, 0xBB0000, 0xC30000, 0xCC0000,
                                   0xD40000, 0xDD0000, 0xE50000, 0xEE0000, 0x800000};
constexpr uint32_t Gradient45[] = {
    0x800000, 0x0B0000, 0x845D5D, 0xEFB4B4, 0xE9AFAF, 0xE3A9A9, 0xDDA2A2, 0xD79C9C, 0xD29696,
    0xCE9090, 0xC98B8B, 0xC48585, 0xC17F7F, 0xBD7979, 0xBA7373, 0xB76D6D, 0xB56767, 0xB26161,
    0xB25B5B, 0xB05555, 0xB04F4F, 0xAF4A4A, 0x992222, 0x880000, 0x8D0000, 0x930000, 0x990000,
    0x9E0000, 0xA40000, 0xAA0000, 0xAF0000, 0xB50000, 0xBB0000, 0xC00000, 0xC60000, 0xCC0000,
    0xD10000, 0xD70000, 0xDD0000, 0xE30000, 0xE80000, 0xEE0000, 0xF40000, 0x800000};
constexpr uint32_t Gradient60[] = {
    0x800000, 0x090000, 0x835E5E, 0xF3B7B7, 0xEDB2B2, 0xE8AEAE, 0xE4A9A9, 0xE0A5A5, 0xDB9F9F,
    0xD69C9C, 0xD29797, 0xCE9393, 0xCA8E8E, 0xC78A8A, 0xC48686, 0xC18181, 0xBE7D7D, 0xBD7878,
    0xB97474, 0xB76F6F, 0xB56B6B, 0xB46666, 0xB16161, 0xB05D5D, 0xAF5959, 0xAE5454, 0xAD5050,
    0xAC4B4B, 0xAC4747, 0x962121, 0x840000, 0x880000, 0x8C0000, 0x900000, 0x940000, 0x990000,
    0x9D0000, 0xA10000, 0xA50000, 0xAA0000, 0xAE0000, 0xB20000, 0xB60000, 0xBB0000, 0xBF0000,
    0xC30000, 0xC80000, 0xCC0000, 0xD00000, 0xD40000, 0xD90000, 0xDD0000, 0xE10000, 0xE50000,
    0xEA0000, 0xEE0000, 0xF20000, 0xF60000, 0x800000};
// Each gradient has one entry fewer than its nominal height. The assert keeps those counts fixed.
static_assert(std::size(Gradient30) == 29 && std::size(Gradient45) == 44 &&
              std::size(Gradient60) == 59);

}  // namespace

TRgba RecolourButtonColour(TRgba c, TColorSB scheme, int klight, bool nata) {
  // Tested on the original colour, before the scheme changes it. Without nata, every pixel counts
  // as touched.
  const bool touched = !nata || NearRed(c);
  const TRgba old = c;
  switch (scheme) {
    case TColorSB::DRed:
      break;
    case TColorSB::DGreen:
      c = {old.G, old.R, old.B, old.A};
      break;
    case TColorSB::DBlue:
      c = {old.B, old.R, old.R, old.A};
      break;
    case TColorSB::DNavy:
      c = {old.B, old.G, old.R, old.A};
      break;
    case TColorSB::DYellow:
      c = {old.R, old.R, old.B, old.A};
      break;
    case TColorSB::DViolet:
      c = {old.R, old.G, old.R, old.A};
      break;
    case TColorSB::DOrang:
      MakeOrange(c, c.B);
      break;
    case TColorSB::DCards:
      // Without nata, DCards gives (0.7 R, 0, R). With nata, pixels far from red stay as they
      // were.
      if (!nata) {
        c = {Part(old.R, 7), 0, old.R, old.A};
      } else if (touched) {
        c = {Part(old.R, 6), Part(old.G, 7), old.R, old.A};
      }
      break;
  }
  if (klight != 0 && touched) {
    c.R = Lighten(c.R, klight);
    c.G = Lighten(c.G, klight);
    c.B = Lighten(c.B, klight);
  }
  return c;
}

void RecolourButtonPicture(TPicture& picture, TColorSB scheme, int klight, bool nata) {
  // DRed without lightening returns every colour unchanged, so the loop is skipped.
  if (scheme == TColorSB::DRed && klight == 0) return;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      picture.SetPixel(x, y, RecolourButtonColour(picture.Pixel(x, y), scheme, klight, nata));
}

int ButtonHeightClass(int height) {
  switch (height) {
    case 30:
      return 1;
    case 45:
      return 2;
    case 60:
      return 3;
    default:
      return 0;
  }
}

TButtonSkin ButtonSkin(int height, bool nata) {
  // Heights up to 30 use the first set, up to 45 the second, and anything taller the third.
  // Example: height 40 gives cap 13 and reference 45, so the scaled cap is 520 / 45 rounded, which
  // is 12.
  TButtonSkin skin = height <= 30   ? TButtonSkin{nata ? "Q29" : "R29", 8, 30, 0}
                     : height <= 45 ? TButtonSkin{nata ? "Q44" : "R44", 13, 45, 0}
                                    : TButtonSkin{nata ? "Q59" : "R59", 17, 60, 0};
  skin.FScaledCap =
      static_cast<int>(RoundRatio(int64_t{skin.FCapWidth} * height, skin.FReferenceHeight));
  return skin;
}

// The spans view static arrays, so they stay valid for the whole program.
std::span<const uint32_t> ButtonGradient(int heightClass) {
  switch (heightClass) {
    case 1:
      return Gradient30;
    case 2:
      return Gradient45;
    case 3:
      return Gradient60;
    default:
      return {};
  }
}

TRgba ButtonGradientColour(int heightClass, int line, TColorSB scheme, int klight) {
  const std::span<const uint32_t> table = ButtonGradient(heightClass);
  // Class 0 and out-of-range lines give a default TRgba, which is opaque black.
  if (line < 1 || static_cast<std::size_t>(line) > table.size()) return TRgba{};
  const uint32_t rgb = table[static_cast<std::size_t>(line - 1)];
  const TRgba c{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                static_cast<uint8_t>(rgb), 255};
  // nata is false here, so lightening applies to every gradient line.
  return RecolourButtonColour(c, scheme, klight, false);
}

TRgba RecolourCaptionColour(TRgba c, int captionColour) {
  const TRgba old = c;
  switch (captionColour) {
    case 2:
      // Orange for captions takes the smaller of blue and green as the base of the new blue.
      MakeOrange(c, std::min(c.B, c.G));
      break;
    case 3:
      c.G = old.R;
      break;
    case 4:
      c = {old.G, old.R, old.B, old.A};
      break;
    case 5:
      c = {old.B, old.R, old.R, old.A};
      break;
    case 6:
      c = {old.B, old.G, old.R, old.A};
      break;
    case 7:
      c.B = old.R;
      break;
    default:
      break;
  }
  return c;
}

void RecolourCaption(TPicture& picture, int captionColour) {
  // Colour 1 and unknown values leave the stored red untouched.
  if (captionColour < 2 || captionColour > 7) return;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      picture.SetPixel(x, y, RecolourCaptionColour(picture.Pixel(x, y), captionColour));
}

}  // namespace dorvessa

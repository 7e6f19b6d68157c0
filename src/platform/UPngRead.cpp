// PNG decoding through libpng's simplified reader, which keeps its own error recovery
// (no longjmp crosses our frames) and prints nothing.
#include <png.h>

#include "UPictureRead.h"

namespace dorvessa {

namespace {

// The colour-map flag is checked first, so a palette PNG reports Palette whatever its other flags
// say.
TColourType StoredColourType(png_uint_32 format) {
  const bool colour = (format & PNG_FORMAT_FLAG_COLOR) != 0;
  const bool alpha = (format & PNG_FORMAT_FLAG_ALPHA) != 0;
  if ((format & PNG_FORMAT_FLAG_COLORMAP) != 0) return TColourType::Palette;
  if (!colour) return alpha ? TColourType::GreyAlpha : TColourType::Grey;
  return alpha ? TColourType::RGBA : TColourType::RGB;
}

}  // namespace

std::optional<TPicture> DecodePng(TBytes data) {
  if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0) return std::nullopt;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, data.data(), data.size()) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  // The size is checked from the header before any pixel buffer is allocated. It also keeps width
  // and height small enough for the int casts below.
  const long long pixels = static_cast<long long>(image.width) * image.height;
  if (image.width == 0 || image.height == 0 || pixels > MaxPicturePixels) {
    png_image_free(&image);
    return std::nullopt;
  }
  const TColourType stored = StoredColourType(image.format);
  // Asking for RGBA makes libpng convert every stored type and depth to 8-bit RGBA. Stride 0 then
  // means tight rows, matching TPicture.
  image.format = PNG_FORMAT_RGBA;
  TPicture picture(static_cast<int>(image.width), static_cast<int>(image.height));
  if (png_image_finish_read(&image, nullptr, picture.Bytes().data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  png_image_free(&image);
  // The type is set after the read, because the TPicture constructor defaults to RGBA.
  picture.SetColourType(stored);
  return picture;
}

}  // namespace dorvessa

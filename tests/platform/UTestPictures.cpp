/*
 * Builds small pictures and encoded picture files in memory, so decoder tests can compare against
 * pixels they chose. PNG is written through libpng's simplified API, and JPEG through libjpeg into
 * a memory destination. Bitmaps are put together field by field: Bmp24, Bmp32 and BmpPalette each
 * encode their rows to bytes, and BmpFile writes the headers, the palette and the padded rows. The
 * GIF is a literal byte list.
 */
#include "UTestPictures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace dorvessa::test {

// R = 20x, G = 30y and B = x + y, each truncated to a byte. Alpha drops by 9 per column when
// `alpha` is set. The R and G pairs stay distinct only while 20x and 30y are below 256.
TPicture Gradient(int width, int height, bool alpha) {
  TPicture p(width, height, TRgba{}, alpha ? TColourType::RGBA : TColourType::RGB);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      p.SetPixel(
          x, y,
          TRgba{static_cast<uint8_t>(20 * x), static_cast<uint8_t>(30 * y),
                static_cast<uint8_t>(x + y), static_cast<uint8_t>(alpha ? 255 - 9 * x : 255)});
  return p;
}

// All 16 sample bytes are 1, which is enough for a 4×2 picture of up to two channels. In
// colour-mapped formats each sample indexes the second of the two map entries. A row stride of 0
// lets libpng use the tightest stride.
std::vector<uint8_t> PngOfFormat(png_uint_32 format) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 4;
  image.height = 2;
  image.format = format;
  const uint8_t colours[] = {255, 0, 0, 0, 0, 255};
  std::vector<uint8_t> pixels(16, 1);
  const void* map = nullptr;
  if (format & PNG_FORMAT_FLAG_COLORMAP) {
    image.colormap_entries = 2;
    map = colours;
  }
  // png_image_write_to_memory reads the buffer size from `size` and writes back the byte count it
  // produced, which then trims `out`.
  std::vector<uint8_t> out(4096);
  png_alloc_size_t size = out.size();
  png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, map);
  out.resize(size);
  return out;
}

// A grey JPEG takes only the green channel of each pixel. Rows are fed one scanline at a time from
// a reused buffer.
std::vector<uint8_t> Jpeg(const TPicture& picture, bool grey) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(picture.Width());
  info.image_height = static_cast<JDIMENSION>(picture.Height());
  info.input_components = grey ? 1 : 3;
  info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row;
  for (int y = 0; y < picture.Height(); ++y) {
    row.clear();
    for (int x = 0; x < picture.Width(); ++x) {
      const TRgba c = picture.Pixel(x, y);
      if (grey)
        row.push_back(c.G);
      else
        row.insert(row.end(), {c.R, c.G, c.B});
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> out(buffer, buffer + size);
  // jpeg_mem_dest allocated the output with malloc, so it is copied into the vector and then
  // freed.
  std::free(buffer);
  return out;
}

namespace {

// Writes the low `bytes` bytes of v in little-endian order, as BMP headers need.
void Put(std::vector<uint8_t>& b, std::size_t at, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// A bitmap file from encoded rows (top row first, unpadded).
std::vector<uint8_t> BmpFile(int bits, int width, bool topDown, const std::vector<TRgba>& palette,
                             std::vector<std::vector<uint8_t>> rows) {
  // Each row is padded to a multiple of 32 bits. For example, width 3 at 24 bits is 72 bits, which
  // rounds up to 96 bits, a 12-byte stride.
  const std::size_t stride = static_cast<std::size_t>((width * bits + 31) / 32 * 4);
  // 54 is the 14-byte file header plus the 40-byte info header. Palette entries follow at 4 bytes
  // each (B, G, R, reserved).
  const std::size_t offset = 54 + 4 * palette.size();
  std::vector<uint8_t> b(offset + stride * rows.size());
  b[0] = 'B';
  b[1] = 'M';
  Put(b, 2, static_cast<uint32_t>(b.size()), 4);
  Put(b, 10, static_cast<uint32_t>(offset), 4);
  Put(b, 14, 40, 4);
  Put(b, 18, static_cast<uint32_t>(width), 4);
  const auto height = static_cast<int32_t>(rows.size());
  // A negative height marks a top-down file.
  Put(b, 22, static_cast<uint32_t>(topDown ? -height : height), 4);
  Put(b, 26, 1, 2);
  Put(b, 28, static_cast<uint32_t>(bits), 2);
  // The count of colours used, so a decoder knows the palette length.
  Put(b, 46, static_cast<uint32_t>(palette.size()), 4);
  for (std::size_t i = 0; i < palette.size(); ++i) {
    b[54 + 4 * i] = palette[i].B;
    b[55 + 4 * i] = palette[i].G;
    b[56 + 4 * i] = palette[i].R;
  }
  // Rows come top first, but a bottom-up file stores the bottom row first.
  if (!topDown) std::reverse(rows.begin(), rows.end());
  for (std::size_t r = 0; r < rows.size(); ++r)
    std::copy(rows[r].begin(), rows[r].end(), b.begin() + static_cast<long>(offset + r * stride));
  return b;
}

// Pixels are stored as B, G, R, with alpha added at 32 bits. The width is taken from the first
// row, so `rows` must not be empty.
std::vector<uint8_t> BmpDirect(int bits, const std::vector<std::vector<TRgba>>& rows,
                               bool topDown) {
  std::vector<std::vector<uint8_t>> encoded;
  for (const auto& row : rows) {
    std::vector<uint8_t> e;
    for (const TRgba& c : row) {
      e.insert(e.end(), {c.B, c.G, c.R});
      if (bits == 32) e.push_back(c.A);
    }
    encoded.push_back(e);
  }
  return BmpFile(bits, static_cast<int>(rows.front().size()), topDown, {}, encoded);
}

}  // namespace

std::vector<uint8_t> Bmp24(const std::vector<std::vector<TRgba>>& rows, bool topDown) {
  return BmpDirect(24, rows, topDown);
}

std::vector<uint8_t> Bmp32(const std::vector<std::vector<TRgba>>& rows, bool topDown) {
  return BmpDirect(32, rows, topDown);
}

// Indices are packed from the most significant bit. At 4 bits, x = 1 starts at bit 4 and shifts by
// 8 − 4 − 4 = 0 into the low nibble. These bitmaps are always bottom-up.
std::vector<uint8_t> BmpPalette(int bits, const std::vector<TRgba>& palette,
                                const std::vector<std::vector<int>>& rows) {
  std::vector<std::vector<uint8_t>> encoded;
  for (const auto& row : rows) {
    std::vector<uint8_t> e((row.size() * static_cast<std::size_t>(bits) + 7) / 8);
    for (std::size_t x = 0; x < row.size(); ++x) {
      const std::size_t bit = x * static_cast<std::size_t>(bits);
      e[bit / 8] =
          static_cast<uint8_t>(e[bit / 8] | row[x] << (8 - bits - static_cast<int>(bit % 8)));
    }
    encoded.push_back(e);
  }
  return BmpFile(bits, static_cast<int>(rows.front().size()), false, palette, encoded);
}

std::vector<uint8_t> HandMadeGif() {
  return {'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x81, 0, 0,  // screen 2x1, 4 global colours
          0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255,              // black, red, green, blue
          0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0,
          // Frame 1: 300 ms, restore to background; pixels red, green.
          0x21, 0xF9, 4, 0x08, 30, 0, 0, 0, 0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0, 2, 2, 0x8C, 0x0A, 0,
          // Frame 2 at x = 1: blue.
          0x21, 0xF9, 4, 0x00, 0, 0, 0, 0, 0x2C, 1, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x5C, 0x01, 0,
          // Frame 3 at x = 0: colour 1, which is transparent here.
          0x21, 0xF9, 4, 0x01, 0, 0, 1, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x4C, 0x01, 0,
          0x3B};
}

}  // namespace dorvessa::test

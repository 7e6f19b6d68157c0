// JPEG decoding through libjpeg(-turbo). libjpeg reports errors by longjmp, so the two steps
// that call it live in functions that hold only plain C data; C++ objects are made between them.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "UPictureRead.h"

namespace dorvessa {

namespace {

struct TJpegError {
  jpeg_error_mgr FPublic;
  std::jmp_buf FJump;
};

struct TJpegReader {
  jpeg_decompress_struct FInfo;
  TJpegError FError;
  bool FCreated;
};

[[noreturn]] void JpegErrorExit(j_common_ptr info) {
  std::longjmp(reinterpret_cast<TJpegError*>(info->err)->FJump, 1);
}

void JpegSilent(j_common_ptr) {}

// Reads the header; false on any error. The reader must be destroyed by the caller.
bool JpegBegin(TJpegReader* r, const uint8_t* data, unsigned long size) {
  r->FInfo.err = jpeg_std_error(&r->FError.FPublic);
  r->FError.FPublic.error_exit = JpegErrorExit;
  r->FError.FPublic.output_message = JpegSilent;
  if (setjmp(r->FError.FJump) != 0) return false;
  jpeg_create_decompress(&r->FInfo);
  r->FCreated = true;
  // Progressive pictures keep all coefficients in memory; a forged header must not make that
  // unbounded (libjpeg then fails with an error instead of allocating).
  r->FInfo.mem->max_memory_to_use = 256L * 1024L * 1024L;
  jpeg_mem_src(&r->FInfo, data, size);
  return jpeg_read_header(&r->FInfo, TRUE) == JPEG_HEADER_OK;
}

// Decodes into `out`, image_width x image_height pixels of 4 bytes; CMYK stays CMYK.
bool JpegDecode(TJpegReader* r, uint8_t* out, bool cmyk) {
  if (setjmp(r->FError.FJump) != 0) return false;
  r->FInfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  r->FInfo.scale_num = 1;
  r->FInfo.scale_denom = 1;
  jpeg_start_decompress(&r->FInfo);
  if (r->FInfo.output_width != r->FInfo.image_width ||
      r->FInfo.output_height != r->FInfo.image_height || r->FInfo.output_components != 4)
    return false;
  const std::size_t stride = static_cast<std::size_t>(r->FInfo.output_width) * 4;
  while (r->FInfo.output_scanline < r->FInfo.output_height) {
    JSAMPROW row = out + static_cast<std::size_t>(r->FInfo.output_scanline) * stride;
    if (jpeg_read_scanlines(&r->FInfo, &row, 1) != 1) return false;
  }
  jpeg_finish_decompress(&r->FInfo);
  return true;
}

// Adobe writes CMYK inverted (0 = full ink), which is what the decoder hands back.
void CmykToRgba(TPicture& picture) {
  auto& bytes = picture.Bytes();
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const unsigned k = bytes[i + 3];
    for (std::size_t c = 0; c < 3; ++c) bytes[i + c] = static_cast<uint8_t>(bytes[i + c] * k / 255);
    bytes[i + 3] = 255;
  }
}

}  // namespace

std::optional<TPicture> DecodeJpeg(TBytes data) {
  if (data.size() < 3 || data[0] != 0xFF || data[1] != 0xD8) return std::nullopt;
  TJpegReader reader{};
  std::optional<TPicture> result;
  if (JpegBegin(&reader, data.data(), static_cast<unsigned long>(data.size()))) {
    const long long pixels =
        static_cast<long long>(reader.FInfo.image_width) * reader.FInfo.image_height;
    const bool cmyk =
        reader.FInfo.jpeg_color_space == JCS_CMYK || reader.FInfo.jpeg_color_space == JCS_YCCK;
    if (pixels > 0 && pixels <= MaxPicturePixels) {
      const bool grey = reader.FInfo.jpeg_color_space == JCS_GRAYSCALE;
      TPicture picture(static_cast<int>(reader.FInfo.image_width),
                       static_cast<int>(reader.FInfo.image_height), TRgba{},
                       grey ? TColourType::Grey : TColourType::RGB);
      if (JpegDecode(&reader, picture.Bytes().data(), cmyk)) {
        if (cmyk) CmykToRgba(picture);
        result = std::move(picture);
      }
    }
  }
  if (reader.FCreated) jpeg_destroy_decompress(&reader.FInfo);
  return result;
}

}  // namespace dorvessa

/*
 * Writes a picture as PNG bytes through libpng's simplified writer, and a set of resource entries
 * as a zip archive through libzip. EncodePng trims the pixels to RGB unless the colour type has
 * alpha. It then lets libpng size the output and fills it. WriteResourceLibrary builds upper-case
 * TYPE/NAME keys, creates the folder, and adds each entry in key order.
 */
#include "UPictureWrite.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <png.h>
#include <zip.h>

namespace dorvessa {

std::optional<std::vector<uint8_t>> EncodePng(const TPicture& picture) {
  if (picture.Empty()) return std::nullopt;
  const bool alpha = picture.HasAlpha();
  std::vector<uint8_t> pixels;
  if (alpha) {
    pixels = picture.Bytes();
  } else {
    pixels.reserve(picture.Bytes().size() / 4 * 3);
    // Every fourth byte (alpha) is dropped, so the rows become tightly packed RGB.
    for (std::size_t i = 0; i < picture.Bytes().size(); i += 4)
      pixels.insert(pixels.end(), picture.Bytes().begin() + static_cast<std::ptrdiff_t>(i),
                    picture.Bytes().begin() + static_cast<std::ptrdiff_t>(i + 3));
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.Width());
  image.height = static_cast<png_uint_32>(picture.Height());
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // The first call passes no buffer, so libpng only reports the size needed. The second call
  // writes into a buffer of that size.
  if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr) == 0)
    return std::nullopt;
  std::vector<uint8_t> out(size);
  if (png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr) == 0)
    return std::nullopt;
  out.resize(size);
  return out;
}

bool WriteResourceLibrary(const std::filesystem::path& file,
                          const std::vector<TResourceEntry>& entries) {
  // A sorted map, so the archive lists entries by name. Assigning to an existing key lets the
  // later entry win.
  std::map<std::string, const std::vector<uint8_t>*> byName;
  for (const TResourceEntry& e : entries) {
    std::string name = e.FType + "/" + e.FName;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    byName[name] = &e.FBytes;
  }
  std::error_code folderError;
  // A failure here is left to zip_open, which then cannot create the file.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), folderError);
  int error = 0;
  // libzip writes into a temporary file and renames it on zip_close.
  zip* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return false;
  for (const auto& [name, bytes] : byName) {
    // With freep 0, libzip reads the caller's bytes and does not free them. They must stay alive
    // until zip_close, which the entries parameter ensures.
    zip_source_t* source = zip_source_buffer(archive, bytes->data(), bytes->size(), 0);
    // libzip takes ownership of the source only when the add succeeds, so a failed add frees it
    // here.
    if (source == nullptr || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(source);
      zip_discard(archive);
      return false;
    }
  }
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    return false;
  }
  return true;
}

}  // namespace dorvessa

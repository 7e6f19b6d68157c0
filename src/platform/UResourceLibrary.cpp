/*
 * Read-only access to a zip resource library, opened from a file or from memory, with entries
 * looked up as TYPE/NAME. Locate resolves a name to an index. Find reads the whole entry, with
 * size limits and an integrity check. Contains and EntryNames only query the index. Each read goes
 * through the one libzip archive the object holds, and the archive is discarded when the object is
 * destroyed.
 */
#include "UResourceLibrary.h"

#include <zip.h>

namespace dorvessa {

void TResourceLibrary::TZipCloser::operator()(zip* archive) const {
  // zip_discard closes the archive without writing anything back.
  zip_discard(archive);
}

TResourceLibrary::TResourceLibrary(TResourceLibrary&&) noexcept = default;
TResourceLibrary& TResourceLibrary::operator=(TResourceLibrary&&) noexcept = default;
TResourceLibrary::~TResourceLibrary() = default;

// Opened without ZIP_CHECKCONS, which refuses the valid archives of tools that write data
// descriptors (cmake -E tar, streaming writers); every entry is checked when it is read.
std::optional<TResourceLibrary> TResourceLibrary::OpenFile(const std::filesystem::path& file) {
  // libzip takes an empty file for an empty archive; for us it is a failed write.
  std::error_code sizeError;
  // A missing file sets sizeError, so it fails here too, before libzip is called.
  if (std::filesystem::file_size(file, sizeError) == 0 || sizeError) return std::nullopt;
  int error = 0;
  zip* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
  if (archive == nullptr) return std::nullopt;
  return TResourceLibrary(archive);
}

std::optional<TResourceLibrary> TResourceLibrary::OpenMemory(std::span<const uint8_t> data) {
  if (data.empty()) return std::nullopt;
  zip_error_t error;
  zip_error_init(&error);
  // With freep 0 the source refers to the caller's bytes without copying them. data must outlive
  // the returned library.
  zip_source_t* source = zip_source_buffer_create(data.data(), data.size(), 0, &error);
  zip_error_fini(&error);
  if (source == nullptr) return std::nullopt;
  zip_error_init(&error);
  zip* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  zip_error_fini(&error);
  if (archive == nullptr) {
    // The archive owns the source only once it opens. On failure the source has to be freed here.
    zip_source_free(source);
    return std::nullopt;
  }
  return TResourceLibrary(archive);
}

std::optional<int64_t> TResourceLibrary::Locate(std::string_view type,
                                                std::string_view name) const {
  if (!FZip) return std::nullopt;
  std::string entry;
  entry.reserve(type.size() + 1 + name.size());
  entry.append(type).append("/").append(name);
  // A NUL would cut the name short at c_str(), so such names are refused.
  if (entry.find('\0') != std::string::npos) return std::nullopt;
  // ZIP_FL_NOCASE makes lookups case-insensitive, so mixed-case queries match the upper-case names
  // WriteResourceLibrary stores.
  const zip_int64_t index = zip_name_locate(FZip.get(), entry.c_str(), ZIP_FL_NOCASE);
  if (index < 0) return std::nullopt;
  return index;
}

std::optional<std::vector<uint8_t>> TResourceLibrary::Find(std::string_view type,
                                                           std::string_view name) const {
  const std::optional<int64_t> index = Locate(type, name);
  if (!index) return std::nullopt;
  const auto at = static_cast<zip_uint64_t>(*index);
  zip_stat_t stat;
  zip_stat_init(&stat);
  // The stated size is checked against MaxResourceBytes before the buffer is allocated.
  if (zip_stat_index(FZip.get(), at, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 ||
      stat.size > MaxResourceBytes)
    return std::nullopt;
  zip_file_t* file = zip_fopen_index(FZip.get(), at, 0);
  if (file == nullptr) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<std::size_t>(stat.size));
  zip_uint64_t done = 0;
  bool intact = true;
  // zip_fread may return less than asked, so the read loops. Zero or an error before the stated
  // size marks the entry damaged.
  while (intact && done < bytes.size()) {
    const zip_int64_t n = zip_fread(file, bytes.data() + done, bytes.size() - done);
    if (n <= 0)
      intact = false;
    else
      done += static_cast<zip_uint64_t>(n);
  }
  // Reading on to the end makes libzip check the CRC, and finds an entry longer than stated.
  uint8_t extra = 0;
  // For a zero-size entry the loop is skipped, and this read alone checks it.
  if (intact && zip_fread(file, &extra, 1) != 0) intact = false;
  if (zip_fclose(file) != 0) intact = false;
  if (!intact) return std::nullopt;
  return bytes;
}

bool TResourceLibrary::Contains(std::string_view type, std::string_view name) const {
  return Locate(type, name).has_value();
}

std::vector<std::string> TResourceLibrary::EntryNames() const {
  std::vector<std::string> names;
  const zip_int64_t count = FZip ? zip_get_num_entries(FZip.get(), 0) : 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(FZip.get(), static_cast<zip_uint64_t>(i), 0);
    // Names libzip cannot give are skipped, so the list can be shorter than the entry count.
    if (name != nullptr) names.emplace_back(name);
  }
  return names;
}

}  // namespace dorvessa

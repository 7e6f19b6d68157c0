#pragma once
// TResourceLibrary: one resource library, a zip archive whose entries are named TYPE/NAME
// (TYPE one of the constants below, NAME upper-case), looked up ignoring letter case.
// Libraries are data only. A file that is not an intact archive (corrupt, truncated, not a zip)
// does not open, and an entry that cannot be read whole and intact is not found: either way
// the caller sees a missing resource, never a crash. Not copyable; movable.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace dorvessa {

inline constexpr std::string_view ResBitmap = "BITMAP";  // .bmp file bytes
inline constexpr std::string_view ResRcData = "RCDATA";  // raw bytes: PNG, WAV, MIDI
inline constexpr std::string_view ResJpeg = "JPEG";
inline constexpr std::string_view ResGif = "GIF";
inline constexpr std::string_view ResAniCursor = "ANICURSOR";

// Entries larger than this are refused (a forged size must not make us allocate it).
inline constexpr uint64_t MaxResourceBytes = 64u * 1024u * 1024u;

class TResourceLibrary {
 public:
  static std::optional<TResourceLibrary> OpenFile(const std::filesystem::path& file);
  // Reads from memory without copying: `data` must outlive the library.
  static std::optional<TResourceLibrary> OpenMemory(std::span<const uint8_t> data);

  TResourceLibrary(TResourceLibrary&&) noexcept;
  TResourceLibrary& operator=(TResourceLibrary&&) noexcept;
  ~TResourceLibrary();

  // The bytes of resource `name` of `type`, letter case ignored in both.
  std::optional<std::vector<uint8_t>> Find(std::string_view type, std::string_view name) const;
  bool Contains(std::string_view type, std::string_view name) const;
  // Every entry name as stored ("RCDATA/CH02B", ...).
  std::vector<std::string> EntryNames() const;

 private:
  struct TZipCloser {
    void operator()(zip* archive) const;
  };
  explicit TResourceLibrary(zip* archive) : FZip(archive) {}
  std::optional<int64_t> Locate(std::string_view type, std::string_view name) const;

  std::unique_ptr<zip, TZipCloser> FZip;
};

}  // namespace dorvessa

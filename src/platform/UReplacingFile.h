#pragma once
// TReplacingFile: writes a file so that the old one stays until the new one is complete.
// The bytes go to a temporary file beside the target, and Commit() renames it over the
// target in one step; without Commit() (an error, an exception) the temporary is removed.
// So a reader never sees a half-written library, picture or recording.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>

namespace dorvessa {

class TReplacingFile {
 public:
  // Creates the target's folder when needed and opens the temporary file.
  explicit TReplacingFile(std::filesystem::path target);
  ~TReplacingFile();
  TReplacingFile(const TReplacingFile&) = delete;
  TReplacingFile& operator=(const TReplacingFile&) = delete;

  bool IsOpen() const { return FStream != nullptr; }
  std::FILE* Stream() { return FStream; }
  const std::filesystem::path& TemporaryPath() const { return FTemporary; }
  bool Write(std::span<const uint8_t> bytes);
  // Flushes and closes the temporary file (so it can be checked) without renaming it.
  bool Close();
  // Closes the temporary file and renames it to the target; false (and the target untouched)
  // when anything failed.
  bool Commit();

 private:
  void Discard();

  std::filesystem::path FTarget;
  std::filesystem::path FTemporary;
  std::FILE* FStream = nullptr;
  bool FFailed = false;
  bool FCommitted = false;
};

// The whole of `bytes` as the new contents of `target`, through a TReplacingFile.
bool WriteFileReplacing(const std::filesystem::path& target, std::span<const uint8_t> bytes);

}  // namespace dorvessa

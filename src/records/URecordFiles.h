#pragma once
// File access of the record files. Reading returns the whole file or nothing. Writing never
// replaces a file in place: the bytes go to a temporary file in the same folder, are flushed
// to disk and then renamed over the old file, so a crash, a full disk or a refused write
// leaves the old file exactly as it was and no half-written file behind.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dorvessa {

std::optional<std::string> ReadFileBytes(const std::string& path);
bool FileExists(const std::string& path);
// Writes `bytes` as the new content of `path` (temporary file + rename). False when any step
// failed; the old file is then untouched and the temporary file removed.
bool WriteFileAtomic(const std::string& path, std::string_view bytes);
// A writer with WriteFileAtomic's contract; a record file may be given another one (a test's
// writer that fails on purpose).
using TFileWriter = std::function<bool(const std::string& path, std::string_view bytes)>;
// Creates the folder and its missing parents; true when it exists afterwards.
bool MakeFolders(const std::string& path);
// The file's last-modified date as dd.MM.yyyy (local time), empty when it cannot be read.
std::string FileDate(const std::string& path);

}  // namespace dorvessa

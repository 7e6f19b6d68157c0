/*
 * Provides whole-file reads, the temporary-file-then-rename write, folder creation and a file's
 * date text. WriteFileAtomic relies on WriteAll to finish short or interrupted writes. It also
 * gives the new file the permission bits of the file it replaces.
 */
#include "URecordFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace dorvessa {

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::error_code ec;
  // Directories and missing paths give nothing rather than an empty string.
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

namespace {

// write may take fewer bytes than asked or be interrupted by a signal. The loop retries on EINTR
// and continues from where the last call stopped.
bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
  std::string temp = path + ".XXXXXX";
  // mkstemp replaces the six X with unique characters and opens the file. The file sits next to
  // the target, so the rename stays within one file system.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  // The new file keeps the permissions of the one it replaces.
  struct stat old {};
  // Without an old file, the new one gets mode 0644.
  const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // close runs even after a failed step, so the descriptor is never leaked, and its own error also
  // fails the write.
  ok = (::close(fd) == 0) && ok;
  // The rename is the only step that touches the target, and it runs only after fsync has put the
  // data on disk.
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

bool MakeFolders(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return std::filesystem::is_directory(path, ec);
}

std::string FileDate(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  std::tm tm{};
  if (::localtime_r(&st.st_mtime, &tm) == nullptr) return {};
  char text[16];
  // The modulo keeps each field at its width, so the text is at most 10 characters and fits the
  // buffer.
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", tm.tm_mday % 100, (tm.tm_mon + 1) % 100,
                (tm.tm_year + 1900) % 10000);
  return text;
}

}  // namespace dorvessa

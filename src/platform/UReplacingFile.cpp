/*
 * Writes bytes to a mkstemp temporary file beside the target and renames it over the target on
 * Commit. The stream is created in the constructor. Write calls set a sticky failure flag. Close
 * flushes, fsyncs and closes. Commit needs a successful Close, and the destructor removes the
 * temporary unless Commit succeeded.
 */
#include "UReplacingFile.h"

#include <string>
#include <system_error>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dorvessa {

namespace fs = std::filesystem;

TReplacingFile::TReplacingFile(fs::path target) : FTarget(std::move(target)) {
  std::error_code error;
  // Folder errors are ignored here. mkstemp then fails and the object stays unopened, so Write and
  // Commit return false.
  if (FTarget.has_parent_path()) fs::create_directories(FTarget.parent_path(), error);
  std::string pattern = FTarget.string() + ".part-XXXXXX";
  // mkstemp replaces the XXXXXX in the string itself, so pattern ends up holding the real
  // temporary name.
  const int fd = mkstemp(pattern.data());
  if (fd < 0) return;
  fchmod(fd, 0644);  // mkstemp makes 0600; a library or recording is an ordinary file
  FTemporary = pattern;
  FStream = fdopen(fd, "wb");
  // The fd is closed by hand because no FILE owns it yet. Discard then removes the temporary file.
  if (FStream == nullptr) {
    close(fd);
    Discard();
  }
}

TReplacingFile::~TReplacingFile() {
  if (!FCommitted) Discard();
}

bool TReplacingFile::Write(std::span<const uint8_t> bytes) {
  if (FStream == nullptr || FFailed) return false;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), FStream) != bytes.size())
    FFailed = true;
  return !FFailed;
}

bool TReplacingFile::Close() {
  // A second Close keeps the first result. With no temporary file it reports failure.
  if (FStream == nullptr) return !FFailed && !FTemporary.empty();
  // fsync makes the data durable before Commit's rename can expose it under the target name.
  if (std::fflush(FStream) != 0 || fsync(fileno(FStream)) != 0) FFailed = true;
  if (std::fclose(FStream) != 0) FFailed = true;
  FStream = nullptr;
  return !FFailed;
}

bool TReplacingFile::Commit() {
  if (FCommitted || FTemporary.empty() || !Close()) return false;
  std::error_code error;
  // The temporary sits in the target's folder, so the rename stays on one filesystem and replaces
  // the target in a single step.
  fs::rename(FTemporary, FTarget, error);
  // After a failed rename the temporary stays until the destructor's Discard removes it.
  if (error) return false;
  FCommitted = true;
  return true;
}

void TReplacingFile::Discard() {
  if (FStream != nullptr) std::fclose(FStream);
  FStream = nullptr;
  std::error_code error;
  if (!FTemporary.empty()) fs::remove(FTemporary, error);
}

bool WriteFileReplacing(const fs::path& target, std::span<const uint8_t> bytes) {
  TReplacingFile file(target);
  // Write fails on an unopened file, so Commit is never reached then.
  return file.Write(bytes) && file.Commit();
}

}  // namespace dorvessa

#pragma once
// Downloads through libcurl: one URL into one file, blocking, on the calling thread.
// The file is replaced only by a complete, accepted download (TReplacingFile): an HTTP error,
// a broken or short transfer, a time-out or a rejected body leave the old file (or none).

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace dorvessa {

struct TDownloadOptions {
  long FConnectTimeoutMs = 10000;
  long FTimeoutMs = 300000;
  std::string FUserAgent = "Dorvessa4";
  // Ignore proxy settings of the environment (the tests' loopback server).
  bool FNoProxy = false;
};

struct TDownloadResult {
  bool FOk = false;
  long FHttpStatus = 0;
  std::string FError;  // empty on success
};

// Checks the downloaded temporary file before it replaces the target.
using TDownloadCheck = std::function<bool(const std::filesystem::path&)>;

// Fetches `url` (http or https; redirects followed) into `target`.
TDownloadResult DownloadFile(const std::string& url, const std::filesystem::path& target,
                             const TDownloadCheck& check = {},
                             const TDownloadOptions& options = {});

// The file of a download kind: 1 QelCards06A.dll, 2 QelCards06B.dll, 3 QelBackG03.dll,
// 4 QelCalendar01.dll, 5 QelRadio.rad, 6 QelRadio02.dll, 7 QelCVoice3.dll, 8 QelCards06C.dll,
// 9 QelCGraph1.dll; "" for any other kind.
std::string_view ResourceLibraryFileName(int kind);

// Downloads library `kind` from the web folder `webFolder` (configuration) into the family
// folder under its own name. A ".dll" must open as a resource library before it is kept.
TDownloadResult DownloadResourceLibrary(int kind, std::string_view webFolder,
                                        const TDownloadOptions& options = {});

}  // namespace dorvessa

/*
 * Downloads a URL with libcurl into a replacing file beside the target and can check the finished
 * temporary file. The file is committed over the target only when every earlier step succeeded.
 * DownloadResourceLibrary maps a library number to its file name, builds the URL from a web folder
 * and downloads into the family folder. It checks .dll files by opening them as resource
 * libraries.
 */
#include "UDownload.h"

#include <array>
#include <mutex>

#include <curl/curl.h>

#include "UDirectories.h"
#include "UReplacingFile.h"
#include "UResourceLibrary.h"

namespace dorvessa {

namespace fs = std::filesystem;

namespace {

// Returning a count other than the one curl passed makes curl abort the transfer with a write
// error, which reaches the error branch after curl_easy_perform.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* file = static_cast<TReplacingFile*>(user);
  const size_t n = size * count;
  return file->Write({reinterpret_cast<const uint8_t*>(data), n}) ? n : 0;
}

struct TCurlCleanup {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

}  // namespace

TDownloadResult DownloadFile(const std::string& url, const fs::path& target,
                             const TDownloadCheck& check, const TDownloadOptions& options) {
  static std::once_flag initialised;
  // curl_global_init runs once per process, before the first handle is created.
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  TDownloadResult result;
  TReplacingFile file(target);
  if (!file.IsOpen()) {
    result.FError = "cannot create a file beside " + target.string();
    return result;
  }
  std::unique_ptr<CURL, TCurlCleanup> curl(curl_easy_init());
  if (!curl) {
    result.FError = "cannot start a transfer";
    return result;
  }
  char message[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  // Only HTTP and HTTPS are allowed, for the first request and for every redirect.
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  // With FAILONERROR an HTTP status of 400 or above makes curl_easy_perform fail, so an error page
  // is never stored.
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  // curl uses no signals, so its timeouts do not depend on the process's signal handling.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, options.FConnectTimeoutMs);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, options.FTimeoutMs);
  curl_easy_setopt(c, CURLOPT_USERAGENT, options.FUserAgent.c_str());
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, message);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &file);
  if (options.FNoProxy) curl_easy_setopt(c, CURLOPT_NOPROXY, "*");

  const CURLcode code = curl_easy_perform(c);
  // The status is read even on failure, so the caller gets, for example, 404 together with the
  // error text.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.FHttpStatus);
  if (code != CURLE_OK) {
    // The error buffer's text is preferred, and curl's generic text for the code is the fallback.
    result.FError = message[0] != '\0' ? message : curl_easy_strerror(code);
    return result;
  }
  if (!file.Close()) {
    result.FError = "cannot write " + file.TemporaryPath().string();
    return result;
  }
  if (check && !check(file.TemporaryPath())) {
    result.FError = "the downloaded file is damaged";
    return result;
  }
  if (!file.Commit()) {
    result.FError = "cannot replace " + target.string();
    return result;
  }
  result.FOk = true;
  return result;
}

std::string_view ResourceLibraryFileName(int kind) {
  static constexpr std::array<std::string_view, 9> Names = {
      "QelCards06A.dll", "QelCards06B.dll", "QelBackG03.dll",  "QelCalendar01.dll", "QelRadio.rad",
      "QelRadio02.dll",  "QelCVoice3.dll",  "QelCards06C.dll", "QelCGraph1.dll"};
  // Kinds are numbered from 1; example: kind 3 gives "QelBackG03.dll", while 0 or 10 give an empty
  // name.
  if (kind < 1 || kind > static_cast<int>(Names.size())) return {};
  return Names[static_cast<std::size_t>(kind - 1)];
}

TDownloadResult DownloadResourceLibrary(int kind, std::string_view webFolder,
                                        const TDownloadOptions& options) {
  const std::string_view name = ResourceLibraryFileName(kind);
  if (name.empty()) return TDownloadResult{false, 0, "unknown library"};
  std::string url(webFolder);
  // Adds a missing slash between folder and file name; an empty folder leaves the URL as the bare
  // name.
  if (!url.empty() && url.back() != '/') url += '/';
  url += name;
  TDownloadCheck check;
  // Other names, such as the station list, are stored without a check.
  if (name.ends_with(".dll"))
    check = [](const fs::path& file) { return TResourceLibrary::OpenFile(file).has_value(); };
  return DownloadFile(url, FamilyDirectory() / name, check, options);
}

}  // namespace dorvessa

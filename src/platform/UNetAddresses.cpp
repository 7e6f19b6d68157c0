/*
 * Gathers the host's own IPv4 addresses from Qt's interface list and fetches the external address
 * by downloading the echo page into a temporary directory. The answer is read back and reduced by
 * ExternalAddressText.
 */
#include "UNetAddresses.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <QHostAddress>
#include <QNetworkInterface>
#include <QTemporaryDir>

namespace dorvessa {

namespace {

// The largest echo answer accepted, in bytes; the download check rejects anything larger.
constexpr std::uintmax_t MaxAnswerBytes = 4096;

}  // namespace

std::vector<std::string> ListInterfaces() {
  std::vector<std::string> addresses;
  for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
    for (const QNetworkAddressEntry& entry : face.addressEntries()) {
      const QHostAddress ip = entry.ip();
      if (ip.protocol() != QAbstractSocket::IPv4Protocol) continue;
      addresses.push_back(ip.toString().toStdString());
      // Stops at MaxOwnAddresses (6) even if more interfaces remain unvisited.
      if (addresses.size() == MaxOwnAddresses) return addresses;
    }
  }
  return addresses;
}

std::string ExternalAddressText(std::string_view answer) {
  const auto end = answer.find_first_of("\r\n");
  std::string_view line = answer.substr(0, end);
  std::string text;
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    // Drops every control byte, including tabs, and DEL; bytes from 0x80 up are kept for UTF-8.
    if (byte < 0x20 || byte == 0x7F) continue;
    text.push_back(c);
  }
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // Trims spaces at both ends; a line of only spaces or controls gives "".
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (text.size() > MaxAddressText) {
    text.resize(MaxAddressText);
    // Never leave half a UTF-8 character at the end.
    std::size_t start = text.size();
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
    if (start > 0) {
      const auto lead = static_cast<unsigned char>(text[--start]);
      // The lead byte gives the character's length. If a 3-byte character starts at byte 44, only
      // 1 byte is left after the cut, so the text is shortened to 44 bytes.
      const std::size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
      if (text.size() - start < need) text.resize(start);
    }
  }
  return text;
}

std::string FetchExternalAddress(const std::string& url, const TDownloadOptions& options) {
  QTemporaryDir dir;
  if (!dir.isValid()) return {};
  const std::filesystem::path target = dir.filePath(QStringLiteral("echo")).toStdString();
  const auto small = [](const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return !error && size <= MaxAnswerBytes;
  };
  // QTemporaryDir removes the directory and the downloaded file when it goes out of scope.
  if (!DownloadFile(url, target, small, options).FOk) return {};
  std::ifstream in(target, std::ios::binary);
  const std::string answer((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ExternalAddressText(answer);
}

}  // namespace dorvessa

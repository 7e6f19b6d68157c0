#pragma once
// The machine's addresses for a network game's host: its own IPv4 interface addresses and
// the address the internet sees, asked of the online service's address-echo page. The echo's
// answer is outside text: only its first line is kept, trimmed, without control characters,
// at most 45 characters (the longest address text), so a strange answer can never fill the
// dialog with more than an address would.

#include <string>
#include <string_view>
#include <vector>

#include "UDownload.h"

namespace dorvessa {

// The address-echo page of the built-in service (the other built-in addresses' host).
inline constexpr std::string_view BuiltInAddressEchoAddress = "http://127.0.0.1:25680/echo";
inline constexpr std::size_t MaxOwnAddresses = 6;
inline constexpr std::size_t MaxAddressText = 45;

// Up to six IPv4 addresses of the network interfaces, in dotted form (loopback included).
std::vector<std::string> ListInterfaces();

// The echo page's answer (UTF-8 bytes) as the address text to show.
std::string ExternalAddressText(std::string_view answer);

// GET `url` and return its answer as the address text; "" on any failure (no connection,
// an HTTP error, an answer over 4 KB). Blocking: the caller keeps its window painted.
std::string FetchExternalAddress(const std::string& url, const TDownloadOptions& options = {});

}  // namespace dorvessa

#pragma once
// The addresses of the online service, one per group of requests, and where they come from:
// built into the program (stored scrambled; by default a local service on the loopback, which
// ./run.sh starts beside the game), the settings file (the records and statistics addresses)
// and the service directory read at start-up.

#include <optional>
#include <string>
#include <string_view>

#include "USettings.h"

namespace dorvessa {

struct TServiceAddresses {
  std::string Account;     // accounts, game records, rating, club count, Qels
  std::string Records;     // world record tables and chat
  std::string Tables;      // online tables and tournament lists
  std::string Statistics;  // statistics
  std::string Pictures;    // the players' pictures: + name + ".jpg"
  std::string News;        // the news page
  std::string Echo;        // the address-echo page
  std::string Directory;   // the service directory
  std::string Libraries;   // the resource libraries: + file name
  bool operator==(const TServiceAddresses&) const = default;
};

// The built-in addresses, unscrambled.
TServiceAddresses BuiltInAddresses();
// The built-in addresses with the records and statistics addresses of the settings.
TServiceAddresses AddressesFromSettings(const TSettings& settings);

// The keys of the service directory beyond the settings' two addresses: "AccPath" and, for
// the addresses that have no line in the settings, "TabPath", "PicPath", "NewsPath",
// "EchoPath" and "LibPath" (all scrambled). A value that does not unscramble to an http or
// https address is ignored.
struct TDirectoryAddresses {
  std::optional<std::string> Account, Tables, Pictures, News, Echo, Libraries;
};
TDirectoryAddresses ReadDirectoryAddresses(std::string_view directory);

// Is `url` an http:// or https:// address without blanks or control characters?
bool IsServiceUrl(std::string_view url);

}  // namespace dorvessa

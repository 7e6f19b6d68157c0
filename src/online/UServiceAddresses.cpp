/*
 * Builds the sets of service addresses. BuiltInAddresses unscrambles the constants below, and
 * AddressesFromSettings starts from that set and puts the settings' records and statistics
 * addresses in their place. ReadDirectoryAddresses looks up six keys in the directory text; each
 * value is unscrambled and kept only when IsServiceUrl accepts it, so a missing or bad value
 * leaves that address unset.
 */
#include "UServiceAddresses.h"

#include "UScramble.h"
#include "UServiceDirectory.h"

namespace dorvessa {

namespace {

// The built-in addresses in their scrambled form (AddressScrambleKey): a service on
// 127.0.0.1:25680, the one ./run.sh starts.
constexpr std::string_view BuiltInAccount = "LDLsATWLTeReWyoTWyBLoToDTDyWseBTRQADmRvosAvQQvssvTBWBvDLvTsW";
constexpr std::string_view BuiltInTables = "LDLsATWLTeReWyoTWyBLoToDTDyWseBTRQADmRvosAvQQvRLLmmAmRDsLL";
constexpr std::string_view BuiltInPictures = "LDLsATWLTeReWyoTWyBLoToDTDyWseBTRQADmRvosAvQQvRRLemoBvDLLRsvWvvL";
constexpr std::string_view BuiltInNews = "LDLsATWLTeReWyoTWyBLoToDTDyWseBTRQADmRvosAvQQvsAvvmvBL";
constexpr std::string_view BuiltInEcho = "LDLsATWLTeReWyoTWyBLoToDTDyWseBTRQADmRvosAvQQvsvvWBeBB";
constexpr std::string_view BuiltInDirectory = "LDLsATWLTeReWyoTWyBLoToDTDyWseBTRQADmRvosAvQQvsLvomQmsDQLLsmWBRn";
constexpr std::string_view BuiltInLibraries = "LDLsATWLTeReWyoTWyBLoToDTDyWseBTRQADmRvosAvQQvsTvmBAmADmLksQyRsnkQ";

// A constant that fails to unscramble gives an empty address rather than a failure, so
// BuiltInAddresses always fills every field.
std::string Plain(std::string_view scrambled) {
  return UnscrambleText(scrambled).value_or("");
}

// Any failure (the key is absent, the value does not unscramble, or the result is not an http or
// https address) gives nothing, and the caller keeps the address it already has.
std::optional<std::string> DirectoryAddress(std::string_view directory, std::string_view key) {
  const auto value = FindServiceKey(directory, key);
  if (!value) return std::nullopt;
  auto plain = UnscrambleText(*value);
  if (!plain || !IsServiceUrl(*plain)) return std::nullopt;
  return plain;
}

}  // namespace

TServiceAddresses BuiltInAddresses() {
  TServiceAddresses a;
  a.Account = Plain(BuiltInAccount);
  a.Records = Plain(BuiltInTopTenService);
  a.Tables = Plain(BuiltInTables);
  a.Statistics = Plain(BuiltInStatService);
  a.Pictures = Plain(BuiltInPictures);
  a.News = Plain(BuiltInNews);
  a.Echo = Plain(BuiltInEcho);
  a.Directory = Plain(BuiltInDirectory);
  a.Libraries = Plain(BuiltInLibraries);
  return a;
}

// The two settings values are copied as they stand, even when empty; no check against IsServiceUrl
// is made here.
TServiceAddresses AddressesFromSettings(const TSettings& settings) {
  TServiceAddresses a = BuiltInAddresses();
  a.Records = settings.TopTenAddress;
  a.Statistics = settings.StatAddress;
  return a;
}

// The directory has no key for the records, statistics or directory addresses, so those three come
// only from the settings or the built-in set.
TDirectoryAddresses ReadDirectoryAddresses(std::string_view directory) {
  TDirectoryAddresses d;
  d.Account = DirectoryAddress(directory, "AccPath");
  d.Tables = DirectoryAddress(directory, "TabPath");
  d.Pictures = DirectoryAddress(directory, "PicPath");
  d.News = DirectoryAddress(directory, "NewsPath");
  d.Echo = DirectoryAddress(directory, "EchoPath");
  d.Libraries = DirectoryAddress(directory, "LibPath");
  return d;
}

// The prefix test is case-sensitive. Every byte up to and including the space (controls, tab, NUL)
// and DEL rejects the address, while bytes from 0x80 up pass because of the unsigned cast.
bool IsServiceUrl(std::string_view url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
  return true;
}

}  // namespace dorvessa

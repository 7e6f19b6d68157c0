// Where the service's addresses come from: built in (scrambled), the settings, the directory.
#include <gtest/gtest.h>

#include <cstdint>

#include "UScramble.h"
#include "UServiceAddresses.h"

namespace dorvessa {
namespace {

// BuiltInAddresses takes no settings, so these are the defaults that the settings and the
// directory start from; SCOPED_TRACE names any address that fails.
TEST(ServiceAddressesTest, BuiltInAddressesPointAtTheLocalService) {
  const TServiceAddresses a = BuiltInAddresses();
  for (const std::string* url : {&a.Account, &a.Records, &a.Tables, &a.Statistics, &a.Pictures,
                                 &a.News, &a.Echo, &a.Directory, &a.Libraries}) {
    SCOPED_TRACE(*url);
    // All nine addresses must sit on the loopback port that the local service listens on.
    EXPECT_TRUE(url->starts_with("http://127.0.0.1:25680/"));
  }
  // The settings start from the same two addresses, in the scrambled form of their file.
  const TSettings s = DefaultSettings("Mr. X");
  EXPECT_EQ(s.TopTenAddress, a.Records);
  EXPECT_EQ(s.StatAddress, a.Statistics);
  // The stored service text is scrambled, so it does not begin with the loopback prefix, yet it
  // unscrambles to the records address.
  EXPECT_NE(s.TopTenService.find("127"), 0u);
  EXPECT_EQ(UnscrambleText(s.TopTenService), a.Records);
}

TEST(ServiceAddressesTest, EachKindOfValueHasItsOwnKey) {
  const std::string plain = "http://127.0.0.1:25680/account";
  const uint32_t otherKey = 0x13572468u;
  // The same plain text gives a different scrambled text under another key. It comes back only
  // with the key it was scrambled with: unscrambling with the default key gives something else.
  EXPECT_NE(ScrambleText(plain, otherKey), ScrambleText(plain));
  EXPECT_EQ(UnscrambleText(ScrambleText(plain, otherKey), otherKey), plain);
  EXPECT_NE(UnscrambleText(ScrambleText(plain, otherKey)), plain);
}

TEST(ServiceAddressesTest, SettingsReplaceTheRecordsAndStatisticsAddresses) {
  TSettings s = DefaultSettings("Mr. X");
  s.TopTenAddress = "https://example.org/top";
  s.StatAddress = "https://example.org/stat";
  // Only the two addresses that the settings hold are replaced; the rest, such as Account, keep
  // their built-in values.
  const TServiceAddresses a = AddressesFromSettings(s);
  EXPECT_EQ(a.Records, "https://example.org/top");
  EXPECT_EQ(a.Statistics, "https://example.org/stat");
  EXPECT_EQ(a.Account, BuiltInAddresses().Account);
}

TEST(ServiceAddressesTest, TheDirectoryGivesOnlyUsableAddresses) {
  const std::string good = ScrambleText("https://example.org/acc");
  const std::string notUrl = ScrambleText("ftp://example.org/x");
  const std::string blank = ScrambleText("http://example.org/a b");
  // Entries are Name=value pairs, each ended by '#', with scrambled values. Only a scrambled http
  // or https address without blanks survives. The ftp one, the one with a space and the
  // never-scrambled text are all dropped, and Echo stays empty because it is absent.
  const std::string directory = "AccPath=" + good + "#TabPath=" + notUrl + "#PicPath=" + blank +
                                "#NewsPath=plain-text#LibPath=" +
                                ScrambleText("http://lib.example.org/") + "#";
  const TDirectoryAddresses d = ReadDirectoryAddresses(directory);
  EXPECT_EQ(d.Account, "https://example.org/acc");
  EXPECT_FALSE(d.Tables.has_value());
  EXPECT_FALSE(d.Pictures.has_value());
  EXPECT_FALSE(d.News.has_value());
  EXPECT_FALSE(d.Echo.has_value());
  EXPECT_EQ(d.Libraries, "http://lib.example.org/");
}

}  // namespace
}  // namespace dorvessa

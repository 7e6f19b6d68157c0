// The addresses a host shows: its interface list and the address-echo fetch, whose answer
// is outside text and is cut down to what an address can be.
#include <gtest/gtest.h>

#include <algorithm>

#include "UNetAddresses.h"
#include "UTinyResponder.h"

namespace dorvessa {
namespace {

using test::Ok;
using test::TTinyResponder;

TEST(NetAddressesTest, EchoAnswerBecomesOneShortLine) {
  const struct {
    const char* What;
    std::string Answer;
    std::string Shown;
  } cases[] = {
      {"plain", "203.0.113.9", "203.0.113.9"},
      {"line break and blanks", "  203.0.113.9 \r\nmore text", "203.0.113.9"},
      {"empty", "", ""},
      {"control characters dropped",
       "203.0.\x01"
       "113.9\t",
       "203.0.113.9"},
      {"too long", std::string(80, '7'), std::string(45, '7')},
      // 44 ASCII characters and a two-byte letter: the letter does not fit whole.
      {"no half a character", std::string(44, 'a') + "\xD0\x96", std::string(44, 'a')},
      {"IPv6", "2001:db8::8a2e:370:7334\n", "2001:db8::8a2e:370:7334"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(ExternalAddressText(c.Answer), c.Shown);
  }
}

TDownloadOptions Local() {
  TDownloadOptions options;
  options.FNoProxy = true;
  options.FTimeoutMs = 10000;
  return options;
}

TEST(NetAddressesTest, FetchGivesTheEchoOrNothing) {
  {
    TTinyResponder server(Ok("198.51.100.23\n"));
    EXPECT_EQ(FetchExternalAddress(server.Url("/echo"), Local()), "198.51.100.23");
    EXPECT_EQ(server.RequestLine(), "GET /echo HTTP/1.1");
  }
  {
    TTinyResponder server("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(FetchExternalAddress(server.Url("/echo"), Local()), "");
  }
  {
    TTinyResponder server(Ok(std::string(5000, '1')));  // no address is that long
    EXPECT_EQ(FetchExternalAddress(server.Url("/echo"), Local()), "");
  }
  // Nobody listens there.
  EXPECT_EQ(FetchExternalAddress("http://127.0.0.1:1/echo", Local()), "");
}

TEST(NetAddressesTest, InterfacesAreDottedIPv4WithTheLoopback) {
  const std::vector<std::string> addresses = ListInterfaces();
  ASSERT_LE(addresses.size(), MaxOwnAddresses);
  for (const std::string& a : addresses) {
    SCOPED_TRACE(a);
    EXPECT_EQ(std::count(a.begin(), a.end(), '.'), 3);
    EXPECT_EQ(a.find(':'), std::string::npos);
  }
  if (addresses.size() < MaxOwnAddresses) {
    EXPECT_NE(std::find(addresses.begin(), addresses.end(), "127.0.0.1"), addresses.end());
  }
}

}  // namespace
}  // namespace dorvessa

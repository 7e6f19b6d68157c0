// The exchange over a real socket: what the service receives, and every way it can fail.
#include <gtest/gtest.h>

#include <chrono>

#include "UHttpRequest.h"
#include "UServiceClient.h"
#include "UTinyResponder.h"

namespace dorvessa {
namespace {

using test::TTinyResponder;

// The 5000 ms read time-out is long enough for the quick replies. Only the stall test lowers it.
THttpRequest PostTo(const std::string& url, std::string body) {
  THttpRequest r;
  r.Url = url;
  r.Body = std::move(body);
  r.ReadTimeoutMs = 5000;
  return r;
}

// The responder keeps each raw request it received, so the request line, the headers and the body
// can be checked as sent.
TEST(HttpRequestTest, PostsTheFormWithTheServiceUserAgent) {
  TTinyResponder responder(TTinyResponder::Ok("$57\n"));
  TBlockingWaiter waiter;
  const THttpAnswer answer =
      PerformHttpWaiting(PostTo(responder.Url("/account"), "label1=0&city=%CC%EE"), waiter);
  ASSERT_TRUE(answer.Ok) << answer.Error;
  EXPECT_EQ(answer.Body, "$57\n");
  ASSERT_EQ(responder.Requests().size(), 1u);
  const std::string request = responder.Requests()[0];
  // The request line is the text up to the first CRLF.
  EXPECT_EQ(request.substr(0, request.find("\r\n")), "POST /account HTTP/1.1");
  EXPECT_NE(request.find("\r\nUser-Agent: VodurIziRezav\r\n"), std::string::npos);
  EXPECT_NE(request.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"),
            std::string::npos);
  // The body follows the blank line that ends the headers and is sent exactly as given, already
  // encoded.
  EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), "label1=0&city=%CC%EE");
}

// Each reply must give Ok false, an empty Body and a non-empty Error. This holds even for 500 and
// 404, which carry the body "ok".
TEST(HttpRequestTest, FailuresClearTheFlagAndTheBody) {
  struct Case {
    const char* name;
    std::string reply;
    std::size_t limit;
  };
  // "cut short" announces 50 bytes but sends 2. "too long" sends a 5000-byte body against a
  // 1024-byte limit.
  const Case cases[] = {
      {"server error", "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 2\r\n\r\nok", 1024},
      {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nok", 1024},
      {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nok", 1024},
      {"too long", TTinyResponder::Ok(std::string(5000, 'x')), 1024},
      {"no HTTP at all", "ok\n", 1024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTinyResponder responder(c.reply);
    THttpRequest request = PostTo(responder.Url("/x"), "a=1");
    request.MaxAnswerBytes = c.limit;
    // PerformHttp is called directly here, without a waiter.
    const THttpAnswer answer = PerformHttp(request);
    EXPECT_FALSE(answer.Ok);
    EXPECT_TRUE(answer.Body.empty());
    EXPECT_FALSE(answer.Error.empty());
  }
}

// The stalled responder never replies, so the wait can end only at the 300 ms time-out. The bound
// of four seconds leaves margin for a slow machine.
TEST(HttpRequestTest, AStalledServiceEndsAtTheReadTimeOut) {
  TTinyResponder responder("", /*stall=*/true);
  THttpRequest request = PostTo(responder.Url("/x"), "a=1");
  request.ReadTimeoutMs = 300;
  TBlockingWaiter waiter;
  const auto start = std::chrono::steady_clock::now();
  const THttpAnswer answer = PerformHttpWaiting(request, waiter);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(answer.Ok);
  // Bounded by the time-out, not by the stalled service (which never answers).
  EXPECT_LT(waited, std::chrono::seconds(4));
}

// The responder is destroyed at the end of the inner block, so nothing listens on its port
// anymore.
TEST(HttpRequestTest, NoServiceListeningFailsTheRequest) {
  int port = 0;
  {
    TTinyResponder closed("");  // a port that was just free, and is closed again
    // stoi reads the digits after the host prefix and stops at the first character that is not a
    // digit.
    port = std::stoi(closed.Url("").substr(std::string("http://127.0.0.1:").size()));
  }
  TBlockingWaiter waiter;
  TCurlTransport transport(waiter);
  TServiceAddresses addresses;
  addresses.Account = "http://127.0.0.1:" + std::to_string(port) + "/account";
  TServiceClient client(addresses, transport);
  const auto count = client.ClubCountRead();
  // A failed count read gives Ok false and the value -1.
  EXPECT_FALSE(count.Ok);
  EXPECT_EQ(count.Value, -1);
}

TEST(HttpRequestTest, TheCatalogueReadsARealAnswer) {
  // The answer is "ok" followed by the user's blank-separated fields between '$' signs.
  TTinyResponder responder(TTinyResponder::Ok("ok$Nord Norway 1-035 W n@o.no 01.02.2024 xxx xxx xxx 5 0 0$\n"));
  TBlockingWaiter waiter;
  TCurlTransport transport(waiter);
  TServiceAddresses addresses;
  addresses.Account = responder.Url("/account");
  TServiceClient client(addresses, transport);
  const auto user = client.AccountLogIn("Ann&x=1", "pw");
  ASSERT_TRUE(user.Ok);
  EXPECT_EQ(user.Value.City, "Nord");
  EXPECT_EQ(user.Value.R04, 5);
  const std::string request = responder.Requests().at(0);
  // The nick is encoded so that its '&' and '=' add no field, and the Blank separators show up as
  // "&&".
  EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), "nick=Ann%26x%3D1&&pw=pw&&label0=0");
}

}  // namespace
}  // namespace dorvessa

// The start-up of the online session: the settings' addresses and the service directory.
#include <gtest/gtest.h>

#include "UOnlineSession.h"
#include "UScramble.h"
#include "UTinyResponder.h"

namespace dorvessa {
namespace {

using test::TTinyResponder;

// Each call replaces the previous session and changes only the directory address, so every other
// address stays as the session first set it. FWaiter is declared before FSession, so the session
// and the transport that refers to the waiter are destroyed first.
class OnlineSessionTest : public testing::Test {
 protected:
  TOnlineSession& Session(const std::string& directoryUrl) {
    FSession = std::make_unique<TOnlineSession>(std::make_unique<TCurlTransport>(FWaiter));
    TServiceAddresses a = FSession->Client().Addresses();
    a.Directory = directoryUrl;
    FSession->Client().SetAddresses(a);
    return *FSession;
  }
  TBlockingWaiter FWaiter;
  std::unique_ptr<TOnlineSession> FSession;
};

TEST_F(OnlineSessionTest, TheDirectoryMovesTheGameToAnotherService) {
  // Each key holds a scrambled address ended by '#'. The two pause keys are set to 1, so chat ends
  // up off and the top ten paused.
  const std::string directory =
      "Service directory\nWTGamesPatt=" + ScrambleText("http://other:1/records") +
      "#\nStatPath=" + ScrambleText("http://other:1/statistics") +
      "#\nAccPath=" + ScrambleText("http://other:1/account") +
      "#\nTabPath=" + ScrambleText("http://other:1/tables") +
      "#\nLibPath=" + ScrambleText("http://other:1/libraries/") +
      "#\nRIZevorPause=1#\nWTGamesPause=1#\n";
  TTinyResponder responder(TTinyResponder::Ok(directory));
  TOnlineSession& session = Session(responder.Url("/directory"));
  TSettings settings = DefaultSettings("Mr. X");
  session.Start(settings, true);
  // Start fetches the directory once for each group of keys it reads, which makes three requests.
  EXPECT_EQ(responder.Requests().size(), 3u);  // one fetch per group of keys
  const TServiceAddresses& a = session.Client().Addresses();
  EXPECT_EQ(a.Records, "http://other:1/records");
  EXPECT_EQ(a.Statistics, "http://other:1/statistics");
  EXPECT_EQ(a.Account, "http://other:1/account");
  EXPECT_EQ(a.Tables, "http://other:1/tables");
  EXPECT_EQ(session.LibraryWebFolder(), "http://other:1/libraries/");
  // News has no key in the directory, so it keeps the built-in address.
  EXPECT_EQ(a.News, BuiltInAddresses().News);  // no key: built in
  // The settings keep the new addresses for their file.
  EXPECT_EQ(UnscrambleText(settings.TopTenService), "http://other:1/records");
  EXPECT_EQ(settings.StatAddress, "http://other:1/statistics");
  EXPECT_FALSE(session.ChatAvailable());
  EXPECT_TRUE(session.TopTenPaused());
}

TEST_F(OnlineSessionTest, NoDirectoryLeavesTheSettingsAddressesAndTheChat) {
  // The 503 leaves the settings untouched. Records then come from the settings' top-ten address,
  // and the account from the built-in one.
  TTinyResponder responder("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n");
  // Both runs share one responder. Only the run with readToEnd true contacts it, which accounts
  // for the three requests counted below.
  for (const bool readToEnd : {false, true}) {
    SCOPED_TRACE(readToEnd);
    TOnlineSession& session = Session(responder.Url("/directory"));
    TSettings settings = DefaultSettings("Mr. X");
    settings.TopTenAddress = "https://example.org/top";
    const TSettings before = settings;
    session.Start(settings, readToEnd);
    EXPECT_EQ(settings, before);
    EXPECT_EQ(session.Client().Addresses().Records, "https://example.org/top");
    EXPECT_EQ(session.Client().Addresses().Account, BuiltInAddresses().Account);
    EXPECT_TRUE(session.ChatAvailable());
    EXPECT_FALSE(session.TopTenPaused());
  }
  // Only settings read through their last line consult the directory.
  EXPECT_EQ(responder.Requests().size(), 3u);
}

}  // namespace
}  // namespace dorvessa

#pragma once
// TOnlineSession: the state of the online service that lives as long as the window: the
// service client with its addresses, and what the service directory said at start-up (the
// world-top-ten pause, the chat's availability). The window owns one and hands in the waiter
// that keeps it painted while a request is out. Used from the window's thread only.

#include <memory>
#include <optional>
#include <string>

#include "UServiceClient.h"
#include "USettings.h"

namespace dorvessa {

class TOnlineSession {
 public:
  // Requests go through `transport`; the client starts at the built-in addresses.
  explicit TOnlineSession(std::unique_ptr<TServiceTransport> transport);

  TServiceClient& Client() { return FClient; }
  const TServiceClient& Client() const { return FClient; }

  // The addresses after the settings were read: the records and statistics addresses of the
  // settings, the others built in. Then, only when the settings were read through their last
  // line, the service directory (three fetches, one per group of keys): it may replace the
  // settings' two addresses (kept in `settings`, so saved with them), give the account
  // address and the other addresses, pause the world top ten and the chat. A failed fetch
  // changes nothing and leaves the chat available.
  void Start(TSettings& settings, bool settingsReadToEnd);

  bool TopTenPaused() const { return FTopTenPaused; }
  bool ChatAvailable() const { return FChatAvailable; }
  // The web folder of the resource libraries.
  const std::string& LibraryWebFolder() const { return FClient.Addresses().Libraries; }

 private:
  std::unique_ptr<TServiceTransport> FTransport;
  TServiceClient FClient;
  bool FTopTenPaused = false;
  bool FChatAvailable = true;
};

}  // namespace dorvessa

/*
 * Holds the client and the directory's verdicts for the session. The client starts at the built-in
 * addresses. Start then layers in the settings' addresses and, after a full settings read, the
 * directory's keys and addresses, which are pushed into the client.
 */
#include "UOnlineSession.h"

#include "UScramble.h"
#include "UServiceDirectory.h"

namespace dorvessa {

TOnlineSession::TOnlineSession(std::unique_ptr<TServiceTransport> transport)
    : FTransport(std::move(transport)), FClient(BuiltInAddresses(), *FTransport) {}

void TOnlineSession::Start(TSettings& settings, bool settingsReadToEnd) {
  // The directory address is kept from the built-in set, because the settings do not supply it.
  const std::string directory = FClient.Addresses().Directory;
  TServiceAddresses addresses = AddressesFromSettings(settings);
  addresses.Directory = directory;
  FClient.SetAddresses(addresses);
  // The flags are reset, so an early return leaves the top ten unpaused and the chat available.
  FTopTenPaused = false;
  FChatAvailable = true;
  if (!settingsReadToEnd) return;
  // One fresh fetch per group of keys, as the directory is read.
  const auto topTen = FClient.ServiceDirectoryFetch();
  const auto chat = FClient.ServiceDirectoryFetch();
  const auto paths = FClient.ServiceDirectoryFetch();
  const TServiceKeys keys = ReadServiceDirectory(topTen, chat, paths);
  ApplyServiceKeys(settings, keys);
  FTopTenPaused = keys.TopTenPaused;
  FChatAvailable = keys.ChatAvailable;
  // These two are read back after ApplyServiceKeys, which may have replaced them in `settings`.
  addresses.Records = settings.TopTenAddress;
  addresses.Statistics = settings.StatAddress;
  if (paths) {
    const TDirectoryAddresses more = ReadDirectoryAddresses(*paths);
    // Only the addresses the directory names replace the current ones; an empty one leaves its
    // address as it was.
    for (auto [from, to] : {std::pair{&more.Account, &addresses.Account},
                            std::pair{&more.Tables, &addresses.Tables},
                            std::pair{&more.Pictures, &addresses.Pictures},
                            std::pair{&more.News, &addresses.News},
                            std::pair{&more.Echo, &addresses.Echo},
                            std::pair{&more.Libraries, &addresses.Libraries}})
      if (*from) *to = **from;
  }
  FClient.SetAddresses(addresses);
}

}  // namespace dorvessa

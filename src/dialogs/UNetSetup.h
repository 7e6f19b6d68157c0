#pragma once
// TNetSetup: what the set-up dialogs of a network game ask of the window's network table. The
// welcome dialog's network form starts hosting or joining through it and then shows the
// waiting dialog, which reads the set-up's progress from it: the joined players on the host,
// the seat given to a client, and the error flag behind "There are no accessible games". The
// table calls Changed after every step of the set-up (a join, the seat, a socket error), so
// the waiting dialog follows at once; it also looks once a second.
//
// Names, addresses and ports are cp1251 / ASCII bytes as the settings file keeps them.

#include <functional>
#include <string>
#include <vector>

namespace dorvessa {

class TNetSetup {
 public:
  virtual ~TNetSetup() = default;
  // The host starts listening on `port` with the player's `name`; false when it cannot.
  virtual bool Listen(const std::string& port, const std::string& name) = 0;
  // A client starts connecting to address:port; it sends its join request with `name`.
  virtual void Join(const std::string& address, const std::string& port,
                    const std::string& name) = 0;
  // "Cancel" in the waiting dialog: listening stops or the client socket closes.
  virtual void CancelSetup() = 0;
  // 0 idle, 1 listening or connecting, 2 a client holds its seat, 3 the first deal was sent.
  virtual int JoinPhase() const = 0;
  // Joined clients minus one: -1 none yet, 0, 1 or 2.
  virtual int RemoteCount() const = 0;
  virtual bool WaitError() const = 0;
  // The machine's own IPv4 addresses and its address as the internet sees it ("" unknown).
  virtual std::vector<std::string> InterfaceAddresses() = 0;
  virtual std::string ExternalAddress() = 0;
  // "?": the help about making the host reachable through a router.
  virtual void OpenRouterHelp() {}

  // Set by the waiting dialog while it is open.
  std::function<void()> Changed;
};

}  // namespace dorvessa

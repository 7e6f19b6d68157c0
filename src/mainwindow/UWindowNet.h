#pragma once
// TWindowNetSetup: the window's network table (TNetTable) as the set-up dialogs see it
// (TNetSetup): hosting on a typed port, joining a typed address, giving up, the set-up's
// progress, the machine's addresses and the router help. The external address is fetched on
// a worker thread while the window stays painted and takes no input, as every HTTP request of
// the program does. The table must outlive this.

#include <string>
#include <vector>

#include "UNetSetup.h"

namespace dorvessa {

class TNetTable;

// A port as typed: 1..65535 in decimal digits; 0 when it is none.
int ParsePort(const std::string& text);

class TWindowNetSetup : public TNetSetup {
 public:
  explicit TWindowNetSetup(TNetTable& table, std::string echoAddress);

  bool Listen(const std::string& port, const std::string& name) override;
  void Join(const std::string& address, const std::string& port,
            const std::string& name) override;
  void CancelSetup() override;
  int JoinPhase() const override;
  int RemoteCount() const override;
  bool WaitError() const override;
  std::vector<std::string> InterfaceAddresses() override;
  std::string ExternalAddress() override;
  void OpenRouterHelp() override;

 private:
  TNetTable& FTable;
  std::string FEchoAddress;
};

}  // namespace dorvessa

/*
 * Adapts the window's network table to the set-up dialogs' interface. Typed port text becomes a
 * number before hosting or joining, and progress queries pass straight through to the table. The
 * external-address lookup runs on a std::async thread while the calling thread keeps pumping
 * non-input events until the answer arrives.
 */
#include "UWindowNet.h"

#include <chrono>
#include <future>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include "TNetTable.h"
#include "UHelp.h"
#include "UNetAddresses.h"

namespace dorvessa {

int ParsePort(const std::string& text) {
  // Longer than five characters is refused before the loop, so the sum stays below 100000 and
  // cannot overflow. Leading zeros pass ("080" gives 80), while "65536" gives 0.
  if (text.empty() || text.size() > 5) return 0;
  int port = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    port = port * 10 + (c - '0');
  }
  return port <= 65535 ? port : 0;
}

TWindowNetSetup::TWindowNetSetup(TNetTable& table, std::string echoAddress)
    : FTable(table), FEchoAddress(std::move(echoAddress)) {}

bool TWindowNetSetup::Listen(const std::string& port, const std::string& name) {
  const int number = ParsePort(port);
  // Zero covers empty text, non-digits and values over 65535; the table is not asked then.
  if (number == 0) return false;
  return FTable.Host(static_cast<quint16>(number), name);
}

void TWindowNetSetup::Join(const std::string& address, const std::string& port,
                           const std::string& name) {
  // A port that is none connects nowhere: the waiting dialog shows that no game is there.
  FTable.Join(QString::fromStdString(address), static_cast<quint16>(ParsePort(port)), name);
}

void TWindowNetSetup::CancelSetup() {
  FTable.Cancel();
}

int TWindowNetSetup::JoinPhase() const {
  return FTable.JoinPhase();
}

int TWindowNetSetup::RemoteCount() const {
  return FTable.RemoteCount();
}

bool TWindowNetSetup::WaitError() const {
  return FTable.WaitError();
}

std::vector<std::string> TWindowNetSetup::InterfaceAddresses() {
  return ListInterfaces();
}

std::string TWindowNetSetup::ExternalAddress() {
  TDownloadOptions options;
  options.FConnectTimeoutMs = 5000;
  options.FTimeoutMs = 10000;
  // The lambda holds its own copies of the address and options, so the worker reads nothing of
  // this object.
  auto answer = std::async(std::launch::async, [url = FEchoAddress, options] {
    return FetchExternalAddress(url, options);
  });
  while (answer.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
    // Paints and timers run in slices of at most 10 ms while clicks and keys wait. The loop ends
    // only when the fetch returns, which the connect and total time-outs set above are meant to
    // bound.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  }
  return answer.get();
}

void TWindowNetSetup::OpenRouterHelp() {
  QDesktopServices::openUrl(
      QUrl::fromLocalFile(QString::fromStdString((HelpDirectory() / "router.html").string())));
}

}  // namespace dorvessa

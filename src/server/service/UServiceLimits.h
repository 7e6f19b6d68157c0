#pragma once
// Per-address rate limits on registration, log-in and posting: a fixed one-minute window per
// (kind, address). Like the password memory this is soft state of one process: behind a load
// balancer each instance limits what it sees, and a restart forgets it, which only loosens the
// limit for a minute.

#include <chrono>
#include <map>
#include <utility>

#include <QByteArray>

namespace dorvessa::service {

enum class TLimitKind { LogIn, Register, Post };

class TRateLimits {
public:
  TRateLimits(int logIns, int registrations, int posts);
  // True when one more request of `kind` from `address` is allowed now (and counts it).
  bool Allow(TLimitKind kind, const QByteArray& address);

private:
  struct TWindow {
    std::chrono::steady_clock::time_point Start;
    int Count = 0;
  };
  int FLimits[3];
  std::map<std::pair<int, QByteArray>, TWindow> FWindows;
};

}  // namespace dorvessa::service

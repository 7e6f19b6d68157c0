#include "UServiceLimits.h"

namespace dorvessa::service {

TRateLimits::TRateLimits(int logIns, int registrations, int posts)
    : FLimits{logIns, registrations, posts} {}

bool TRateLimits::Allow(TLimitKind kind, const QByteArray& address) {
  const int k = static_cast<int>(kind);
  if (FLimits[k] <= 0) return true;
  const auto now = std::chrono::steady_clock::now();
  constexpr auto window = std::chrono::minutes(1);
  if (FWindows.size() > 50000) {
    for (auto it = FWindows.begin(); it != FWindows.end();)
      it = now - it->second.Start >= window ? FWindows.erase(it) : std::next(it);
  }
  TWindow& w = FWindows[{k, address}];
  if (w.Count == 0 || now - w.Start >= window) {
    w.Start = now;
    w.Count = 0;
  }
  if (w.Count >= FLimits[k]) return false;
  ++w.Count;
  return true;
}

}  // namespace dorvessa::service

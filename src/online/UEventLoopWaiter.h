#pragma once
// TEventLoopWaiter: waits for a request in a local event loop that takes no user input, as a
// card flight holds the window: timers run and the window keeps painting, clicks and keys
// wait. `busy` is told when the wait begins (true) and ends (false), so the owner can keep its
// own handlers (the game loop's tick) from running meanwhile. GUI thread only.

#include <functional>

#include "UHttpRequest.h"

namespace dorvessa {

class TEventLoopWaiter : public TRequestWaiter {
 public:
  explicit TEventLoopWaiter(std::function<void(bool)> busy = {}) : FBusy(std::move(busy)) {}
  void Wait(TPendingRequest& pending) override;

 private:
  std::function<void(bool)> FBusy;
};

}  // namespace dorvessa

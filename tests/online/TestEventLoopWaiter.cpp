// Waiting for a request in a local event loop: timers keep running (the window paints), the
// owner is told while the wait lasts, and the answer is the worker's.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <thread>

#include "UEventLoopWaiter.h"
#include "UHttpRequest.h"

namespace dorvessa {
namespace {

TEST(EventLoopWaiterTest, TimersRunWhileTheWorkIsOut) {
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(10);
  std::vector<bool> busy;
  TEventLoopWaiter waiter([&](bool on) { busy.push_back(on); });
  int result = 0;
  RunWaiting(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        result = 42;
      },
      waiter);
  EXPECT_EQ(result, 42);
  EXPECT_GE(ticks, 5);  // the loop kept serving timers
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
  // Work that is done before the wait begins does not hang the loop.
  RunWaiting([&] { result = 7; }, waiter);
  EXPECT_EQ(result, 7);
}

}  // namespace
}  // namespace dorvessa

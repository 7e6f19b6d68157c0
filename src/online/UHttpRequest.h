#pragma once
// One HTTP exchange with the service through libcurl: a form POST with the service's user agent
// or a GET, bounded by a read time-out and an answer size. The transfer runs on a worker
// thread; the calling thread waits through a TRequestWaiter, which lets a window keep painting
// (without taking input) while a request is out. Nothing here is shared between requests.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>

namespace dorvessa {

// The user agent the service expects on every POST.
inline constexpr std::string_view ServiceUserAgent = "VodurIziRezav";
// The user agent of the fetches (the picture, news, address-echo and directory GETs).
inline constexpr std::string_view FetchUserAgent = "Dorvessa4";

struct THttpRequest {
  std::string Url;
  bool Post = true;
  std::string Body;  // POST only, sent as application/x-www-form-urlencoded
  std::string UserAgent = std::string(ServiceUserAgent);
  long ReadTimeoutMs = 10000;  // the whole exchange must end within it
  long ConnectTimeoutMs = 5000;
  std::size_t MaxAnswerBytes = 1 << 20;  // a longer answer is a failure
  bool NoProxy = true;  // the environment's proxy is not asked for the service
  // A POST body of another type (the picture upload's image/jpeg) and an Authorization
  // header; empty: the form type and no header.
  std::string ContentType;
  std::string Authorization;
};

struct THttpAnswer {
  bool Ok = false;  // completed with a 2xx status
  long Status = 0;
  std::string Body;
  std::string Error;  // why it failed; empty on success
};

// Runs the exchange on the calling thread.
THttpAnswer PerformHttp(const THttpRequest& request);

// A request out on a worker thread, as its waiter sees it.
class TPendingRequest {
 public:
  bool Done() const;
  // `notify` runs once the request is done: at once when it is already done, else on the
  // worker thread.
  void WhenDone(std::function<void()> notify);
  void WaitBlocking() const;
  void Finish();  // the worker's call

 private:
  mutable std::mutex FMutex;
  mutable std::condition_variable FDone;
  bool FFinished = false;
  std::function<void()> FNotify;
};

// How the calling thread waits for a request on a worker thread.
class TRequestWaiter {
 public:
  virtual ~TRequestWaiter() = default;
  virtual void Wait(TPendingRequest& pending) = 0;
};

// Waits by blocking the thread (programs and tests without a window).
class TBlockingWaiter : public TRequestWaiter {
 public:
  void Wait(TPendingRequest& pending) override { pending.WaitBlocking(); }
};

// Runs `work` on a worker thread while `waiter` waits; returns when the work is done.
void RunWaiting(const std::function<void()>& work, TRequestWaiter& waiter);
// Runs the exchange on a worker thread while `waiter` waits.
THttpAnswer PerformHttpWaiting(const THttpRequest& request, TRequestWaiter& waiter);

}  // namespace dorvessa

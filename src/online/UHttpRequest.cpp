/*
 * Runs one HTTP transfer with libcurl and lets a waiter keep its thread responsive meanwhile.
 * PerformHttp does the transfer synchronously and reports failure in the answer's Error rather
 * than by throwing. RunWaiting starts the work on a worker thread and hands the waiter a
 * TPendingRequest. The worker calls Finish on it, which wakes both blocking waits (WaitBlocking)
 * and callback waits (WhenDone). The worker is joined afterwards, so the pending object and
 * anything the work captured stay alive for its whole run.
 */
#include "UHttpRequest.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>

#include <curl/curl.h>

namespace dorvessa {

namespace {

struct TCurlCleanup {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

struct TAnswerSink {
  std::string* Body;
  std::size_t Limit;
  bool TooLong = false;
};

size_t WriteAnswer(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<TAnswerSink*>(user);
  const size_t n = size * count;
  // The check comes before appending, so Body never exceeds Limit. Returning fewer bytes than
  // given makes curl abort the transfer with a write error.
  if (sink->Body->size() + n > sink->Limit) {
    sink->TooLong = true;
    return 0;  // aborts the transfer
  }
  sink->Body->append(data, n);
  return n;
}

}  // namespace

THttpAnswer PerformHttp(const THttpRequest& request) {
  static std::once_flag initialised;
  // curl_global_init is not thread-safe, and transfers run on worker threads, so it runs only
  // once.
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  THttpAnswer answer;
  std::unique_ptr<CURL, TCurlCleanup> curl(curl_easy_init());
  if (!curl) {
    answer.Error = "cannot start a transfer";
    return answer;
  }
  CURL* c = curl.get();
  char message[CURL_ERROR_SIZE] = {};
  TAnswerSink sink{&answer.Body, request.MaxAnswerBytes};
  curl_easy_setopt(c, CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // Timeouts and name lookups must not rely on signals, because transfers run off the main thread.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // HTTP statuses of 400 and above fail the transfer, so an error page never reaches the readers
  // as an answer.
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                   std::min(request.ConnectTimeoutMs, request.ReadTimeoutMs));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, request.ReadTimeoutMs);
  curl_easy_setopt(c, CURLOPT_USERAGENT, request.UserAgent.c_str());
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, message);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteAnswer);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  if (request.NoProxy) curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
  curl_slist* headers = nullptr;
  if (request.Post) {
    const std::string type = "Content-Type: " + (request.ContentType.empty()
                                                     ? std::string("application/x-www-form-urlencoded")
                                                     : request.ContentType);
    headers = curl_slist_append(headers, type.c_str());
    if (!request.Authorization.empty()) {
      const std::string authorization = "Authorization: " + request.Authorization;
      headers = curl_slist_append(headers, authorization.c_str());
    }
    // No "Expect: 100-continue" pause before a larger body.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.Body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.Body.size()));
  } else {
    // Fetches may be moved elsewhere on the web, to http or https only.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  }
  const CURLcode code = curl_easy_perform(c);
  // The header list must stay alive until curl_easy_perform returns, so it is freed only
  // afterwards.
  curl_slist_free_all(headers);
  // Status is read even on failure, so an HTTP error keeps its status next to the error text.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &answer.Status);
  if (code != CURLE_OK) {
    // The size limit is reported first, since curl would only report a failed write. Otherwise
    // curl's detailed buffer is used, then the generic text of the code.
    answer.Error = sink.TooLong         ? "the answer is too long"
                   : message[0] != '\0' ? std::string(message)
                                        : std::string(curl_easy_strerror(code));
    answer.Body.clear();
    return answer;
  }
  answer.Ok = true;
  return answer;
}

bool TPendingRequest::Done() const {
  const std::lock_guard lock(FMutex);
  return FFinished;
}

void TPendingRequest::WhenDone(std::function<void()> notify) {
  {
    const std::lock_guard lock(FMutex);
    // Under the lock, either Finish has not run yet and will call the stored notify, or it has run
    // and notify is called below. Either way the notification cannot be lost.
    if (!FFinished) {
      FNotify = std::move(notify);
      return;
    }
  }
  notify();
}

void TPendingRequest::WaitBlocking() const {
  std::unique_lock lock(FMutex);
  FDone.wait(lock, [this] { return FFinished; });
}

void TPendingRequest::Finish() {
  std::function<void()> notify;
  {
    const std::lock_guard lock(FMutex);
    FFinished = true;
    // The callback is taken under the lock but called after releasing it. A notify that calls Done
    // or WhenDone therefore does not deadlock on FMutex.
    notify = std::move(FNotify);
  }
  FDone.notify_all();
  if (notify) notify();
}

void RunWaiting(const std::function<void()>& work, TRequestWaiter& waiter) {
  TPendingRequest pending;
  std::thread worker([&] {
    work();
    pending.Finish();
  });
  waiter.Wait(pending);
  // Even a waiter that returned early cannot outlive the work: the join waits for it.
  worker.join();
}

THttpAnswer PerformHttpWaiting(const THttpRequest& request, TRequestWaiter& waiter) {
  THttpAnswer answer;
  // answer is written on the worker thread and read only after RunWaiting's join, which orders the
  // two accesses.
  RunWaiting([&] { answer = PerformHttp(request); }, waiter);
  return answer;
}

}  // namespace dorvessa

#pragma once
// A tiny HTTP responder on 127.0.0.1 for the tests of downloads and service requests: it reads
// each request (headers and a Content-Length body), keeps it, and answers with a canned reply
// (then closes, which ends a body shorter than its Content-Length), or never answers (Stall)
// until it is destroyed. Ok(body) is a complete 200 reply.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dorvessa::test {

class TTinyResponder {
 public:
  explicit TTinyResponder(std::string reply, bool stall = false)
      : FReply(std::move(reply)), FStall(stall) {
    FSocket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(FSocket, reinterpret_cast<sockaddr*>(&address), length);
    listen(FSocket, 8);
    getsockname(FSocket, reinterpret_cast<sockaddr*>(&address), &length);
    FPort = ntohs(address.sin_port);
    FThread = std::thread([this] { Serve(); });
  }
  ~TTinyResponder() {
    FStop = true;
    shutdown(FSocket, SHUT_RDWR);
    FThread.join();
    close(FSocket);
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(FPort) + path;
  }
  std::vector<std::string> Requests() const {
    const std::lock_guard lock(FMutex);
    return FRequests;
  }
  // The first request's request line, or an empty text before any request.
  std::string RequestLine() const {
    const std::lock_guard lock(FMutex);
    return FRequests.empty() ? std::string()
                             : FRequests.front().substr(0, FRequests.front().find("\r\n"));
  }

  static std::string Ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
  }

 private:
  void Serve() {
    while (!FStop) {
      const int client = accept(FSocket, nullptr, nullptr);
      if (client < 0) return;
      std::string request;
      char buffer[4096];
      std::size_t wanted = std::string::npos;
      while (request.size() < wanted) {
        const ssize_t n = read(client, buffer, sizeof buffer);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
        const auto end = request.find("\r\n\r\n");
        if (end != std::string::npos && wanted == std::string::npos) {
          std::size_t length = 0;
          const auto at = request.find("Content-Length: ");
          if (at != std::string::npos && at < end) length = std::stoul(request.substr(at + 16));
          wanted = end + 4 + length;
        }
      }
      {
        const std::lock_guard lock(FMutex);
        FRequests.push_back(request);
      }
      if (FStall) {
        pollfd none{client, 0, 0};
        while (!FStop) poll(&none, 1, 20);
      } else {
        (void)!write(client, FReply.data(), FReply.size());
      }
      close(client);
    }
  }

  std::string FReply;
  bool FStall;
  std::atomic<bool> FStop = false;
  mutable std::mutex FMutex;
  std::vector<std::string> FRequests;
  int FSocket = -1;
  uint16_t FPort = 0;
  std::thread FThread;
};

inline std::string Ok(const std::string& body) {
  return TTinyResponder::Ok(body);
}

}  // namespace dorvessa::test

#pragma once
// A one-shot HTTP server on 127.0.0.1 for the download tests: it answers one request with a
// canned reply (then closes, which ends a body shorter than its Content-Length) and keeps the
// request line. Ok(body) is a complete 200 reply.

#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace dorvessa::test {

class TOneReplyServer {
 public:
  explicit TOneReplyServer(std::string reply) : FReply(std::move(reply)) {
    FSocket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(FSocket, reinterpret_cast<sockaddr*>(&address), length);
    listen(FSocket, 1);
    getsockname(FSocket, reinterpret_cast<sockaddr*>(&address), &length);
    FPort = ntohs(address.sin_port);
    FThread = std::thread([this] { Serve(); });
  }
  ~TOneReplyServer() {
    shutdown(FSocket, SHUT_RDWR);
    FThread.join();
    close(FSocket);
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(FPort) + path;
  }
  const std::string& RequestLine() const { return FRequestLine; }

 private:
  void Serve() {
    const int client = accept(FSocket, nullptr, nullptr);
    if (client < 0) return;
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = read(client, buffer, sizeof buffer);
      if (n <= 0) break;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    FRequestLine = request.substr(0, request.find("\r\n"));
    (void)!write(client, FReply.data(), FReply.size());
    close(client);
  }

  std::string FReply;
  std::string FRequestLine;
  int FSocket = -1;
  uint16_t FPort = 0;
  std::thread FThread;
};

inline std::string Ok(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace dorvessa::test

/*
 * Runs the service executable as a child process for one test and stops it when the object is
 * destroyed. The constructor makes a temporary folder and picks a port. It then asks the
 * executable for its addresses in a separate --addresses run, spawns the service with standard
 * error going to service.log, and polls the port until it accepts a connection. Ready reports
 * whether all of that worked, and a failed step leaves it false rather than throwing. Stop and the
 * destructor both send SIGTERM and wait for the child to exit. The destructor also removes the
 * folder, while Log reads the captured standard error.
 */
#pragma once
// A real dorvessa4-service on 127.0.0.1 for one test: a fresh data folder (and so a fresh
// SQLite database), a port that was free a moment ago, the cheapest password hashing and no
// rate limits. Its addresses come from its own --addresses, so the test follows its paths.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "UServiceAddresses.h"

// The child is spawned with this process's environment, passed through environ.
extern char** environ;

namespace dorvessa::test {

class TServiceProcess {
 public:
  // `extra`: more options for the service (such as --table-server ADDRESS:PORT).
  explicit TServiceProcess(const std::vector<std::string>& extra = {}) {
    // mkdtemp rewrites the XXXXXX in place, hence the mutable string. If it fails, the folder
    // stays empty and Ready stays false.
    std::string pattern = (std::filesystem::temp_directory_path() / "dorvessa-svc-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    FFolder = pattern;
    std::filesystem::create_directories(FFolder / "libraries");
    FPort = FreePort();
    const std::string listen = "127.0.0.1:" + std::to_string(FPort);
    std::vector<std::string> args = {DORVESSA_SERVICE_EXE, "--data", (FFolder / "data").string(),
                                     "--listen", listen, "--libraries",
                                     (FFolder / "libraries").string(), "--password-cost",
                                     "light", "--rate-limits", "0:0:0"};
    args.insert(args.end(), extra.begin(), extra.end());
    // The addresses come from a separate run of the executable with the same listen address, made
    // before the service itself starts.
    FAddresses = ReadAddresses(listen);
    std::filesystem::create_directories(FFolder / "data");
    std::vector<char*> argv;
    // argv points into the strings in args, so args must stay alive until posix_spawn returns.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2 (standard error) of the child is sent to service.log, which is truncated at
    // each start; Log reads this file.
    posix_spawn_file_actions_addopen(&actions, 2, (FFolder / "service.log").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // On a spawn failure FPid stays -1, so Stop and the destructor skip kill and waitpid.
    if (posix_spawn(&FPid, argv[0], &actions, nullptr, argv.data(), environ) != 0) FPid = -1;
    posix_spawn_file_actions_destroy(&actions);
    FReady = FPid > 0 && WaitForPort();
  }
  ~TServiceProcess() {
    if (FPid > 0) {
      kill(FPid, SIGTERM);
      // Waiting for the child to exit ensures that the folder is removed only after the service
      // has stopped using it.
      waitpid(FPid, nullptr, 0);
    }
    std::error_code error;
    // The error_code overload reports removal failures instead of throwing from the destructor.
    if (!FFolder.empty()) std::filesystem::remove_all(FFolder, error);
  }
  bool Ready() const { return FReady; }
  // Stops the service now (a test of the failure path); the folder stays until the end.
  void Stop() {
    if (FPid <= 0) return;
    kill(FPid, SIGTERM);
    waitpid(FPid, nullptr, 0);
    FPid = -1;
  }
  const TServiceAddresses& Addresses() const { return FAddresses; }
  const std::filesystem::path& Folder() const { return FFolder; }
  std::string Log() const {
    std::ifstream in(FFolder / "service.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  static uint16_t FreePort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The address carries port 0, so the kernel picks a free loopback port, and getsockname reads
    // that port back.
    bind(s, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
  }
  bool WaitForPort() const {
    // At most 400 tries, with 25 ms pauses, bound the wait to roughly ten seconds plus the connect
    // attempts.
    for (int i = 0; i < 400; ++i) {
      const int s = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      address.sin_port = htons(FPort);
      const bool up = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      close(s);
      if (up) return true;
      // If the child has already exited, waiting longer is pointless, so the service is reported
      // as not ready.
      if (waitpid(FPid, nullptr, WNOHANG) == FPid) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
  }
  static TServiceAddresses ReadAddresses(const std::string& listen) {
    const std::string command = std::string(DORVESSA_SERVICE_EXE) + " --listen " + listen +
                                " --addresses";
    std::map<std::string, std::string> lines;
    if (FILE* out = popen(command.c_str(), "r")) {
      char name[64], url[512];
      while (std::fscanf(out, "%63s %511s", name, url) == 2) lines[name] = url;
      pclose(out);
    }
    TServiceAddresses a;
    // Names missing from the output come back as empty strings through operator[], and the
    // fixture's check on Account catches that.
    a.Account = lines["account"];
    a.Records = lines["records"];
    a.Tables = lines["tables"];
    a.Statistics = lines["statistics"];
    a.Pictures = lines["pictures"];
    a.News = lines["news"];
    a.Echo = lines["echo"];
    a.Directory = lines["directory"];
    a.Libraries = lines["libraries"];
    return a;
  }

  std::filesystem::path FFolder;
  uint16_t FPort = 0;
  pid_t FPid = -1;
  bool FReady = false;
  TServiceAddresses FAddresses;
};

}  // namespace dorvessa::test

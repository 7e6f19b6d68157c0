#pragma once
// A real service for one test (fresh database) reached through a transport that can cut the
// connection: `Down` refuses every request before it reaches the service (the service
// stopped), `LoseAnswer` lets the next request whose body holds a text reach the service and
// then drops its answer (the connection broke after the service stored it), `ReplaceAnswer`
// hands the client another answer for such a request.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "URatedGame.h"
#include "UServiceClient.h"
#include "UServiceProcess.h"

namespace dorvessa::test {

class TCutTransport : public TServiceTransport {
 public:
  explicit TCutTransport(TServiceTransport& inner) : FInner(inner) {}
  void Down(bool down) { FDown = down; }
  void LoseAnswer(std::string bodyPart) { FLose.push_back(std::move(bodyPart)); }
  // The service stops at the first request whose body holds `bodyPart` (that one included).
  void DownFrom(std::string bodyPart) { FDownFrom = std::move(bodyPart); }
  // The service stops right after the next lost answer.
  void DownAfterLoss() { FDownAfterLoss = true; }
  void ReplaceAnswer(std::string bodyPart, std::string answer) {
    FReplace.emplace_back(std::move(bodyPart), std::move(answer));
  }
  int Sent(std::string_view bodyPart) const {
    int n = 0;
    for (const std::string& b : FBodies) n += b.find(bodyPart) != std::string::npos ? 1 : 0;
    return n;
  }
  THttpAnswer Exchange(const THttpRequest& request) override {
    if (!FDownFrom.empty() && request.Body.find(FDownFrom) != std::string::npos) {
      FDownFrom.clear();
      FDown = true;
    }
    if (FDown) return {false, 0, {}, "connection refused"};
    FBodies.push_back(request.Body);
    for (auto it = FReplace.begin(); it != FReplace.end(); ++it) {
      if (request.Body.find(it->first) == std::string::npos) continue;
      THttpAnswer replaced{true, 200, it->second, {}};
      FReplace.erase(it);
      return replaced;
    }
    THttpAnswer answer = FInner.Exchange(request);
    for (auto it = FLose.begin(); it != FLose.end(); ++it) {
      if (request.Body.find(*it) == std::string::npos) continue;
      FLose.erase(it);
      if (FDownAfterLoss) FDown = true;
      FDownAfterLoss = false;
      return {false, 0, {}, "connection lost"};
    }
    return answer;
  }

 private:
  TServiceTransport& FInner;
  bool FDown = false;
  bool FDownAfterLoss = false;
  std::string FDownFrom;
  std::vector<std::string> FLose;
  std::vector<std::pair<std::string, std::string>> FReplace;
  std::vector<std::string> FBodies;
};

// Records what the window would do; the answers to "Repeat?" come from `Answer`.
struct TRecordingUi : TRatedGameUi {
  void Wrongs() override { ++WrongsCount; }
  void Pause(int ms) override { Pauses.push_back(ms); }
  bool AskRepeat(TRatedQuestion q) override {
    Asked.push_back(q);
    return Answer ? Answer(q) : false;
  }
  int WrongsCount = 0;
  std::vector<int> Pauses;
  std::vector<TRatedQuestion> Asked;
  std::function<bool(TRatedQuestion)> Answer;
};

class RatedServiceTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FService.Ready()) << FService.Log(); }
  void TearDown() override {
    if (HasFailure()) std::cerr << "service log:\n" << FService.Log();
  }
  // Registers `nick` (password "secret1", city "Tromso") and returns its rated account.
  TRatedAccount Register(const std::string& nick) {
    TQelUser u;
    u.Nick = nick;
    u.Pw = "secret1";
    u.City = "Tromso";
    u.Country1 = "Norway";
    u.Country2 = "1-035";
    u.Sex = 'W';
    u.EMail = nick + "@example.org";
    u.DateR = "13.12.2026";
    u.R01 = u.R02 = u.R03 = "xxx";
    EXPECT_EQ(FClient.AccountRegister(u), 0);
    return RatedAccountOf(u);
  }
  TQelGame ReadRecord(const TRatedAccount& a) {
    const auto read = FClient.GameRecordRead(a.Nick, a.Pw);
    EXPECT_TRUE(read.Ok);
    return read.Value;
  }

  TServiceProcess FService;
  TBlockingWaiter FWaiter;
  TCurlTransport FNetwork{FWaiter};
  TCutTransport FTransport{FNetwork};
  TServiceClient FClient{FService.Addresses(), FTransport};
  TRecordingUi FUi;
};

}  // namespace dorvessa::test

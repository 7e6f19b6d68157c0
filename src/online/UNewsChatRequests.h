#pragma once
// The news and chat steps that talk to the service: the two polls behind the menu's
// indicators, reading the chat for its window and sending a message. Each runs its requests
// through the client it is given (on whatever thread owns that client) and touches only the
// files it names; a failed request changes no file.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "UNewsChat.h"
#include "UServiceClient.h"

namespace dorvessa {

struct TNewsCheck {
  bool New = false;       // the page's number is above the news file's
  int32_t PageNumber = 0;  // the page's news number (0 when the fetch failed)
};
// Reads the news file and the news page.
TNewsCheck CheckNews(TServiceClient& client, const std::filesystem::path& newsFile);

struct TChatCheck {
  bool New = false;       // a message above the newest seen
  int32_t Newest = 0;     // the newest message on the service (0 when the read failed)
  TChatFile File;         // the chat file as read (created when missing)
};
// Reads the chat file (creating it when missing) and the chat table.
TChatCheck CheckChat(TServiceClient& client, const std::filesystem::path& chatFile);

struct TChatRead {
  bool Ok = false;
  int32_t Newest = 0;
  TRecordTable Table{};
};
TChatRead ReadChat(TServiceClient& client);

struct TChatSend {
  bool Ok = false;
  int32_t Number = 0;  // the number the service gave the message
};
// Reads the chat to learn the newest number, then posts `text` as the next one under the
// passport. Nothing is posted when the read fails, the passport is not ready or the text is
// empty.
TChatSend SendChat(TServiceClient& client, const TPassport& passport, std::string_view text,
                   std::string_view stamp);

}  // namespace dorvessa

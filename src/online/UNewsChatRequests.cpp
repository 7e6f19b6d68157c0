/*
 * Pairs each service read with the state file it is compared against. A news check reads the
 * file's number and the page's. A chat check reads the chat file and the chat table's newest
 * number. A send reads the table first to number the new message.
 */
#include "UNewsChatRequests.h"

#include <algorithm>

namespace dorvessa {

TNewsCheck CheckNews(TServiceClient& client, const std::filesystem::path& newsFile) {
  const int32_t seen = ReadNewsFile(newsFile);
  const TAnswer<int32_t> page = client.NewsFetch();
  TNewsCheck check;
  // A failed fetch gives page number 0, so it reports nothing new against a non-negative file
  // number.
  check.PageNumber = page.Ok ? std::max(page.Value, 0) : 0;
  check.New = NewsIsNew(seen, check.PageNumber);
  return check;
}

TChatCheck CheckChat(TServiceClient& client, const std::filesystem::path& chatFile) {
  TChatCheck check;
  check.File = ReadChatFile(chatFile);
  const TChatRead read = ReadChat(client);
  check.Newest = read.Newest;
  // With the default Seen 1 and a failed read (Newest 0), nothing is reported new.
  check.New = check.File.Seen < check.Newest;
  return check;
}

TChatRead ReadChat(TServiceClient& client) {
  const auto answer = client.RecordTableRead(ChatTableId);
  TChatRead read;
  read.Ok = answer.Ok;
  read.Table = answer.Value;
  read.Newest = NewestChatNumber(answer.Ok, answer.Value);
  return read;
}

TChatSend SendChat(TServiceClient& client, const TPassport& passport, std::string_view text,
                   std::string_view stamp) {
  if (text.empty() || !PassportReady(passport)) return {};
  const TChatRead read = ReadChat(client);
  if (!read.Ok) return {};
  // The message gets the number after the newest read.
  const auto posted = client.RecordPost(ChatTableId, ChatPost(passport, text, stamp, read.Newest + 1));
  // A number of zero or below counts as a failed post.
  if (!posted.Ok || posted.Value <= 0) return {};
  return {true, posted.Value};
}

}  // namespace dorvessa

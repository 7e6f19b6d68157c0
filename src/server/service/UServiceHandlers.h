#pragma once
// The requests of the service, one function per address. Each reads an already parsed form,
// checks every field before it touches the database, and returns the answer in the game's
// format; `name` receives the request's name for the log line.

#include <optional>

#include <QByteArray>
#include <QVariant>

#include "UServiceAnswer.h"
#include "UServiceForm.h"

namespace dorvessa::service {

class TServiceDb;
class TPasswords;
class TRateLimits;
struct TServiceOptions;

struct TRequestContext {
  TServiceDb& Db;
  TPasswords& Passwords;
  TRateLimits& Limits;
  const TServiceOptions& Options;
  QByteArray Address;  // the client's address, for rate limits and the echo page
};

TReply HandleAccount(TRequestContext& c, const TForm& f, QByteArray& name);
TReply HandleRecords(TRequestContext& c, const TForm& f, QByteArray& name);
TReply HandleTables(TRequestContext& c, const TForm& f, QByteArray& name);
TReply HandleStatistics(TRequestContext& c, const TForm& f, QByteArray& name);
// Game records per prefix and the rating list (part of the account address).
std::optional<TReply> HandleGameRecord(TRequestContext& c, const TForm& f, QByteArray& name);

// Shared helpers.
QByteArray NickKey(const QByteArray& nick);
inline QVariant Text(const QByteArray& bytes) { return QString::fromLatin1(bytes); }
inline QByteArray Bytes(const QVariant& v) { return v.toString().toLatin1(); }
qint64 NowSeconds();
// Nothing when `password` is the password of the account `nick`; otherwise why not.
std::optional<TRefusal> CheckPassword(TRequestContext& c, const QByteArray& nick,
                                      const QByteArray& password);

// Game ids of the record tables; 100 is the chat.
inline constexpr int GameId = 68;
inline constexpr int ChatGid = 100;

}  // namespace dorvessa::service

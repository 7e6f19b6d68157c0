#pragma once
// The online service: one HTTP server on Qt HTTP Server serving the account, records, tables
// and statistics addresses (form POSTs with the game's user agent), the picture folder, the
// news page, the address-echo page, the service directory and the resource libraries.
// Single-threaded: requests are answered one after another on the thread that owns it.
// Every request is logged on the standard error as one line: address, method and path,
// request name, HTTP status and result, milliseconds.

#include <memory>

#include <QAbstractHttpServer>
#include <QString>

#include "UServiceDb.h"
#include "UServiceLimits.h"
#include "UServiceOptions.h"
#include "UServicePasswords.h"

class QHttpServerRequest;
class QTcpServer;

namespace dorvessa::service {

struct TReply;

class TService : public QAbstractHttpServer {
public:
  explicit TService(TServiceOptions options, QObject* parent = nullptr);
  ~TService() override;

  // Opens the database and listens; false with `error` set otherwise.
  bool Start(QString& error);
  quint16 Port() const { return FPort; }

  static constexpr qsizetype FormBodyLimit = 16 * 1024;
  static constexpr qsizetype PictureBodyLimit = 100 * 1024;
  // Bytes a connection may send for one request (head and body) before it is cut off.
  static constexpr qsizetype ConnectionLimit = PictureBodyLimit + 16 * 1024;
  static constexpr const char* UserAgent = "VodurIziRezav";

protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
  void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
  TReply Dispatch(const QHttpServerRequest& request, QByteArray& name);
  TReply Fetch(const QHttpServerRequest& request, const QByteArray& path, QByteArray& name);
  TReply UploadPicture(const QHttpServerRequest& request, const QByteArray& file);
  QByteArray DirectoryText();

  TServiceOptions FOptions;
  TServiceDb FDb;
  TPasswords FPasswords;
  TRateLimits FLimits;
  QTcpServer* FTcp = nullptr;
  quint16 FPort = 0;
};

// The value of a request header, its name compared without case.
QByteArray Header(const QHttpServerRequest& request, const QByteArray& name);
// The client's address as text (an IPv4-mapped address as plain IPv4).
QByteArray ClientAddress(const QHostAddress& address);
void LogRequest(const QByteArray& address, const QByteArray& what, const QByteArray& name,
                int status, const QByteArray& result, qint64 ms);

}  // namespace dorvessa::service

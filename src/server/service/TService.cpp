/*
 * Runs the HTTP service on a TCP server that caps how much one connection may send per request.
 * Start creates the data and picture folders, opens the database, listens and binds the bounded
 * server. Each request then reaches handleRequest, which resets the connection's byte count, asks
 * Dispatch for a TReply, calls FDb.FinishAll, writes the answer and logs one line. Dispatch sends
 * every GET and picture POST to Fetch, and other POSTs to one of four form handlers after checking
 * agent, size and form. The byte count is the socket property "dvBytes", shared by the read hook
 * and handleRequest.
 */
#include "TService.h"

#include <cstdio>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>

#include "UServiceAnswer.h"
#include "UServiceForm.h"
#include "UServiceHandlers.h"
#include "UServiceRadio.h"

namespace dorvessa::service {

namespace {

// A TCP server that counts what each connection sends between two answers and cuts off a
// connection that sends more than one request may hold, before Qt buffers it all.
class TBoundedTcpServer : public QTcpServer {
public:
  using QTcpServer::QTcpServer;

protected:
  // Wraps each accepted descriptor in a socket parented to this server, then queues it with
  // addPendingConnection so the HTTP server bound in Start takes it up. A descriptor that cannot
  // be adopted is dropped.
  void incomingConnection(qintptr handle) override {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
      delete socket;
      return;
    }
    // Connected before the HTTP server's own handler, so it sees every chunk first.
    connect(socket, &QTcpSocket::readyRead, socket, [socket] {
      if (socket->property("dvRefused").toBool()) {
        socket->readAll();
        return;
      }
      // Adds the bytes now waiting to this request's running total; handleRequest sets it back to
      // 0 after each answer. With ConnectionLimit at 118784 bytes, a 100 KiB picture with 2 KiB of
      // head (104448) passes, while a 120 KiB body is cut.
      const qint64 count = socket->property("dvBytes").toLongLong() + socket->bytesAvailable();
      socket->setProperty("dvBytes", count);
      if (count <= TService::ConnectionLimit) return;
      // Past the limit, the data is drained and the socket marked, so later chunks are discarded
      // at the top of this hook. A 413 is written directly before closing.
      socket->readAll();
      socket->setProperty("dvRefused", true);
      const QByteArray body = RefusalText(TRefusal::BodyTooLarge) + "\n";
      socket->write("HTTP/1.1 413 Payload Too Large\r\nContent-Type: text/plain\r\nConnection: close\r\n"
                    "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
      socket->disconnectFromHost();
      LogRequest(ClientAddress(socket->peerAddress()), "-", "oversized", 413, "refused", 0);
    });
    addPendingConnection(socket);
  }
};

// A library path must name one of these exactly; nothing else in the libraries folder can be
// fetched.
const QList<QByteArray> LibraryFiles = {"QelCards06A.dll", "QelCards06B.dll", "QelBackG03.dll",
                                        "QelCalendar01.dll", "QelRadio.rad", "QelRadio02.dll",
                                        "QelCVoice3.dll", "QelCards06C.dll", "QelCGraph1.dll"};

TReply FileReply(const QString& path, const QByteArray& type) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Refuse(TRefusal::NotFound);
  TReply r;
  r.Body = file.readAll();
  r.ContentType = type;
  r.Result = "ok";
  return r;
}

// A picture's file name: a nick followed by ".jpg".
bool IsPictureName(const QByteArray& file) {
  return file.endsWith(".jpg") && IsNick(file.left(file.size() - 4));
}

}  // namespace

// Returns the first header whose name matches, or an empty array when none does, which never
// equals a non-empty expected value such as UserAgent.
QByteArray Header(const QHttpServerRequest& request, const QByteArray& name) {
  for (const auto& [key, value] : request.headers())
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

QByteArray ClientAddress(const QHostAddress& address) {
  bool ok = false;
  const quint32 v4 = address.toIPv4Address(&ok);
  return (ok ? QHostAddress(v4) : address).toString().toLatin1();
}

void LogRequest(const QByteArray& address, const QByteArray& what, const QByteArray& name,
                int status, const QByteArray& result, qint64 ms) {
  std::fprintf(stderr, "%s %s %s %d %s %lldms\n", address.constData(), what.constData(),
               name.constData(), status, result.constData(), static_cast<long long>(ms));
}

// Members initialise in declaration order, and FOptions is declared before FDb, FPasswords and
// FLimits, so the moved options are in place when the others read them.
TService::TService(TServiceOptions options, QObject* parent)
    : QAbstractHttpServer(parent),
      FOptions(std::move(options)),
      FPasswords(FOptions.LightPasswordCost),
      FLimits(FOptions.LoginsPerMinute, FOptions.RegistrationsPerMinute, FOptions.PostsPerMinute) {}

TService::~TService() = default;

bool TService::Start(QString& error) {
  if (!QDir().mkpath(FOptions.DataDir) || !QDir().mkpath(QDir(FOptions.DataDir).filePath("pictures"))) {
    error = "cannot create the data folder " + FOptions.DataDir;
    return false;
  }
  if (!FDb.Open(FOptions.DatabaseUrl, FOptions.DataDir, error)) return false;
  FTcp = new TBoundedTcpServer(this);
  if (!FTcp->listen(FOptions.ListenAddress, FOptions.ListenPort)) {
    error = QString("cannot listen on %1:%2: %3")
                .arg(FOptions.ListenAddress.toString())
                .arg(FOptions.ListenPort)
                .arg(FTcp->errorString());
    return false;
  }
  // Read back from the listening socket, so a configured port of 0 reports the port actually
  // chosen.
  FPort = FTcp->serverPort();
  bind(FTcp);
  return true;
}

bool TService::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
  QElapsedTimer timer;
  timer.start();
  // Gives the next request on this connection a fresh byte count for the read hook.
  socket->setProperty("dvBytes", 0);
  QByteArray name = "-";
  const TReply reply = Dispatch(request, name);
  FDb.FinishAll();
  auto responder = makeResponder(request, socket);
  responder.write(reply.Body, reply.ContentType,
                  static_cast<QHttpServerResponder::StatusCode>(reply.Status));
  // Any method other than POST is logged as GET.
  const QByteArray method = request.method() == QHttpServerRequest::Method::Post ? "POST" : "GET";
  LogRequest(ClientAddress(request.remoteAddress()), method + " " + request.url().path().toLatin1(),
             name, reply.Status, reply.Result, timer.elapsed());
  return true;
}

void TService::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
  const TReply reply = Refuse(TRefusal::UnknownRequest);
  makeResponder(request, socket).write(reply.Body, reply.ContentType,
                                       QHttpServerResponder::StatusCode::BadRequest);
}

TReply TService::Dispatch(const QHttpServerRequest& request, QByteArray& name) {
  const QByteArray path = request.url().path(QUrl::FullyEncoded).toLatin1();
  const bool post = request.method() == QHttpServerRequest::Method::Post;
  const bool get = request.method() == QHttpServerRequest::Method::Get;
  // Every GET, whatever its path, and picture uploads go to Fetch; the form checks below apply
  // only to the four POST addresses.
  if (get || (post && path.startsWith("/pictures/"))) return Fetch(request, path, name);
  if (!post) return Refuse(TRefusal::UnknownRequest);
  TReply (*handler)(TRequestContext&, const TForm&, QByteArray&) = nullptr;
  if (path == "/account") handler = HandleAccount;
  else if (path == "/records") handler = HandleRecords;
  else if (path == "/tables") handler = HandleTables;
  else if (path == "/statistics") handler = HandleStatistics;
  // The checks run in this order, so an unknown path is refused as UnknownRequest before its agent
  // or body is looked at. Form bodies are capped at 16 KiB.
  if (!handler) return Refuse(TRefusal::UnknownRequest);
  if (Header(request, "User-Agent") != UserAgent) return Refuse(TRefusal::BadAgent);
  const QByteArray body = request.body();
  if (body.size() > FormBodyLimit) return Refuse(TRefusal::BodyTooLarge);
  const auto form = TForm::Parse(body);
  if (!form) return Refuse(TRefusal::BadField);
  TRequestContext context{FDb, FPasswords, FLimits, FOptions, ClientAddress(request.remoteAddress())};
  return handler(context, *form, name);
}

TReply TService::Fetch(const QHttpServerRequest& request, const QByteArray& path, QByteArray& name) {
  if (path == "/echo") {
    name = "FetchExternalAddress";
    TReply r;
    r.Body = ClientAddress(request.remoteAddress());
    r.ContentType = "text/plain; charset=utf-8";
    r.Result = "ok";
    return r;
  }
  if (path == "/news") {
    name = "NewsFetch";
    const qint64 number = FDb.Scalar("SELECT value FROM service_settings WHERE name = 'news_number'", {}, 0);
    TReply r;
    // The comment holds the number modulo 100000, padded to five digits, and the text holds the
    // whole number. 123 gives "QelNews00123" and "News 123"; 1234567 gives "QelNews34567".
    r.Body = QString("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>News</title></head>"
                     "<body><!-- QelNews%1 --><p>News %2</p></body></html>\n")
                 .arg(number % 100000, 5, 10, QChar('0'))
                 .arg(number)
                 .toUtf8();
    r.ContentType = "text/html; charset=utf-8";
    r.Result = "ok";
    return r;
  }
  if (path == "/directory") {
    name = "ServiceDirectoryFetch";
    TReply r;
    r.Body = DirectoryText();
    r.ContentType = "text/plain; charset=utf-8";
    r.Result = "ok";
    return r;
  }
  if (path.startsWith("/libraries/")) {
    name = "DownloadResourceLibrary";
    const QByteArray file = path.mid(11);
    if (!LibraryFiles.contains(file)) return Refuse(TRefusal::NotFound);
    const QString dir = FOptions.LibrariesDir.isEmpty() ? QDir(FOptions.DataDir).filePath("libraries")
                                                        : FOptions.LibrariesDir;
    return FileReply(QDir(dir).filePath(QString::fromLatin1(file)), "application/octet-stream");
  }
  if (IsRadioPath(path)) {
    name = "RadioFetch";
    return RadioFileReply(FOptions, path);
  }
  if (path.startsWith("/pictures/")) {
    // Strips "/pictures/" and percent-decodes the rest before the nick test, because the path was
    // taken in encoded form.
    const QByteArray file = QByteArray::fromPercentEncoding(path.mid(10));
    if (request.method() == QHttpServerRequest::Method::Post) {
      name = "PictureUpload";
      return UploadPicture(request, file);
    }
    name = "PictureFetch";
    if (!IsPictureName(file)) return Refuse(TRefusal::NotFound);
    // Uses the NickKey form, the same name UploadPicture stores under, so a fetch finds the
    // uploaded file.
    const QString stored = QString::fromLatin1(NickKey(file.left(file.size() - 4))) + ".jpg";
    return FileReply(QDir(FOptions.DataDir).filePath("pictures/" + stored), "image/jpeg");
  }
  return Refuse(TRefusal::UnknownRequest);
}

}  // namespace dorvessa::service

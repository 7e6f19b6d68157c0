/*
 * Runs the real service as a child process and talks to it over loopback HTTP. Start launches the
 * service with a temporary data folder, a port the system picks, and optionally a new PostgreSQL
 * database; it reads the service's standard error until the listening line appears and takes the
 * port from that line. Post and Get each build a libcurl handle, and Perform runs and frees it.
 * Url, Post and Get need a successful Start first, because FPort stays 0 until then. ServiceTest
 * starts one process per test in SetUp and builds the game's account request bodies. main sets up
 * the Qt application and curl's global state around the gtest run.
 */
#include "ServiceFixture.h"

#include <atomic>

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>

#include <curl/curl.h>

namespace {

// libcurl calls this for each received chunk and passes the answer body as `out`. The return value
// must equal the full chunk size, because a smaller count makes curl abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* out) {
  static_cast<QByteArray*>(out)->append(data, static_cast<qsizetype>(size * count));
  return size * count;
}

// Consumes the handle: it is cleaned up here, so callers must not touch it afterwards. Status
// stays 0 when the transfer fails (refused, timed out, cut off), and tests read that as "no answer
// at all".
THttpAnswer Perform(CURL* curl) {
  THttpAnswer answer;
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.Body);
  // "*" bypasses any proxy from the environment, so loopback requests go straight to the service.
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // A stuck service fails the request after 20 s instead of hanging the test.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 20000L);
  if (curl_easy_perform(curl) == CURLE_OK)
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.Status);
  curl_easy_cleanup(curl);
  return answer;
}

}  // namespace

QByteArray Encode(const QByteArray& value) { return value.toPercentEncoding(); }

// DORVESSA_TEST_POSTGRES holds "SOCKETDIR:PORT". A missing part comes back empty from value(), so
// the URL is still built.
QString FreshDatabaseUrl() {
  const QByteArray where = qgetenv("DORVESSA_TEST_POSTGRES");
  if (where.isEmpty()) return {};
  const QList<QByteArray> parts = where.split(':');
  // The process id and a counter give each test a distinct name across parallel test processes,
  // e.g. svc_4242_0 and then svc_4242_1 in one run.
  static std::atomic<int> counter{0};
  const QString name = QString("svc_%1_%2").arg(QCoreApplication::applicationPid()).arg(counter++);
  {
    // The handle lives in its own block so it is gone before removeDatabase runs. Qt warns if a
    // connection is removed while still in use.
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "fixture");
    db.setHostName(QString::fromLatin1(parts.value(0)));
    db.setPort(parts.value(1).toInt());
    db.setUserName("postgres");
    db.setDatabaseName("postgres");
    // A failed open or CREATE is not reported here. The URL is returned anyway, and the service
    // itself will fail on it.
    if (db.open()) QSqlQuery(db).exec("CREATE DATABASE " + name);
    db.close();
  }
  QSqlDatabase::removeDatabase("fixture");
  // The authority holds no host; the socket folder and port go in the query string.
  return QString("postgresql://postgres@/%1?host=%2&port=%3")
      .arg(name, QString::fromLatin1(parts.value(0)), QString::fromLatin1(parts.value(1)));
}

bool TServiceProcess::Start(const QStringList& extra) {
  FProcess = std::make_unique<QProcess>();
  // Listening on port 0 lets the system choose a free port, which is read back from the log below.
  // `extra` is appended after these defaults.
  QStringList args{"--data", DataDir(), "--listen", "127.0.0.1:0", "--password-cost", "light",
                   "--rate-limits", "0:0:0"};
  const QString database = FreshDatabaseUrl();
  if (!database.isEmpty()) args << "--database" << database;
  args << extra;
  // With standard error as the read channel, waitForReadyRead wakes on the service's log output.
  FProcess->setReadChannel(QProcess::StandardError);
  FProcess->start(DORVESSA_SERVICE_EXE, args);
  if (!FProcess->waitForStarted(10000)) return false;
  // Output is gathered until the listening line appears. If the process falls silent or exits for
  // 20 s, Start returns false and keeps what was read, so SetUp can print it.
  while (!FLog.contains("listening on")) {
    if (!FProcess->waitForReadyRead(20000)) {
      FLog += FProcess->readAllStandardError();
      return false;
    }
    FLog += FProcess->readAllStandardError();
  }
  const qsizetype at = FLog.indexOf("127.0.0.1:");
  FPort = static_cast<quint16>(FLog.mid(at + 10).split('\n').first().toUInt());
  return FPort != 0;
}

void TServiceProcess::Stop() {
  if (!FProcess) return;
  FProcess->terminate();
  // The process gets a polite terminate first and a kill after 5 s. Clearing FProcess makes a
  // second Stop (e.g. from the destructor) a no-op.
  if (!FProcess->waitForFinished(5000)) FProcess->kill();
  FProcess->waitForFinished(2000);
  FProcess.reset();
}

QString TServiceProcess::Url(const QString& path) const {
  return QString("http://127.0.0.1:%1%2").arg(FPort).arg(path);
}

THttpAnswer TServiceProcess::Post(const QString& path, const QByteArray& body, const char* agent,
                                  const std::vector<std::string>& headers) const {
  CURL* curl = curl_easy_init();
  const QByteArray url = Url(path).toLatin1();
  curl_easy_setopt(curl, CURLOPT_URL, url.constData());
  // The explicit size lets bodies with zero bytes through intact. `body` must stay alive until
  // Perform returns.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.constData());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  // A null agent sends no User-Agent header at all; the refusal tests rely on this.
  if (agent) curl_easy_setopt(curl, CURLOPT_USERAGENT, agent);
  curl_slist* list = nullptr;
  // The empty "Expect:" header stops curl from waiting for a 100-continue reply on larger bodies.
  list = curl_slist_append(list, "Expect:");
  for (const std::string& h : headers) list = curl_slist_append(list, h.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
  THttpAnswer answer = Perform(curl);
  // The header list can only be freed after the transfer, because curl reads it while sending.
  curl_slist_free_all(list);
  return answer;
}

THttpAnswer TServiceProcess::Get(const QString& path) const {
  CURL* curl = curl_easy_init();
  const QByteArray url = Url(path).toLatin1();
  curl_easy_setopt(curl, CURLOPT_URL, url.constData());
  return Perform(curl);
}

QByteArray TServiceProcess::Log() {
  if (FProcess) {
    // The short wait picks up lines the service writes just after it answers, such as the request
    // log line.
    FProcess->waitForReadyRead(200);
    FLog += FProcess->readAllStandardError();
  }
  return FLog;
}

void ServiceTest::SetUp() { ASSERT_TRUE(S.Start()) << S.Log().constData(); }

THttpAnswer ServiceTest::Register(const QByteArray& nick, const QByteArray& pw, const QByteArray& city) {
  // Fields are joined with single '&'. All fields except nick, password and city are fixed.
  return Account("nick=" + Encode(nick) + "&pw=" + Encode(pw) + "&city=" + Encode(city) +
                 "&country1=USA&country2=3-034&sex=M&email=a%40b.org&dater=13.12.2026"
                 "&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0");
}

THttpAnswer ServiceTest::LogIn(const QByteArray& nick, const QByteArray& pw) {
  // Log-in uses the game's "&&" separators. The form parser accepts these, as ServiceForm tests
  // show.
  return Account("nick=" + Encode(nick) + "&&pw=" + Encode(pw) + "&&label0=0");
}

long ClubCountOf(const THttpAnswer& a) {
  // Any non-200 status or a body without a leading '$' gives -1; "$3\n" gives 3.
  if (a.Status != 200 || !a.Body.startsWith('$')) return -1;
  return a.Body.mid(1).trimmed().toLong();
}

long ServiceTest::ClubCount() { return ClubCountOf(Account("label1=0")); }

int main(int argc, char** argv) {
  // QCoreApplication is needed by QProcess and QSqlDatabase. curl_global_init must run before any
  // easy handle is created.
  QCoreApplication app(argc, argv);
  curl_global_init(CURL_GLOBAL_DEFAULT);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  curl_global_cleanup();
  return result;
}

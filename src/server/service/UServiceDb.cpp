/*
 * Keeps one database connection, SQLite or PostgreSQL, chosen by a URL, and creates the schema on
 * first open. Open registers a uniquely named Qt connection and then calls Migrate. After that,
 * every statement goes through Run, which caches one prepared query per SQL text. A reference
 * returned by Run stays valid, but the next Run of the same text finishes and reruns that query.
 * Begin and Commit first finish every cached query, so no read stays open across a transaction
 * boundary.
 */
#include "UServiceDb.h"

#include <atomic>

#include <QDir>
#include <QSqlError>
#include <QUrl>
#include <QUrlQuery>

namespace dorvessa::service {

namespace {

// Version 1: accounts with their card, game records per prefix, record tables and chat,
// statistics, tournament figures and seats, Qel transfer offers, service settings.
const char* const SchemaV1[] = {
    ("CREATE TABLE accounts (nick_key TEXT PRIMARY KEY, nick TEXT NOT NULL, pw_hash TEXT NOT NULL,"
    " city TEXT NOT NULL, country1 TEXT NOT NULL, country2 TEXT NOT NULL, sex TEXT NOT NULL,"
    " email TEXT NOT NULL, dater TEXT NOT NULL, r01 TEXT NOT NULL, r02 TEXT NOT NULL,"
    " r03 TEXT NOT NULL, qels BIGINT NOT NULL, r05 BIGINT NOT NULL, r06 BIGINT NOT NULL,"
    " created BIGINT NOT NULL,"
    " info1 TEXT NOT NULL DEFAULT '', info2 TEXT NOT NULL DEFAULT '', info3 TEXT NOT NULL DEFAULT '',"
    " info4 TEXT NOT NULL DEFAULT '', info5 TEXT NOT NULL DEFAULT '', info6 TEXT NOT NULL DEFAULT '',"
    " info7 TEXT NOT NULL DEFAULT '', info8 TEXT NOT NULL DEFAULT '', info9 TEXT NOT NULL DEFAULT '',"
    " info10 TEXT NOT NULL DEFAULT '', info11 TEXT NOT NULL DEFAULT '', info12 TEXT NOT NULL DEFAULT '',"
    " info13 TEXT NOT NULL DEFAULT '', info14 TEXT NOT NULL DEFAULT '')"),
    ("CREATE TABLE game_records (nick_key TEXT NOT NULL, prefix TEXT NOT NULL,"
    " kon BIGINT NOT NULL DEFAULT 0, best BIGINT NOT NULL DEFAULT 0,"
    " rating DOUBLE PRECISION NOT NULL DEFAULT 0, sessions BIGINT NOT NULL DEFAULT 0,"
    " konl BIGINT NOT NULL DEFAULT 0, score BIGINT NOT NULL DEFAULT 0, r1 BIGINT NOT NULL DEFAULT 0,"
    " r2 TEXT NOT NULL DEFAULT '#', open_game INTEGER NOT NULL DEFAULT 0,"
    " posted_cycle BIGINT, prize BIGINT NOT NULL DEFAULT 0, PRIMARY KEY (nick_key, prefix))"),
    ("CREATE INDEX game_records_rating ON game_records (prefix, rating)"),
    ("CREATE TABLE records (id {ID}, gid INTEGER NOT NULL, score BIGINT NOT NULL, nick TEXT NOT NULL,"
    " country TEXT NOT NULL, city TEXT NOT NULL, r07 TEXT NOT NULL, r08 TEXT NOT NULL,"
    " r09 TEXT NOT NULL, r10 TEXT NOT NULL, created BIGINT NOT NULL)"),
    ("CREATE INDEX records_by_score ON records (gid, score DESC, id)"),
    ("CREATE INDEX records_by_nick ON records (gid, nick, city)"),
    ("CREATE TABLE stats (gid INTEGER PRIMARY KEY, stat1 BIGINT NOT NULL DEFAULT 0,"
    " stat2 BIGINT NOT NULL DEFAULT 0, stat3 BIGINT NOT NULL DEFAULT 0, stat4 TEXT NOT NULL DEFAULT '#',"
    " x1 BIGINT NOT NULL DEFAULT 0, x2 BIGINT NOT NULL DEFAULT 0, x3 BIGINT NOT NULL DEFAULT 0,"
    " x4 BIGINT NOT NULL DEFAULT 0, x5 BIGINT NOT NULL DEFAULT 0, x6 BIGINT NOT NULL DEFAULT 0,"
    " x7 BIGINT NOT NULL DEFAULT 0, x8 BIGINT NOT NULL DEFAULT 0, x9 BIGINT NOT NULL DEFAULT 0,"
    " x10 BIGINT NOT NULL DEFAULT 0, x11 BIGINT NOT NULL DEFAULT 0, x12 BIGINT NOT NULL DEFAULT 0,"
    " staty BIGINT NOT NULL DEFAULT 0, statz TEXT NOT NULL DEFAULT '#')"),
    ("CREATE TABLE tour_players (gid INTEGER NOT NULL, nick_key TEXT NOT NULL, nick TEXT NOT NULL,"
    " country TEXT NOT NULL, city TEXT NOT NULL, sex TEXT NOT NULL, score BIGINT NOT NULL DEFAULT 0,"
    " kon BIGINT NOT NULL DEFAULT 0, rating BIGINT NOT NULL DEFAULT 0, PRIMARY KEY (gid, nick_key))"),
    ("CREATE TABLE table_places (gid INTEGER NOT NULL, num INTEGER NOT NULL, place INTEGER NOT NULL,"
    " nick_key TEXT NOT NULL, nick TEXT NOT NULL, score BIGINT NOT NULL, kon BIGINT NOT NULL,"
    " rating BIGINT NOT NULL, country TEXT NOT NULL, city TEXT NOT NULL, sex TEXT NOT NULL,"
    " ip TEXT NOT NULL, PRIMARY KEY (gid, num, place))"),
    ("CREATE TABLE qel_offers (id {ID}, recipient_key TEXT NOT NULL, amount BIGINT NOT NULL,"
    " salt TEXT NOT NULL, digest TEXT NOT NULL, created BIGINT NOT NULL)"),
    ("CREATE TABLE service_settings (name TEXT PRIMARY KEY, value TEXT NOT NULL)"),
    ("INSERT INTO service_settings (name, value) VALUES ('news_number', '1')"),
    ("INSERT INTO service_settings (name, value) VALUES ('server_message', 'Welcome_to_the_tournament!')"),
};

}  // namespace

// Cached queries and the failed query are dropped first, and the connection handle is cleared,
// before removeDatabase. Otherwise the named connection would still be in use when removed. An
// empty FName means Open never ran, so there is nothing to remove.
TServiceDb::~TServiceDb() {
  FPrepared.clear();
  FFailed = QSqlQuery();
  if (FName.isEmpty()) return;
  FDb.close();
  FDb = QSqlDatabase();
  QSqlDatabase::removeDatabase(FName);
}

bool TServiceDb::Open(const QString& url, const QString& dataDir, QString& error) {
  // The counter gives each instance its own Qt connection name, so several databases can be open
  // at once. It is atomic so that instances opened from different threads still get distinct
  // names.
  static std::atomic<int> counter{0};
  FName = QString("dorvessa4-service-%1").arg(counter++);
  const QUrl u(url);
  if (url.isEmpty() || u.scheme() == "sqlite") {
    QString file = url.isEmpty() ? QDir(dataDir).filePath("service.db") : u.path();
    if (file.isEmpty()) {
      error = "the SQLite URL names no file";
      return false;
    }
    FDb = QSqlDatabase::addDatabase("QSQLITE", FName);
    FDb.setDatabaseName(file);
    if (!FDb.open()) {
      error = "cannot open SQLite database " + file + ": " + FDb.lastError().text();
      return false;
    }
    // The file must be a writable database, not merely a path SQLite accepts lazily.
    if (!Run("PRAGMA journal_mode=WAL").isActive() || !Run("PRAGMA synchronous=NORMAL").isActive() ||
        !Run("PRAGMA busy_timeout=5000").isActive()) {
      error = "cannot use SQLite database " + file + ": " + FDb.lastError().text();
      return false;
    }
  } else if (u.scheme() == "postgres" || u.scheme() == "postgresql") {
    // The flag is set before the driver check, so it reports the URL's kind even when opening
    // fails.
    FPostgres = true;
    if (!QSqlDatabase::isDriverAvailable("QPSQL")) {
      error = "the PostgreSQL driver of Qt (QPSQL) is not installed";
      return false;
    }
    FDb = QSqlDatabase::addDatabase("QPSQL", FName);
    QString host = u.host();
    const QUrlQuery query(u);
    // A "host" query item overrides the host part of the URL. A "port" item likewise overrides the
    // URL's port.
    if (query.hasQueryItem("host")) host = query.queryItemValue("host", QUrl::FullyDecoded);
    FDb.setHostName(host);
    if (u.port() > 0) FDb.setPort(u.port());
    if (query.hasQueryItem("port")) FDb.setPort(query.queryItemValue("port").toInt());
    FDb.setUserName(u.userName(QUrl::FullyDecoded));
    FDb.setPassword(u.password(QUrl::FullyDecoded));
    // The path "/name" becomes the database name "name".
    FDb.setDatabaseName(u.path().mid(1));
    if (!FDb.open()) {
      // The password is left out of the message.
      error = "cannot open PostgreSQL database " + u.toDisplayString(QUrl::RemovePassword) + ": " +
              FDb.lastError().text();
      return false;
    }
  } else {
    error = "unknown database URL (sqlite:///FILE or postgresql://USER@HOST:PORT/NAME): " + url;
    return false;
  }
  return Migrate(error);
}

// The cache key is the exact SQL text, so two spellings of one statement are prepared separately.
// A statement that fails to prepare is not cached: its inactive query is kept in FFailed, returned
// with its error, and replaced by the next failure.
QSqlQuery& TServiceDb::Run(const QString& sql, const QVariantList& values) {
  // Each statement is prepared once per connection (on PostgreSQL a prepare is a round trip
  // of its own) and run again with new values.
  auto it = FPrepared.find(sql);
  if (it == FPrepared.end()) {
    QSqlQuery q(FDb);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
      FFailed = std::move(q);
      return FFailed;
    }
    it = FPrepared.emplace(sql, std::move(q)).first;
  }
  QSqlQuery& q = it->second;
  // Ends the previous result of this same statement before binding. A reference a caller still
  // holds from an earlier Run of this text loses its rows here.
  q.finish();
  // Values bind by position in list order.
  for (qsizetype i = 0; i < values.size(); ++i) q.bindValue(static_cast<int>(i), values[i]);
  // When execution fails because the connection is gone, all cached queries are dropped, since
  // they belong to it. Later calls prepare afresh.
  if (!q.exec() && !FDb.isOpen()) FPrepared.clear();
  return q;
}

void TServiceDb::FinishAll() {
  for (auto& [sql, query] : FPrepared) query.finish();
}

// A statement that fails, returns no row or returns NULL gives `fallback`. MAX on an empty
// schema_version gives 0 that way. The result is finished at once, so the read is not left open.
qint64 TServiceDb::Scalar(const QString& sql, const QVariantList& values, qint64 fallback) {
  QSqlQuery& q = Run(sql, values);
  qint64 value = fallback;
  if (q.isActive() && q.next() && !q.value(0).isNull()) value = q.value(0).toLongLong();
  q.finish();
  return value;
}

int TServiceDb::SchemaVersion() {
  return static_cast<int>(Scalar("SELECT MAX(version) FROM schema_version", {}, 0));
}

bool TServiceDb::Migrate(QString& error) {
  // Schema statements cannot be prepared on PostgreSQL; they carry no values.
  QSqlQuery create(FDb);
  // The version table is created first, so SchemaVersion can be read even on an empty database.
  if (!create.exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)")) {
    error = "cannot create the schema: " + create.lastError().text();
    return false;
  }
  const int version = SchemaVersion();
  if (version > CurrentVersion) {
    error = QString("the database has schema version %1, newer than this service's %2")
                .arg(version)
                .arg(CurrentVersion);
    return false;
  }
  // Version 1 is the only version so far, so an existing schema at 1 needs nothing more.
  if (version >= 1) return true;
  // {ID} becomes the auto-increment key syntax of the backend in use.
  const QString id = FPostgres ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT";
  // All statements and the version row run in one transaction. A failure rolls back the whole
  // schema, and the next Open starts from version 0 again.
  Begin();
  for (const char* statement : SchemaV1) {
    QString sql = QString::fromLatin1(statement);
    sql.replace("{ID}", id);
    QSqlQuery q(FDb);
    if (!q.exec(sql)) {
      error = "cannot create the schema: " + q.lastError().text();
      Rollback();
      return false;
    }
  }
  Run("INSERT INTO schema_version (version) VALUES (1)");
  if (!Commit()) {
    error = "cannot create the schema: " + FDb.lastError().text();
    return false;
  }
  return true;
}

}  // namespace dorvessa::service

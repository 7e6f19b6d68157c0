#pragma once
// The service's database: SQLite (one file in the data folder, WAL) or PostgreSQL, opened from
// a URL, with the schema created and migrated by the service itself (table schema_version).
// Every statement goes through Run(), which prepares it and binds the values positionally:
// no value is ever spliced into SQL text.

#include <map>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace dorvessa::service {

class TServiceDb {
public:
  TServiceDb() = default;
  ~TServiceDb();
  TServiceDb(const TServiceDb&) = delete;
  TServiceDb& operator=(const TServiceDb&) = delete;

  // Opens `url` (empty: SQLite file service.db in dataDir) and migrates the schema. False with
  // `error` set when the database cannot be opened or migrated.
  bool Open(const QString& url, const QString& dataDir, QString& error);
  bool IsPostgres() const { return FPostgres; }
  int SchemaVersion();

  // Prepares (once per statement text), binds and runs one statement; the query is inactive
  // on failure. The returned query is the statement's own and is run again by the next Run of
  // the same text, so read it before that.
  QSqlQuery& Run(const QString& sql, const QVariantList& values = {});
  // One integer from the first row of a query, or `fallback`.
  qint64 Scalar(const QString& sql, const QVariantList& values = {}, qint64 fallback = 0);

  bool Begin() {
    FinishAll();
    return FDb.transaction();
  }
  bool Commit() {
    FinishAll();
    return FDb.commit();
  }
  // Ends every statement's result, so that no read stays open between requests (an open
  // read would hold SQLite's WAL back from its checkpoint).
  void FinishAll();
  void Rollback() { FDb.rollback(); }

  static constexpr int CurrentVersion = 1;

private:
  bool Migrate(QString& error);

  QSqlDatabase FDb;
  QString FName;
  std::map<QString, QSqlQuery> FPrepared;  // node-based: a returned query never moves
  QSqlQuery FFailed;  // what Run returns when a statement cannot be prepared
  bool FPostgres = false;
};

}  // namespace dorvessa::service

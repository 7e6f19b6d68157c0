#pragma once
// The service's database: SQLite (one file in the data folder, WAL) or PostgreSQL, opened from
// a URL, with the schema created and migrated by the service itself (table schema_version).
// Every statement goes through Run(), which prepares it and binds the values positionally:
// no value is ever spliced into SQL text.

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

  // Prepares, binds and runs one statement; the query is inactive on failure.
  QSqlQuery Run(const QString& sql, const QVariantList& values = {});
  // One integer from the first row of a query, or `fallback`.
  qint64 Scalar(const QString& sql, const QVariantList& values = {}, qint64 fallback = 0);

  bool Begin() { return FDb.transaction(); }
  bool Commit() { return FDb.commit(); }
  void Rollback() { FDb.rollback(); }

  static constexpr int CurrentVersion = 1;

private:
  bool Migrate(QString& error);

  QSqlDatabase FDb;
  QString FName;
  bool FPostgres = false;
};

}  // namespace dorvessa::service

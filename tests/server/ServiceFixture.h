#pragma once
// A real dorvessa4-service process on 127.0.0.1 with a fresh data folder and database per
// test, and a small blocking HTTP client (libcurl) that talks to it as the game does.
// With DORVESSA_TEST_POSTGRES set ("SOCKETDIR:PORT", see run-postgres.sh) every test gets a
// fresh PostgreSQL database instead of SQLite.

#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

struct THttpAnswer {
  long Status = 0;  // 0: no answer at all
  QByteArray Body;
};

class TServiceProcess {
public:
  // Starts the service with `extra` options; false (with the output kept) when it exits.
  bool Start(const QStringList& extra = {});
  void Stop();
  ~TServiceProcess() { Stop(); }

  QString Url(const QString& path) const;
  THttpAnswer Post(const QString& path, const QByteArray& body,
                   const char* agent = "VodurIziRezav",
                   const std::vector<std::string>& headers = {}) const;
  THttpAnswer Get(const QString& path) const;
  QByteArray Log();  // what the service wrote on the standard error so far
  QString DataDir() const { return FDir.path() + "/data"; }

private:
  QTemporaryDir FDir;
  std::unique_ptr<QProcess> FProcess;
  QByteArray FLog;
  quint16 FPort = 0;
};

// A fresh database URL for one test: empty for SQLite, a new PostgreSQL database otherwise.
QString FreshDatabaseUrl();

class ServiceTest : public ::testing::Test {
protected:
  void SetUp() override;
  // The game's requests, as the client sends them (values percent-encoded).
  THttpAnswer Register(const QByteArray& nick, const QByteArray& pw,
                       const QByteArray& city = "Reno");
  THttpAnswer LogIn(const QByteArray& nick, const QByteArray& pw);
  THttpAnswer Account(const QByteArray& body) { return S.Post("/account", body); }
  long ClubCount();

  TServiceProcess S;
};

QByteArray Encode(const QByteArray& value);  // percent-encoding of one form value

/*
 * Provides the two kinds of TTableFigures the table server can use. One invents a holder for each
 * place and records nothing. The other works on the service's database through a TServiceDb: it
 * looks up a place's holder in table_places, folds a finished deal into tour_players, and deletes
 * one place or all of a table's places. Every query is bound to the one tournament game id, and
 * the holder read finishes all statements before and after itself. MakeDatabaseFigures gives
 * nothing, with the error filled in, when the database cannot be opened.
 */
#include "UTableFigures.h"

#include <QSqlError>
#include <QSqlQuery>

#include "UServiceDb.h"

namespace dorvessa {

namespace {

constexpr int TournamentGid = 68;

// Latin-1 maps each byte to one character and back, so the bytes of a nick or key survive the trip
// through QVariant unchanged.
QVariant Text(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
std::string Bytes(const QVariant& v) { return v.toString().toLatin1().toStdString(); }

class TNoFigures : public TTableFigures {
 public:
  // Place 3 of any table is held by "Place 3", the same text as nick and key, so the four keys at
  // one table always differ.
  std::optional<THolder> Holder(int, int place) override {
    const std::string name = "Place " + std::to_string(place);
    return THolder{name, name};
  }
  bool Record(int, const std::array<THolder, 4>&, const std::array<int, 4>&) override { return true; }
  void Free(int) override {}
  void FreePlace(int, int) override {}
};

class TDatabaseFigures : public TTableFigures {
 public:
  service::TServiceDb Db;

  std::optional<THolder> Holder(int table, int place) override {
    // No statement may stay open from before: an open read would keep an old snapshot of
    // the places (SQLite's WAL), blind to those the lobby took since.
    Db.FinishAll();
    QSqlQuery& q = Db.Run("SELECT nick, nick_key FROM table_places WHERE gid = ? AND num = ? AND place = ?",
                          {TournamentGid, table, place});
    std::optional<THolder> h;
    if (!q.isActive()) qWarning("the places cannot be read: %s", qPrintable(q.lastError().text()));
    // Only the first row is used; no row, or a query that failed (which is also logged), gives
    // nothing.
    if (q.isActive() && q.next()) h = THolder{Bytes(q.value(0)), Bytes(q.value(1))};
    Db.FinishAll();
    return h;
  }

  bool Record(int table, const std::array<THolder, 4>& players,
              const std::array<int, 4>& scores) override {
    if (!Db.Begin()) return false;
    bool ok = true;
    for (std::size_t i = 0; i < 4 && ok; ++i) {
      const QVariant key = Text(players[i].Key);
      // A player without a row yet gets one copied from accounts; the second count tells whether
      // that copy found an account, and only if it did not is a row made from the place's own nick
      // with 'X', 'X', 'M'.
      if (Db.Scalar("SELECT COUNT(*) FROM tour_players WHERE gid = ? AND nick_key = ?",
                    {TournamentGid, key}) == 0) {
        // The first tournament deal of the account: its row, from the account.
        ok = Db.Run("INSERT INTO tour_players (gid, nick_key, nick, country, city, sex)"
                    " SELECT ?, nick_key, nick, country1, city, sex FROM accounts WHERE nick_key = ?",
                    {TournamentGid, key})
                 .isActive();
        if (ok && Db.Scalar("SELECT COUNT(*) FROM tour_players WHERE gid = ? AND nick_key = ?",
                            {TournamentGid, key}) == 0) {
          // No account behind the place (it was removed): a row of the place's own name.
          ok = Db.Run("INSERT INTO tour_players (gid, nick_key, nick, country, city, sex)"
                      " VALUES (?, ?, ?, 'X', 'X', 'M')",
                      {TournamentGid, key, Text(players[i].Nick)})
                   .isActive();
        }
      }
      // SET expressions read the row's old values, hence score + ? and kon + 1 inside the rating.
      // Worked: score 50, kon 4 and a deal of 10 give score 60, kon 5 and rating (50 + 10) * 100 /
      // 5 = 1200.
      ok = ok && Db.Run("UPDATE tour_players SET score = score + ?, kon = kon + 1,"
                        " rating = ((score + ?) * 100) / (kon + 1) WHERE gid = ? AND nick_key = ?",
                        {scores[i], scores[i], TournamentGid, key})
                     .isActive();
    }
    // Freeing the table's places is part of the same transaction, so a failure anywhere rolls back
    // the freeing and every player's update together.
    ok = ok && Db.Run("DELETE FROM table_places WHERE gid = ? AND num = ?", {TournamentGid, table}).isActive();
    if (!ok) {
      Db.Rollback();
      return false;
    }
    return Db.Commit();
  }

  void Free(int table) override {
    Db.Run("DELETE FROM table_places WHERE gid = ? AND num = ?", {TournamentGid, table});
    Db.FinishAll();
  }

  void FreePlace(int table, int place) override {
    Db.Run("DELETE FROM table_places WHERE gid = ? AND num = ? AND place = ?", {TournamentGid, table, place});
    Db.FinishAll();
  }
};

}  // namespace

std::unique_ptr<TTableFigures> MakeNoFigures() { return std::make_unique<TNoFigures>(); }

std::unique_ptr<TTableFigures> MakeDatabaseFigures(const QString& url, const QString& dataDir,
                                                   QString& error) {
  auto figures = std::make_unique<TDatabaseFigures>();
  if (!figures->Db.Open(url, dataDir, error)) return nullptr;
  return figures;
}

}  // namespace dorvessa

// The records address: the world record tables 68, 168 and 368 and the chat (table 100).
// Places are ranks by score (higher first, earlier first among equals); the chat lists the
// newest message first and numbers messages itself, so two players posting at once never
// share a number. Table 368 takes only completed cycles the service has seen settled, and its
// best places earn the prize that the player's next QelsSave may claim.
#include <QSqlQuery>

#include "UServiceDb.h"
#include "UServiceHandlers.h"
#include "UServiceLimits.h"

namespace dorvessa::service {

namespace {

constexpr int DesktopGid = GameId, MobileGid = GameId + 100, AccountGid = GameId + 300;
// A cycle is 20 deals; a deal gives the player between -5 and 15.
constexpr qint64 LowestCycle = -100, HighestCycle = 300;

std::optional<int> TableGid(const QByteArray& v) {
  const auto gid = ParseInt(v);
  if (!gid || (*gid != DesktopGid && *gid != MobileGid && *gid != AccountGid && *gid != ChatGid))
    return std::nullopt;
  return static_cast<int>(*gid);
}

QList<QByteArray> Row(qint64 place, const QSqlQuery& q) {
  // Field 2 is not read by the game; it carries the table's id.
  return {Word(place),
          Word(q.value(0).toLongLong()),
          Word(q.value(1).toLongLong()),
          Word(Bytes(q.value(2))),
          Word(Bytes(q.value(3))),
          Word(Bytes(q.value(4))),
          Word(Bytes(q.value(5))),
          Word(Bytes(q.value(6))),
          Word(Bytes(q.value(7))),
          Word(Bytes(q.value(8)))};
}

qint64 PlaceOf(TRequestContext& c, int gid, qint64 id, qint64 score) {
  return 1 + c.Db.Scalar("SELECT COUNT(*) FROM records WHERE gid = ? AND (score > ? OR (score = ? AND id < ?))",
                         {gid, score, score, id});
}

TReply TableRead(TRequestContext& c, int gid) {
  const char* order = gid == ChatGid ? "score DESC, id DESC" : "score DESC, id";
  QSqlQuery& q = c.Db.Run(QString("SELECT gid, score, nick, country, city, r07, r08, r09, r10 FROM records"
                                 " WHERE gid = ? ORDER BY %1 LIMIT 10")
                             .arg(order),
                         {gid});
  QList<QList<QByteArray>> rows;
  while (q.next()) {
    rows.append(Row(rows.size() + 1, q));
  }
  return List(rows);
}

TReply ReadAround(TRequestContext& c, int gid, const TForm& f) {
  if (!IsToken(f.Value("nick"), 15) || !IsToken(f.Value("city"), 15)) return Refuse(TRefusal::BadValue);
  QSqlQuery& q = c.Db.Run(
      "SELECT gid, score, nick, country, city, r07, r08, r09, r10, id FROM records"
      " WHERE gid = ? AND nick = ? AND city = ? ORDER BY score DESC, id LIMIT 5",
      {gid, Text(f.Value("nick")), Text(f.Value("city"))});
  QList<QList<QByteArray>> rows;
  QList<std::pair<qint64, qint64>> keys;
  while (q.next()) {
    keys.append({q.value(9).toLongLong(), q.value(1).toLongLong()});
    rows.append(Row(0, q));
  }
  q.finish();
  for (qsizetype i = 0; i < rows.size(); ++i)
    rows[i][0] = Word(PlaceOf(c, gid, keys[i].first, keys[i].second));
  return List(rows);
}

TReply Post(TRequestContext& c, int gid, const TForm& f) {
  QByteArray r10 = f.Value("R10");
  if (r10.endsWith('*')) r10.chop(1);
  const auto score = ParseInt(f.Value("score"));
  const QByteArray nick = f.Value("nick"), city = f.Value("city"), country = f.Value("country");
  if (!score || !IsToken(nick, 15) || !IsCity(city) || !IsToken(country, 20) ||
      !IsToken(f.Value("R7"), 1) || !IsToken(f.Value("R8"), 12) || !IsToken(f.Value("R9"), 60))
    return Refuse(TRefusal::BadValue);
  if (!IsToken(r10, gid == ChatGid ? 80 : 30)) return Refuse(TRefusal::BadValue);
  if (gid != ChatGid && (*score < LowestCycle || *score > HighestCycle)) return Refuse(TRefusal::Implausible);
  if (!c.Limits.Allow(TLimitKind::Post, c.Address)) return Refuse(TRefusal::RateLimited);

  c.Db.Begin();
  qint64 stored = *score;
  if (gid == ChatGid) {
    stored = 1 + c.Db.Scalar("SELECT MAX(score) FROM records WHERE gid = ?", {ChatGid}, 0);
  } else if (gid == AccountGid) {
    // Only a cycle the service itself saw completed, once.
    QSqlQuery& claim = c.Db.Run(
        "UPDATE game_records SET posted_cycle = NULL WHERE nick_key = ? AND prefix = 'crddorv4'"
        " AND posted_cycle = ?",
        {Text(NickKey(nick)), *score});
    if (claim.numRowsAffected() != 1) {
      c.Db.Rollback();
      return Refuse(TRefusal::Implausible);
    }
  }
  QSqlQuery& insert = c.Db.Run(
      "INSERT INTO records (gid, score, nick, country, city, r07, r08, r09, r10, created)"
      " VALUES (?,?,?,?,?,?,?,?,?,?)",
      {gid, stored, Text(nick), Text(country), Text(city), Text(f.Value("R7")), Text(f.Value("R8")),
       Text(f.Value("R9")), Text(r10), NowSeconds()});
  if (!insert.isActive()) {
    c.Db.Rollback();
    return Refuse(TRefusal::ServerError);
  }
  const qint64 id = insert.lastInsertId().isValid()
                        ? insert.lastInsertId().toLongLong()
                        : c.Db.Scalar("SELECT MAX(id) FROM records WHERE gid = ?", {gid});
  qint64 answer = stored;
  if (gid != ChatGid) answer = PlaceOf(c, gid, id, stored);
  if (gid == AccountGid) {
    const qint64 prize = answer == 1 ? 25 : answer <= 10 ? 10 : 0;
    c.Db.Run("UPDATE game_records SET prize = prize + ? WHERE nick_key = ? AND prefix = 'crddorv4'",
             {prize, Text(NickKey(nick))});
  }
  if (!c.Db.Commit()) return Refuse(TRefusal::ServerError);
  return Number(answer);
}

}  // namespace

TReply HandleRecords(TRequestContext& c, const TForm& f, QByteArray& name) {
  if (f.HasExactly({"rgid"})) {
    name = "RecordCountRead";
    const auto gid = TableGid(f.Value("rgid"));
    if (!gid) return Refuse(TRefusal::BadValue);
    return Number(c.Db.Scalar("SELECT COUNT(*) FROM records WHERE gid = ?", {*gid}));
  }
  const auto gid = TableGid(f.Value("gid"));
  if (f.HasExactly({"gid"})) {
    name = "RecordTableRead";
    return gid ? TableRead(c, *gid) : Refuse(TRefusal::BadValue);
  }
  if (f.HasExactly({"gid", "nick", "city"})) {
    name = "RecordTableReadAround";
    return gid ? ReadAround(c, *gid, f) : Refuse(TRefusal::BadValue);
  }
  if (f.HasExactly({"gid", "nick", "city", "country", "score", "R7", "R8", "R9", "R10"})) {
    name = "RecordPost";
    return gid ? Post(c, *gid, f) : Refuse(TRefusal::BadValue);
  }
  name = "unknown";
  return Refuse(TRefusal::UnknownRequest);
}

}  // namespace dorvessa::service

// Game records per prefix: reading, the two saves of a rated game, the rating place and the
// rating top ten. A rated game is played on the player's machine, so the service cannot
// verify it; it checks that every save is one of the two steps a rated game makes and that
// the result lies within what four deals can give:
// - the announcement adds exactly four deals to Kon with the deposit result -20;
// - the settlement keeps Kon, returns the deposit and adds one game result g with
//   -20 <= g <= 60 (a deal gives the player 4p - T with p <= T <= 5 points), once per
//   announcement; the cycle moves on by four deals (KonL 0, 4, 8, 12, 16, then a completed
//   cycle with Sessions + 1), the cycle score grows by exactly g and Best follows it.
// The service stores the rating it computes itself, not the client's rounding of it.
#include <algorithm>
#include <cmath>

#include <QSqlQuery>

#include "UServiceDb.h"
#include "UServiceHandlers.h"

namespace dorvessa::service {

namespace {

constexpr qint64 SessionLength = 4;
constexpr qint64 CycleLength = 20;
constexpr double Deposit = 20;
constexpr qint64 LowestGame = -20;
constexpr qint64 HighestGame = 60;

bool IsPrefix(const QByteArray& p) {
  if (p.isEmpty() || p.size() > 16) return false;
  for (char c : p)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// The prefix of the single field name `name` that ends with `suffix`, or empty.
QByteArray PrefixOf(const QByteArray& name, const char* suffix) {
  if (!name.endsWith(suffix)) return {};
  const QByteArray p = name.left(name.size() - qsizetype(qstrlen(suffix)));
  return IsPrefix(p) ? p : QByteArray();
}

struct TGameRecord {
  qint64 Kon = 0, Best = 0, Sessions = 0, KonL = 0, Score = 0, R1 = 0;
  double Rating = 0;
  QByteArray R2 = "#";
  bool Open = false;
  bool Exists = false;
};

TGameRecord Load(TRequestContext& c, const QByteArray& key, const QByteArray& prefix) {
  TGameRecord r;
  QSqlQuery& q = c.Db.Run(
      "SELECT kon, best, rating, sessions, konl, score, r1, r2, open_game FROM game_records"
      " WHERE nick_key = ? AND prefix = ?",
      {Text(key), Text(prefix)});
  if (!q.next()) return r;
  r.Exists = true;
  r.Kon = q.value(0).toLongLong();
  r.Best = q.value(1).toLongLong();
  r.Rating = q.value(2).toDouble();
  r.Sessions = q.value(3).toLongLong();
  r.KonL = q.value(4).toLongLong();
  r.Score = q.value(5).toLongLong();
  r.R1 = q.value(6).toLongLong();
  r.R2 = Bytes(q.value(7));
  r.Open = q.value(8).toInt() != 0;
  return r;
}

double SumOfResults(qint64 kon, double rating) {
  const double k = static_cast<double>(kon);
  return k * (rating - k / 20.0);
}

double RatingOf(double sum, qint64 kon) {
  if (kon <= 0) return 0;
  const double k = static_cast<double>(kon);
  return sum / k + k / 20.0;
}

TReply Read(TRequestContext& c, const TForm& f, const QByteArray& prefix) {
  if (auto why = CheckPassword(c, f.Value("nick"), f.Value("pw"))) return Refuse(*why);
  const TGameRecord r = Load(c, NickKey(f.Value("nick")), prefix);
  return Record({Word(r.Kon), Word(r.Best), RealWord(r.Rating), Word(r.Sessions), Word(r.KonL),
                 Word(r.Score), Word(r.R1), Word(r.R2)},
                ' ', "ok");
}

TReply Save(TRequestContext& c, const TForm& f, const QByteArray& p) {
  const auto kon = ParseInt(f.Value(p + "kon")), best = ParseInt(f.Value(p + "best")),
             ses = ParseInt(f.Value(p + "ses")), konl = ParseInt(f.Value(p + "konl")),
             score = ParseInt(f.Value(p + "score")), r1 = ParseInt(f.Value(p + "R1"));
  const auto rating = ParseReal(f.Value(p + "rating"));
  const QByteArray r2 = f.Value(p + "R2");
  if (!kon || !best || !ses || !konl || !score || !r1 || !rating || !IsToken(r2, 12) ||
      f.Value(p + "R2").isEmpty())
    return Refuse(TRefusal::BadValue);
  if (auto why = CheckPassword(c, f.Value("nick"), f.Value("pw"))) return Refuse(*why);
  const QByteArray key = NickKey(f.Value("nick"));
  const TGameRecord old = Load(c, key, p);
  if (*r1 != old.R1 || r2 != old.R2) return Refuse(TRefusal::Implausible);
  const double sum = SumOfResults(old.Kon, old.Rating);
  const double tolerance = 0.001 + 2e-6 * static_cast<double>(old.Kon);

  if (*kon == old.Kon + SessionLength) {
    // The announcement: four deals counted now with the deposit as their result.
    const double expected = RatingOf(sum - Deposit, *kon);
    if (std::fabs(*rating - expected) > tolerance || *ses != old.Sessions || *best != old.Best)
      return Refuse(TRefusal::Implausible);
    if (!old.Exists)
      c.Db.Run("INSERT INTO game_records (nick_key, prefix) VALUES (?, ?)", {Text(key), Text(p)});
    QSqlQuery& q = c.Db.Run(
        "UPDATE game_records SET kon = ?, rating = ?, open_game = 1"
        " WHERE nick_key = ? AND prefix = ? AND kon = ?",
        {*kon, expected, Text(key), Text(p), old.Kon});
    if (q.numRowsAffected() != 1) return Refuse(TRefusal::Implausible);
    return Marker("ok");
  }

  if (*kon != old.Kon || !old.Open || old.Kon <= 0) return Refuse(TRefusal::Implausible);
  // The settlement: the deposit comes back and the game's result g is added.
  const double gain = SumOfResults(old.Kon, *rating) - sum - Deposit;
  const qint64 g = std::llround(gain);
  if (std::fabs(gain - static_cast<double>(g)) > 0.45 ||
      g < LowestGame || g > HighestGame)
    return Refuse(TRefusal::Implausible);
  const qint64 shown = old.Score + g;
  qint64 newKonL = old.KonL + SessionLength, newScore = shown, newSessions = old.Sessions,
         newBest = old.Best;
  QVariant posted;
  if (newKonL >= CycleLength) {
    newKonL = 0;
    newScore = 0;
    newSessions += 1;
    newBest = std::max(old.Best, shown);
    posted = shown;
  }
  if (*konl != newKonL || *score != newScore || *ses != newSessions || *best != newBest)
    return Refuse(TRefusal::Implausible);
  const double newRating = RatingOf(sum + Deposit + static_cast<double>(g), old.Kon);
  QSqlQuery& q = c.Db.Run(
      "UPDATE game_records SET rating = ?, konl = ?, score = ?, sessions = ?, best = ?,"
      " open_game = 0, posted_cycle = COALESCE(?, posted_cycle)"
      " WHERE nick_key = ? AND prefix = ? AND kon = ? AND open_game = 1",
      {newRating, newKonL, newScore, newSessions, newBest, posted, Text(key), Text(p), old.Kon});
  if (q.numRowsAffected() != 1) return Refuse(TRefusal::Implausible);
  return Marker("ok");
}

}  // namespace

std::optional<TReply> HandleGameRecord(TRequestContext& c, const TForm& f, QByteArray& name) {
  const QList<QByteArray> names = f.Names();
  if (f.Count() == 3 && f.Has("nick") && f.Has("pw")) {
    for (const QByteArray& n : names) {
      const QByteArray p = PrefixOf(n, "best");
      if (!p.isEmpty()) {
        name = "GameRecordRead";
        return Read(c, f, p);
      }
    }
  }
  if (f.Count() == 10 && f.Has("nick") && f.Has("pw")) {
    for (const QByteArray& n : names) {
      const QByteArray p = PrefixOf(n, "kon");
      if (p.isEmpty() || n.endsWith("konl")) continue;
      if (f.HasExactly({"nick", "pw", p + "kon", p + "best", p + "rating", p + "ses", p + "konl",
                        p + "score", p + "R1", p + "R2"})) {
        name = "GameRecordSave";
        return Save(c, f, p);
      }
    }
  }
  if (f.Count() == 1) {
    const QByteArray n = names.first();
    if (const QByteArray p = PrefixOf(n, "rating"); !p.isEmpty()) {
      name = "RatingPlaceRead";
      const auto rating = ParseReal(f.Value(n));
      if (!rating) return Refuse(TRefusal::BadValue);
      return Number(1 + c.Db.Scalar("SELECT COUNT(*) FROM game_records"
                                    " WHERE prefix = ? AND kon > 0 AND rating > ?",
                                    {Text(p), *rating}));
    }
    if (const QByteArray p = PrefixOf(n, "kon"); !p.isEmpty()) {
      name = "RatingTopTenRead";
      QSqlQuery& q = c.Db.Run(
          "SELECT a.nick, a.city, a.country1, a.country2, a.sex, g.rating FROM game_records g"
          " JOIN accounts a ON a.nick_key = g.nick_key WHERE g.prefix = ? AND g.kon > 0"
          " ORDER BY g.rating DESC, a.nick_key LIMIT 10",
          {Text(p)});
      QList<QList<QByteArray>> rows;
      while (q.next()) {
        rows.append({Word(rows.size() + 1), Word(Bytes(q.value(0))), Word(Bytes(q.value(1))),
                     Word(Bytes(q.value(2))), Word(Bytes(q.value(3))), Word(Bytes(q.value(4))),
                     RealWord(q.value(5).toDouble())});
      }
      return List(rows);
    }
  }
  return std::nullopt;
}

}  // namespace dorvessa::service

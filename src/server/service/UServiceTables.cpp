// The tables address: the ten four-place tables of the tournament lobby, their places, the
// table server's state and message, and the tournament figures and rankings. The figures of a
// player (score, deals, rating) are the service's own, kept for the table server; a client's
// PlaceTake cannot set them.
#include <QHostAddress>
#include <QSqlQuery>

#include "UServiceDb.h"
#include "UServiceHandlers.h"
#include "UServiceOptions.h"
#include "UServicePasswords.h"

namespace dorvessa::service {

namespace {

// Tables are numbered 1..10 and places 1..4; these bound both the request checks and the 1-based
// arrays in TablesRead.
constexpr int Tables = 10, Places = 4;

// The parsed value is optional, so a missing or non-numeric gid compares unequal to GameId and is
// refused.
bool IsGid(const QByteArray& v) { return ParseInt(v) == GameId; }

QByteArray Setting(TRequestContext& c, const char* name, const QByteArray& fallback) {
  // Reads one named value; with no such row the fallback is returned, e.g. "Welcome" for the
  // server message.
  QSqlQuery& q = c.Db.Run("SELECT value FROM service_settings WHERE name = ?", {QString(name)});
  return q.next() ? Bytes(q.value(0)) : fallback;
}

// The eight fields of one place, "X" texts and zeros when it is free.
QList<QByteArray> PlaceFields(const QSqlQuery* q) {
  // A null query means a free place: nick "X", three zero figures, "X" for country and city, "M"
  // for sex, "X" for ip. The column order must match the first eight columns of the SELECTs in
  // TablesRead and ClientRead; TablesRead's num and place at indexes 8 and 9 are not read here.
  if (!q) return {"X", "0", "0", "0", "X", "X", "M", "X"};
  return {Word(Bytes(q->value(0))), Word(q->value(1).toLongLong()), Word(q->value(2).toLongLong()),
          Word(q->value(3).toLongLong()), Word(Bytes(q->value(4))), Word(Bytes(q->value(5))),
          Word(Bytes(q->value(6))), Word(Bytes(q->value(7)))};
}

TReply TablesRead(TRequestContext& c) {
  // Sized one over so tables 1..10 and places 1..4 index directly; index 0 stays unused, and an
  // empty list marks a free place.
  QList<QByteArray> places[Tables + 1][Places + 1];
  QSqlQuery& q = c.Db.Run(
      "SELECT nick, score, kon, rating, country, city, sex, ip, num, place FROM table_places"
      " WHERE gid = ?",
      {GameId});
  while (q.next()) {
    const int num = q.value(8).toInt(), place = q.value(9).toInt();
    // Rows whose table or place lies outside the ranges are skipped rather than written outside
    // the array.
    if (num >= 1 && num <= Tables && place >= 1 && place <= Places) places[num][place] = PlaceFields(&q);
  }
  // Without a configured table server host, every table is given 0.0.0.0.
  const QByteArray ip = c.Options.TableServerHost.isEmpty() ? QByteArray("0.0.0.0")
                                                             : c.Options.TableServerHost.toLatin1();
  QList<QList<QByteArray>> rows;
  // The game fills its tables from the last: the first record is table 10.
  for (int num = Tables; num >= 1; --num) {
    // Table t is served on port base + t, the base being table 1's port - 1.
    const qint64 port = c.Options.TableServerPort == 0 ? 0 : c.Options.TableServerPort - 1 + num;
    // Fourth field is "Y" when place 1 of the table is free and "N" otherwise; each row ends up
    // with 6 + 4 x 8 = 38 fields.
    QList<QByteArray> row{Word(num), Word(ip), Word(port), places[num][1].isEmpty() ? "Y" : "N",
                          "0", "X"};
    for (int place = 1; place <= Places; ++place)
      row += places[num][place].isEmpty() ? PlaceFields(nullptr) : places[num][place];
    rows.append(row);
  }
  return List(rows);
}

bool IsIp(const QByteArray& v) {
  QHostAddress a;
  return v.size() <= 15 && a.setAddress(QString::fromLatin1(v)) &&
         a.protocol() == QAbstractSocket::IPv4Protocol;
}

// can 1 takes the place, 2 gives it up, 0 clears it; the reply is the marker "ok" or "is", or a
// refusal.
TReply PlaceTake(TRequestContext& c, const TForm& f, int place) {
  const auto num = ParseInt(f.Value("num")), can = ParseInt(f.Value("can"));
  const QByteArray p = QByteArray::number(place);
  if (!IsGid(f.Value("gid")) || !num || *num < 1 || *num > Tables || !can || *can < 0 || *can > 2)
    return Refuse(TRefusal::BadValue);
  const QByteArray pw = f.Value("pw");
  QSqlQuery& held = c.Db.Run("SELECT nick_key FROM table_places WHERE gid = ? AND num = ? AND place = ?",
                            {GameId, *num, place});
  const QByteArray occupant = held.next() ? Bytes(held.value(0)) : QByteArray();
  held.finish();
  if (*can == 1) {
    const QByteArray nick = f.Value("nick" + p);
    // Only the nick and ip fields of this place are read; the score, kon and rating fields that
    // HandleTables requires are never used.
    if (!IsNick(nick) || !IsIp(f.Value("ip" + p))) return Refuse(TRefusal::BadValue);
    // The password is checked before occupancy, so "is" is only told to the holder of a correct
    // password.
    if (auto why = CheckPassword(c, nick, pw)) return Refuse(*why);
    if (!occupant.isEmpty()) return Marker("is");
    const QByteArray key = NickKey(nick);
    // A nick may hold only one place among all tables of this game id.
    if (c.Db.Scalar("SELECT COUNT(*) FROM table_places WHERE gid = ? AND nick_key = ?", {GameId, Text(key)}) > 0)
      return Marker("is");
    // The nick, country, city and sex written into the place come from the account, not from the
    // form.
    QSqlQuery& a = c.Db.Run("SELECT nick, country1, city, sex FROM accounts WHERE nick_key = ?", {Text(key)});
    if (!a.next()) return Refuse(TRefusal::NoAccount);
    QSqlQuery& t = c.Db.Run("SELECT score, kon, rating FROM tour_players WHERE gid = ? AND nick_key = ?",
                           {GameId, Text(key)});
    // A player with no tournament row is seated with score, deals and rating of 0.
    const bool known = t.next();
    QSqlQuery& insert = c.Db.Run(
        "INSERT INTO table_places (gid, num, place, nick_key, nick, score, kon, rating, country,"
        " city, sex, ip) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)",
        {GameId, *num, place, Text(key), a.value(0), known ? t.value(0).toLongLong() : 0,
         known ? t.value(1).toLongLong() : 0, known ? t.value(2).toLongLong() : 0, a.value(1),
         a.value(2), a.value(3), Text(f.Value("ip" + p))});
    // Two players taking one place at once: the primary key keeps the first.
    return insert.isActive() ? Marker("ok") : Marker("is");
  }
  // Giving up (2) or clearing (0) a place: its occupant's password, or, for clearing, a free
  // place before it (a place after a free one is left over from a table that broke up).
  if (occupant.isEmpty()) return Marker("ok");
  bool allowed = false;
  QSqlQuery& owner = c.Db.Run("SELECT pw_hash FROM accounts WHERE nick_key = ?", {Text(occupant)});
  // Checks the given password against the stored hash of the occupant; a missing account or a
  // malformed password leaves allowed false.
  if (owner.next() && IsPassword(pw)) allowed = c.Passwords.Verify(occupant, pw, Bytes(owner.value(0)));
  owner.finish();
  if (!allowed && *can == 0) {
    const qint64 before = c.Db.Scalar(
        "SELECT COUNT(*) FROM table_places WHERE gid = ? AND num = ? AND place < ?", {GameId, *num, place});
    // Example: clearing place 3 with only place 1 taken gives before = 1 < 2, so it is allowed;
    // with places 1 and 2 taken, before = 2 and it is not. Place 1 can never be cleared this way,
    // since before < 0 never holds.
    allowed = before < place - 1;
  }
  if (!allowed) return Refuse(TRefusal::WrongPassword);
  // Removes only this one place; for can 2 only the password path reaches here.
  c.Db.Run("DELETE FROM table_places WHERE gid = ? AND num = ? AND place = ?", {GameId, *num, place});
  return Marker("ok");
}

TReply ClientRead(TRequestContext& c, const TForm& f, int place) {
  const auto num = ParseInt(f.Value("num"));
  if (!IsGid(f.Value("gid")) || !num || *num < 1 || *num > Tables) return Refuse(TRefusal::BadValue);
  QSqlQuery& q = c.Db.Run(
      "SELECT nick, score, kon, rating, country, city, sex, ip FROM table_places"
      " WHERE gid = ? AND num = ? AND place = ?",
      {GameId, *num, place});
  const bool taken = q.next();
  // Answers with the eight fields of the place, the free-place fields when nobody holds it.
  return Record(PlaceFields(taken ? &q : nullptr));
}

// Any kind other than 's' or 'r' maps to kon; only these three fixed column names are ever put
// into the SQL text in HandleTables.
const char* KeyColumn(char kind) { return kind == 's' ? "score" : kind == 'r' ? "rating" : "kon"; }

}  // namespace

// Dispatches on the exact set of field names; name is set to the request's log name before its
// values are checked, and to "unknown" when nothing matches.
TReply HandleTables(TRequestContext& c, const TForm& f, QByteArray& name) {
  // The game id as text, appended to request names such as "readrating" + g.
  const QByteArray g = QByteArray::number(GameId);
  if (f.HasExactly({"readtable410", "gid"})) {
    name = "TablesRead";
    if (!IsGid(f.Value("gid"))) return Refuse(TRefusal::BadValue);
    return TablesRead(c);
  }
  if (f.HasExactly({"serverinforead", "gid"})) {
    name = "ServerInfoRead";
    if (!IsGid(f.Value("gid"))) return Refuse(TRefusal::BadValue);
    const QByteArray state = c.Options.TableServerHost.isEmpty() ? "X" : "Y";
    return Record({state, Word(Setting(c, "server_message", "Welcome"))});
  }
  // Scans the field names for the place-specific request names; the first name that matches
  // decides the request.
  for (const QByteArray& n : f.Names()) {
    // "client" [3|4] "on" place
    if (n.startsWith("client") && n.size() >= 9) {
      // Example: "client3on2" leaves "3on2", then "on2", so place 2; "clienton4" leaves "on4", so
      // place 4. Any other shape moves on to the next name.
      QByteArray rest = n.mid(6);
      if (rest.startsWith('3') || rest.startsWith('4')) rest = rest.mid(1);
      if (rest.size() != 3 || !rest.startsWith("on") || rest[2] < '1' || rest[2] > '4') continue;
      const int place = rest[2] - '0';
      const QByteArray p(1, rest[2]);
      name = "PlaceTake";
      // The fields must be exactly those of place p, so "client3on2" sent with the fields of place
      // 1 is refused as BadField.
      if (!f.HasExactly({n, "gid", "num", "can", "nick" + p, "score" + p, "kon" + p, "rating" + p,
                         "country" + p, "city" + p, "sex" + p, "ip" + p, "pw"}))
        return Refuse(TRefusal::BadField);
      return PlaceTake(c, f, place);
    }
    // "readclient1" to "readclient4": eleven characters with the place digit last.
    if (n.size() == 11 && n.startsWith("readclient") && n[10] >= '1' && n[10] <= '4') {
      name = "ClientRead";
      if (!f.HasExactly({n, "gid", "num"})) return Refuse(TRefusal::BadField);
      return ClientRead(c, f, n[10] - '0');
    }
  }
  if (f.HasExactly({"readrating" + g, "nick"})) {
    name = "ClientRatingRead";
    if (!IsNick(f.Value("nick"))) return Refuse(TRefusal::BadValue);
    QSqlQuery& q = c.Db.Run("SELECT score, kon, rating FROM tour_players WHERE gid = ? AND nick_key = ?",
                           {GameId, Text(NickKey(f.Value("nick")))});
    // An unknown player is answered with three zeros rather than refused.
    if (!q.next()) return Record({"0", "0", "0"});
    return Record({Word(q.value(0).toLongLong()), Word(q.value(1).toLongLong()), Word(q.value(2).toLongLong())});
  }
  // 's' ranks by score, 'r' by rating, 'k' by kon.
  for (char kind : {'s', 'r', 'k'}) {
    if (f.HasExactly({"top10" + QByteArray(1, kind) + g, "nick"})) {
      name = "TourTopTenRead";
      // Ties are ordered by nick_key so the list is stable; each row's rank is its position,
      // 1..10.
      QSqlQuery& q = c.Db.Run(QString("SELECT nick, city, country, sex, %1 FROM tour_players WHERE gid = ?"
                                     " ORDER BY %1 DESC, nick_key LIMIT 10")
                                 .arg(KeyColumn(kind)),
                             {GameId});
      QList<QList<QByteArray>> rows;
      while (q.next())
        rows.append({Word(rows.size() + 1), Word(Bytes(q.value(0))), Word(Bytes(q.value(1))),
                     Word(Bytes(q.value(2))), Word(Bytes(q.value(3))), Word(q.value(4).toLongLong())});
      return List(rows);
    }
    // The value field is the column's name with a 1 appended: score1, rating1 or kon1.
    const QByteArray valueName = kind == 's' ? "score1" : kind == 'r' ? "rating1" : "kon1";
    if (f.HasExactly({"place" + QByteArray(1, kind) + g, valueName})) {
      name = "TourPlaceRead";
      const auto value = ParseInt(f.Value(valueName));
      if (!value) return Refuse(TRefusal::BadValue);
      // The rank is 1 plus the number of players strictly above the value, so equal values share a
      // rank. Example: values 50, 40, 40 and a query of 40 give 1 + 1 = 2.
      return Number(1 + c.Db.Scalar(QString("SELECT COUNT(*) FROM tour_players WHERE gid = ? AND %1 > ?")
                                        .arg(KeyColumn(kind)),
                                    {GameId, *value}));
    }
  }
  name = "unknown";
  return Refuse(TRefusal::UnknownRequest);
}

}  // namespace dorvessa::service

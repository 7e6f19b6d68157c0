// The statistics address: the totals of one game id and the three reports that add to them.
// A report can only add what one start, one like or one finished game can give, so a client
// cannot move the totals by more than a real game would.
#include <QSqlQuery>

#include "UServiceDb.h"
#include "UServiceHandlers.h"
#include "UServiceLimits.h"

namespace dorvessa::service {

namespace {

// The most one game report can add to each of the twelve counters: deals of a local game,
// a completed cycle, a won or lost game score (20 deals of at most 15 or 5), the network
// session of the host, one online game; the last six are unused.
constexpr qint64 ReportLimits[12] = {20, 1, 300, 100, 4, 1, 0, 0, 0, 0, 0, 0};

TReply Saved() {
  TReply r;
  r.Body = "$:ok#\n";
  r.Result = "ok";
  return r;
}

std::optional<int> StatGid(const QByteArray& v) {
  const auto gid = ParseInt(v);
  if (!gid || *gid < 1 || *gid > 999) return std::nullopt;
  return static_cast<int>(*gid);
}

void Ensure(TRequestContext& c, int gid) {
  if (c.Db.Scalar("SELECT COUNT(*) FROM stats WHERE gid = ?", {gid}) == 0)
    c.Db.Run("INSERT INTO stats (gid) VALUES (?)", {gid});
}

}  // namespace

TReply HandleStatistics(TRequestContext& c, const TForm& f, QByteArray& name) {
  const auto gid = StatGid(f.Value("gid"));
  if (f.HasExactly({"gid"})) {
    name = "StatsRead";
    if (!gid) return Refuse(TRefusal::BadValue);
    QSqlQuery& q = c.Db.Run(
        "SELECT stat1, stat2, stat3, stat4, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12,"
        " staty, statz FROM stats WHERE gid = ?",
        {*gid});
    QList<QByteArray> fields;
    if (q.next()) {
      for (int i = 0; i < 18; ++i)
        fields << (i == 3 || i == 17 ? Word(Bytes(q.value(i))) : Word(q.value(i).toLongLong()));
    } else {
      for (int i = 0; i < 18; ++i) fields << (i == 3 || i == 17 ? QByteArray("#") : QByteArray("0"));
    }
    return List({fields});
  }
  QList<QByteArray> list{"gid"};
  for (int i = 1; i <= 12; ++i) list << "R" + QByteArray::number(i);
  const bool counters = f.HasExactly({"gid", "stat1", "stat2"});
  const bool text = f.HasExactly({"gid", "stat3", "stat4"});
  const bool report = f.HasExactly(list);
  if (!counters && !text && !report) {
    name = "unknown";
    return Refuse(TRefusal::UnknownRequest);
  }
  name = counters ? "StatCountersSave" : text ? "StatTextSave" : "StatListSave";
  if (!gid) return Refuse(TRefusal::BadValue);
  if (counters) {
    const auto s1 = ParseInt(f.Value("stat1")), s2 = ParseInt(f.Value("stat2"));
    if (!s1 || !s2 || *s1 < 0 || *s1 > 1 || *s2 < 0 || *s2 > 1) return Refuse(TRefusal::BadValue);
    if (!c.Limits.Allow(TLimitKind::Post, c.Address)) return Refuse(TRefusal::RateLimited);
    Ensure(c, *gid);
    c.Db.Run("UPDATE stats SET stat1 = stat1 + ?, stat2 = stat2 + ? WHERE gid = ?", {*s1, *s2, *gid});
    return Saved();
  }
  if (text) {
    const auto s3 = ParseInt(f.Value("stat3"));
    if (!s3 || *s3 != 1 || !IsToken(f.Value("stat4"), 12)) return Refuse(TRefusal::BadValue);
    if (!c.Limits.Allow(TLimitKind::Post, c.Address)) return Refuse(TRefusal::RateLimited);
    Ensure(c, *gid);
    c.Db.Run("UPDATE stats SET stat3 = stat3 + 1, stat4 = ? WHERE gid = ?", {Text(f.Value("stat4")), *gid});
    return Saved();
  }
  QVariantList values;
  for (int i = 0; i < 12; ++i) {
    const auto v = ParseInt(f.Value("R" + QByteArray::number(i + 1)));
    if (!v || *v < 0 || *v > ReportLimits[i]) return Refuse(TRefusal::BadValue);
    values << *v;
  }
  if (!c.Limits.Allow(TLimitKind::Post, c.Address)) return Refuse(TRefusal::RateLimited);
  Ensure(c, *gid);
  values << *gid;
  c.Db.Run("UPDATE stats SET x1 = x1 + ?, x2 = x2 + ?, x3 = x3 + ?, x4 = x4 + ?, x5 = x5 + ?,"
           " x6 = x6 + ?, x7 = x7 + ?, x8 = x8 + ?, x9 = x9 + ?, x10 = x10 + ?, x11 = x11 + ?,"
           " x12 = x12 + ? WHERE gid = ?",
           values);
  return Saved();
}

}  // namespace dorvessa::service

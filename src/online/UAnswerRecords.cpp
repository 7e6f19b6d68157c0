/*
 * Turns the service's answer texts into typed records through the splitting and conversion helpers
 * of UAnswers. A reader first picks the record text (the single record, or up to ten listed
 * records), then lets a TFieldReader fill each field by number. The reader checks Ok once after
 * all fields and discards everything if any number failed. Marker answers ("ok", "is", "no") are
 * tested outside the record text, so the record's own words never count. Readers differ in whether
 * a missing record is refused or accepted with defaults.
 */
#include "UAnswerRecords.h"

#include <string>

namespace dorvessa {

namespace {

// Reads fields into a record; the first field that does not convert marks it failed.
class TFieldReader {
 public:
  TFieldReader(std::string_view record, char separator) : FFields(record, separator) {}
  std::string Text(int n) const { return std::string(FFields.Field(n)); }
  // An empty field keeps the caller's fallback, so a record's initial Sex or ServerOn survives a
  // missing field.
  char First(int n, char fallback) const {
    const std::string_view f = FFields.Field(n);
    return f.empty() ? fallback : f[0];
  }
  // Only Int and Real can clear FOk; Text never fails. Reading continues after a failure, so a
  // caller checks Ok once, after the last field.
  int32_t Int(int n) {
    const auto value = ReadServiceInt(FFields.Field(n));
    if (!value) FOk = false;
    return value.value_or(0);
  }
  double Real(int n) {
    const auto value = ReadServiceReal(FFields.Field(n));
    if (!value) FOk = false;
    return value.value_or(0);
  }
  bool Ok() const { return FOk; }

 private:
  TFields FFields;
  bool FOk = true;
};

// A value-initialised answer: Ok is false and Value holds the record type's defaults.
template <class T>
TAnswer<T> Refused() {
  return {};
}

// Field 2 is skipped. GID comes from the caller rather than from the record.
TQelRecord RecordRow(TFieldReader& f, int gid) {
  TQelRecord r;
  r.GID = gid;
  r.Place = f.Int(1);
  r.Score = f.Int(3);
  r.Nick = f.Text(4);
  r.Country = f.Text(5);
  r.City = f.Text(6);
  r.R07 = f.Text(7);
  r.R08 = f.Text(8);
  r.R09 = f.Text(9);
  r.R10 = f.Text(10);
  return r;
}

}  // namespace

// "is" is tested after "ok", so an answer holding both gives 1.
int ReadRegisterAnswer(std::string_view answer) {
  int result = 2;
  if (HasMarkerOutsideRecord(answer, "ok")) result = 0;
  if (HasMarkerOutsideRecord(answer, "is")) result = 1;
  return result;
}

TAnswer<TQelUser> ReadLogInAnswer(std::string_view answer) {
  if (HasMarkerOutsideRecord(answer, "no")) return Refused<TQelUser>();
  // Without a record the log-in still counts as accepted, with the TQelUser defaults.
  TAnswer<TQelUser> out{true, {}};
  const auto record = SingleRecordText(answer);
  if (!record) return out;
  TFieldReader f(*record, ' ');
  TQelUser& u = out.Value;
  u.City = f.Text(1);
  u.Country1 = f.Text(2);
  u.Country2 = f.Text(3);
  u.Sex = f.First(4, u.Sex);
  u.EMail = f.Text(5);
  u.DateR = f.Text(6);
  u.R01 = f.Text(7);
  u.R02 = f.Text(8);
  u.R03 = f.Text(9);
  u.R04 = f.Int(10);
  u.R05 = f.Int(11);
  u.R06 = f.Int(12);
  // Only fields 10 to 12 are numeric, so only they can refuse an otherwise accepted log-in.
  if (!f.Ok()) return Refused<TQelUser>();
  return out;
}

TAnswer<TInfo14> ReadInfoAnswer(std::string_view answer) {
  if (HasMarkerOutsideRecord(answer, "no")) return Refused<TInfo14>();
  const auto record = SingleRecordText(answer);
  // Unlike log-in, a missing record refuses here. Every field that follows is text, so nothing
  // later can fail.
  if (!record) return Refused<TInfo14>();
  TFieldReader f(*record, '~');
  TAnswer<TInfo14> out{true, {}};
  TInfo14& i = out.Value;
  i.Name1 = f.Text(1);
  i.Name2 = f.Text(2);
  i.About = f.Text(3);
  i.Telephone = f.Text(4);
  i.EMailO = f.Text(5);
  i.WebSite = f.Text(6);
  i.Skype = f.Text(7);
  i.OK = f.Text(8);
  i.VK = f.Text(9);
  i.Telegram = f.Text(10);
  i.FaceBook = f.Text(11);
  i.Twitter = f.Text(12);
  i.Instagramm = f.Text(13);
  i.YouTube = f.Text(14);
  return out;
}

bool ReadOkAnswer(std::string_view answer) {
  return HasMarkerOutsideRecord(answer, "ok");
}

TAnswer<int32_t> ReadQelsAnswer(std::string_view answer) {
  if (HasMarkerOutsideRecord(answer, "no")) return Refused<int32_t>();
  const auto record = SingleRecordText(answer);
  if (!record) return Refused<int32_t>();
  const auto value = ReadServiceInt(*record);
  if (!value) return Refused<int32_t>();
  return {true, *value};
}

TAnswer<int32_t> ReadNumber(std::string_view answer) {
  const auto value = ReadNumberAnswer(answer);
  // A refused answer carries -1 rather than 0, so a zero reading stays distinguishable.
  return value ? TAnswer<int32_t>{true, *value} : TAnswer<int32_t>{false, -1};
}

TAnswer<TQelGame> ReadGameRecordAnswer(std::string_view answer) {
  // No "no" marker is checked. An answer without a record is accepted with an empty game record.
  TAnswer<TQelGame> out{true, {}};
  const auto record = SingleRecordText(answer);
  if (!record) return out;
  TFieldReader f(*record, ' ');
  TQelGame& g = out.Value;
  g.Kon = f.Int(1);
  g.Best = f.Int(2);
  g.Rating = f.Real(3);
  g.Sessions = f.Int(4);
  g.KonL = f.Int(5);
  g.Score = f.Int(6);
  g.R1 = f.Int(7);
  g.R2 = f.Text(8);
  if (!f.Ok()) return Refused<TQelGame>();
  return out;
}

TAnswer<std::array<TQelTop10, 10>> ReadTopTenAnswer(std::string_view answer) {
  TAnswer<std::array<TQelTop10, 10>> out{true, {}};
  std::size_t slot = 0;
  // RecordListTexts stops at ten, which matches the array. Slots without a record keep their
  // defaults.
  for (const std::string_view text : RecordListTexts(answer)) {
    TFieldReader f(text, ' ');
    TQelTop10& t = out.Value[slot++];
    t.Nick = f.Text(2);
    t.City = f.Text(3);
    // Field 4 is read by none of these lines.
    t.Country = f.Text(5);  // the code, written over the short name of field 4
    t.Sex = f.First(6, t.Sex);
    t.Rating = f.Real(7);
    if (!f.Ok()) return Refused<std::array<TQelTop10, 10>>();
  }
  return out;
}

TAnswer<TRecordTable> ReadRecordTableAnswer(std::string_view answer, int gid) {
  TAnswer<TRecordTable> out{true, {}};
  // Every row gets the gid first, so rows past the last record still carry it.
  for (TQelRecord& r : out.Value) r.GID = gid;
  std::size_t slot = 0;
  for (const std::string_view text : RecordListTexts(answer)) {
    TFieldReader f(text, ' ');
    out.Value[slot++] = RecordRow(f, gid);
    if (!f.Ok()) return Refused<TRecordTable>();
  }
  return out;
}

TAnswer<TTableList> ReadTablesAnswer(std::string_view answer) {
  TAnswer<TTableList> out{true, {}};
  // Counting down from the size: the first record fills the last slot, the second record fills the
  // slot before it.
  std::size_t table = out.Value.size();
  for (const std::string_view text : RecordListTexts(answer)) {
    TFieldReader f(text, ' ');
    TQelTable_4& t = out.Value[--table];
    t.IP = f.Text(2);
    t.Port = f.Int(3);
    t.Free = f.Text(4);
    t.R1 = f.Int(5);
    t.R2 = f.Text(6);
    for (int p = 0; p < 4; ++p) {
      // Each place takes eight fields: place 0 reads fields 7..14, and place 3 reads fields
      // 31..38.
      const int base = 7 + 8 * p;
      TQelClient& c = t.Places[static_cast<std::size_t>(p)];
      c.Nick = f.Text(base);
      c.Score = f.Int(base + 1);
      c.Kon = f.Int(base + 2);
      c.Rating = f.Int(base + 3);
      c.Country = f.Text(base + 4);
      c.City = f.Text(base + 5);
      c.Sex = f.First(base + 6, c.Sex);
      c.IP = f.Text(base + 7);
    }
    if (!f.Ok()) return Refused<TTableList>();
  }
  return out;
}

int ReadPlaceTakeAnswer(std::string_view answer) {
  int result = 1;
  if (HasMarkerOutsideRecord(answer, "ok")) result = 0;
  // Tested after "ok", so "is" wins and gives 2.
  if (HasMarkerOutsideRecord(answer, "is")) result = 2;
  return result;
}

TAnswer<TQelClient> ReadClientAnswer(std::string_view answer) {
  const auto record = SingleRecordText(answer);
  if (!record) return Refused<TQelClient>();
  TFieldReader f(*record, ' ');
  TAnswer<TQelClient> out{true, {}};
  TQelClient& c = out.Value;
  c.Nick = f.Text(1);
  c.Score = f.Int(2);
  c.Kon = f.Int(3);
  c.Rating = f.Int(4);
  c.Country = f.Text(5);
  c.City = f.Text(6);
  c.Sex = f.First(7, c.Sex);
  c.IP = f.Text(8);
  if (!f.Ok()) return Refused<TQelClient>();
  return out;
}

TAnswer<TServerInfo> ReadServerInfoAnswer(std::string_view answer) {
  const auto record = SingleRecordText(answer);
  if (!record) return Refused<TServerInfo>();
  TFieldReader f(*record, ' ');
  TAnswer<TServerInfo> out{true, {}};
  out.Value.ServerOn = f.First(1, out.Value.ServerOn);
  out.Value.ServerInfoText = f.Text(2);
  // Each "_" of the message becomes a space; a real space would have ended field 2.
  for (char& c : out.Value.ServerInfoText)
    if (c == '_') c = ' ';
  return out;
}

TAnswer<TClientRating> ReadClientRatingAnswer(std::string_view answer) {
  const auto record = SingleRecordText(answer);
  if (!record) return Refused<TClientRating>();
  TFieldReader f(*record, ' ');
  TAnswer<TClientRating> out{true, {}};
  out.Value.Score = f.Int(1);
  out.Value.Kon = f.Int(2);
  out.Value.Rating = f.Int(3);
  if (!f.Ok()) return Refused<TClientRating>();
  return out;
}

TAnswer<TRecordTable> ReadTourTopTenAnswer(std::string_view answer, int gid) {
  TAnswer<TRecordTable> out{true, {}};
  // This uses the same gid preset as the record table. The field order differs: R07 is field 5 and
  // Score is field 6.
  for (TQelRecord& r : out.Value) r.GID = gid;
  std::size_t slot = 0;
  for (const std::string_view text : RecordListTexts(answer)) {
    TFieldReader f(text, ' ');
    TQelRecord& r = out.Value[slot++];
    r.Place = f.Int(1);
    r.Nick = f.Text(2);
    r.City = f.Text(3);
    r.Country = f.Text(4);
    r.R07 = f.Text(5);
    r.Score = f.Int(6);
    if (!f.Ok()) return Refused<TRecordTable>();
  }
  return out;
}

TAnswer<TQelStat> ReadStatsAnswer(std::string_view answer) {
  const auto texts = RecordListTexts(answer);
  // Only the first record is read. An answer with no "$" before its last character is refused.
  if (texts.empty()) return Refused<TQelStat>();
  TFieldReader f(texts.front(), ' ');
  TAnswer<TQelStat> out{true, {}};
  TQelStat& s = out.Value;
  s.Stat1 = f.Int(1);
  s.Stat2 = f.Int(2);
  s.Stat3 = f.Int(3);
  s.Stat4 = f.Text(4);
  // StatX takes fields 5..16, which puts StatY at 17 and StatZ at 18.
  for (int i = 0; i < 12; ++i) s.StatX[static_cast<std::size_t>(i)] = f.Int(5 + i);
  s.StatY = f.Int(17);
  s.StatZ = f.Text(18);
  if (!f.Ok()) return Refused<TQelStat>();
  return out;
}

}  // namespace dorvessa

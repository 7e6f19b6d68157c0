// The account address: registration, log-in, the personal card, Qels and the club count.
#include <QDateTime>
#include <QSqlQuery>

#include <sodium.h>

#include "UServiceDb.h"
#include "UServiceHandlers.h"
#include "UServiceLimits.h"
#include "UServicePasswords.h"

namespace dorvessa::service {

namespace {

// The order here is the order of columns info1..info14. InfoSave binds the values in this order.
// HandleAccount adds nick, labelinfosave and pw to the list to recognise a card save.
const QList<QByteArray> CardFields = {"namei", "name2", "about", "telephone", "emailo",
                                      "website", "skype", "ok", "vk", "telegram",
                                      "facebook", "twitter", "instagramm", "youtube"};
constexpr int CardTextLength = 120;
// R04 in QelsSave must lie within ±MaxTransfer and must not be zero.
constexpr qint64 MaxTransfer = 1000000;
// An offer can only be matched within this many seconds. Older offers are deleted when the next
// offer is made.
constexpr qint64 OfferSeconds = 120;

// Exactly one ASCII letter.
bool IsSex(const QByteArray& v) {
  return v.size() == 1 && ((v[0] >= 'A' && v[0] <= 'Z') || (v[0] >= 'a' && v[0] <= 'z'));
}

// Only the characters and the length (1 to 10) are checked, not whether the text forms a real
// date; "31.12.1990" is exactly 10 characters.
bool IsDate(const QByteArray& v) {
  if (v.isEmpty() || v.size() > 10) return false;
  for (char c : v)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '/' || c == '-')) return false;
  return true;
}

// Steps run in order: check every field, apply the rate limit, check for an existing name by its
// case-folded key, hash the password, insert. Any bad field is refused before the limit is
// consulted.
TReply Register(TRequestContext& c, const TForm& f) {
  const QByteArray nick = f.Value("nick"), pw = f.Value("pw");
  if (!IsNick(nick) || !IsPassword(pw) || !IsCity(f.Value("city")) ||
      !IsToken(f.Value("country1"), 20) || !IsCountryCode(f.Value("country2")) ||
      !IsSex(f.Value("sex")) || !IsEmail(f.Value("email")) || !IsDate(f.Value("dater")))
    return Refuse(TRefusal::BadValue);
  for (const char* r : {"R01", "R02", "R03"})
    if (!IsToken(f.Value(r), 12)) return Refuse(TRefusal::BadValue);
  // R04 to R06 must parse as integers, but their values are not stored: the insert writes 0 for
  // qels, r05 and r06.
  for (const char* r : {"R04", "R05", "R06"})
    if (!ParseInt(f.Value(r))) return Refuse(TRefusal::BadValue);
  if (!c.Limits.Allow(TLimitKind::Register, c.Address)) return Refuse(TRefusal::RateLimited);
  // The key is the lowercased nick, so "Ann" is taken when "ann" exists and the reply is "is".
  const QByteArray key = NickKey(nick);
  if (c.Db.Scalar("SELECT COUNT(*) FROM accounts WHERE nick_key = ?", {Text(key)}) > 0)
    return Marker("is");
  const QByteArray hash = c.Passwords.Hash(pw);
  // An empty hash counts as a failure of the hasher, not as a stored value.
  if (hash.isEmpty()) return Refuse(TRefusal::ServerError);
  // A new account starts with no Qels whatever the client says; R05 and R06 are reserved.
  QSqlQuery& q = c.Db.Run(
      "INSERT INTO accounts (nick_key, nick, pw_hash, city, country1, country2, sex, email, dater,"
      " r01, r02, r03, qels, r05, r06, created) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,0,0,0,?)",
      {Text(key), Text(nick), Text(hash), Text(f.Value("city")), Text(f.Value("country1")),
       Text(f.Value("country2")), Text(f.Value("sex")), Text(f.Value("email")),
       Text(f.Value("dater")), Text(f.Value("R01")), Text(f.Value("R02")), Text(f.Value("R03")),
       NowSeconds()});
  // Two registrations of one name at once: the primary key lets only one of them in.
  if (!q.isActive()) return Marker("is");
  return Marker("ok");
}

// The rate limit is checked before anything else, so even malformed log-ins use up the allowance.
TReply LogIn(TRequestContext& c, const TForm& f) {
  if (!c.Limits.Allow(TLimitKind::LogIn, c.Address)) return Refuse(TRefusal::RateLimited);
  const QByteArray nick = f.Value("nick"), pw = f.Value("pw");
  // CheckPassword yields a refusal for every failure. Any refusal is answered with the bare "no"
  // marker rather than a refusal text.
  if (CheckPassword(c, nick, pw)) return Marker("no");
  QSqlQuery& q = c.Db.Run(
      "SELECT city, country1, country2, sex, email, dater, r01, r02, r03, qels, r05, r06"
      " FROM accounts WHERE nick_key = ?",
      {Text(NickKey(nick))});
  // The account can be gone between the password check and this read.
  if (!q.next()) return Marker("no");
  QList<QByteArray> fields;
  // Columns 0–8 are text and are cleaned by Word. Columns 9–11 (qels, r05, r06) are written as
  // plain numbers. A reply looks like "ok$Reno 2-001 ... 0 0 0$".
  for (int i = 0; i < 9; ++i) fields << Word(Bytes(q.value(i)));
  for (int i = 9; i < 12; ++i) fields << Word(q.value(i).toLongLong());
  // The marker stands before the record, so a city such as "Reno" is never taken for "no".
  return Record(fields, ' ', "ok");
}

// Needs no password: anyone can read a card by nick. Each text keeps its blanks and is joined by
// "~".
TReply InfoRead(TRequestContext& c, const TForm& f) {
  QSqlQuery& q = c.Db.Run(
      "SELECT info1, info2, info3, info4, info5, info6, info7, info8, info9, info10, info11,"
      " info12, info13, info14 FROM accounts WHERE nick_key = ?",
      {Text(NickKey(f.Value("nick")))});
  if (!q.next()) return Marker("no");
  QList<QByteArray> fields;
  for (int i = 0; i < 14; ++i) fields << CardText(Bytes(q.value(i)));
  return Record(fields, '~', "ok");
}

// All 14 texts are checked before the password, so a bad text is refused as BadValue even when the
// password is wrong.
TReply InfoSave(TRequestContext& c, const TForm& f) {
  for (const QByteArray& field : CardFields)
    if (!IsText(f.Value(field), CardTextLength)) return Refuse(TRefusal::BadValue);
  if (auto why = CheckPassword(c, f.Value("nick"), f.Value("pw"))) return Refuse(*why);
  QVariantList values;
  for (const QByteArray& field : CardFields) values << Text(f.Value(field));
  // The key is bound last because the WHERE placeholder follows the 14 SET placeholders.
  values << Text(NickKey(f.Value("nick")));
  QSqlQuery& q = c.Db.Run(
      "UPDATE accounts SET info1 = ?, info2 = ?, info3 = ?, info4 = ?, info5 = ?, info6 = ?,"
      " info7 = ?, info8 = ?, info9 = ?, info10 = ?, info11 = ?, info12 = ?, info13 = ?,"
      " info14 = ? WHERE nick_key = ?",
      values);
  // An inactive query means the statement failed. Updating a row with unchanged values still
  // answers "ok".
  if (!q.isActive()) return Refuse(TRefusal::ServerError);
  return Marker("ok");
}

// Record with the default empty marker gives "$<qels>$" followed by a line break.
TReply QelsRead(TRequestContext& c, const TForm& f) {
  QSqlQuery& q = c.Db.Run("SELECT qels FROM accounts WHERE nick_key = ?", {Text(NickKey(f.Value("nick")))});
  if (!q.next()) return Marker("no");
  return Record({Word(q.value(0).toLongLong())});
}

// Unkeyed 32-byte BLAKE2b of salt followed by password, as 64 hex characters. The stored digest is
// compared against this text.
QByteArray OfferDigest(const QByteArray& salt, const QByteArray& password) {
  const QByteArray message = salt + password;
  unsigned char digest[32];
  crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(message.constData()),
                     static_cast<unsigned long long>(message.size()), nullptr, 0);
  return QByteArray(reinterpret_cast<const char*>(digest), sizeof digest).toHex();
}

// QelsSave has three meanings, told apart by the password it carries:
// - the account's own password and a positive amount: a prize claim, credited only up to the
//   prize the service itself computed for a verified completed cycle;
// - another account's password and a positive amount: the first half of a transfer, kept as
//   an offer (recipient, amount, salted digest of the sender's password) for two minutes;
// - the account's own password and a negative amount: the second half, which debits the
//   sender and credits the matching offer's recipient in one transaction.
TReply QelsSave(TRequestContext& c, const TForm& f) {
  // Accepted amounts are 1..1000000 and -1000000..-1.
  const auto amount = ParseInt(f.Value("R04"));
  const QByteArray nick = f.Value("nick"), pw = f.Value("pw");
  if (!amount || *amount == 0 || *amount > MaxTransfer || *amount < -MaxTransfer || !IsNick(nick) ||
      !IsPassword(pw))
    return Refuse(TRefusal::BadValue);
  const QByteArray key = NickKey(nick);
  QSqlQuery& account = c.Db.Run("SELECT pw_hash FROM accounts WHERE nick_key = ?", {Text(key)});
  // An unknown nick gets the bare "no" marker, whatever the amount.
  if (!account.next()) return Marker("no");
  // Whether the password is this account's own. This alone picks between the prize claim and the
  // offer branch for a positive amount.
  const bool own = c.Passwords.Verify(key, pw, Bytes(account.value(0)));
  const qint64 now = NowSeconds();
  if (*amount > 0 && own) {
    c.Db.Begin();
    // Prizes are summed over all of the account's game records. The whole sum is credited, with
    // R04 only as a lower bound: prizes 300 and 200 with R04=400 credit 500 and clear both rows.
    const qint64 prize = c.Db.Scalar("SELECT COALESCE(SUM(prize), 0) FROM game_records WHERE nick_key = ?", {Text(key)});
    if (prize < *amount) {
      c.Db.Rollback();
      return Refuse(TRefusal::NoPrize);
    }
    // Claimed once even by two instances at the same moment: only one of them clears it.
    QSqlQuery& claim = c.Db.Run("UPDATE game_records SET prize = 0 WHERE nick_key = ? AND prize > 0",
                                {Text(key)});
    // If another instance cleared the prizes between the sum and this update, no row changes and
    // the claim is refused.
    if (claim.numRowsAffected() < 1) {
      c.Db.Rollback();
      return Refuse(TRefusal::NoPrize);
    }
    c.Db.Run("UPDATE accounts SET qels = qels + ? WHERE nick_key = ?", {prize, Text(key)});
    if (!c.Db.Commit()) return Refuse(TRefusal::ServerError);
    return Marker("ok");
  }
  // Here the nick is the recipient and the password belongs to someone else. The offer records
  // only the recipient, the amount and a salted digest of that password, so the sender is known
  // only by the password.
  if (*amount > 0) {
    unsigned char raw[16];
    randombytes_buf(raw, sizeof raw);
    // 16 random bytes, written as 32 hex characters, give each offer its own salt.
    const QByteArray salt = QByteArray(reinterpret_cast<const char*>(raw), sizeof raw).toHex();
    // Stale offers are removed before inserting. The insert's result is not checked, so the reply
    // is "ok" either way.
    c.Db.Run("DELETE FROM qel_offers WHERE created < ?", {now - OfferSeconds});
    c.Db.Run("INSERT INTO qel_offers (recipient_key, amount, salt, digest, created) VALUES (?,?,?,?,?)",
             {Text(key), *amount, Text(salt), Text(OfferDigest(salt, pw)), now});
    return Marker("ok");
  }
  // A negative amount settles an offer and must carry the sender's own password.
  if (!own) return Refuse(TRefusal::WrongPassword);
  const qint64 debit = -*amount;
  // The query takes live offers of exactly the debited amount, newest first. The first one whose
  // digest matches salt plus this password is the sender's. Example: an offer of 80 is paid by
  // R04=-80 from the account whose password made it.
  QSqlQuery& offers = c.Db.Run(
      "SELECT id, recipient_key, salt, digest FROM qel_offers WHERE amount = ? AND created >= ?"
      " ORDER BY id DESC",
      {debit, now - OfferSeconds});
  qint64 offerId = -1;
  QByteArray recipient;
  while (offers.next()) {
    if (OfferDigest(Bytes(offers.value(2)), pw) == Bytes(offers.value(3))) {
      offerId = offers.value(0).toLongLong();
      recipient = Bytes(offers.value(1));
      break;
    }
  }
  // Ends the offers read so it is not left open while the transaction runs.
  offers.finish();
  if (offerId < 0) return Refuse(TRefusal::BadValue);
  c.Db.Begin();
  QSqlQuery& take = c.Db.Run("DELETE FROM qel_offers WHERE id = ?", {offerId});
  QSqlQuery& pay = c.Db.Run("UPDATE accounts SET qels = qels - ? WHERE nick_key = ? AND qels >= ?",
                           {debit, Text(key), debit});
  // Both must change one row. The offer must still exist, so a concurrent settle cannot take it
  // twice. The sender must hold at least the debit: qels 50 against a debit of 80 changes nothing,
  // rolls back and keeps the offer.
  if (take.numRowsAffected() != 1 || pay.numRowsAffected() != 1) {
    c.Db.Rollback();
    return Refuse(TRefusal::NoFunds);
  }
  c.Db.Run("UPDATE accounts SET qels = qels + ? WHERE nick_key = ?", {debit, Text(recipient)});
  if (!c.Db.Commit()) return Refuse(TRefusal::ServerError);
  return Marker("ok");
}

}  // namespace

QByteArray NickKey(const QByteArray& nick) { return nick.toLower(); }

qint64 NowSeconds() { return QDateTime::currentSecsSinceEpoch(); }

// An empty result means the name and password match. Every failure, including an unknown name,
// gives the same WrongPassword, so a caller cannot tell the two apart.
std::optional<TRefusal> CheckPassword(TRequestContext& c, const QByteArray& nick,
                                      const QByteArray& password) {
  if (!IsNick(nick) || !IsPassword(password)) return TRefusal::WrongPassword;
  const QByteArray key = NickKey(nick);
  QSqlQuery& q = c.Db.Run("SELECT pw_hash FROM accounts WHERE nick_key = ?", {Text(key)});
  if (!q.next()) return TRefusal::WrongPassword;
  if (!c.Passwords.Verify(key, password, Bytes(q.value(0)))) return TRefusal::WrongPassword;
  return std::nullopt;
}

// Each request kind is recognised by its exact set of field names, tried in this order; the first
// exact match wins. `name` is set for the log line. Forms that match none of these are offered to
// HandleGameRecord before being refused as unknown.
TReply HandleAccount(TRequestContext& c, const TForm& f, QByteArray& name) {
  if (f.HasExactly({"nick", "pw", "city", "country1", "country2", "sex", "email", "dater", "R01",
                    "R02", "R03", "R04", "R05", "R06"})) {
    name = "AccountRegister";
    return Register(c, f);
  }
  if (f.HasExactly({"nick", "pw", "label0"})) {
    name = "AccountLogIn";
    return LogIn(c, f);
  }
  if (f.HasExactly({"nick", "labelinforead"})) {
    name = "AccountInfoRead";
    return InfoRead(c, f);
  }
  QList<QByteArray> save = CardFields;
  save << "nick" << "labelinfosave" << "pw";
  if (f.HasExactly(save)) {
    name = "AccountInfoSave";
    return InfoSave(c, f);
  }
  if (f.HasExactly({"nick", "labelqelread"})) {
    name = "QelsRead";
    return QelsRead(c, f);
  }
  if (f.HasExactly({"nick", "labelqelsave", "R04", "pw"})) {
    name = "QelsSave";
    return QelsSave(c, f);
  }
  if (f.HasExactly({"label1"})) {
    name = "ClubCountRead";
    // Needs no password: the total number of accounts, answered as "$<count>" and a line break.
    return Number(c.Db.Scalar("SELECT COUNT(*) FROM accounts"));
  }
  if (auto reply = HandleGameRecord(c, f, name)) return *reply;
  name = "unknown";
  return Refuse(TRefusal::UnknownRequest);
}

}  // namespace dorvessa::service

/*
 * Turns handler results into reply bodies and HTTP statuses. Refuse maps a refusal to a status and
 * its text. Marker, Number, Record and List build the success bodies. Word, RealWord and CardText
 * clean stored values so they fit inside those bodies without breaking the separators.
 */
#include "UServiceAnswer.h"

#include <cmath>
#include <cstdio>

namespace dorvessa::service {

QByteArray RefusalText(TRefusal why) {
  switch (why) {
    case TRefusal::BadAgent: return "no: wrong user agent";
    case TRefusal::UnknownRequest: return "no: unknown request";
    case TRefusal::BodyTooLarge: return "no: body too large";
    case TRefusal::BadField: return "no: unexpected or malformed field";
    case TRefusal::BadValue: return "no: bad value";
    case TRefusal::WrongPassword: return "no: wrong name or password";
    case TRefusal::NoAccount: return "no: unknown account";
    case TRefusal::RateLimited: return "no: too many requests, try later";
    case TRefusal::Implausible: return "no: implausible game record";
    case TRefusal::NotFound: return "no: not found";
    case TRefusal::NoFunds: return "no: not enough Qels";
    case TRefusal::NoPrize: return "no: no prize to credit";
    case TRefusal::ServerError: return "no: server error";
  }
  // Reached only for a value outside the listed refusals.
  return "no";
}

int RefusalStatus(TRefusal why) {
  switch (why) {
    case TRefusal::BadAgent: return 403;
    case TRefusal::WrongPassword: return 403;
    case TRefusal::BodyTooLarge: return 413;
    case TRefusal::RateLimited: return 429;
    case TRefusal::NotFound: return 404;
    case TRefusal::NoAccount: return 404;
    case TRefusal::Implausible: return 409;
    case TRefusal::NoFunds: return 409;
    case TRefusal::NoPrize: return 409;
    case TRefusal::ServerError: return 500;
    // BadField, BadValue and UnknownRequest fall here as 400.
    default: return 400;
  }
}

TReply Refuse(TRefusal why) {
  TReply r;
  r.Status = RefusalStatus(why);
  r.Body = RefusalText(why) + "\n";
  r.Result = "refused";
  return r;
}

TReply Marker(const char* marker) {
  TReply r;
  r.Body = QByteArray(marker) + "\n";
  r.Result = marker;
  return r;
}

TReply Number(qint64 n) {
  TReply r;
  r.Body = "$" + QByteArray::number(n) + "\n";
  r.Result = "ok";
  return r;
}

// For example, Record({"a","b"}, ' ', "ok") gives "ok$a b$" plus a line break. With no fields it
// gives "ok$$".
TReply Record(const QList<QByteArray>& fields, char separator, const char* marker) {
  TReply r;
  r.Body = QByteArray(marker) + "$";
  for (qsizetype i = 0; i < fields.size(); ++i) {
    if (i > 0) r.Body += separator;
    r.Body += fields[i];
  }
  r.Body += "$\n";
  r.Result = "ok";
  return r;
}

// For example, {{"a","b"},{"c"}} gives "$a b*$c*" plus a line break. An empty list gives only the
// line break.
TReply List(const QList<QList<QByteArray>>& records) {
  TReply r;
  for (const auto& fields : records) {
    r.Body += '$';
    for (qsizetype i = 0; i < fields.size(); ++i) {
      if (i > 0) r.Body += ' ';
      r.Body += fields[i];
    }
    r.Body += '*';
  }
  r.Body += "\n";
  r.Result = "ok";
  return r;
}

// For example, "New York$" becomes "New_York_". A value made only of control bytes becomes "#".
QByteArray Word(const QByteArray& value) {
  QByteArray out;
  out.reserve(value.size());
  for (char c : value) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) continue;
    if (c == ' ' || c == '$' || c == '*' || c == '~') out += '_';
    else out += c;
  }
  return out.isEmpty() ? QByteArray("#") : out;
}

QByteArray Word(qint64 value) { return QByteArray::number(value); }

// Magnitudes under 0.00001 and non-finite values give "0". Otherwise six decimals are printed and
// trailing zeros trimmed, so 12.5 prints "12.500000" and becomes "12.5", and 3.0 becomes "3".
QByteArray RealWord(double value) {
  if (!std::isfinite(value) || std::fabs(value) < 0.00001) return "0";
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", value);
  QByteArray out(text);
  while (out.endsWith('0')) out.chop(1);
  if (out.endsWith('.')) out.chop(1);
  return out == "-0" ? QByteArray("0") : out;
}

// Each unwanted byte becomes one blank, so the length never changes.
QByteArray CardText(const QByteArray& value) {
  QByteArray out;
  out.reserve(value.size());
  for (char c : value) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || c == '$' || c == '~' || c == '*') out += ' ';
    else out += c;
  }
  return out;
}

}  // namespace dorvessa::service

#pragma once
// The answers of the service in the game's formats, and the reply handed to the HTTP layer.
// Markers are bare words ("ok", "no", "is"); numbers follow a "$" and end with a line break so
// that the reader never loses the last digit; a single record runs from "$" to "$"; a list
// opens every record with "$" and closes it with "*". A stored value is always passed through
// Word() or CardText() so that it can never end a record early or split a field.

#include <QByteArray>
#include <QList>

namespace dorvessa::service {

// What a request produced: the HTTP status, the body and the word the log line shows.
struct TReply {
  int Status = 200;
  QByteArray Body;
  QByteArray Result;
  QByteArray ContentType = "text/plain; charset=windows-1251";
};

// Why a request was refused. Every reason is free of the markers "ok" and "is", so that a
// refusal can never be read as a success or as "name taken" by a marker search.
enum class TRefusal {
  BadAgent, UnknownRequest, BodyTooLarge, BadField, BadValue, WrongPassword, NoAccount,
  RateLimited, Implausible, NotFound, NoFunds, NoPrize, ServerError
};
QByteArray RefusalText(TRefusal why);
int RefusalStatus(TRefusal why);

TReply Refuse(TRefusal why);
TReply Marker(const char* marker);            // "ok", "no" or "is"
TReply Number(qint64 n);                      // "$" n line break
TReply Record(const QList<QByteArray>& fields, char separator = ' ', const char* marker = "");
TReply List(const QList<QList<QByteArray>>& records);

// A stored value as one field of a blank-separated record: blanks become "_", the format's
// own signs become "_", control bytes are dropped and an empty value is written as "#".
QByteArray Word(const QByteArray& value);
QByteArray Word(qint64 value);
// A real in plain decimal form with "." (never an exponent): 12.5, -4.8, 0.
QByteArray RealWord(double value);
// A personal-card text for a "~" record: blanks stay, $ ~ * and control bytes become blanks.
QByteArray CardText(const QByteArray& value);

}  // namespace dorvessa::service

#pragma once
// The body of a service request: "name=value" pairs joined by "&", the values percent-encoded
// (a form) or, from older clients, written as they are. Empty pairs (the blank lines of a field
// list) are skipped. A name that appears twice, a name outside the printable ASCII range or a
// body that is not a form at all is refused before any request looks at it.
// Values are cp1251 bytes; the checks below work on bytes and never on Unicode.

#include <optional>

#include <QByteArray>
#include <QList>
#include <QMap>

namespace dorvessa::service {

class TForm {
public:
  // Nothing when the body is not a well-formed form.
  static std::optional<TForm> Parse(const QByteArray& body);

  bool Has(const QByteArray& name) const { return FValues.contains(name); }
  QByteArray Value(const QByteArray& name) const { return FValues.value(name); }
  QList<QByteArray> Names() const { return FValues.keys(); }
  qsizetype Count() const { return FValues.size(); }
  // True when the names are exactly `required` plus any of `optional`.
  bool HasExactly(const QList<QByteArray>& required, const QList<QByteArray>& optional = {}) const;

private:
  QMap<QByteArray, QByteArray> FValues;
};

// Percent-decoding of one form value ("+" is a space); nothing for a broken escape.
std::optional<QByteArray> PercentDecode(const QByteArray& text);

// Field checks on cp1251 bytes.
bool IsNameChar(char c);  // Latin letters, digits and ! ( ) , - . @ _
bool IsCyrillic(char c);  // cp1251 А..я, Ё, ё
bool IsNick(const QByteArray& v);      // 2-12 name characters
bool IsPassword(const QByteArray& v);  // 4-12 name characters
bool IsCity(const QByteArray& v);      // 2-15 name characters or Cyrillic letters
bool IsEmail(const QByteArray& v);     // 2-30 name characters with "@" neither first nor last
bool IsCountryCode(const QByteArray& v);  // c-nnn
// One word of a record: 1..maxLength bytes, printable, no blank and none of $ * ~ & =.
bool IsToken(const QByteArray& v, int maxLength);
// A free text (personal card): 0..maxLength printable bytes (blanks allowed), no $ * ~.
bool IsText(const QByteArray& v, int maxLength);
// Strict integers: an optional "-" and 1..9 digits.
std::optional<qint64> ParseInt(const QByteArray& v);
// Reals as the game writes them: digits, one "." or ",", an optional leading "-".
std::optional<double> ParseReal(const QByteArray& v);

}  // namespace dorvessa::service
